#include "platform/form.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>

#include "platform/controls.h"
#include "platform/handlers.h"
#include "platform/none_left.h"
#include "platform/project_bound.h"
#include "platform/screen_room.h"
#include "platform/start_state.h"
#include "platform/unsaved_edits.h"
#include "shared/variabili.h"

namespace {

struct Registry {
  std::map<std::type_index, Form*> instances;
  std::vector<Form*> loaded;
  std::map<QString, std::pair<std::type_index, std::function<Form*()>>> classes;
};

Registry& registry() {
  static Registry r;
  return r;
}

void forget(Form* f) {
  Registry& r = registry();
  for (auto it = r.instances.begin(); it != r.instances.end();) {
    if (it->second == f)
      it = r.instances.erase(it);
    else
      ++it;
  }
  std::erase(r.loaded, f);
}

// Qt registers a window as modal, and blocks the others, when it is shown,
// and releases them when it is hidden while still modal: the modality of a
// window on the screen cannot change. A window already on the screen
// modeless is taken off it for the moment it becomes modal.
void becomeModal(Form& w) {
  if (w.windowModality() == Qt::ApplicationModal) return;
  if (w.isVisible()) w.QWidget::setVisible(false);
  w.setWindowModality(Qt::ApplicationModal);
}

// A modal window that is hidden, however it goes (its own exit, the close
// box, a hide to open another window), stops being modal once it is off the
// screen: had its modality been dropped while it was shown, Qt would never
// release the windows it blocked, and a later modeless show would block
// them again.
void stopModality(Form& w) {
  if (w.windowModality() != Qt::NonModal && !w.isVisible()) w.setWindowModality(Qt::NonModal);
}

}  // namespace

Form::Form(const QString& name) : QWidget(nullptr), name_(name) {
  setObjectName(name);
  setWindowTitle(name);
}

Form::~Form() {
  // A window destroyed while shown modally is closed too: its wait ends.
  if (modalLoop_) modalLoop_->quit();
  forget(this);
}

void Form::Load() {
  // A window unloaded is gone (it is deleted as soon as control returns to
  // the event loop): it is not loaded again, so a window whose load refused
  // and unloaded it is not loaded a second time by the Show that follows.
  if (loaded_ || unloading_) return;
  loaded_ = true;
  registry().loaded.push_back(this);
  const handlers::Running load(this);
  Form_Load();
}

void Form::Show(int mode) {
  Load();
  if (!loaded_) return;  // the load unloaded the window again
  ++timesShown_;
  if (mode != vbModal) {
    show();
    raise();
    activateWindow();
    return;
  }
  becomeModal(*this);
  show();
  raise();
  activateWindow();
  QPointer<Form> self(this);
  QEventLoop loop;
  // A window shown modally again while it is already waiting (a second
  // caller's notice in the same window) waits inside the first wait; once
  // the window is gone, both waits end.
  QEventLoop* outer = modalLoop_;
  modalLoop_ = &loop;
  if (isVisible()) {
    const handlers::NestedLoop nested;
    loop.exec();
  }
  if (!self) {
    if (outer) outer->quit();
    return;
  }
  modalLoop_ = outer;
  // Hiding the window ended its modality (stopModality); a window shown
  // again meanwhile (the library browser back from the module editor it
  // opened) was shown modeless, and the other windows take input.
  if (outer && !isVisible()) outer->quit();
}

namespace {
// Counts the windows that appeared, so a deferred return to an opener can
// tell whether another window came up meanwhile.
int& appearances() {
  static int n = 0;
  return n;
}

// What runs when the screen is left without a window (Forms::whenNoneLeft),
// and the count of appearances when it was asked for.
struct NoneLeft {
  std::function<void()> then;
  int seen = 0;
};
NoneLeft& noneLeft() {
  static NoneLeft n;
  return n;
}
const bool kNoneLeftAtStart = start_state::add([] { noneLeft() = NoneLeft{}; });

// A window was hidden: when it was the last one of the program on the
// screen, what waits for that runs, once the events of the moment are
// served.
void lookForAnEmptyScreen() {
  if (!noneLeft().then) return;
  QTimer::singleShot(0, qApp, [] {
    NoneLeft& n = noneLeft();
    if (!n.then) return;
    if (appearances() != n.seen || registry().loaded.empty()) {
      n.then = nullptr;
      return;
    }
    for (const Form* f : registry().loaded)
      if (f->isVisible()) return;
    const std::function<void()> then = std::move(n.then);
    n.then = nullptr;
    then();
  });
}
}  // namespace

