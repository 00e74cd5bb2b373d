#pragma once
// The room a window has on the screen it is on, and the fit of a window
// larger than that room.

#include <QRect>
#include <QSizeF>

class QScreen;
class QWidget;

namespace screen_room {

// The largest inner size, in twips, that a window with the frame of
// `window` (title bar and borders, as the window system draws them once the
// window is up) can have and still lie whole within the available area of
// the screen `window` is on. It is counted in the pixels the windows are
// laid out in: a desktop that scales its text to 125 % leaves 1280 x 720 of
// them on a 1600 x 900 screen.
QSizeF of(const QWidget& window);

// The screen's available area, in the pixels the windows are laid out in,
// where a window lies whole on the screen: on a desktop that draws each of
// those pixels as a fraction more of the screen's (the text at 150 %), less
// its last column and row, which end past the screen's last pixel.
QRect areaOf(const QScreen& screen);

// The frame of `window` as it is or will be: its frame once the window
// system has framed it, else the frame the last window framed had, around
// the window's place and size.
QRect frameOf(const QWidget& window);

// Whether the window system has told the frame of `window` (a window drawn
// without a frame, or on a platform that frames none, has all it will get).
bool framed(const QWidget& window);

// The edges of the frame the window system draws around `window` now, and
// its frame with them: the widget's own frame geometry keeps the edges it
// was told at its last move, stale when a window manager frames a window
// already up (one that starts after the program's windows, or answers
// late). None for a window not framed yet.
QMargins edgesNow(const QWidget& window);
// The edges the widget holds (its frame geometry's), by which it turns a
// frame's place into its inner area's.
QMargins edgesHeld(const QWidget& window);
QRect framedNow(const QWidget& window);
// Moves the frame of a shown `window` to `place` by those edges.
void moveFrameTo(QWidget& window, QPoint place);

// Whether the window system places and sizes `window` itself (maximized,
// full screen or minimized): a place or size the program gave it would
// take it out of that state, as a window system refuses it.
bool heldByTheWindowSystem(const QWidget& window);

// Draws `window` at the largest scale, up to its layout's own, at which it
// lies whole within that room (twips::setScale): a window laid out for a
// larger screen than the laptop's it opens on (1527 x 800 on 1366 x 768)
// keeps its title bar, its close box and every control on the screen. A
// window not framed yet (being shown) is reckoned with the frame the window
// system gave the last window framed; once it is framed, it is fitted
// again with its own.
void fit(QWidget& window);
// The scale `fit` gives `window` when its layout measures `layout` twips;
// its own scale where it is not fitted (a control, a window on no screen).
// A maximized window takes that scale too, its size the window system's.
double scaleFor(const QWidget& window, QSizeF layout);

}  // namespace screen_room
