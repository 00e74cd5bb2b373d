// The bus scan that waits for the DALI window, on a real display, the
// installer's way in: the start window, a new project, the page, the
// programmer linked on the LAN, a scan answered by a DALI interface and two
// relays, "Tutti insieme". While the DALI window waits for his save, the
// installer leaves the scan panel by its Esci, scans again from the page
// and answers "Tutti insieme" again: the second insertion waits for the
// same DALI window, which comes to the front, active, over the page that
// he was using, and stays there; the pointer's click on its SALVA reaches
// it, and both insertions end with every module in the project.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "climate_lighting/dali.h"
#include "fixtures/fake_programmer.h"
#include "kit/dialogs.h"
#include "shared/variabili_records.h"
#include "shell/help.h"
#include "shell/scan_bus.h"
#include "shell/way_in_display.h"

using namespace VARIABILI;

namespace {

DALI* daliUp() {
  DALI* w = Forms::isLoaded<DALI>() ? &Forms::get<DALI>() : nullptr;
  return way_back::up(w) ? w : nullptr;
}

// "Tutti insieme" clicked once the insertion question is up; `answered`
// says the click reached it.
void allTogetherWhenAsked(bool& answered) {
  way_back::when([] { return way_back::up(Forms::find("HELP")); },
                 [&answered] { answered = real_display::click(static_cast<HELP*>(Forms::find("HELP"))->Command2); });
}

// A spot of the page where no control lies, beside the DALI window that
// covers the rest of it; (-1, -1) when there is none.
QPoint besideTheDaliWindow(Form3& page, const DALI& dali) {
  const int from = page.mapFromGlobal(dali.frameGeometry().topRight()).x() + 10;
  for (int y = 20; y < page.height() - 4; y += 6)
    for (int x = std::max(from, 4); x < page.width() - 6; x += 6) {
      QWidget* hit = page.childAt(x, y);
      if (!hit || hit->objectName() == "Frame21") return QPoint(x, y);
    }
  return QPoint(-1, -1);
}

// What the installer finds once the second insertion waits for the DALI
// window.
struct Seen {
  bool activeAndOnTop = false;  // the DALI window, as the second insertion takes it
  bool pageCameBack = false;    // the page active again meanwhile
  bool stillInFront = false;    // the DALI window, a moment later
  bool savedByClick = false;
};

}  // namespace

TEST(ScanWaitsForDali, TheDaliWindowComesInFrontWhenASecondScanWaitsForItToo) {
  ASSERT_TRUE(real_display::active());
  Form1& start = way_in::startWindow(false);
  const QPointer<Form3> page = way_in::newProjectsPage(start);
  ASSERT_TRUE(page) << "no page; on the screen: " << real_display::visibleWindows().join(", ").toStdString();
  FakeProgrammer fake;
  fixtures::connectLanProgrammer(fake);
  scansione::attese() = {5, 5};  // short polls, and a short pause after the enter broadcast
  scan_bus::answering(fake, {"00854E", "009011", "009811"});

  bool firstAnswered = false, secondAnswered = false, escaped = false, done = false;
  Seen seen;
  allTogetherWhenAsked(firstAnswered);
  // Inside the first insertion's wait for the DALI window.
  way_back::when([] { return daliUp() != nullptr; },
                 [&] {
                   // The page brought to the front by a click on what the
                   // DALI window leaves of it, as the installer reaches
                   // the scan panel.
                   const QPoint beside = besideTheDaliWindow(*page, Forms::get<DALI>());
                   real_display::click(page, beside);
                   real_display::waitOn(page, [](Form3& p) { return way_back::up(&p) && real_display::onTop(&p); });
                   escaped = real_display::click(page->Command2[0]) && !page->Frame5->isVisible();
                   allTogetherWhenAsked(secondAnswered);
                   real_display::click(page->ImageA8);
                 });
  // Inside the second insertion's wait for it, once it has shown it again.
  way_back::when([&secondAnswered] {
                   return secondAnswered && Forms::isLoaded<DALI>() && Forms::get<DALI>().timesShown() > 1;
                 },
                 [&] {
                   const QPointer<DALI> dali = &Forms::get<DALI>();
                   seen.activeAndOnTop = real_display::waitOn(
                       dali, [](DALI& w) { return way_back::up(&w) && real_display::onTop(&w); }, 20000);
                   // The page's return, were it to come, comes at once: a
                   // short look is enough.
                   seen.pageCameBack =
                       page && real_display::waitOn(page, [](Form3& p) { return p.isActiveWindow(); }, 1500);
                   seen.stillInFront = dali && way_back::up(dali) && real_display::onTop(dali);
                   seen.savedByClick = dali && real_display::click(dali->Image7) &&
                                       fixtures::waitFor([] { return !Forms::isLoaded<DALI>(); }, 5000);
                   if (dali && dali->isLoaded()) fixtures::click(dali->Image7);  // saved all the same: the scan ends
                   done = true;
                 },
                 60000);
  // Should the steps above fail, the DALI window goes, so that the scan's
  // waits end and the test with them.
  QTimer::singleShot(90000, qApp, [] {
    if (Forms::isLoaded<DALI>()) Forms::get<DALI>().Unload();
  });
  dialogs::clearShown();
  ASSERT_TRUE(real_display::click(page->ImageA8));
  ASSERT_TRUE(fixtures::waitFor(
      [&] { return done && page && !page->Timer1->Enabled() && page->SCANSIONE_ATTIVA.isEmpty(); }, 60000));

  EXPECT_TRUE(firstAnswered && escaped && secondAnswered) << firstAnswered << escaped << secondAnswered;
  EXPECT_TRUE(seen.activeAndOnTop) << "the DALI window did not come in front as the second scan took it";
  EXPECT_FALSE(seen.pageCameBack) << "the page came back over the DALI window";
  EXPECT_TRUE(seen.stillInFront) << "the DALI window went behind the page";
  EXPECT_TRUE(seen.savedByClick) << "the click on its SALVA did not reach it";
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(Codice, ',') FROM (SELECT Codice FROM attive ORDER BY Codice)"),
            "00854E,009011,009811");
  ASSERT_FALSE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::shown().back().prompt, MSG[307]);
}
