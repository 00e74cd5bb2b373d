// The program on a small laptop whose desktop draws the text larger (125 %
// on a screen of 1366 x 768, 150 % on one of 1280 x 800), and on a screen
// of 1920 x 1080 at 175 % (the windows with the tightest captions), as an installer
// meets it: the start window, technician mode, a new project made there,
// the page, and each window the page offers (the scenario wizard at its
// second phase and the module editors of several types among them). Every
// text each of these windows draws is at least as wide and as high as the
// same text of the same control at 100 % on a screen of the same size,
// within a pixel of the screen's, and none is cut short where it was
// whole; each caption and box text lies whole in what shows of its control
// with the margins it has at 100 % (drawn_sizes::smaller).
//
// The texts at 100 % are measured on the same display by a run of this
// same test in a process of its own with the desktop at 100 % (this test
// binary started again, QT_FONT_DPI left out), which writes them to a
// file; the case then goes the same way itself and holds its texts
// against them. ctest runs these suites on displays of those sizes
// (CMakeLists.txt, scripts/test); on another display they fail.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "climate_lighting/lighting_fixture.h"
#include "fixtures/at_100.h"
#include "fixtures/drawn_pixels.h"
#include "fixtures/drawn_sizes.h"
#include "fixtures/drawn_text.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/screenshots.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "logic/plcscenari_fixture.h"
#include "shell/every_window.h"
#include "shell/form1.h"
#include "shell/way_in_display.h"

using namespace VARIABILI;
using namespace every_window;

