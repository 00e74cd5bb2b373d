// The program on a dark desktop, as an installer meets it: Qt handed a dark
// palette by the desktop's theme (GTK's Adwaita dark; KDE's Breeze Dark
// hands Qt the same kind), and that with a dark style sheet given on the
// command line.
// Every text each window draws stands out from what it is drawn on, read
// from the screen's pixels (a picture of each window is kept under
// build/screenshots/dark/ and dark-sheet/); a printed page is dark ink on
// white paper.
//
// ctest runs the suite on both (KORVO_TEST_DESKTOP=dark and dark-sheet,
// which tests/test_main.cpp turns into the theme and the style sheet);
// without either the suite fails, naming them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cmath>

#include "fixtures/fake_programmer.h"
#include "fixtures/screenshots.h"
#include "kit/application.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "shell/every_window.h"
#include "system/printing.h"

using namespace every_window;

namespace {

// WCAG's relative luminance and contrast ratio of two colours (1 to 21).
double luminance(QRgb c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far the text in `part` of the screen's picture stands out: the most
// common colour is what it is drawn on, its letters' strongest pixel the
// ink. 1 where nothing is drawn on the background.
struct Drawn {
  QRgb background = 0;
  QRgb ink = 0;
  double ratio = 1;
};
Drawn drawnIn(const QImage& screen, const QRect& part) {
  QHash<QRgb, int> counts;
  const QRect in = part & screen.rect();
  for (int y = in.top(); y <= in.bottom(); ++y)
    for (int x = in.left(); x <= in.right(); ++x) ++counts[screen.pixel(x, y) & 0xFFFFFF];
  Drawn d;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), d.background = it.key();
  d.ink = d.background;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (contrast(it.key(), d.background) > d.ratio) d.ratio = contrast(it.key(), d.background), d.ink = it.key();
  return d;
}

// The text a control shows, "" for one that shows none.
QString shownText(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->pixmap().isNull() ? l->text() : QString();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  return QString();
}

// Each control of `window` that shows a text, on the screen and enabled
// (a disabled control's text is meant to be faint), whose text stands out
// less than 3 : 1 from what it is drawn on (what WCAG asks of large text;
// the windows' own white on mid blue is 4 : 1, a light desktop's text on
// the windows' light backgrounds 1.1 to 1.6 : 1); the colours and the
// ratio beside its name.
QStringList faintTexts(QWidget* window) {
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
  QStringList faint;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled() || shownText(w).trimmed().isEmpty()) continue;
    if (qobject_cast<QAbstractItemView*>(w->parentWidget())) continue;  // a list's own editor
    const QRect seen = w->visibleRegion().boundingRect();
    if (seen.width() < 4 || seen.height() < 4) continue;
    const QRect global(w->mapToGlobal(seen.topLeft()) * ratio, seen.size() * ratio);
    const Drawn d = drawnIn(screen, global);
    if (d.ratio < 3)
      faint << QString("%1 \"%2\": %3 on %4, %5:1")
                   .arg(w->objectName(), shownText(w).left(30), QColor(d.ink).name(), QColor(d.background).name())
                   .arg(d.ratio, 0, 'f', 1);
  }
  return faint;
}

// Whether the program runs on the dark desktop this suite is about.
::testing::AssertionResult onADarkDesktop() {
  const QPalette desktop = Application::desktopPalette();
  if (desktop.color(QPalette::Window).lightness() < 100 && desktop.color(QPalette::WindowText).lightness() > 155)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the desktop's palette is not dark: run the suite with KORVO_TEST_DESKTOP=dark or dark-sheet (ctest gives it)";
}

class DarkDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    ASSERT_TRUE(onADarkDesktop());
  }
  FakeProgrammer fake;
};

class EveryWindowOnADarkDesktop : public DarkDesktop, public ::testing::WithParamInterface<Way> {};

// The windows the page offers, the three reports and the module editor's
// options page.
std::vector<Way> windows() {
  std::vector<Way> all = thePageOffers();
  for (const Way& w : reports()) all.push_back(w);
  all.push_back(optionsPage("options page"));
  return all;
}