void Form::setVisible(bool v) {
  // Placed before it appears, and again once shown, when the platform has
  // told the size of the window's frame.
  const bool appearing = v && !isVisible();
  if (appearing) {
    ++appearances();
    Form* active = qobject_cast<Form*>(QApplication::activeWindow());
    opener_ = active != this ? active : nullptr;
  }
  const bool leavingActive = !v && isVisible() && isActiveWindow();
  if (appearing) placeUnplaced();
  if (v) keepOnScreen();
  // A form shown inside another window (the report in the main window's
  // view) is placed by its container, which also scrolls it: only a window
  // goes back where it was put once the window system has framed it.
  if (appearing) {
    placing_ = isWindow();
    placedAt_ = pos();
  }
  if (!v) placing_ = false;
  QWidget::setVisible(v);
  if (v) keepOnScreen();
  // The window system would give the focus to a window of its choosing
  // (the main page over the programming window): the one this window was
  // shown from comes back instead.
  // It is done once the events of the moment are served, and only when no
  // other window came up meanwhile (a window that hides to open another,
  // as the infrared library opens the module editor, leaves that one in
  // front).
  if (leavingActive && opener_) {
    const int seen = appearances();
    QTimer::singleShot(0, opener_.data(), [opener = opener_, seen] {
      if (!opener || !opener->isVisible() || appearances() != seen) return;
      opener->raise();
      opener->activateWindow();
    });
  }
  if (!v) stopModality(*this);
  if (!v) lookForAnEmptyScreen();
  if (!v && modalLoop_) modalLoop_->quit();
}

namespace {
// The start of a window's edge of length `length` at `start`, moved as
// little as possible to lie within [low, high); an edge longer than the
// range starts at `low`.
int inside(int start, int length, int low, int high) {
  if (length >= high - low) return low;
  return std::clamp(start, low, high - length);
}
}  // namespace

// The windows keep the places the program gives them (FINESTRA_LEFT and
// FINESTRA_TOP, laid out for one screen); on a smaller screen a window would
// open with its title bar or close box out of reach. A window larger than
// the screen is drawn smaller first; one that fits keeps its size.
void Form::keepOnScreen() {
  if (!isWindow()) return;
  screen_room::fit(*this);
  // A window not framed yet is placed with the frame it will have: moved
  // again once the window manager has put it up, it might stay where the
  // window manager puts it last.
  const QRect frame = screen_room::frameOf(*this);
  QScreen* s = QGuiApplication::screenAt(frame.center());
  if (!s) s = screen();
  if (!s) return;
  const QRect area = screen_room::areaOf(*s);
  const QPoint place(inside(frame.left(), frame.width(), area.left(), area.right() + 1),
                     inside(frame.top(), frame.height(), area.top(), area.bottom() + 1));
  if (place != frame.topLeft()) move(place);
  if (placing_) placedAt_ = place;
}

// The windows that do not place themselves (the voice commands, the zone
// cloning, the main window around the report ...) open over the page, as
// the others do; left to itself a window manager puts them in a corner of
// the screen. Each time they appear: the page may have moved meanwhile.
void Form::placeUnplaced() {
  if (placed_ || !isWindow()) return;
  twips::setLeft(this, VARIABILI::FINESTRA_LEFT);
  twips::setTop(this, VARIABILI::FINESTRA_TOP);
}

// An X11 window manager tells the frame of a new window only after it has
// put the window up, and a move or resize made before that (a window scaled
// right after it is shown) places the inner area where the frame was meant
// to be: the title bar ends above the place, off the screen at its top, and
// the window's position creeps up at each opening. Once the frame is known,
// the frame goes where the program put it, inside the screen.
void Form::settle() {
  placing_ = false;
  if (pos() != placedAt_) move(placedAt_);
  keepOnScreen();
  settledAt_.start();
}

