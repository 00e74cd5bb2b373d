// A laptop with a screen plugged in beside it that the desktop draws at
// 150 % (one display of two screens, scripts/display 70
// 1600x900+1600x900, the right one at QT_SCREEN_SCALE_FACTORS=right=1.5):
// a window dragged by its title bar onto the other screen is laid out for
// it as a window opened there is, and the screen unplugged brings every
// window that is up whole onto the laptop's own, drawn whole when it is
// plugged in again.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>
#include <sstream>

#include "fixtures/fake_programmer.h"
#include "fixtures/real_display.h"
#include "fixtures/two_screens.h"
#include "fixtures/ui.h"
#include "fixtures/whole_controls.h"
#include "kit/controls.h"
#include "shell/every_window.h"

using fixtures::waitFor;

namespace {

std::string where(const QRect& r) {
  std::ostringstream out;
  out << r.x() << ", " << r.y() << " " << r.width() << " x " << r.height();
  return out.str();
}

// The display this suite needs, as the program sees it: two screens side
// by side, the left one at 100 %, the right one at 150 %.
testing::AssertionResult onTwoScreens() {
  const QList<QScreen*> s = QGuiApplication::screens();
  if (s.size() == 2 && two_screens::screens().size() == 2 && std::abs(s[0]->devicePixelRatio() - 1.0) < 1e-6 &&
      std::abs(s[1]->devicePixelRatio() - 1.5) < 1e-6)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "runs on a display of two screens, the right at 150 %: "
                                        "scripts/display 70 1600x900+1600x900 and QT_SCREEN_SCALE_FACTORS=right=1.5";
}

// The controls of `w` that do not show whole, each told without its
// pixels: one control partly under another (the page's background under
// its left strip) is so at any scale.
QStringList cutControls(const QWidget* w) {
  static const QRegularExpression pixels(R"( \(at [^)]*\)|: it shows at .*$)");
  QStringList cut;
  for (const QString& c : whole_controls::cut(w)) cut << QString(c).remove(pixels);
  return cut;
}

// The window as the laptop's screen shows it at 100 %, where it opened: its
// layout, in twips, and the controls that do not show whole there.
struct At100 {
  QSizeF layout;
  QStringList cut;
};
At100 at100(QWidget* w) { return {QSizeF(twips::width(w), twips::height(w)), cutControls(w)}; }

// How `w` shows, when it is not laid out for the screen `screen` (the
// screen's own pixels) as a window opened there: its frame whole on that
// screen; the X server showing its inner area as large as the window is
// drawn (its controls at its scale fill its layout's size: nothing cut at
// its edges, nothing left blank); every control whole, as at 100 %; and
// not smaller on
// the screen than its layout at 100 %, or no larger than the screen lets
// it be (its text as large as on the laptop's screen, where there is room).
// Empty when it is.
std::string notLaidOutFor(QWidget* w, const QRect& screen, const At100& was) {
  const QSizeF layout = was.layout;
  std::ostringstream out;
  const QRect frame = real_display::frameInScreenPixels(w);
  const QRect inner = real_display::innerInScreenPixels(w);
  const double ratio = w->devicePixelRatioF();
  const QSizeF drawn = layout / twips::kPerPixel * twips::scale(w);
  if (!screen.contains(frame)) out << "frame " << where(frame) << " not on the screen " << where(screen) << "; ";
  if (std::abs(w->width() - drawn.width()) > 1 || std::abs(w->height() - drawn.height()) > 1)
    out << "window " << w->width() << " x " << w->height() << " of its pixels, its controls drawn over "
        << drawn.width() << " x " << drawn.height() << "; ";
  if (std::abs(inner.width() - w->width() * ratio) > 2 || std::abs(inner.height() - w->height() * ratio) > 2)
    out << "the server shows " << inner.width() << " x " << inner.height() << " of the screen's pixels for "
        << w->width() << " x " << w->height() << " at " << ratio << "; ";
  const QSizeF at100 = layout / twips::kPerPixel;
  const bool roomLeft = frame.width() + 3 < screen.width() && frame.height() + 3 < screen.height();
  if (roomLeft && (inner.width() + 1 < at100.width() || inner.height() + 1 < at100.height()))
    out << "drawn " << inner.width() << " x " << inner.height() << " of the screen's pixels, at 100 % "
        << at100.width() << " x " << at100.height() << "; ";
  QStringList cut = cutControls(w);
  cut.removeIf([&was](const QString& c) { return was.cut.contains(c); });
  if (!cut.isEmpty()) out << "cut: " << cut.join("; ").toStdString();
  return out.str();
}

// Waits until `w` is laid out for `screen`; what is not, after a while
// (the window manager and the program answer in their time).
testing::AssertionResult laidOutFor(QWidget* w, const QRect& screen, const At100& was) {
  const QPointer<QWidget> alive(w);
  std::string wrong;
  waits::serveEventsUntil(
      [&] {
        wrong = alive ? notLaidOutFor(alive, screen, was) : "the window went";
        return wrong.empty();
      },
      20000);
  if (wrong.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << w->objectName().toStdString() << ": " << wrong;
}

// Drags `w` by its title bar so that its frame's left edge comes to `x` of
// the screen's pixels.
testing::AssertionResult dragTo(QWidget* w, int x) {
  const QRect frame = real_display::frameInScreenPixels(w);
  if (!frame.isEmpty() && two_screens::dragTitleBar(w, QPoint(x - frame.left(), 0)))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "dragged from " << where(frame) << " to " << x << ", the frame is at "
                                     << where(real_display::frameInScreenPixels(w));
}

}  // namespace

// The page and the module editor dragged from the laptop's screen onto the
// one at 150 %: each keeps its title bar, its close box and every control
// on it, drawn at least as large as on the laptop's; dragged back, the page
// is drawn at 100 % again.
TEST(TwoScreens, AWindowDraggedOntoTheScaledScreenIsLaidOutForIt) {
  ASSERT_TRUE(real_display::active());
  ASSERT_TRUE(onTwoScreens());
  const QRect left = two_screens::screens()[0], right = two_screens::screens()[1];
  Form3& page = every_window::pageUp();
  const At100 pageAt100 = at100(&page);
  ASSERT_TRUE(laidOutFor(&page, left, pageAt100));

  ASSERT_TRUE(dragTo(&page, right.left() + 10));
  EXPECT_TRUE(laidOutFor(&page, right, pageAt100)) << "on the right screen";
  ASSERT_TRUE(dragTo(&page, left.left() + 10));
  EXPECT_TRUE(laidOutFor(&page, left, pageAt100)) << "back on the left screen";
  EXPECT_EQ(twips::scale(&page), 1.0);

  every_window::code("003011")(page);
  ASSERT_TRUE(waitFor([] { return way_back::up(every_window::loaded<MODULI>()); }, 20000)) << "no module editor";
  MODULI* editor = every_window::loaded<MODULI>();
  const At100 editorAt100 = at100(editor);
  ASSERT_TRUE(laidOutFor(editor, left, editorAt100));
  ASSERT_TRUE(dragTo(editor, right.left() + 10));
  EXPECT_TRUE(laidOutFor(editor, right, editorAt100)) << "on the right screen";
}

// The module editor dragged across both screens (most of it on the
// laptop's) and the service window onto the one at 150 %: the right screen
// unplugged, both come whole onto the laptop's screen, drawn at 100 %;
// plugged in again, each stays so.
TEST(TwoScreens, WindowsUpWhenAScreenIsUnpluggedComeWholeOntoTheOther) {
  ASSERT_TRUE(real_display::active());
  ASSERT_TRUE(onTwoScreens());
  const QRect left = two_screens::screens()[0], right = two_screens::screens()[1];
  Form3& page = every_window::pageUp();
  every_window::code("003011")(page);
  ASSERT_TRUE(waitFor([] { return way_back::up(every_window::loaded<MODULI>()); }, 20000)) << "no module editor";
  const QPointer<Form> editor = every_window::loaded<MODULI>();
  const At100 editorAt100 = at100(editor);
  FakeProgrammer fake;
  fixtures::connectLanProgrammer(fake);
  ASSERT_TRUE(real_display::click(every_window::loaded<MODULI>()->LabelMon));
  ASSERT_TRUE(waitFor([] { return way_back::up(every_window::loaded<SERVICE>()); }, 20000)) << "no service window";
  const QPointer<Form> service = every_window::loaded<SERVICE>();
  const At100 serviceAt100 = at100(service);
  ASSERT_TRUE(dragTo(service, right.left() + 10));
  ASSERT_TRUE(laidOutFor(service, right, serviceAt100));
  // The editor's middle on the laptop's screen, its right part on the
  // other.
  const QRect frame = real_display::frameInScreenPixels(editor);
  ASSERT_TRUE(dragTo(editor, left.right() - frame.width() / 2 - 100));
  ASSERT_EQ(editor->screen(), QGuiApplication::screens()[0]);
  ASSERT_GT(real_display::frameInScreenPixels(editor).right(), left.right()) << "the editor lies on the left screen";

  two_screens::RightScreenUnplugged unplugged;
  ASSERT_TRUE(unplugged.unplugged()) << "the right screen was not taken away: xrandr, and a display of two screens";
  const std::vector<std::tuple<QPointer<Form>, At100>> up{{editor, editorAt100}, {service, serviceAt100}};
  for (const auto& [w, was] : up) {
    ASSERT_TRUE(w);
    EXPECT_TRUE(laidOutFor(w, left, was)) << "with the right screen unplugged";
  }
  ASSERT_TRUE(unplugged.plugIn());
  waits::serveEventsFor(1000);  // what the program would do with the screen back
  for (const auto& [w, was] : up) {
    ASSERT_TRUE(w);
    EXPECT_TRUE(laidOutFor(w, left, was)) << "with the right screen plugged in again";
  }
}
