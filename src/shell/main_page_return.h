#pragma once
// The way back to the main page when a work window closes.

#include "kit/form.h"

namespace main_page {

// What closing a window that the main page opened leaves on the screen:
// the page again. A page that a window hid (the programming window) is
// shown; a page that a window replaced (the link editor, the DALI window) is
// opened again when `closing` is the last window of the program on the
// screen, or later, when the windows left on the screen go and leave none
// (a notice that closes by itself). A page left beside the window stays as
// it is, and so does a window that opened `closing` (the zone editor over
// the module editor).
void comeBack(const Form& closing);

}  // namespace main_page
