#pragma once
// Windows bound to the open project. Nearly every window shows or edits
// what the project file holds, so it must not outlive that project: before
// the project goes (the main page back to the start window, another
// project opened or created) they are closed. A window that never touches
// a project says so in its constructor and stays.

class Form;

namespace Forms {

// Said in the constructor of a window that works on no project (the start
// window, the main window that holds the connection, the screen
// calibration, the programmer's port).
void keepsNoProject(Form& window);
bool worksOnProject(const Form& window);

// Closes every loaded window that works on the project, but `leaving` (the
// window whose own close asks for it), last loaded first, each as its close
// box closes it, a notice before the window it was opened over. Every
// window holding unsaved edits is asked first, in front and by its caption,
// before any window goes (unsaved_edits::AskedFirst): one "No" keeps them
// all and returns false. The closing stops at the first window that stays
// all the same (a run it must finish first) and returns false; true when
// none is left.
bool closeProjectWindows(const Form* leaving = nullptr);

}  // namespace Forms
