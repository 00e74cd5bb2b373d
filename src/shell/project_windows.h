#pragma once
// The windows open on a project, closed before that project goes: when the
// main page goes back to the start window, and before another project is
// opened or created. No window opened on one project may go on working
// (and saving) on the next.

class Form;

namespace project_windows {

// Closes every window that works on the project but `leaving` (the page
// whose own close asks for it), as each one's close box does, once every
// one holding unsaved edits has asked, in front and by its caption: one
// "No" keeps every window, the page and the project as they are. Returns
// whether none is left. The main window stays (it holds the connection),
// hidden once the report it framed is gone.
bool close(const Form* leaving = nullptr);

}  // namespace project_windows
