// The project's file replaced by another program while windows hold rows
// of it: they are closed and the windows that reread the project show the
// file on the disk (project_bound.h).
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

#include "kit/dialogs.h"
#include "kit/form.h"
#include "kit/handlers.h"
#include "kit/project_bound.h"
#include "kit/unsaved_edits.h"
#include "projectdb/database.h"
#include "shared/lingue.h"
#include "system/start_state.h"

namespace Forms {

namespace {

constexpr const char* kRereads = "korvo.rereadsProject";
// "The windows open on the replaced file were closed: what was typed in
// them and not saved was not written into the file."
constexpr int kNotWritten = 1698;
// The same for the windows closed with a project whose file can no longer
// be read (nothing replaced it: it was emptied or written over).
constexpr int kNotWrittenClosed = 2103;
constexpr int kAttention = 49;
// "The project was closed: nothing was written into the file."
constexpr int kProjectClosed = 2101;
// How often a change found during a handler's wait looks whether the
// handler is over.
constexpr int kIdleLookMs = 50;

db::Connection* project = nullptr;

// A change found and not acted on yet: the windows that hold rows of the
// file as it was before.
bool pending = false;
std::vector<QPointer<Form>> holding;
// The change found left a file that cannot be read as the project: the
// reaction leaves the project.
bool unreadable = false;
// How the project is left (the main window's: the connection closed, the
// start window shown).
std::function<void()> leaveProject;
// Windows are being closed or reread: what that does (the focus moving, a
// window coming back) is no new action of the user.
bool reacting = false;
// The project's file was found no longer readable: from then until it is
// left no window on the project is loaded, and until a project is open
// again nothing is reopened or told as failing on it.
bool closedUnreadable = false;
// The project closed as unreadable has been left (its connection let go,
// the start window up): from there the installer's openings load what they
// need.
bool leftAlready = false;
const bool kStartState = start_state::add([] {
  leftAlready = false;
  pending = false;
  holding.clear();
  unreadable = false;
  reacting = false;
  closedUnreadable = false;
});

// Whether the project is being left, or has been left, because its file
// can no longer be read, and no project has been opened since.
bool leftUnreadable() {
  if (!closedUnreadable) return false;
  // The project open again on its connection (an opening of the
  // installer's), once the reaction is over: the project is another one.
  if (project && project->isOpen() && !pending && !reacting) closedUnreadable = false;
  return closedUnreadable;
}

// Whether `window` is on its way out already (past its questions, its own
// unload runs): it goes once, by that road.
bool leaving(const Form& window) { return window.property("korvo.leaving").toBool(); }

struct Reacting {
  Reacting() : before(reacting) { reacting = true; }
  ~Reacting() { reacting = before; }
  bool before;
};

std::function<void()> rereadOf(const Form& window) {
  const QVariant reread = window.property(kRereads);
  return reread.isValid() ? reread.value<std::function<void()>>() : nullptr;
}

bool holds(const Form* window) {
  return std::any_of(holding.begin(), holding.end(), [window](const QPointer<Form>& w) { return w == window; });
}

// The windows that work on the project now, in the order they were loaded.
std::vector<QPointer<Form>> projectWindows() {
  std::vector<QPointer<Form>> windows;
  for (Form* w : loaded())
    if (worksOnProject(*w)) windows.emplace_back(w);
  return windows;
}

// Closes `windows` (last loaded first, as the project's windows close), then
// `after` (the windows that stay show the file on the disk, or the project
// is left); last, one message names every window closed, as the installer
// knows it, so that no window goes without a word and what was typed in
// them and not saved is known to be lost. The windows that reread the
// project (the page) are not named: they go only with the project, which
// its own notice says was closed. The names are taken before the windows
// go, the message comes once the windows behind it show what is now on the
// disk.
void close(const std::vector<QPointer<Form>>& windows, const std::function<void()>& after = nullptr) {
  const Reacting now;
  // The names of the windows that go now by this road, taken before they
  // go; a window already on its way out goes by its own and is not named.
  std::vector<std::pair<QPointer<Form>, QString>> named;
  for (const QPointer<Form>& w : windows)
    if (w && w->isLoaded() && !leaving(*w) && !rereadOf(*w)) named.emplace_back(w, unsaved_edits::nameOf(w));
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (!*it || !(*it)->isLoaded() || leaving(**it)) continue;
    try {
      (*it)->Unload(Form::vbFormCode);
    } catch (const db::Error& e) {
      // A window whose way out reads the file (a page brought back) fails
      // on it: the others go all the same, and the installer has been told
      // already what happened to the file.
      qWarning("a window closed on the changed project file failed on it: %s", qPrintable(e.message()));
      // Its way out could not read the file: it goes all the same, as
      // nothing it holds can be kept once the project is closed.
      if (*it && closedUnreadable) (*it)->unloadWithoutHandlers();
    }
  }
  // Closed: out of the windows still held, so that no later look closes or
  // names them again.
  std::erase_if(holding, [](const QPointer<Form>& w) { return !w || !w->isLoaded(); });
  const bool projectLeft = closedUnreadable;
  if (after) after();
  QStringList closed;
  for (const auto& [w, name] : named)
    if (!w || !w->isLoaded()) closed << name;
  if (!closed.isEmpty())
    dialogs::MsgBox(LINGUE::frase(projectLeft ? kNotWrittenClosed : kNotWritten) + "\r\n\r\n" + closed.join("\r\n"),
                    dialogs::vbExclamation, LINGUE::text(kAttention));
}

// The windows that say they reread the project show the file on the disk.
void rereadAll() {
  if (!project || !project->isOpen()) return;
  for (Form* w : loaded())
    if (const std::function<void()> reread = rereadOf(*w)) reread();
}

// The whole reaction, once no handler runs: a handler that waits may still
// hold what it read, and act on it when its wait ends. A file that can no
// longer be read closes every window on the project, and the project.
void react() {
  if (!pending || reacting) return;
  pending = false;
  std::vector<QPointer<Form>> windows;
  windows.swap(holding);
  if (!unreadable) {
    close(windows, rereadAll);
    return;
  }
  unreadable = false;
  close(projectWindows(), [] {
    if (leaveProject) leaveProject();
    leftAlready = true;
  });
}

// A file that can no longer be read leaves the project: its windows go at
// once, also while a handler waits (a window of the page shown modally, a
// pause), so that none stays up over a project that is closed; the project
// is left once that handler has returned.
void closeLeftWindows() {
  // Not while windows are being closed already: one whose way out waits
  // (a message, the bus) would be reached by a second road.
  if (unreadable && !reacting) close(std::vector<QPointer<Form>>(holding));
}

void reactWhenIdle() {
  if (!pending) return;
  if (handlers::idle()) return react();
  closeLeftWindows();
  QTimer::singleShot(kIdleLookMs, QCoreApplication::instance(), reactWhenIdle);
}

// Before an action on a window that works on the project: its file is
// looked at, and a change found now or before is acted on. During another
// handler's wait only the window acted on goes, when it holds rows of the
// file as it was.
void lookBeforeAction(QObject* control) {
  if (reacting) return;
  // The look may show a message and close windows, this one among them:
  // it is held as a pointer that knows when it is deleted.
  const QPointer<Form> window = handlers::windowOf(control);
  if (!window || !worksOnProject(*window)) return;
  if (project && project->isOpen()) project->lookAtFile();
  if (!window || !pending) return;
  if (handlers::idle())
    react();
  else if (unreadable)
    closeLeftWindows();
  else if (holds(window))
    close({window});
}

}  // namespace

