#include "kit/form.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/focus_order.h"
#include "kit/handlers.h"
#include "kit/none_left.h"
#include "kit/project_bound.h"
#include "kit/screen_room.h"
#include "kit/unsaved_edits.h"
#include "system/start_state.h"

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
  watchScreens();
  focus_order::watch();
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
  // A window on the project reads its file as it is on the disk, and none
  // is loaded over a project whose file can no longer be read.
  if (!Forms::mayLoad(*this)) return;
  if (loaded_ || unloading_) return;
  loaded_ = true;
  registry().loaded.push_back(this);
  const handlers::Running load(this);
  loading_ = true;
  // Also when the load throws (a database error its caller tells).
  struct Loaded {
    bool& flag;
    ~Loaded() { flag = false; }
  } loaded{loading_};
  Form_Load();
}

namespace {
int& appearances();

// A window shown while it is on the screen already (the DALI window a
// second insertion of the scan waits for too) comes to the front as one
// that appears does: the return to the opener of a window that went just
// before (the question that led to it) no longer takes the front from it.
void toTheFront(Form& w) {
  if (w.isVisible()) ++appearances();
  w.show();
  w.raise();
  w.activateWindow();
}
}  // namespace

void Form::Show(int mode) {
  Load();
  if (!loaded_) return;  // the load unloaded the window again
  ++timesShown_;
  if (mode != vbModal) {
    toTheFront(*this);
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
  QWidget::setVisible(v);
  if (v) keepOnScreen();
  // A form shown inside another window (the report in the main window's
  // view) is placed by its container, which also scrolls it: only a window
  // waits for the window system's answer.
  if (appearing && isWindow()) {
    watchReports();
    shown_ = QRect();
    askedAgain_ = 0;
    asked();
  }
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
  if (!isWindow() || screen_room::heldByTheWindowSystem(*this) || restoring()) return;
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
  if (place == frame.topLeft()) return;
  // Framed, the frame goes there by the edges it has now; not yet framed,
  // the window system puts the frame where it is asked.
  if (screen_room::framed(*this)) placeFrame(place);
  else move(place);
}

// The program restored a maximized window (showNormal): it is no longer
// maximized to the widget at once, but until the window system has put it
// back, its place, its size and its frame's edges are those it had
// maximized (no side borders). Fitted or placed by them, the window would
// be asked for the maximized place and size with the edges of a restored
// frame, which the window system does after its own restore: the title bar
// above the screen. It is left to the window system until it reports
// another place or size.
bool Form::restoring() {
  if (restoredFrom_.isNull()) return false;
  if (geometry() == restoredFrom_ && isVisible()) return true;
  restoredFrom_ = QRect();
  return false;
}

void Form::postOnce(bool& posted, std::function<void()> work) {
  if (posted) return;
  posted = true;
  QMetaObject::invokeMethod(
      this,
      [&posted, work = std::move(work)] {
        posted = false;
        work();
      },
      Qt::QueuedConnection);
}

void Form::keepOnScreenSoon() {
  postOnce(keepPosted_, [this] {
    if (isVisible()) keepOnScreen();
  });
}

// A screen's available area that no longer holds the one it had (the
// screen made smaller, or a panel added): every window up on it is fitted
// and placed as it would be when it opens there. A larger area leaves the
// windows where they are and at the size they have: a window drawn smaller
// for the small screen stays so, and one the installer put partly off the
// screen stays there.
void Form::watchScreens() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  const auto watch = [](QScreen* screen) {
    auto last = std::make_shared<QRect>(screen_room::areaOf(*screen));
    QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, [screen, last] {
      const QRect was = *last;
      *last = screen_room::areaOf(*screen);
      if (last->contains(was)) return;
      for (Form* f : registry().loaded)
        if (f->isWindow() && f->isVisible() && f->screen() == screen) f->keepOnScreen();
    });
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, watch);
}

// The windows that do not place themselves (the voice commands, the zone
// cloning, the main window around the report ...) open over the page, as
// the others do; left to itself a window manager puts them in a corner of
// the screen. Each time they appear: the page may have moved meanwhile.
namespace {
std::function<QPointF()>& unplacedOrigin() {
  static std::function<QPointF()> origin;
  return origin;
}
}  // namespace

void Form::setUnplacedOrigin(std::function<QPointF()> origin) { unplacedOrigin() = std::move(origin); }

void Form::placeUnplaced() {
  if (placed_ || !isWindow() || !unplacedOrigin()) return;
  const QPointF origin = unplacedOrigin()();
  twips::setLeft(this, float(origin.x()));
  twips::setTop(this, float(origin.y()));
}

namespace {
// Hands the window system's reports of a native window's place and size to
// `seen`: its spontaneous moves and resizes, which come also when a report
// only confirms what the program asked (the widget hears of a report only
// when it differs from what the widget holds).
class Reports : public QObject {
 public:
  Reports(QWindow* window, std::function<void(QEvent*)> seen) : QObject(window), seen_(std::move(seen)) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && e->spontaneous()) seen_(e);
    return false;
  }

 private:
  std::function<void(QEvent*)> seen_;
};