// The window became active before the window manager told its frame (a
// busy machine, or a window whose native window was made before it was
// placed): placed then, it would be placed by its inner area, and the
// frame told afterwards would leave its title bar above the screen. It is
// placed once the frame is known, looked for a little while; a window the
// window manager never frames keeps the place it has.
void Form::settleWhenFramed(int triesLeft) {
  if (!placing_ || !isVisible()) return;
  if (screen_room::framed(*this) || triesLeft <= 0) return settle();
  QTimer::singleShot(50, this, [this, triesLeft] { settleWhenFramed(triesLeft - 1); });
}

void Form::Hide() { hide(); }

namespace {
// The timers of an unloaded window stop at once (and start no more, see
// Timer), not when the window is deleted.
void stopTimers(Form* window) {
  for (Timer* t : window->findChildren<Timer*>()) t->setEnabled(false);
}

}  // namespace

bool Form::Unload(int mode) {
  if (!loaded_ || unloading_) return loaded_ ? false : true;
  // The window's own unload handlers run as its handlers (they may wait:
  // outputs switched off on the way out); a close asked again meanwhile
  // from the close box (pressed twice) is left to the first one. The
  // window's own code may still unload it from its query (the close box
  // leaving the way the window's exit does).
  if (mode == vbFormControlMenu && property("askingUnload").toBool()) return false;
  const handlers::Running asking(this);
  setProperty("askingUnload", true);
  int cancel = 0;
  // The close box never throws away what a save would keep without asking.
  if (mode == vbFormControlMenu && !unsaved_edits::mayClose(this)) cancel = 1;
  if (!cancel) Form_QueryUnload(cancel, mode);
  if (!cancel) Form_Unload(cancel);
  setProperty("askingUnload", false);
  if (cancel) return false;
  unloading_ = true;
  handlers::markClosing(this);
  hide();
  stopTimers(this);
  loaded_ = false;
  forget(this);
  handlers::deleteWhenIdle(this);
  if (registry().loaded.empty()) QCoreApplication::quit();
  return true;
}

double Form::Left() const { return twips::left(this); }
double Form::Top() const { return twips::top(this); }
double Form::Width() const { return twips::width(this); }
double Form::Height() const { return twips::height(this); }
void Form::setLeft(double t) {
  placed_ = true;
  twips::setLeft(this, t);
  if (placing_) placedAt_ = pos();
}
void Form::setTop(double t) {
  placed_ = true;
  twips::setTop(this, t);
  if (placing_) placedAt_ = pos();
}
void Form::setWidth(double t) { twips::setWidth(this, t); }
void Form::setHeight(double t) { twips::setHeight(this, t); }

namespace {
// The window of the program that was activated last. Form_Activate runs when
// the focus comes to a window from another window of the program (or to a
// window just shown), not when the user comes back from another program:
// a window that resets itself on activation must keep what the user did.
QPointer<Form>& lastActivated() {
  static QPointer<Form> f;
  return f;
}
}  // namespace

bool Form::event(QEvent* e) {
  // The window system has put the window up with its frame: at its first
  // activation, or when it reports a place or size with the frame known.
  const bool reported = (e->type() == QEvent::Move || e->type() == QEvent::Resize) && e->spontaneous() &&
                        frameGeometry() != geometry();
  if (placing_ && isVisible()) {
    if (reported) settle();
    else if (e->type() == QEvent::WindowActivate) settleWhenFramed(kFrameTries);
  } else if (reported && settledAt_.isValid() && !settledAt_.hasExpired(kLateAnswers) && isVisible()) {
    // A late answer of the window manager to a request made before the
    // window was placed (on a busy machine, its first place by its inner
    // area, the title bar above the screen) comes after the window was
    // put in its place: the window goes back inside the screen.
    keepOnScreen();
  }
  if (e->type() == QEvent::WindowActivate && loaded_ && lastActivated() != this) {
    lastActivated() = this;
    const QRect before = frameGeometry();
    const handlers::Running activation(this);
    Form_Activate();
    // A window that resizes or moves itself on activation (the screen
    // calibration) stays on the screen.
    if (frameGeometry() != before) keepOnScreen();
  }
  // A hidden window is activated anew when it is shown again.
  if (e->type() == QEvent::Hide && lastActivated() == this) lastActivated() = nullptr;
  const bool handled = QWidget::event(e);
  // A hidden window keeps no picture of itself: the window system's copy
  // of a full-size window is megabytes, and the window is painted whole
  // anew when it is shown again.
  if (e->type() == QEvent::Hide && isWindow() && !isVisible())
    if (QBackingStore* store = backingStore()) store->resize(QSize(1, 1));
  return handled;
}

