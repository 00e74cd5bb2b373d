// The way back to the main page when a work window closes.
#include "shell/main_page_return.h"

#include "shell/form3.h"

namespace main_page {

void comeBack(const Form& closing) {
  if (Forms::isLoaded<Form3>()) {
    Form3& page = Forms::get<Form3>();
    if (!page.isVisible()) page.Show();
    return;
  }
  for (const Form* f : Forms::loaded())
    if (f != &closing && f->isVisible()) return;
  Forms::get<Form3>().Show();
}

}  // namespace main_page
