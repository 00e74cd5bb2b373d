// The bus scan on a real display: "Tutti insieme" clicked with a DALI
// interface between two new modules. The DALI window, which waits for the
// installer's save, comes up in front of the page and of every other
// window, active, and stays there while the scan waits for it (no module
// editor opens over it meanwhile); the pointer's click on its SALVA reaches
// it, and the scan then inserts the next module and ends saying every
// module is in. On the installer's laptop and on the 1366 x 768 one.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "climate_lighting/dali.h"
#include "fixtures/real_display.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "module_editor/moduli.h"
#include "programming/programming_fixture.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"
#include "shell/help.h"
#include "shell/scan_bus.h"
#include "shell/way_back_display.h"

using namespace VARIABILI;

namespace {

class ScanDisplay : public programming_fixture::Programmazione {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    Programmazione::SetUp();
    scansione::attese().tick = 5;
    module(1, "005111", "Luci");
    module(2, "006011", "Rele");
    scan_bus::answering(fake, {"005111", "006011", "009011", "00954E", "009811"});
    connectSerial();
  }

  // What the installer finds when the DALI window opens, and a moment
  // later (longer than a module editor takes to store itself and go).
  struct Seen {
    bool activeAtOpen = false, onTopAtOpen = false;
    bool activeLater = false, onTopLater = false;
    QStringList editorsMeanwhile;
    bool savedByClick = false;
  };

  void theDaliWindowComesToTheFrontAndIsWaitedFor() {
    Form3& page = Forms::get<Form3>();
    page.Show();
    ASSERT_TRUE(real_display::waitActive(&page));

    bool answered = false;
    way_back::when([] { return way_back::up(Forms::find("HELP")); },
                   [&answered] { answered = real_display::click(static_cast<HELP*>(Forms::find("HELP"))->Command2); });
    Seen seen;
    bool done = false;
    way_back::when(
        [] {
          Form* w = Forms::find("DALI");
          return w && w->isVisible();
        },
        [&seen, &done] {
          const QPointer<DALI> dali(static_cast<DALI*>(Forms::find("DALI")));
          seen.activeAtOpen = real_display::waitActive(dali);
          seen.onTopAtOpen = real_display::onTop(dali);
          for (int i = 0; i < 50 && dali; ++i) {
            if (Forms::find("MODULI")) seen.editorsMeanwhile << CODICE_MODULO;
            waits::serveEventsFor(50);
          }
          seen.editorsMeanwhile.removeDuplicates();
          seen.activeLater = dali && way_back::up(dali);
          seen.onTopLater = real_display::onTop(dali);
          seen.savedByClick = dali && real_display::click(dali->Image7) &&
                              fixtures::waitFor([] { return !Forms::isLoaded<DALI>(); }, 5000);
          done = true;
        },
        60000);
    ASSERT_TRUE(real_display::click(page.ImageA8));
    ASSERT_TRUE(fixtures::waitFor(
        [&] { return done && !page.Timer1->Enabled() && page.SCANSIONE_ATTIVA.isEmpty(); }, 60000));

    EXPECT_TRUE(answered) << "the click on \"Tutti insieme\" reached no window";
    EXPECT_TRUE(seen.activeAtOpen) << "the DALI window did not become the active window";
    EXPECT_TRUE(seen.onTopAtOpen) << "another window covers the DALI window as it opens";
    EXPECT_EQ(seen.editorsMeanwhile, QStringList()) << "a module editor opened over the DALI window";
    EXPECT_TRUE(seen.activeLater) << "the DALI window lost the focus while the scan waited for it";
    EXPECT_TRUE(seen.onTopLater) << "the DALI window went behind another window";
    EXPECT_TRUE(seen.savedByClick) << "the click on its SALVA did not reach it";
    EXPECT_EQ(fixtures::scalar("SELECT group_concat(Codice, ',') FROM (SELECT Codice FROM attive ORDER BY Codice)"),
              "005111,006011,009011,00954E,009811");
    ASSERT_FALSE(dialogs::shown().empty());
    EXPECT_EQ(dialogs::shown().back().prompt, MSG[307]);
  }
};

// The 1366 x 768 laptop, where the page and the editors are drawn smaller.
class ScanSmallScreen : public ScanDisplay {};

}  // namespace

TEST_F(ScanDisplay, AllTogetherBringsTheDaliWindowToTheFrontAndWaitsForIt) {
  theDaliWindowComesToTheFrontAndIsWaitedFor();
}

TEST_F(ScanSmallScreen, AllTogetherBringsTheDaliWindowToTheFrontAndWaitsForIt) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  if (screen != QSize(1366, 768)) {
    if (qEnvironmentVariableIsSet("KORVO_TEST_SCREEN")) FAIL() << "the screen is not of 1366 x 768";
    GTEST_SKIP() << "runs on a screen of 1366 x 768 (scripts/display N 1366x768)";
  }
  theDaliWindowComesToTheFrontAndIsWaitedFor();
}