void Form::closeEvent(QCloseEvent* e) {
  // The close box (or close()) asks like any other unload; the window
  // decides.
  e->ignore();
  Unload(vbFormControlMenu);
}

namespace Forms {

std::vector<Form*> loaded() { return registry().loaded; }

Form* find(const QString& name) {
  for (Form* f : registry().loaded)
    if (f->formName() == name) return f;
  return nullptr;
}

void registerClass(const QString& name, std::type_index type, std::function<Form*()> make) {
  registry().classes.insert_or_assign(name, std::make_pair(type, std::move(make)));
}

Form* byName(const QString& name) {
  Registry& r = registry();
  auto it = r.classes.find(name);
  if (it == r.classes.end()) return find(name);
  Form* f = detail::instance(it->second.first);
  if (!f) {
    f = it->second.second();
    detail::setInstance(it->second.first, f);
  }
  f->Load();
  return f;
}

void unloadAll(int mode) {
  std::vector<Form*> all = registry().loaded;
  // Closed as their close boxes close them, the windows holding edits are
  // all asked before the first one goes.
  const unsaved_edits::AskedFirst asked(mode == Form::vbFormControlMenu
                                            ? std::vector<QWidget*>(all.rbegin(), all.rend())
                                            : std::vector<QWidget*>());
  if (!asked.agreed()) return;
  for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->Unload(mode);
}

namespace {
constexpr const char* kKeepsNoProject = "korvo.keepsNoProject";
}  // namespace

void keepsNoProject(Form& window) { window.setProperty(kKeepsNoProject, true); }

bool worksOnProject(const Form& window) { return !window.property(kKeepsNoProject).toBool(); }

namespace {
// The windows that work on the project, but `leaving`, last loaded first:
// the order in which they close, and in which their questions come.
std::vector<QWidget*> projectWindows(const Form* leaving) {
  std::vector<QWidget*> windows;
  for (Form* f : registry().loaded)
    if (f != leaving && worksOnProject(*f)) windows.insert(windows.begin(), f);
  return windows;
}
}  // namespace

bool closeProjectWindows(const Form* leaving) {
  // Every question first, each over its own window: a window closed before
  // a later "No" could not be given back.
  const unsaved_edits::AskedFirst asked(projectWindows(leaving));
  if (!asked.agreed()) return false;
  // Looked for anew after each close: a close may bring back a window that
  // was hidden (the link editor behind the module editor) or unload
  // another with it. Each round unloads one window or stops; the bound only
  // guards against windows that keep opening others as they close.
  for (int round = 0; round < 1000; ++round) {
    QPointer<Form> last;
    for (Form* f : registry().loaded)
      if (f != leaving && worksOnProject(*f)) last = f;
    if (!last) return true;
    last->Unload(Form::vbFormControlMenu);
    // Judged by what is left, not by what Unload returned: a window whose
    // close box leaves by its own exit (the module editor's question) is
    // gone although it cancelled the close box's unload.
    if (last && last->isLoaded()) return false;
  }
  return false;
}

void whenNoneLeft(std::function<void()> then) { noneLeft() = {std::move(then), appearances()}; }

namespace detail {
Form* instance(std::type_index type) {
  auto& m = registry().instances;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}
void setInstance(std::type_index type, Form* f) { registry().instances[type] = f; }
}  // namespace detail

}  // namespace Forms
