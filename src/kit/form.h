#pragma once
// Base of every window. It gives the lifecycle the window code relies on:
// one default instance per window class, created and loaded on first use;
// Load, Show (modeless or modal), Hide, Unload with the unload mode handed to
// Form_QueryUnload (which may cancel; the close box and close() ask with
// vbFormControlMenu); Form_Activate when the window becomes active; the list
// of loaded windows; geometry in twips.
//
// A window keeps the place the program gives it, except that it never lies
// partly outside the screen: showing it (and an activation, a move or a
// resize the program makes while it is shown) moves it inside the screen's
// available area, so its title bar, its close box and every control are
// always within reach. A window laid out larger than that area (the
// windows of 1527 x 800 on a laptop of 1366 x 768) is drawn smaller first,
// controls and fonts with it, as much as makes it fit (screen_room::fit);
// its controls keep their twips. The place
// is that of its frame (title bar included); a window system that tells the
// frame only once the window is up (X11) is answered then, however late:
// the frame goes where the program put it, inside the screen, and a window
// fitted with the frame the last window had is fitted again with its own.
// Until the window system shows the window as the program last asked, what
// it reports is taken as a late answer to an earlier request, and one that
// leaves the window partly off the screen is followed by the request
// again; a move after that is the installer's own, and the window goes
// where he puts it. A maximized window is the window system's to place and
// size: the program neither moves nor resizes it (a size given to it is
// kept as its layout's size, which gives the scale its controls are drawn
// at), nor does it once the program restores it, until the window system
// has put it back where it was. A window maximized before its frame was
// told is placed by its frame once it is restored.
//
// A screen whose available area becomes smaller brings the windows that
// are up whole onto it, drawn smaller where they no longer fit, as they
// would open there; a larger one leaves them as they are.
//
// A window to which the program gives no place (no Left or Top) opens where
// the program's side says its work windows open (setUnplacedOrigin: over the
// main page), not where the window system would put it.
//
// The keyboard's way through a window (Tab in reading order, the focus at
// opening, Enter as the forward step) is the kit's, the same in every
// window: kit/focus_order.h.
//
// Closing (or hiding) the active window brings back the window from which
// it was shown, when that one is still on the screen and no other window
// came to the front meanwhile (one shown, or shown again while it was on
// the screen).

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <vector>

class QEventLoop;

class Form : public QWidget {
  Q_OBJECT
 public:
  // Where a window given no place opens, in twips, asked each time it
  // appears (the program's side answers with the place of its work windows,
  // which moves with the page). Unset, the window system places it.
  static void setUnplacedOrigin(std::function<QPointF()> origin);
  // Unload modes.
  enum : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
  // Show modes.
  enum : int { vbModeless = 0, vbModal = 1 };

  explicit Form(const QString& name);
  ~Form() override;

  const QString& formName() const { return name_; }

