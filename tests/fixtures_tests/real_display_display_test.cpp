// The real-display fixture itself: a wait for a window that goes while it
// is awaited ends unanswered, without reading the window after it is gone.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include "fixtures/real_display.h"
#include "kit/form.h"

TEST(RealDisplay, AWindowThatGoesWhileItIsAwaitedEndsTheWaitUnanswered) {
  ASSERT_TRUE(real_display::active());
  auto* window = new Form("Breve");
  window->setWidth(3000);
  window->setHeight(2000);
  window->Show();
  QPointer<Form> alive(window);
  // Its own code unloads it before it becomes active; it is deleted once
  // the events of the moment are served, within the wait.
  QTimer::singleShot(0, window, [window] { window->Unload(); });
  EXPECT_FALSE(real_display::waitActive(window, 500));
  EXPECT_TRUE(alive.isNull());
}
