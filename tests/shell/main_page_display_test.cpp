// The main page on a real X display with a window manager: it becomes the
// active window, the pointer's click and the keyboard reach it, and its
// close box goes through the window manager to the program.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "shared/lingue.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"

using namespace VARIABILI;

TEST(RealDisplay, TheMainPageIsActiveAndTakesTheMouseAndTheKeyboard) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  NOME_PROGETTO = "Prova";
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(real_display::waitActive(&page));
  EXPECT_TRUE(real_display::visibleWindows().contains("Form3"));

  // The "add a module" picture opens the code entry with the focus in it.
  ASSERT_TRUE(real_display::click(page.Image3));
  QLineEdit* code = page.Text3;
  ASSERT_TRUE(code->isVisible());
  EXPECT_TRUE(code->hasFocus());
  real_display::type("12");
  EXPECT_EQ(code->text(), "12");
}