// Within a pixel: a desktop that draws the windows' pixels as a fraction
// more of the screen's rounds what the window system reports.
bool near(const QRect& a, const QRect& b) {
  return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
         std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}
}  // namespace

void Form::watchReports() {
  QWindow* native = windowHandle();
  if (!native || (reports_ && reports_->parent() == native)) return;
  reports_ = new Reports(native, [this](QEvent* e) {
    if (e->type() == QEvent::Move) shown_.moveTopLeft(static_cast<QMoveEvent*>(e)->pos());
    else shown_.setSize(static_cast<QResizeEvent*>(e)->size());
    // Looked at once the widget has taken the report in (its place and
    // frame), after the events of the moment.
    postOnce(lookPosted_, [this] { reported(); });
  });
}

void Form::asked() {
  asked_ = geometry();
  // A place given by the frame is turned into the inner area's by the
  // widget's edges, which a busy machine tells it late (none at first);
  // the kit's own moves go by the edges the window system has now.
  askedEdges_ = placingByFrame_ ? screen_room::edgesNow(*this) : screen_room::edgesHeld(*this);
  answered_ = false;
}

void Form::placeFrame(QPoint place) {
  placingByFrame_ = true;
  screen_room::moveFrameTo(*this, place);
  placingByFrame_ = false;
}

// An X11 window manager tells the frame of a new window only after it has
// put the window up, and a move or resize made before that (a window
// placed as it is shown, scaled right after) places the inner area where
// the frame was meant to be: the title bar ends above the place, off the
// screen at its top, and the window's position creeps up at each opening.
// Once the frame is known, the frame goes where the program meant it,
// inside the screen, and a window fitted with the frame the last window had
// is fitted again with its own; however late the frame comes.
//
// Then, until the window system shows the window as the program last
// asked, what it reports is an answer to an earlier request, however late
// it comes (one that puts the window partly off the screen among them), or
// a place of the window system's own choosing: the window is asked again
// for the place the program gave it. After that a move is the installer's
// own (his drag of the title bar), and the window stays where he puts it.
void Form::reported() {
  if (!isVisible() || answered_) return;
  // A window maximized before it was answered (before its frame was told)
  // is looked at again once it is restored: the window system puts it back
  // where the earlier request put it, its frame partly off the screen.
  if (screen_room::heldByTheWindowSystem(*this) || restoring()) return;
  if (!screen_room::framed(*this)) return;  // the frame is still to come
  const QMargins now = screen_room::edgesNow(*this);
  if (now != askedEdges_) {
    if (++askedAgain_ > kAskedAgain) {
      answered_ = true;
      return;
    }
    // Where the program meant the frame, with the frame it has, and at
    // the size it asked: the widget takes the size of a late answer to an
    // earlier request (a size asked before the window was fitted or
    // scaled), and the kit would take that for the size asked. Asked
    // again, unless the window is there already.
    const QPoint frame = asked_.topLeft() - QPoint(askedEdges_.left(), askedEdges_.top());
    resize(asked_.size());
    placeFrame(frame);
    keepOnScreen();
    asked();
    askedEdges_ = now;
  }
  if (!shown_.isValid()) return;  // nothing reported yet
  if (near(shown_, asked_)) {
    answered_ = true;
    askedAgain_ = 0;
    return;
  }
  if (++askedAgain_ > kAskedAgain) {
    answered_ = true;
    return;
  }
  askAgain();
}

// The widget sends the window system only what differs from what it holds,
// and a move alone goes out with the size the window system reported last.
// A report that comes after a resize was asked, as an answer to an earlier
// request, leaves the widget holding the size asked and the native window
// the size reported: the widget's next move then asks for the old size,
// and a window manager that does only the last of the requests it has
// waiting (openbox) never shows the new one, while the widget holds it. The
// native window is asked for the whole geometry whenever it holds another.
void Form::askAgain() {
  setGeometry(asked_);
  QWindow* native = windowHandle();
  if (native && native->geometry() != asked_) native->setGeometry(asked_);
}

// The window became active before the window manager told its frame (a
// busy machine, a window shown again, a window manager started after the
// window was up): it is placed once the frame is known, however long that
// takes. A window manager that frames a window already up tells the
// program nothing else: the frame is looked for a few times a second.
void Form::lookWhenFramed(int waitedMs) {
  if (answered_ || !isVisible()) return;
  if (screen_room::framed(*this)) return reported();
  const int next = std::clamp(waitedMs, 50, 250);
  QTimer::singleShot(next, this, [this, waitedMs, next] { lookWhenFramed(waitedMs + next); });
}

void Form::Hide() { hide(); }

