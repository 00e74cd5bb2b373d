#pragma once
// The language of Qt's own texts: the buttons of message boxes (Yes, No,
// OK, Cancel), the open-file dialog and the other standard dialogs. The
// program sets it with the language of its text table, so that a dialog
// speaks the language of the program around it.

#include <QString>

namespace qt_language {

// Loads Qt's translation for `language` (an ISO code: "it", "fr", "es",
// "de") in place of the one loaded before. Where Qt has no translation for
// it installed, the standard dialogs show Qt's English texts. Returns
// whether the translation was found. Without a Qt application it does
// nothing.
bool use(const QString& language);

}  // namespace qt_language
