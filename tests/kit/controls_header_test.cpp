// A window's files include kit/controls.h for their controls and
// nothing more: every kind of control the layout makes is usable with it
// alone (this file includes nothing else of Qt's widgets).
#include <gtest/gtest.h>

#include "kit/controls.h"

TEST(ControlsHeader, EveryKindOfControlIsUsableWithItAlone) {
  QWidget window;
  auto* text = makeControl<QLineEdit>(&window, "Text1");
  auto* rich = makeControl<QTextEdit>(&window, "RichTextBox1");
  auto* plain = makeControl<QPlainTextEdit>(&window, "Text2");
  auto* slider = makeControl<QSlider>(&window, "Slider1");
  auto* scroll = makeControl<QScrollBar>(&window, "VScroll1");
  auto* bar = makeControl<QProgressBar>(&window, "ProgressBar1");
  text->setText("0020");
  rich->setPlainText("riga");
  plain->setPlainText("riga");
  slider->setRange(0, 255);
  slider->setValue(7);
  scroll->setRange(0, 10);
  bar->setRange(0, 100);
  bar->setValue(50);
  EXPECT_EQ(text->text(), "0020");
  EXPECT_EQ(rich->toPlainText(), "riga");
  EXPECT_EQ(plain->toPlainText(), "riga");
  EXPECT_EQ(slider->value(), 7);
  EXPECT_EQ(scroll->maximum(), 10);
  EXPECT_EQ(bar->value(), 50);
  EXPECT_EQ(controlsOf(&window).size(), 6);
}
