// The tip of a refused paste as the installer reads it, on the screens and
// desktop text sizes installers have (1600 x 900 at 100 % and 150 %, 1366 x
// 768 at 125 % and 150 %, 1280 x 800 at 150 %, 1920 x 1080 at 175 %), in
// Italian, French, Spanish and German, at three boxes: the module editor's
// name of input 1 with two lines pasted, the scenario wizard's name with a
// tab in the text (its tip lists the signs the box takes: the longest) and
// the zone editor's name with an apostrophe. Every word of the tip is
// drawn, each line whole inside the tip, which lies whole on the screen
// (wrapped at its blanks where it is wider than the screen), and its text
// is at least as wide and as high as the same tip's on the same screen at
// 100 %, measured by the same case run again with the desktop at 100 %
// (fixtures/at_100.h). Pictures of the screen around each tip are kept
// under screenshots/ (a folder of the screen's size and text scale).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>

#include "fixtures/at_100.h"
#include "fixtures/drawn_sizes.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "fixtures/screenshots.h"
#include "fixtures/ui.h"
#include "kit/line_box.h"
#include "module_editor/moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"
#include "wizards/scenari.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

struct Language {
  const char* name;
  void (*use)();
};
const Language kLanguages[] = {{"Italiano", LINGUE::ITALIANO},
                               {"Francais", LINGUE::FRANCESE},
                               {"Espanol", LINGUE::SPAGNOLO},
                               {"Deutsch", LINGUE::TEDESCO}};

// A box that refuses `pasted`, in the window `open` shows.
struct Refusing {
  const char* name;
  std::function<QLineEdit*()> open;
  QString pasted;
};

template <class W>
W& shown() {
  W& w = Forms::get<W>();
  w.Show();
  EXPECT_TRUE(real_display::waitActive(&w));
  return w;
}

const Refusing kBoxes[] = {
    {"module editor, input 1",
     [] {
       record_builder::newModule("003011", 16);
       fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
       CODICE_MODULO = "003011";
       TIPO_MODULO = "11";
       return shown<MODULI>().Text2[1];
     },
     "Luce cucina\nLuce sala"},
    {"scenario wizard, name", [] { return shown<SCENARI>().Text3; }, "Sala\tA"},
    {"zone editor, name", [] { return shown<Zone>().Text1; }, "Sala'1"},
};

QString letters(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// What of `tip` the installer cannot read: words not drawn, lines drawn
// past its edges, the tip past the screen's (as the X server shows it).
QStringList unread(QLabel* tip, const drawn_sizes::Sign& drawn) {
  QStringList out;
  if (drawn.drawn.text != letters(tip->text()))
    out << QStringLiteral("drawn \"%1\" of \"%2\"").arg(drawn.drawn.text, letters(tip->text()));
  const double ratio = tip->devicePixelRatioF();
  const QRectF inside(0, 0, tip->width() * ratio, tip->height() * ratio);
  for (const drawn_sizes::Line& line : drawn.lines)
    if (!inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(line.at))
      out << QStringLiteral("\"%1\" from %2, %3 to %4, %5 on a tip of %6 x %7")
                 .arg(line.text)
                 .arg(line.at.left(), 0, 'f', 1)
                 .arg(line.at.top(), 0, 'f', 1)
                 .arg(line.at.right(), 0, 'f', 1)
                 .arg(line.at.bottom(), 0, 'f', 1)
                 .arg(inside.width(), 0, 'f', 1)
                 .arg(inside.height(), 0, 'f', 1);
  const QRect onScreen = real_display::innerInScreenPixels(tip);
  if (!QRect(QPoint(0, 0), real_display::screenPixels()).contains(onScreen))
    out << "the tip at " + QString::fromStdString(::testing::PrintToString(onScreen)) + ", past the screen";
  return out;
}

// The tip of the paste refused at `box`, measured; its picture kept as
// `picture`. Nothing when no tip came.
std::optional<drawn_sizes::Sign> refusedAt(QLineEdit* box, const QString& pasted, const QString& picture) {
  QGuiApplication::clipboard()->setText(pasted);
  LineBox::hideTip();
  EXPECT_TRUE(real_display::click(box));
  real_display::key("End");
  real_display::key("ctrl+v");
  QLabel* tip = nullptr;
  if (!fixtures::waitFor([&tip] { return (tip = LineBox::shownTip()) != nullptr; }, 20000)) return std::nullopt;
  EXPECT_TRUE(QTest::qWaitForWindowExposed(tip, 20000));
  const drawn_sizes::Sign drawn = drawn_sizes::ofSign(tip);
  const QStringList wrong = unread(tip, drawn);
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
  const QRect around = QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).united(tip->geometry());
  fixtures::savePictureOfScreen(around.adjusted(-40, -30, 40, 30), picture);
  LineBox::hideTip();
  return drawn;
}

