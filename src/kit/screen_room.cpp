#include "kit/screen_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "kit/controls.h"

namespace screen_room {

QMargins edgesHeld(const QWidget& window) {
  const QRect f = window.frameGeometry(), g = window.geometry();
  return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

QMargins edgesNow(const QWidget& window) {
  if (!window.isWindow() || (window.windowFlags() & Qt::FramelessWindowHint)) return {};
  // The native window asks the window system when the frame may have
  // changed; the widget keeps the edges it was told at its last move.
  if (const QWindow* native = window.windowHandle()) return native->frameMargins();
  return edgesHeld(window);
}

QRect framedNow(const QWidget& window) { return window.geometry().marginsAdded(edgesNow(window)); }

void moveFrameTo(QWidget& window, QPoint place) {
  const QMargins edges = edgesNow(window), held = edgesHeld(window);
  // The widget adds the edges it holds to a frame's place; where those are
  // stale, the inner area is put where the frame's edges put it.
  window.move(place + QPoint(edges.left() - held.left(), edges.top() - held.top()));
}

namespace {

// The frame the window system put around the last window seen framed.
QSize& lastEdges() {
  static QSize edges;
  return edges;
}

// The size the frame of `window` adds to its inner size: its own once the
// window system has framed it, else the last one seen. A window drawn
// without a frame has none.
QSize edgesOf(const QWidget& window) {
  if (window.windowFlags() & Qt::FramelessWindowHint) return {};
  const QSize edges = framedNow(window).size() - window.geometry().size();
  if (edges.width() > 0 || edges.height() > 0) lastEdges() = edges;
  return lastEdges();
}

// The room in pixels, or an empty size when the window is on no screen.
QSize roomOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  QScreen* s = QGuiApplication::screenAt(frame.center());
  if (!s) s = window.screen();
  if (!s) return {};
  return areaOf(*s).size() - edgesOf(window);
}

}  // namespace

QRect areaOf(const QScreen& screen) {
  // The area and the frame's edges are told in whole windows' pixels, each
  // rounded from the screen's: a pixel less keeps a frame that ends at the
  // area's edge within the screen's last pixel.
  const double ratio = screen.devicePixelRatio();
  const int rounding = std::abs(ratio - std::round(ratio)) > 1e-6 ? 1 : 0;
  return screen.availableGeometry().adjusted(0, 0, -rounding, -rounding);
}

QRect frameOf(const QWidget& window) {
  const QRect frame = framedNow(window);
  if (frame.size() != window.size()) return frame;
  // A window shown again, whose frame the window system took away while it
  // was hidden, is put back with the edges it had, around its inner area
  // where it was: its frame is the one the widget holds, not one whose top
  // lies where its inner area does (a title bar lower at each showing).
  const QRect held = window.frameGeometry();
  if (held.size() != window.size()) return held;
  return QRect(frame.topLeft(), window.size() + edgesOf(window));
}

bool framed(const QWidget& window) {
  if (window.windowFlags() & Qt::FramelessWindowHint) return true;
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return true;
  return !edgesNow(window).isNull();
}

bool heldByTheWindowSystem(const QWidget& window) {
  return window.isWindow() && (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QSizeF of(const QWidget& window) {
  const QSize room = roomOf(window);
  return QSizeF(room.width() * twips::kPerPixel, room.height() * twips::kPerPixel);
}

double scaleFor(const QWidget& window, QSizeF layout) {
  if (!window.isWindow()) return twips::scale(&window);
  const QSize room = roomOf(window);
  // The window's size in pixels at its layout's scale.
  const double wide = layout.width() / twips::kPerPixel;
  const double high = layout.height() / twips::kPerPixel;
  if (room.isEmpty() || wide <= 0 || high <= 0) return twips::scale(&window);
  // Half a pixel less than the room: the sizes are rounded to whole pixels.
  double scale = 1.0;
  if (wide > room.width()) scale = std::min(scale, (room.width() - 0.5) / wide);
  if (high > room.height()) scale = std::min(scale, (room.height() - 0.5) / high);
  return scale;
}

void fit(QWidget& window) {
  twips::setScale(&window, scaleFor(window, QSizeF(twips::width(&window), twips::height(&window))));
}

}  // namespace screen_room