namespace {

// The window shown where the window manager keeps it: framed, and of the
// same place and size for a few looks in a row (the program fits and
// calibrates a window as it comes up).
bool settled(QWidget* window) {
  const QPointer<QWidget> w(window);
  int steady = 0;
  QRect last;
  QElapsedTimer waited;
  waited.start();
  while (w && steady < 5 && waited.elapsed() < 20000) {
    const QRect now = w->frameGeometry();
    const bool framed = (w->windowFlags() & Qt::FramelessWindowHint) || now != w->geometry();
    steady = w->isVisible() && framed && now == last ? steady + 1 : 0;
    last = now;
    if (steady < 5) waits::serveEventsFor(20);
  }
  return w && steady >= 5;
}

// Modules of several kinds, whose editors' rows, captions and boxes differ
// by type: code, points and the name of the case of its editor. The relay
// module's outputs are the rows of the scenario wizard's second phase; its
// editor is among the page's offers, as is the message module's, which,
// being in the project, offers its replacement.
struct Module {
  const char* code;
  int points;
  const char* editor;
};
const Module kModules[] = {{"003011", 16, nullptr},
                           {"00600C", 64, "module editor 00600C"},
                           {"007012", 32, "module editor 007012"},
                           {"008014", 8, "module editor 008014"},
                           {"00902A", 8, "module editor 00902A"},
                           {"00A047", 8, "module editor 00A047"},
                           {"00501E", 8, nullptr}};

// The scenario wizard at its second phase, where a row of check boxes (OFF,
// ON) and values stands for each output under their headings: a name
// typed, then "Avanti".
Way scenarioSecondPhase() {
  const auto open = [](Form3& page) {
    real_display::click(page.ImageA5);
    if (!fixtures::waitFor([] { return way_back::up(loaded<SCENARI>()); }, 10000)) return;
    // Watched: once at its second phase, the wizard is measured and left
    // from within these waits.
    const QPointer<SCENARI> wizard = &Forms::get<SCENARI>();
    // A click the window manager took to give the wizard the focus is made
    // again, as the installer would.
    for (int attempt = 0; attempt < 3 && wizard && !wizard->Text3->hasFocus(); ++attempt) {
      real_display::click(wizard->Text3);
      fixtures::waitFor([&wizard] { return !wizard || wizard->Text3->hasFocus(); }, 5000);
    }
    real_display::type("Sera");
    fixtures::waitFor([&wizard] { return !wizard || wizard->Command_AVANTI->isVisible(); }, 20000);
    if (wizard) real_display::click(wizard->Command_AVANTI);
    fixtures::waitFor([&wizard] { return !wizard || wizard->Frame1->isVisible(); }, 20000);
  };
  const auto window = []() -> Form* {
    return way_back::up(loaded<SCENARI>()) && Forms::get<SCENARI>().Frame1->isVisible() ? loaded<SCENARI>()
                                                                                         : nullptr;
  };
  return {"scenario second phase", open, window, control(&SCENARI::Image7), true, true, thePage()};
}

// The relay module's editor in another language than Italian: its captions
// are the text table's of that language ("Nombre:", "REMPLACER MODULE").
Way relayEditorIn(const char* name, void (*language)()) {
  Way w{name, code("003011"), loaded<MODULI>, element(&MODULI::Image1, 9), true};
  w.language = language;
  return w;
}

// The link editor with a point's name typed into the name filters of the
// command side ("Filtra (nome)", "Escludi (nome)"), longer than the boxes
// are wide; in the language `language` sets ("Filtrar   (nombre)").
Way linkEditorFilters(const char* name = "link editor filters", void (*language)() = nullptr) {
  const auto open = [](Form3& page) {
    real_display::click(page.Image7);
    if (!fixtures::waitFor([] { return way_back::up(loaded<Form9>()); }, 20000)) return;
    const QPointer<Form9> editor = &Forms::get<Form9>();
    for (QLineEdit* Form9::*box : {&Form9::Text8, &Form9::Text80}) {
      if (!editor) return;
      QLineEdit* filter = editor->*box;
      real_display::click(filter);
      if (!real_display::waitOn(editor, [filter](Form9&) { return filter->hasFocus(); }, 5000)) return;
      real_display::type("Pulsante soggiorno");
      real_display::waitOn(editor, [filter](Form9&) { return filter->text() == "Pulsante soggiorno"; }, 5000);
    }
  };
  const auto window = []() -> Form* {
    return way_back::up(loaded<Form9>()) && Forms::get<Form9>().Text80->text() == "Pulsante soggiorno"
               ? loaded<Form9>()
               : nullptr;
  };
  Way w{name, open, window, control(&Form9::Image9)};
  w.language = language;
  return w;
}

// The output diagram of relay "Luce 1", which the link editor opens for the
// user point chosen with "ANALISI CONNESSIONI" ticked: a row for each of its
// links, and its logic group's section.
Way outputDiagram() {
  const auto open = [](Form3& page) {
    real_display::click(page.Image7);
    if (!fixtures::waitFor([] { return way_back::up(loaded<Form9>()); }, 20000)) return;
    Form9& editor = Forms::get<Form9>();
    real_display::click(editor.Check11);
    if (!fixtures::waitFor([&editor] { return editor.Check11->isChecked(); }, 5000)) return;
    const int row = editor.Combo_UTILIZZATORI->findText("Luce 1", Qt::MatchContains);
    editor.Combo_UTILIZZATORI->setCurrentIndex(row);
    emit editor.Combo_UTILIZZATORI->activated(row);
  };
  return {"output diagram", open, loaded<PLCSCENARI>, nullptr, false, true, loaded<Form9>};
}

// Every window the page offers, the reports, the scenario wizard's second
// phase, the editors of the modules of other types, the relay module's
// editor in Spanish and French and its options page, the link editor's
// filters typed into and the output diagram.
std::vector<Way> windows() {
  std::vector<Way> all = thePageOffers();
  all.push_back(scenarioSecondPhase());
  for (const Way& w : reports()) all.push_back(w);
  for (const Module& m : kModules)
    if (m.editor) all.push_back({m.editor, code(m.code), loaded<MODULI>, element(&MODULI::Image1, 9), true});
  all.push_back(relayEditorIn("module editor in Spanish", LINGUE::SPAGNOLO));
  all.push_back(relayEditorIn("module editor in French", LINGUE::FRANCESE));
  all.push_back(optionsPage("options page"));
  all.push_back(optionsPage("options page in Spanish", LINGUE::SPAGNOLO));
  all.push_back(linkEditorFilters());
  all.push_back(linkEditorFilters("link editor filters in Spanish", LINGUE::SPAGNOLO));
  all.push_back(linkEditorFilters("link editor filters in French", LINGUE::FRANCESE));
  all.push_back(linkEditorFilters("link editor filters in German", LINGUE::TEDESCO));
  all.push_back(outputDiagram());
  return all;
}

// The modules the installer added to the project, and the relay module
// "Luce n" driven by the push-buttons "Tasto n", with a logic group, whose
// output diagram shows a row of each kind.
void addModules() {
  for (const Module& m : kModules) {
    record_builder::newModule(m.code, m.points, "Punto");
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(m.code, "");
  }
  lighting_fixture::addDaliInterface("00404E", 1);
  using namespace diagramma;
  modulo("000101", "Tasto", QString());
  modulo("012011", "Ingresso", "Luce", false, {{1, {2, 5 + 24}, {1}}});
  collega({"012011/1", "000101/1", "200", "9", "000000000", 90, 0, 0});
  collega({"012011/1", "000101/2", "251", "20", "000001010", 0, 300, 3725});
  collega({"012011/2", "000101/3"});
  collega({"012011/5", "000101/4"});
  fixtures::mainWindow().ELENCO_MODULI();
}

// The visible controls of `window` that show their own name as their text
// ("Command2", "Frame14"): the name the window's designer gave the control,
// which tells the installer nothing.
QStringList designNames(const QWidget* window) {
  QStringList out;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || w->objectName().isEmpty()) continue;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
    else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) text = frame->title();
    else if (const auto* box = qobject_cast<const QLineEdit*>(w)) text = box->text();
    if (text.trimmed() == w->objectName()) out << w->objectName() + " shows its name";
  }
  return out;
}

