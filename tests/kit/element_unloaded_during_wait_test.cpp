// A control array rebuilt while a handler of one of its elements waits in a
// question, as the bus reception numbers a window's lamps anew while the
// user is asked about one of them. The element leaves the array and the
// screen at once, lives until its handler has returned (the press that
// started the handler is still being delivered to it then), and goes
// afterwards; the handler, back from the question, sees that its element
// is gone and touches no element.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>

#include "fixtures/open_box.h"
#include "fixtures/ui.h"
#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/form.h"
#include "kit/handlers.h"
#include "kit/layout.h"

namespace {

const QString kQuestion = "Vuoi eliminare il collegamento  ?";

// Lamps in a column, made at run time from a hidden template; a right
// press on a lamp asks whether to take its link away.
class Lamps : public Form {
 public:
  Lamps() : Form("Lamps") {
    setWidth(6000);
    setHeight(9000);
    using namespace layout;
    build(this, {label(Label2, 0, 120, 120, 3000, 240).hidden()});
    events::onClick(Label2, [this](int i) { clicked.push_back(i); });
    events::onMouseDown(Label2, [this](int i, int button, int, double, double) { Label2_MouseDown(i, button); });
  }

  ControlArray<ClickLabel> Label2{"Label2"};
  std::vector<int> clicked;  // the lamps whose Click ran

  // Lamps 1 to n, numbered anew.
  void rebuild(int n) {
    Label2.unloadAbove(0);
    for (int i = 1; i <= n; ++i) {
      ClickLabel* l = Label2.Load(i);
      twips::setTop(l, 120 + 300 * i);
      l->setText(QString::number(i));
      l->show();
    }
  }

  void Label2_MouseDown(int Index, int Button) {
    if (Button != events::vbRightButton) return;
    if (dialogs::MsgBox(kQuestion, dialogs::vbYesNo) != dialogs::vbYes) return;
    if (handlers::unloaded()) return;  // numbered anew meanwhile: this lamp is gone
    Label2[Index]->setText(QString::number(Index) + " senza collegamento");
  }
};

}  // namespace

TEST(ElementUnloadedDuringItsHandler, ItGoesOnceTheHandlerHasReturnedAndTheHandlerStops) {
  struct Case {
    const char* name;
    int lampsAfter;  // the rebuild leaves no element 5, or a new one
    QMessageBox::StandardButton answer;
  };
  for (const Case& c : {Case{"fewer lamps, Yes", 2, QMessageBox::Yes}, Case{"fewer lamps, No", 2, QMessageBox::No},
                        Case{"more lamps, Yes", 8, QMessageBox::Yes}}) {
    SCOPED_TRACE(c.name);
    dialogs::clearShown();
    Lamps w;
    w.rebuild(6);
    w.Show();
    QPointer<ClickLabel> lamp5 = w.Label2[5];
    bool destroyed = false, destroyedWhileHandlerRan = false;
    QObject::connect(lamp5, &QObject::destroyed, [&] {
      destroyed = true;
      destroyedWhileHandlerRan = handlers::busy(&w);
    });

    // While the question is open, a hook (a timer, standing for the bus
    // reception) numbers the lamps anew.
    bool rebuilt = false, hiddenAtOnce = false, outOfTheArray = false, offTheWindow = false;
    const auto whileOpen = [&] {
      QTimer::singleShot(20, &w, [&] {
        w.rebuild(c.lampsAfter);
        rebuilt = true;
        hiddenAtOnce = lamp5 && !lamp5->isVisible();
        outOfTheArray = w.Label2.indexOf(lamp5) == -1;
        offTheWindow = !w.findChildren<ClickLabel*>().contains(lamp5.data());
      });
      ASSERT_TRUE(fixtures::waitFor([&] { return rebuilt; }));
      waits::serveEventsFor(50);  // events go on being served while the user reads
      EXPECT_FALSE(lamp5.isNull()) << "the lamp was deleted while its handler waited";
    };
    const QString asked =
        fixtures::answerOpenBox([&] { QTest::mousePress(lamp5, Qt::RightButton, {}, QPoint(5, 5)); }, whileOpen, c.answer);

    EXPECT_EQ(asked, kQuestion);
    ASSERT_TRUE(rebuilt);
    // Still there once the handler has returned; what reaches it meanwhile
    // (the release of the press) runs no handler of the array.
    EXPECT_FALSE(lamp5.isNull()) << "the lamp was deleted before its handler returned";
    if (lamp5) QTest::mouseRelease(lamp5, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.clicked, std::vector<int>{});
    EXPECT_TRUE(hiddenAtOnce);
    EXPECT_TRUE(outOfTheArray);
    EXPECT_TRUE(offTheWindow);
    // The handler stopped: no element touched, no error shown.
    EXPECT_EQ(fixtures::messages(), QStringList{});
    for (auto [i, l] : w.Label2)
      if (i >= 1) EXPECT_EQ(l->text(), QString::number(i));
    EXPECT_EQ(w.Label2.UBound(), c.lampsAfter);
    // Deleted once events are served after the handler.
    EXPECT_TRUE(fixtures::waitFor([&] { return lamp5.isNull(); }, 1000));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(destroyedWhileHandlerRan);
    w.Unload();
  }
}
