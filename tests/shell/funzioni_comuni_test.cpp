// Key filters, window scaling and the pause in tenths of a second.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "fixtures/wait_ends.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "shared/variabili.h"
#include "shell/funzioni_comuni.h"

using namespace FUNZIONI_COMUNI;

namespace {

// Which of a set of keys a filter lets through, and what they become.
QString filtered(void (*filter)(int&), const QString& keys) {
  QString out;
  for (QChar c : keys) {
    int k = c.unicode();
    filter(k);
    if (k != 0) out += QChar(k);
  }
  return out;
}

}  // namespace

TEST(KeyFilters, TableOfKeys) {
  const QString bs(QChar(8)), enter(QChar(13)), ctrlC(QChar(3)), ctrlV(QChar(22)), ctrlX(QChar(24));
  const QString esc(QChar(27)), degree(QChar(176)), accented = QString::fromUtf8("àé");
  struct Case {
    const char* name;
    void (*filter)(int&);
    QString typed;
    QString expected;
  } cases[] = {
      {"numbers", FILTRO_NUMERI, "0129a-. " + bs + enter, "0129" + bs},
      {"numbers with sign", FILTRO_NUMERI_SEGNO, "-1-2+" + bs, "-1-2" + bs},
      {"hex", FILTRO_HEX, "b7Fg-" + bs + "af", "B7FAF"},
      {"hex with backspace", FILTRO_HEX_CANC, "b7Fg-" + bs, "B7F" + bs},
      {"name", FILTRO_NOME,
       "Az09 .,-_/" + degree + bs + ctrlC + ctrlV + enter + ctrlX + esc + accented + "'\"",
       "Az09 .,-_/" + degree + bs + ctrlC + ctrlV},
      {"name without slash", FILTRO_NOME_SENZA_BARRA,
       "Kj/" + enter + bs + ctrlC + ctrlV + ctrlX + accented, "Kj" + enter + bs + ctrlC + ctrlV},
  };
  for (const auto& c : cases) EXPECT_EQ(filtered(c.filter, c.typed), c.expected) << c.name;

  // A key already dropped stays dropped in every filter.
  for (auto f : {FILTRO_NUMERI, FILTRO_NUMERI_SEGNO, FILTRO_HEX, FILTRO_HEX_CANC, FILTRO_NOME,
                 FILTRO_NOME_SENZA_BARRA}) {
    int k = 0;
    f(k);
    EXPECT_EQ(k, 0);
  }
}

TEST(KeyFilters, TypedTextPassesTheFilterButPastedTextDoesNot) {
  QLineEdit box;
  events::onKeyPress(&box, [](int& k) { FILTRO_HEX(k); });
  QTest::keyClicks(&box, "0a1g-f");
  EXPECT_EQ(box.text(), "0A1F");
  box.insert("zz");  // pasted
  EXPECT_EQ(box.text(), "0A1Fzz");
}

namespace {
class ScaledWindow : public Form {
 public:
  ScaledWindow() : Form("ScaledWindow") {
    label = makeControl<QLabel>(this, "Label1", "x");
    combo = makeControl<QComboBox>(this, "Combo1");
    frame = makeControl<Frame>(this, "Frame1");
    inner = makeControl<QLabel>(frame, "Label2", "y");
    image = makeControl<Image>(this, "Image1");
    line = makeControl<Line>(this, "Line1");
  }
  QLabel* label;
  QComboBox* combo;
  Frame* frame;
  QLabel* inner;
  Image* image;
  Line* line;
};
}  // namespace

TEST(WindowScaling, HalfScaleRoundsHalvesToEvenNeighbours) {
  VARIABILI::SCALA_LARGHEZZA = 50;
  VARIABILI::SCALA_ALTEZZA = 50;
  VARIABILI::LARGHEZZA_FINESTRA = 11376;
  VARIABILI::ALTEZZA_FINESTRA = 5800;
  ScaledWindow w;
  twips::move(w.label, 1000, 1001, 301, 250);
  twips::setFontSize(w.label, 9);
  twips::move(w.frame, 3000, 3000, 4000, 2000);
  twips::move(w.inner, 101, 103, 500, 300);
  twips::move(w.combo, 500, 700, 1500, 315);
  twips::setFontSize(w.combo, 10);
  twips::move(w.image, 10, 30, 600, 600);
  twips::setFontSize(w.image, 9);
  w.line->X1 = 101;
  w.line->Y1 = 10;
  w.line->X2 = 3001;
  w.line->Y2 = 21;

  RIDIMENSIONA_FORM(w);

  EXPECT_EQ(w.Width(), 11376);
  EXPECT_EQ(w.Height(), 5800);
  EXPECT_EQ(twips::left(w.label), 500);
  EXPECT_EQ(twips::top(w.label), 500);
  EXPECT_EQ(twips::width(w.label), 150);
  EXPECT_EQ(twips::height(w.label), 125);
  EXPECT_EQ(twips::fontSize(w.label), 4);
  // Controls inside a frame scale relative to it.
  EXPECT_EQ(twips::left(w.inner), 50);
  EXPECT_EQ(twips::top(w.inner), 52);
  // A combo box's height follows its font; an image has no font.
  EXPECT_EQ(twips::width(w.combo), 750);
  EXPECT_EQ(twips::fontSize(w.combo), 5);
  EXPECT_DOUBLE_EQ(twips::height(w.combo), 157.5);
  EXPECT_EQ(twips::left(w.image), 5);
  EXPECT_EQ(twips::fontSize(w.image), 9);
  // Line ends are not rounded after scaling.
  EXPECT_DOUBLE_EQ(w.line->X1, 50.5);
  EXPECT_DOUBLE_EQ(w.line->Y2, 10.5);

  // Called again, the controls scale again; the window size stays.
  RIDIMENSIONA_FORM(w);
  EXPECT_EQ(twips::left(w.label), 250);
  EXPECT_EQ(w.Width(), 11376);
}