// What a way shows: the texts of each window, and those that are not
// whole in their controls (drawn_text::wrong), the captions of boxes among
// them (held at 100 % too: a caption cut there would be compared with
// itself).
struct Seen {
  std::map<QString, drawn_sizes::Measures> texts;
  QStringList unfit;
  QStringList cutCaptions;

  void look(const QString& name, QWidget* window) {
    texts[name] = drawn_sizes::of(window);
    for (const QString& wrong : drawn_text::wrong(window)) unfit << name + ": " + wrong;
    for (const QString& wrong : drawn_pixels::wrong(window)) unfit << name + ": " + wrong;
    for (const QString& wrong : designNames(window)) unfit << name + ": " + wrong;
    for (const QString& cut : drawn_text::cutCaptions(window)) cutCaptions << name + ": " + cut;
  }
};

// A picture of the window as the installer sees it, frame and all, under
// the screen's own folder (build/screenshots/1280x800@144/ at 150 %), to
// look at beside the one of the run at 100 %.
void keepPicture(const Way& o, QWidget* w) {
  fixtures::savePictureOfScreen(w->frameGeometry(), QString::fromStdString("larger_text_" + caseName(o.name)) + ".png");
}

// Measures the window `o` opens once it has settled on the screen, and
// leaves it by its own way out (or its close box), each time it comes: in
// technician mode the infrared learner comes a second time once closed.
void measureAndLeaveEachTime(const Way& o, std::shared_ptr<Seen> seen, std::shared_ptr<bool> done,
                             int ms = 20000) {
  const auto window = o.window;
  way_back::when([window] { return way_back::up(window()); },
                 [o, seen, done] {
                   QPointer<Form> w = o.window();
                   if (w && !seen->texts.count(o.name) && settled(w)) {
                     seen->look(o.name, w);
                     keepPicture(o, w);
                   }
                   if (w && o.exit) {
                     if (o.asksFirst) dialogs::answer(dialogs::vbYes);
                     real_display::click(o.exit(w));
                   } else if (w) {
                     real_display::closeBox(w);
                   }
                   *done = true;
                   measureAndLeaveEachTime(o, seen, std::make_shared<bool>(false), 5000);
                 },
                 ms);
}

// What the start window, the page and the window `o` opens show, each
// settled on the screen.
Seen seenOnTheWayTo(const Way& o) {
  auto seen = std::make_shared<Seen>();
  Form1& start = way_in::startWindow(true, o.language);
  EXPECT_TRUE(settled(&start));
  seen->look("start window", &start);
  Form3* page = way_in::newProjectsPage(start);
  if (!page) {
    ADD_FAILURE() << "no page of a new project; on the screen: "
                  << real_display::visibleWindows().join(", ").toStdString();
    return *seen;
  }
  addModules();
  FakeProgrammer fake;
  if (o.linked) fixtures::connectLanProgrammer(fake);
  EXPECT_TRUE(settled(page));
  seen->look("page", page);
  const auto done = std::make_shared<bool>(false);
  measureAndLeaveEachTime(o, seen, done);
  o.open(*page);
  EXPECT_TRUE(theWindowCame(*done));
  EXPECT_TRUE(fixtures::waitFor([&o] { return o.window() == nullptr; }, 20000));
  EXPECT_TRUE(seen->texts.count(o.name)) << "the window never settled on the screen";
  return *seen;
}

