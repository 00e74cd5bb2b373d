#pragma once
// Base of the work windows that are not built yet. Such a window opens where
// the main page is (FINESTRA_LEFT, FINESTRA_TOP), small, under its own
// caption, with one line telling the user that it is not available yet. The
// controls that other code already fills are made hidden by the window
// itself. Closing it brings the main page back (main_page::comeBack).

#include <QLabel>
#include <functional>

#include "platform/form.h"

class PlaceholderForm : public Form {
  Q_OBJECT
 public:
  // `caption` is made each time the window loads (it may name the open
  // project).
  PlaceholderForm(const QString& name, std::function<QString()> caption);

  // The line "Questa finestra non è ancora disponibile."
  QLabel* notAvailable = nullptr;

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  std::function<QString()> caption_;
};

namespace main_page {

// What closing a window that the main page opened leaves on the screen:
// the page again. A page that a window hid (the programming window) is
// shown; a page that a window replaced (the link editor, the DALI window) is
// opened again when `closing` is the last window of the program on the
// screen. A page left beside the window stays as it is, and so does a window
// that opened `closing` (the zone editor over the module editor).
void comeBack(const Form& closing);

}  // namespace main_page