namespace {
// The timers of an unloaded window stop at once (and start no more, see
// Timer), not when the window is deleted.
void stopTimers(Form* window) {
  for (Timer* t : window->findChildren<Timer*>()) t->setEnabled(false);
}

// The window classes whose last window went by its close box.
std::set<std::type_index>& closedByCloseBox() {
  static std::set<std::type_index> s;
  return s;
}
const bool kClosedByCloseBoxAtStart = start_state::add([] { closedByCloseBox().clear(); });

// Set on a window while its close box asks: its own way out, which its
// question may take, still goes by the close box.
constexpr const char* kCloseBoxAsks = "korvo.closeBoxAsks";
// Set on a window while its Form_Unload runs: nothing asks any more, it is
// going (project_replaced.cpp reads it too).
constexpr const char* kLeaving = "korvo.leaving";

void noteTheWayOut(const Form& window, bool byCloseBox) {
  if (byCloseBox) closedByCloseBox().insert(typeid(window));
  else closedByCloseBox().erase(typeid(window));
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
  // A window whose own unload is past its questions (its Form_Unload runs,
  // and may wait) goes by that road: another reaching it meanwhile (the
  // windows of a project closed around it) unloads nothing twice.
  if (property(kLeaving).toBool()) return true;
  const handlers::Running asking(this);
  const bool byCloseBox = mode == vbFormControlMenu || property(kCloseBoxAsks).toBool();
  // What the window's handlers leave set, also when one throws (a database
  // error its caller tells): the questions of this unload are over.
  struct Asking {
    Form& w;
    bool before, byCloseBoxBefore;
    ~Asking() {
      w.setProperty("askingUnload", before);
      w.setProperty(kCloseBoxAsks, byCloseBoxBefore);
      w.setProperty(kLeaving, false);
    }
  } restore{*this, property("askingUnload").toBool(), property(kCloseBoxAsks).toBool()};
  setProperty("askingUnload", true);
  setProperty(kCloseBoxAsks, byCloseBox);
  int cancel = 0;
  // The close box never throws away what a save would keep without asking.
  if (mode == vbFormControlMenu && !unsaved_edits::mayClose(this)) cancel = 1;
  // Each step may wait (a question, the bus), and another road may unload
  // the window meanwhile (the project closed around it, the window's own
  // exit taken from its question): it is unloaded once, and what comes
  // after is not done again.
  if (!cancel && !unloading_) Form_QueryUnload(cancel, mode);
  if (!cancel && !unloading_) {
    setProperty(kLeaving, true);
    Form_Unload(cancel);
  }
  if (unloading_) return true;
  if (cancel) return false;
  noteTheWayOut(*this, byCloseBox);
  goAway();
  return true;
}

void Form::unloadWithoutHandlers() {
  if (!loaded_ || unloading_) return;
  goAway();
}

void Form::goAway() {
  unloading_ = true;
  handlers::markClosing(this);
  dialogs::closeBoxesOf(this);
  hide();
  stopTimers(this);
  loaded_ = false;
  forget(this);
  handlers::deleteWhenIdle(this);
  if (registry().loaded.empty()) QCoreApplication::quit();
}

double Form::Left() const { return twips::left(this); }
double Form::Top() const { return twips::top(this); }
double Form::Width() const { return twips::width(this); }
double Form::Height() const { return twips::height(this); }
void Form::setLeft(double t) {
  placed_ = true;
  twips::setLeft(this, t);
}
void Form::setTop(double t) {
  placed_ = true;
  twips::setTop(this, t);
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
  // The program moved or resized the shown window itself (the widget's own
  // move and resize events; the window system's reports come spontaneous):
  // it stays whole on the screen, as one shown there (a window that moves
  // itself by the pointer, dragged by its background, stops at the
  // screen's edges, its title and close picture within reach).
  if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && !e->spontaneous() && isWindow() &&
      isVisible()) {
    asked();
    keepOnScreenSoon();
  }
  if (e->type() == QEvent::WindowStateChange && isWindow() && isVisible() && !e->spontaneous() &&
      (static_cast<QWindowStateChangeEvent*>(e)->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
      !screen_room::heldByTheWindowSystem(*this))
    restoredFrom_ = geometry();
  // The window system has put the window up, maybe before it told its
  // frame.
  if (e->type() == QEvent::WindowActivate && isWindow() && isVisible()) lookWhenFramed(0);
  if (e->type() == QEvent::WindowActivate && loaded_ && lastActivated() != this) {
    lastActivated() = this;
    const QRect before = frameGeometry();
    const handlers::Running activation(this);
    Form_Activate();
    // A window that resizes or moves itself on activation (the screen
    // calibration) stays on the screen.
    if (frameGeometry() != before) keepOnScreen();
  }
  // The focus at opening, before the window system gives it to the window.
  if (e->type() == QEvent::WindowActivate && loaded_ && isWindow()) focus_order::opening(this);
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

// The keyboard's way through the window is the kit's (focus_order.h); a
// form inside another window leaves it to that window.
bool Form::focusNextPrevChild(bool next) {
  if (!isWindow()) return QWidget::focusNextPrevChild(next);
  return focus_order::tab(this, next) || QWidget::focusNextPrevChild(next);
}

void Form::keyPressEvent(QKeyEvent* e) {
  const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && isWindow() &&
                     (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && focus_order::enter(this)) return e->accept();
  QWidget::keyPressEvent(e);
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
bool closedByCloseBox(std::type_index type) { return ::closedByCloseBox().count(type) > 0; }
}  // namespace detail

}  // namespace Forms
