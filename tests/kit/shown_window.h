#pragma once
// A window shown and active, to hold the controls of a test.

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

struct ShownWindow {
  QWidget window;
  explicit ShownWindow(int width = 600, int height = 400) { window.resize(width, height); }
  void show() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};