class LargerText : public ::testing::TestWithParam<Way> {
 protected:
  virtual QSize pixels() const = 0;
  virtual double textScale() const = 0;

  void atLeastAsLargeAsAt100() {
    ASSERT_TRUE(real_display::active());
    const QString measuresFile = at_100::measuresFile();
    if (!measuresFile.isEmpty()) {  // the run at 100 %
      ASSERT_TRUE(at_100::isScreen(pixels(), 1.0));
      QFile out(measuresFile);
      const Seen seen = seenOnTheWayTo(GetParam());
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(drawn_sizes::write(seen.texts));
      EXPECT_TRUE(seen.cutCaptions.isEmpty()) << "at 100 %: " << seen.cutCaptions.join("\n").toStdString();
      return;
    }
    ASSERT_TRUE(at_100::isScreen(pixels(), textScale()));
    const auto at100 = at_100::measures(pixels());
    ASSERT_FALSE(at100.empty());
    const Seen larger = seenOnTheWayTo(GetParam());
    for (const auto& [window, texts] : at100) {
      SCOPED_TRACE(window.toStdString());
      ASSERT_TRUE(larger.texts.count(window)) << "not measured at " << textScale() * 100 << " %";
      const QStringList smaller = drawn_sizes::smaller(texts, larger.texts.at(window), textScale());
      EXPECT_TRUE(smaller.isEmpty()) << smaller.join("\n").toStdString();
    }
    EXPECT_TRUE(larger.unfit.isEmpty()) << larger.unfit.join("\n").toStdString();
  }
};

// 1366 x 768 at 125 %.
class ScaledTextWindows : public LargerText {
 protected:
  QSize pixels() const override { return {1366, 768}; }
  double textScale() const override { return 1.25; }
};

// 1280 x 800 at 150 %.
class LargeTextWindowsTexts : public LargerText {
 protected:
  QSize pixels() const override { return {1280, 800}; }
  double textScale() const override { return 1.5; }
};

// 1920 x 1080 at 175 %.
class LargestTextWindows : public LargerText {
 protected:
  QSize pixels() const override { return {1920, 1080}; }
  double textScale() const override { return 1.75; }
};

// On the largest screen the windows whose captions lie tightest in their
// controls: the link editor's filter boxes, the page bars of the module
// and message-module editors (in Spanish and French too), the output
// diagram and the infrared learner; the programming window, whose status
// line names the LAN link, and the service window's two-line captions.
std::vector<Way> tightCaptions() {
  std::vector<Way> out;
  for (const Way& w : windows())
    for (const char* name : {"link editor", "module editor", "message module editor", "module editor in Spanish",
                             "module editor in French", "link editor filters", "link editor filters in Spanish",
                             "link editor filters in French", "link editor filters in German", "output diagram",
                             "infrared learner", "programming", "service"})
      if (caseName(w.name) == caseName(name)) out.push_back(w);
  return out;
}

}  // namespace

TEST_P(ScaledTextWindows, TextsAtLeastAsLargeAsAt100) { atLeastAsLargeAsAt100(); }
TEST_P(LargeTextWindowsTexts, TextsAtLeastAsLargeAsAt100) { atLeastAsLargeAsAt100(); }
TEST_P(LargestTextWindows, TextsAtLeastAsLargeAsAt100) { atLeastAsLargeAsAt100(); }

const auto kCaseName = [](const ::testing::TestParamInfo<Way>& info) { return caseName(info); };
INSTANTIATE_TEST_SUITE_P(SmallScreenScaledText, ScaledTextWindows, ::testing::ValuesIn(windows()), kCaseName);
INSTANTIATE_TEST_SUITE_P(SmallScreenLargeText, LargeTextWindowsTexts, ::testing::ValuesIn(windows()), kCaseName);
INSTANTIATE_TEST_SUITE_P(FullHdLargestText, LargestTextWindows, ::testing::ValuesIn(tightCaptions()), kCaseName);
