// The infrared learner opened from the page in technician mode, on a real
// display, the installer's way in: the start window, technician mode, a new
// project, the page, then the learner, whose library file is missing the
// first time and made at the installer's "Sì". In technician mode the
// learner comes once more after its own way out ("<"); the second one's
// "<" returns to the page. Closed by its close box it stays closed: no
// learner comes back, and the page is left as "<" leaves it, active and
// taking the pointer's click.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <memory>

#include "infrared/form_sniffa.h"
#include "infrared/ir_library.h"
#include "kit/dialogs.h"
#include "shell/way_in_display.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace {

Form_sniffa* learnerUp() {
  Form_sniffa* w = Forms::isLoaded<Form_sniffa>() ? &Forms::get<Form_sniffa>() : nullptr;
  return way_back::up(w) ? w : nullptr;
}

// The learners that come up, counted and left, until `over`: the first by
// its close box or its "<", every one after it by its "<", from inside the
// learner's modal wait.
struct Leaving {
  bool closeBox = false;
  int seen = 0;
  bool over = false;
};

void leaveEachLearner(std::shared_ptr<Leaving> l) {
  way_back::when([] { return learnerUp() != nullptr; },
                 [l] {
                   const QPointer<Form_sniffa> w = learnerUp();
                   if (!w || l->over) return;
                   if (++l->seen == 1 && l->closeBox) real_display::closeBox(w);
                   else real_display::click(w->Image7);
                   leaveEachLearner(l);
                 },
                 60000);
}

}  // namespace

TEST(LearnerClosing, TheCloseBoxClosesItForGoodWhereItsOwnWayOutBringsItOnceMore) {
  ASSERT_TRUE(real_display::active());
  QFile::remove(paths::local(ir_library::kFile));
  Form1& start = way_in::startWindow(true);
  Form3* page = way_in::newProjectsPage(start);
  ASSERT_NE(page, nullptr) << "no page; on the screen: " << real_display::visibleWindows().join(", ").toStdString();

  const struct {
    const char* way;
    bool closeBox;
    int learners;  // the learners that come up, one after the other
  } cases[] = {{"close box", true, 1}, {"its own way out", false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    const bool missing = !QFile::exists(paths::local(ir_library::kFile));
    if (missing) dialogs::answer(dialogs::vbYes);  // the library is made empty
    const auto leaving = std::make_shared<Leaving>(Leaving{c.closeBox});
    leaveEachLearner(leaving);
    // The click returns once the page's handler has: the learner's modal
    // wait, and its second showing when there is one, are over.
    ASSERT_TRUE(real_display::click(page->ImageA3));
    ASSERT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<Form_sniffa>(); }, 20000));
    EXPECT_EQ(leaving->seen, c.learners);
    if (missing) EXPECT_TRUE(QFile::exists(paths::local(ir_library::kFile)));
    EXPECT_TRUE(way_back::pageTakesAClick());
    EXPECT_FALSE(Forms::isLoaded<Form_sniffa>()) << "a learner came back after the page took the click";
    leaving->over = true;
  }
}
