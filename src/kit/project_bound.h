#pragma once
// Windows bound to the open project. Nearly every window shows or edits
// what the project file holds, so it must not outlive that project: before
// the project goes (the main page back to the start window, another
// project opened or created) they are closed. A window that never touches
// a project says so in its constructor and stays.

#include <QString>
#include <functional>

class Form;
namespace db {
class Connection;
}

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

// ---- the project's file replaced by another program ----
// Once the database layer has found the open project's file replaced or
// rewritten by another program (and told the user), no window writes what
// it read of the file before: the windows that hold rows of the old file
// are closed, the windows that say they reread the project show the file
// on the disk again, and then one message names every window closed, as
// the installer knows it (unsaved_edits::nameOf), what was typed in them
// and not saved not being written. This is done at the first action or
// turn of the event loop after the layer found it, never inside the
// statement that did; the action of the user that found it runs only in a
// window that stays. A file that can no longer be read as the project
// (emptied, written over with other bytes) closes every window on the
// project, the page too, and the project is left (leavesProject).

// The connection to the open project (the main window's), until it goes.
// Before each action on a window that works on the project (see
// handlers::beforeEachAction) the kit looks at its file, so that a change
// is found before the window acts on what it read.
void projectConnection(db::Connection& cn);
void projectConnectionGone(const db::Connection& cn);
// Said in the constructor of a window that shows the project's file anew
// where it was replaced (`reread`: the page's lists and counts, a title),
// in place of being closed with the others.
void rereadsProject(Form& window, std::function<void()> reread);
// The database layer found `file` replaced or rewritten by another program
// (db::onFileReplaced): when it is the project's, the windows loaded on it
// now hold rows of the old file, but the one whose load is reading it.
void fileReplaced(const QString& file);
// The database layer found `file` changed by another program into what it
// cannot open (db::onFileUnreadable): `notice` (what happened, the file and
// why) is shown; when it is the project's, it says that the project was
// closed, and the reaction leaves the project.
void fileUnreadable(const QString& file, const QString& notice);
// Said by the main window: how the project is left when its file can no
// longer be read (the connection closed, the start window shown), once
// every window on it is closed.
void leavesProject(std::function<void()> leave);
// Whether `window` may be loaded now (Form::Load asks): a window on the
// project reads its file as it is on the disk, which is looked at first;
// none is loaded while the project is being left because its file can no
// longer be read.
bool mayLoad(Form& window);
// Whether an error on `file` is about the project's file that was found no
// longer readable, which the installer has been told, and the project closed
// with every window on it: the error is no failure to tell again.
bool toldUnreadable(const QString& file);

}  // namespace Forms