  // Runs Form_Load once; the window stays hidden.
  void Load();
  // Loads if needed and shows the window. A modal show returns when the
  // window is hidden or unloaded.
  void Show(int mode = vbModeless);
  void Hide();
  // Asks Form_QueryUnload and Form_Unload; when neither cancels, the window
  // is hidden and destroyed, and the next use of its class makes a new one.
  // Returns false when the unload was cancelled.
  bool Unload(int mode = vbFormCode);
  // Takes the window away without running its unload handlers: for a window
  // whose handlers failed on the project file closed under them, which must
  // not stay up over a project that is no longer open.
  void unloadWithoutHandlers();
  bool isLoaded() const { return loaded_; }
  // Whether its Form_Load runs now.
  bool isLoading() const { return loading_; }
  bool Visible() const { return isVisible(); }
  void setVisible(bool v) override;

  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);
  void setHeight(double twips);

  QString Caption() const { return windowTitle(); }
  void setCaption(const QString& c) { setWindowTitle(c); }

  // How often Show was called (a window that later issues fill in can be
  // checked for having been opened).
  int timesShown() const { return timesShown_; }

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    (void)unloadMode;
  }
  virtual void Form_Unload(int& cancel) { (void)cancel; }

  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Fits the window to the screen and moves it inside (see above); for a
  // window that moves or resizes itself while it is shown.
  void keepOnScreen();

 private:
  // The program moved or resized the shown window (or showed it): the
  // window system's answer is awaited.
  void asked();
  // The window system reported the window's place or size, or its frame
  // may have become known.
  void reported();
  // Moves the frame to `place` by the edges the window system has now.
  void placeFrame(QPoint place);
  bool placingByFrame_ = false;
  // Asks the window system again for the place and size asked last.
  void askAgain();
  // Looks for the frame of a window activated before it was told, less
  // often as time goes by.
  void lookWhenFramed(int waitedMs);
  // Hands the window system's reports of the native window to reported().
  void watchReports();
  // Puts a window that was given no place where the work windows open.
  void placeUnplaced();
  // The end of an unload: hidden, its timers stopped, out of the loaded
  // windows, deleted once the events of the moment are served.
  void goAway();
  // The program moved or resized the shown window (a calibrated size given
  // after the window was shown, a window that moves itself): it is kept on
  // the screen once the events of the moment are served, as a window that
  // opens at that place and size is.
  void keepOnScreenSoon();
  bool keepPosted_ = false;
  // Whether the program restored the window from maximized and the window
  // system still shows it where it had it maximized (`restoredFrom_`).
  bool restoring();
  QRect restoredFrom_;
  // Runs `work` once the events of the moment are served, once however
  // often it is asked before then (`posted` says it is on its way).
  void postOnce(bool& posted, std::function<void()> work);
  // Keeps every window that is up whole on a screen whose available area
  // becomes smaller (a laptop taken from its monitor); a larger one changes
  // nothing. Watched once for all windows, from the first one made.
  static void watchScreens();
  bool placed_ = false;  // Left or Top was given
  // The geometry the program asked for last and the frame's edges it was
  // asked with (the widget's, or the window system's for the kit's own),
  // the geometry the window system reported last, and whether it has
  // shown the window as asked; how often it was asked again meanwhile.
  QRect asked_, shown_;
  QMargins askedEdges_;
  bool answered_ = true;
  int askedAgain_ = 0;
  // A window system that shows it otherwise after as many requests in a row
  // is left to place it.
  static constexpr int kAskedAgain = 10;
  QPointer<QObject> reports_;
  bool lookPosted_ = false;
  // The window that was active when this one was shown: it comes to the
  // front again when this one, active, goes away.
  QPointer<Form> opener_;
  QString name_;
  bool loaded_ = false;
  bool loading_ = false;
  bool unloading_ = false;
  int timesShown_ = 0;
  QEventLoop* modalLoop_ = nullptr;
};

namespace Forms {

// Default instance of a window class: created and loaded on first use.
template <class T>
T& get();

// Whether the default instance of a class exists and is loaded.
template <class T>
bool isLoaded();

// Whether the last window of class T that went was closed by its close box
// (or Alt+F4, or with the others as by their close boxes), not by its own
// way out or the program's code: code that would show such a window again
// once it has gone leaves it closed.
template <class T>
bool closedByCloseBox();

// Windows loaded now, in the order they were loaded.
std::vector<Form*> loaded();
// A loaded window by its name, or nullptr.
Form* find(const QString& name);
// Default instance of a window class by its name (created and loaded on
// first use); nullptr when no class of that name is registered.
Form* byName(const QString& name);
void registerClass(const QString& name, std::type_index type, std::function<Form*()> make);

// Unloads every loaded window, last loaded first; the ones that refuse stay.
// Unloaded as by their close boxes (vbFormControlMenu), the windows holding
// unsaved edits are asked first, all before any goes, and a "No" keeps
// every window (see unsaved_edits::AskedFirst).
void unloadAll(int mode = Form::vbFormCode);

namespace detail {
Form* instance(std::type_index type);
void setInstance(std::type_index type, Form* f);
bool closedByCloseBox(std::type_index type);
}  // namespace detail

template <class T>
T& get() {
  Form* f = detail::instance(typeid(T));
  if (!f) {
    f = new T();
    detail::setInstance(typeid(T), f);
  }
  f->Load();
  return *static_cast<T*>(f);
}

template <class T>
bool isLoaded() {
  Form* f = detail::instance(typeid(T));
  return f && f->isLoaded();
}

template <class T>
bool closedByCloseBox() {
  return detail::closedByCloseBox(typeid(T));
}

}  // namespace Forms

// Registers a window class under its name, so it can be opened by name.
#define KORVO_REGISTER_FORM(T)                                                   \
  namespace {                                                                   \
  const bool registered_##T = [] {                                              \
    Forms::registerClass(#T, typeid(T), [] { return static_cast<Form*>(new T()); }); \
    return true;                                                                \
  }();                                                                          \
  }
