// The placeholder work window and the way back to the main page.
#include "shell/placeholder.h"

#include "platform/layout.h"
#include "shared/variabili.h"
#include "shell/form3.h"

namespace {
// A small window: the caption and the one line fit.
constexpr double kWidth = 9000, kHeight = 2400;
const char* const kNotAvailable = "Questa finestra non è ancora disponibile.";
}  // namespace

PlaceholderForm::PlaceholderForm(const QString& name, std::function<QString()> caption)
    : Form(name), caption_(std::move(caption)) {
  setWidth(kWidth);
  setHeight(kHeight);
  using namespace layout;
  build(this, {
      label(notAvailable, "notAvailable", 240, (kHeight - 300) / 2, kWidth - 480, 300,
            QString::fromUtf8(kNotAvailable))
          .font(10)
          .center(),
  });
}

void PlaceholderForm::Form_Load() {
  setLeft(VARIABILI::FINESTRA_LEFT);
  setTop(VARIABILI::FINESTRA_TOP);
  setCaption(caption_());
}

void PlaceholderForm::Form_Unload(int&) { main_page::comeBack(*this); }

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