TEST(WindowScaling, FullScaleOnlyMakesFontSizesWhole) {
  VARIABILI::SCALA_LARGHEZZA = 100;
  VARIABILI::SCALA_ALTEZZA = 100;
  VARIABILI::LARGHEZZA_FINESTRA = 22752;
  VARIABILI::ALTEZZA_FINESTRA = 11600;
  const std::pair<double, double> fonts[] = {{8.25, 8}, {9.75, 10}, {12.5, 12}, {13.5, 14}};
  for (auto [before, after] : fonts) {
    ScaledWindow w;
    twips::move(w.label, 1000, 1001, 301, 250);
    twips::setFontSize(w.label, before);
    RIDIMENSIONA_FORM(w);
    EXPECT_EQ(twips::fontSize(w.label), after) << before;
    EXPECT_EQ(twips::left(w.label), 1000);
    EXPECT_EQ(twips::top(w.label), 1001);
    EXPECT_EQ(twips::width(w.label), 301);
  }
}

TEST(WindowScaling, HorizontalFactorIsDecimal) {
  // 0.3 is not exact in binary: 5 x 0.3 must still be the half 1.5, which
  // rounds to 2.
  VARIABILI::SCALA_LARGHEZZA = 30;
  VARIABILI::SCALA_ALTEZZA = 100;
  ScaledWindow w;
  twips::move(w.label, 5, 0, 15, 100);
  RIDIMENSIONA_FORM(w);
  EXPECT_EQ(twips::left(w.label), 2);
  EXPECT_EQ(twips::width(w.label), 4);  // 4.5 -> 4
}

TEST(WindowScaling, BackgroundAndStripGoToTheirFixedPlaces) {
  Form w("Background");
  QWidget* frame = makeControl<Frame>(&w, "Frame21");
  QWidget* strip = makeControl<Shape>(&w, "Shape_sinistra");
  twips::move(frame, 300, 300, 100, 100);
  POSIZIONA_SFONDO(w);
  EXPECT_EQ(QRectF(twips::left(frame), twips::top(frame), twips::width(frame), twips::height(frame)),
            QRectF(0, 0, 22820, 12000));
  EXPECT_EQ(QRectF(twips::left(strip), twips::top(strip), twips::width(strip), twips::height(strip)),
            QRectF(0, 0, 2400, 12000));
}

TEST(Pause, ServesEventsAndEndsAfterTheTime) {
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(50);
  fixtures::WaitEnds ends;
  QElapsedTimer clock;
  clock.start();
  ATTENDI_DECIMI(5);
  EXPECT_GE(clock.elapsed(), 500);
  // Tenths, not seconds: a wait of 500 ms that ran its time.
  EXPECT_EQ(ends.lengths(waits::End::RanOut), std::vector<double>{500});
  EXPECT_GE(ticks, 5);

  // Zero still serves what is pending.
  bool served = false;
  QTimer::singleShot(0, [&] { served = true; });
  ATTENDI_DECIMI(0);
  EXPECT_TRUE(served);
}

TEST(Pause, NestedPauseDoesNotMoveTheOuterDeadline) {
  // A handler that runs during the outer pause pauses longer itself; the
  // outer one ends when the inner one returns, not later.
  QTimer::singleShot(10, [] { ATTENDI_DECIMI(3); });
  fixtures::WaitEnds ends;
  ATTENDI_DECIMI(1);
  // The inner one ran its 300 ms, then the outer one, whose own 100 ms
  // had passed meanwhile, ended with its length unchanged.
  EXPECT_EQ(ends.lengths(waits::End::RanOut), (std::vector<double>{300, 100}));
}
