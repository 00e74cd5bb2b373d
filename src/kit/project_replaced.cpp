// The project's file replaced by another program while windows hold rows
// of it: they are closed and the windows that reread the project show the
// file on the disk (project_bound.h).
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <algorithm>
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
const bool kStartState = start_state::add([] {
  pending = false;
  holding.clear();
  unreadable = false;
  reacting = false;
});

struct Reacting {
  Reacting() { reacting = true; }
  ~Reacting() { reacting = false; }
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
  QStringList closed;
  for (const QPointer<Form>& w : windows)
    if (w && w->isLoaded() && !rereadOf(*w)) closed << unsaved_edits::nameOf(w);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it && (*it)->isLoaded()) (*it)->Unload(Form::vbFormCode);
  if (after) after();
  if (!closed.isEmpty())
    dialogs::MsgBox(LINGUE::frase(kNotWritten) + "\r\n\r\n" + closed.join("\r\n"), dialogs::vbExclamation,
                    LINGUE::text(kAttention));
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
  });
}

// A file that can no longer be read leaves the project: its windows go at
// once, also while a handler waits (a window of the page shown modally, a
// pause), so that none stays up over a project that is closed; the project
// is left once that handler has returned.
void closeLeftWindows() {
  if (unreadable) close(holding);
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
  Form* window = handlers::windowOf(control);
  if (!window || !worksOnProject(*window)) return;
  if (project && project->isOpen()) project->lookAtFile();
  if (!pending) return;
  if (handlers::idle())
    react();
  else if (unreadable)
    closeLeftWindows();
  else if (holds(window))
    close({QPointer<Form>(window)});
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
  dialogs::MsgBox(ours ? notice + "\r\n" + LINGUE::frase(kProjectClosed) : notice, dialogs::vbExclamation,
                  LINGUE::text(kAttention));
  if (!ours) return;
  // Every window on the project holds rows of a file that is no longer
  // there to be read: all go, the page too.
  for (Form* w : loaded())
    if (worksOnProject(*w) && !holds(w)) holding.emplace_back(w);
  unreadable = true;
  pending = true;
  QTimer::singleShot(0, QCoreApplication::instance(), reactWhenIdle);
}

void fileReplaced(const QString& file) {
  if (!project || file != project->fileName()) return;
  // A window whose load reads the file now reads it as it is on the disk.
  for (Form* w : loaded())
    if (worksOnProject(*w) && !rereadOf(*w) && !w->isLoading() && !holds(w)) holding.emplace_back(w);
  pending = true;
  // Found inside a statement of the database layer: acted on once that is
  // over, at the next action or turn of the event loop.
  QTimer::singleShot(0, QCoreApplication::instance(), reactWhenIdle);
}

}  // namespace Forms