// The report of the project's modules made and printed into `pdf`;
// whether it was.
bool printed(const QString& pdf) {
  Form3& page = pageUp();
  real_display::click(page.Image31[3]);
  if (!fixtures::waitFor([] { return reports()[2].window() != nullptr; }, 60000)) return false;
  Form18& report = Forms::get<Form18>();
  printing::printToPdfFile(pdf);
  real_display::click(report.Command3);
  fixtures::waitFor([&report] { return report.inStampa(); }, 5000);
  return fixtures::waitFor([&report] { return !report.inStampa(); }, 120000) && QFile::exists(pdf);
}

// The output of `program`, or "" when it fails.
QString run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A word of a printed page and where it lies, in points.
struct Word {
  QString text;
  QRectF box;
};
std::vector<Word> wordsOfFirstPage(const QString& pdf) {
  std::vector<Word> words;
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  const QString html = run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

}  // namespace

// Each text of the window drawn on its own background stands out from it
// as on a light desktop: the captions of the module editor, the values of
// its options page and its "O.K.", a report's title and rows.
TEST_P(EveryWindowOnADarkDesktop, EveryTextStandsOut) {
  const Way& o = GetParam();
  if (o.linked) fixtures::connectLanProgrammer(fake);
  Form3& page = pageUp();
  QStringList faint;
  bool done = false;
  way_back::when([&o] { return way_back::up(o.window()); },
                 [&] {
                   Form* w = o.window();
                   waits::serveEventsFor(300);  // drawn whole
                   faint = faintTexts(w);
                   // Kept to be looked at: build/screenshots/<desktop>/.
                   fixtures::savePictureOfScreen(real_display::frameInScreenPixels(w),
                                                 QString::fromStdString(caseName(o.name)) + ".png");
                   if (o.asksFirst && o.closeBoxAsks) dialogs::answer(dialogs::vbYes);
                   real_display::closeBox(w);
                   done = true;
                 });
  o.open(page);
  ASSERT_TRUE(theWindowCame(done));
  EXPECT_TRUE(faint.isEmpty()) << faint.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(DarkDesktop, EveryWindowOnADarkDesktop, ::testing::ValuesIn(windows()),
                         [](const ::testing::TestParamInfo<Way>& info) { return caseName(info); });

// The printed report: white paper (half of the page at least), and each
// word of its title and rows drawn in dark ink: the darkest pixel of the
// word's place, the page drawn in grey levels at 200 dpi, as dark as black
// letters are drawn (light ink left the words in the file, which text
// tools find, but not to be seen on the paper).
TEST_F(DarkDesktop, APrintedPageIsDarkInkOnWhitePaper) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("moduli.pdf");
  ASSERT_TRUE(printed(pdf)) << "no page printed; messages: " << fixtures::messages().join(" / ").toStdString();
  printing::printToPdfFile(QString());
  constexpr double kDpi = 200;
  run("pdftoppm", {"-gray", "-r", QString::number(kDpi), "-f", "1", "-l", "1", "-singlefile", pdf, dir.filePath("pagina")});
  const QImage page(dir.filePath("pagina.pgm"));
  ASSERT_FALSE(page.isNull());
  int white = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) white += qGray(page.pixel(x, y)) >= 250;
  EXPECT_GT(white, page.width() * page.height() / 2) << "the paper is not white";

  const std::vector<Word> words = wordsOfFirstPage(pdf);
  ASSERT_GT(words.size(), 10u) << "the page holds no rows";
  QStringList faint;
  for (const Word& w : words) {
    const QRect box = QRectF(w.box.topLeft() * kDpi / 72, w.box.bottomRight() * kDpi / 72).toAlignedRect();
    int darkest = 255;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (page.rect().contains(x, y)) darkest = std::min(darkest, qGray(page.pixel(x, y)));
    if (darkest > 128) faint << QString("\"%1\" (grey %2)").arg(w.text).arg(darkest);
  }
  EXPECT_TRUE(faint.isEmpty()) << faint.size() << " of " << words.size()
                               << " words too light to read: " << faint.mid(0, 10).join(", ").toStdString();
}
