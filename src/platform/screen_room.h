#pragma once
// The room a window has on the screen it is on, for the windows that fit
// themselves to the screen.

#include <QSizeF>

class QWidget;

namespace screen_room {

// The largest inner size, in twips, that a window with the frame of
// `window` (title bar and borders, as the window system draws them once the
// window is up) can have and still lie whole within the available area of
// the screen `window` is on. It is counted in the pixels the windows are
// laid out in: a desktop that scales its text to 125 % leaves 1280 x 720 of
// them on a 1600 x 900 screen.
QSizeF of(const QWidget& window);

}  // namespace screen_room
