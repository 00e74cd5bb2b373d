// The way back to the main page when a work window closes.
#include "shell/main_page_return.h"

#include "kit/none_left.h"
#include "shell/form3.h"

namespace main_page {

void comeBack(const Form& closing) {
  if (Forms::isLoaded<Form3>()) {
    Form3& page = Forms::get<Form3>();
    if (!page.isVisible()) page.Show();
    return;
  }
  for (const Form* f : Forms::loaded()) {
    if (f == &closing || !f->isVisible()) continue;
    // Another window is on the screen, which may be about to go by itself
    // (a notice on its timer): the page comes if it leaves none behind.
    Forms::whenNoneLeft([] { Forms::get<Form3>().Show(); });
    return;
  }
  Forms::get<Form3>().Show();
}

}  // namespace main_page