void projectConnection(db::Connection& cn) {
  project = &cn;
  handlers::beforeEachAction(lookBeforeAction);
}

void projectConnectionGone(const db::Connection& cn) {
  if (project != &cn) return;
  project = nullptr;
  leaveProject = nullptr;
  handlers::beforeEachAction(nullptr);
}

void rereadsProject(Form& window, std::function<void()> reread) {
  window.setProperty(kRereads, QVariant::fromValue(std::move(reread)));
}

void leavesProject(std::function<void()> leave) { leaveProject = std::move(leave); }

void fileUnreadable(const QString& file, const QString& notice) {
  const bool ours = project && file == project->fileName();
  if (ours) {
    // Every window on the project holds rows of a file that is no longer
    // there to be read: all go, the page too. Known before the notice is
    // up: what is served while the installer reads it (a clock's tick, a
    // later look finding other bytes at the name) closes and reopens
    // nothing, and loads no window on the project.
    for (Form* w : loaded())
      if (worksOnProject(*w) && !holds(w)) holding.emplace_back(w);
    unreadable = true;
    closedUnreadable = true;
    leftAlready = false;
    pending = true;
  }
  {
    const Reacting telling;
    dialogs::MsgBox(ours ? notice + "\r\n" + LINGUE::frase(kProjectClosed) : notice, dialogs::vbExclamation,
                    LINGUE::text(kAttention));
  }
  if (ours) QTimer::singleShot(0, QCoreApplication::instance(), reactWhenIdle);
}

bool mayLoad(Form& window) {
  if (!worksOnProject(window)) return true;
  // A window on the project reads its file as it is on the disk: the file
  // is looked at first also within an action (it may have changed since
  // the action began, while a question of it was up).
  if (!reacting && project && project->isOpen() && project->lookAtFile() && handlers::idle()) react();
  // Once the project is left, the installer opens another from the start
  // window, with the windows that takes (the notices of an opening).
  if (!leftUnreadable() || leftAlready) return true;
  // The project is being left because its file can no longer be read: no
  // window is loaded on it (a page brought back by an editor that goes),
  // it would only fail; its connection may be closed already (the
  // database layer closes it as it finds the file unreadable).
  if (pending && handlers::idle()) react();
  return false;
}

bool toldUnreadable(const QString& file) {
  return !file.isEmpty() && project && file == project->fileName() && leftUnreadable();
}

void fileReplaced(const QString& file) {
  if (!project || file != project->fileName()) return;
  // A project closed as unreadable stays closed: a later look at its
  // connection, before it is let go, reopens nothing for the windows.
  if (leftUnreadable()) return;
  // A window whose load reads the file now reads it as it is on the disk.
  for (Form* w : loaded())
    if (worksOnProject(*w) && !rereadOf(*w) && !w->isLoading() && !holds(w)) holding.emplace_back(w);
  pending = true;
  // Found inside a statement of the database layer: acted on once that is
  // over, at the next action or turn of the event loop.
  QTimer::singleShot(0, QCoreApplication::instance(), reactWhenIdle);
}

}  // namespace Forms