// The case's screen: its size in its own pixels and its text scale.
class RefusalTip : public ::testing::TestWithParam<Language> {
 protected:
  virtual QSize pixels() const = 0;
  virtual double textScale() const = 0;

  void wholeAndAtLeastAsLargeAsAt100() {
    ASSERT_TRUE(real_display::active());
    const bool at100 = !at_100::measuresFile().isEmpty();
    ASSERT_TRUE(at_100::isScreen(pixels(), at100 ? 1.0 : textScale()));
    std::map<QString, drawn_sizes::Measures> seen;
    drawn_sizes::Measures& tips = seen[GetParam().name];
    GetParam().use();
    fixtures::newProject("Prova");
    for (const Refusing& box : kBoxes) {
      SCOPED_TRACE(box.name);
      const QString picture = QStringLiteral("refusal_tip_%1_%2_%3.png")
                                  .arg(QString(box.name).section(',', 0, 0).replace(' ', '_'), GetParam().name)
                                  .arg(at100 ? "100" : QString::number(std::lround(textScale() * 100)));
      QLineEdit* refusing = box.open();
      const auto drawn = refusedAt(refusing, box.pasted, picture);
      ASSERT_TRUE(drawn) << "no tip";
      tips[box.name] = drawn->drawn;
      static_cast<Form*>(refusing->window())->Unload();
    }
    QGuiApplication::clipboard()->clear();
    if (at100) {
      QFile out(at_100::measuresFile());
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(drawn_sizes::write(seen));
      return;
    }
    if (textScale() == 1.0) return;  // the desktop at 100 % itself
    const auto base = at_100::measures(pixels());
    ASSERT_TRUE(base.count(GetParam().name)) << "no tips measured at 100 %";
    const QStringList smaller = drawn_sizes::smaller(base.at(GetParam().name), tips, textScale());
    EXPECT_TRUE(smaller.isEmpty()) << smaller.join("\n").toStdString();
  }
};

template <int Width, int Height, int Percent>
class On : public RefusalTip {
 protected:
  QSize pixels() const override { return {Width, Height}; }
  double textScale() const override { return Percent / 100.0; }
};

using On1600x900At100 = On<1600, 900, 100>;
using On1600x900At150 = On<1600, 900, 150>;
using On1366x768At125 = On<1366, 768, 125>;
using On1366x768At150 = On<1366, 768, 150>;
using On1280x800At150 = On<1280, 800, 150>;
using On1920x1080At175 = On<1920, 1080, 175>;

const auto kLanguageName = [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); };

}  // namespace

TEST_P(On1600x900At100, RefusalTipWhole) { wholeAndAtLeastAsLargeAsAt100(); }
TEST_P(On1600x900At150, RefusalTipWholeAndAtLeastAsLargeAsAt100) { wholeAndAtLeastAsLargeAsAt100(); }
TEST_P(On1366x768At125, RefusalTipWholeAndAtLeastAsLargeAsAt100) { wholeAndAtLeastAsLargeAsAt100(); }
TEST_P(On1366x768At150, RefusalTipWholeAndAtLeastAsLargeAsAt100) { wholeAndAtLeastAsLargeAsAt100(); }
TEST_P(On1280x800At150, RefusalTipWholeAndAtLeastAsLargeAsAt100) { wholeAndAtLeastAsLargeAsAt100(); }
TEST_P(On1920x1080At175, RefusalTipWholeAndAtLeastAsLargeAsAt100) { wholeAndAtLeastAsLargeAsAt100(); }

// Each on the displays ctest gives its suite (CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(RealDisplay, On1600x900At100, ::testing::ValuesIn(kLanguages), kLanguageName);
INSTANTIATE_TEST_SUITE_P(LaptopLargeText, On1600x900At150, ::testing::ValuesIn(kLanguages), kLanguageName);
INSTANTIATE_TEST_SUITE_P(SmallScreenScaledText, On1366x768At125, ::testing::ValuesIn(kLanguages), kLanguageName);
INSTANTIATE_TEST_SUITE_P(SmallLaptopLargeText, On1366x768At150, ::testing::ValuesIn(kLanguages), kLanguageName);
INSTANTIATE_TEST_SUITE_P(SmallScreenLargeText, On1280x800At150, ::testing::ValuesIn(kLanguages), kLanguageName);
INSTANTIATE_TEST_SUITE_P(FullHdLargestText, On1920x1080At175, ::testing::ValuesIn(kLanguages), kLanguageName);
