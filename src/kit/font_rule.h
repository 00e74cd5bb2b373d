#pragma once
// How large a control's text is drawn, for every window: the one rule that
// the screen calibration, the fit of a window to a small screen and the
// drawing of captions ask.
//
// A desktop that draws its text larger (125, 150 or 175 %) draws each of
// the windows' pixels as that much of the screen's, and Qt draws a font at
// whole pixels of the windows. A text is drawn at the first whole pixel at
// or above the size the desktop at 100 % gives it: a larger desktop text
// never draws a text smaller. That pixel can make a text up to a pixel of
// the windows (1.5 of the screen's at 150 %) taller than at 100 %; it is
// drawn as wide as at 100 % (the font's stretch), so that a caption needs
// the room it had and a box shows as much of what is typed as it did, and
// a box gives its text back the room that its margins, of pixels of the
// windows, take more. A caption that filled its control at 100 % may still
// lack a pixel or two: a window laid out or fitted so gives each caption
// the room its text needs (giveRoom), centred where the caption is, and
// keeps the margins the control leaves it.

#include <QFont>
#include <cstdint>

#include "system/values.h"

class QWidget;

namespace font_rule {

// The calibration's size of a font of `points` (whole) laid out, scaled by
// `kx`, in the points of the windows: whole points of the screen's, on a
// desktop that draws each of the windows' points as `textScale` of them.
double calibrated(int64_t points, const values::DecimalFactor& kx, double textScale);

// The size a font of `points` of the windows is drawn at on the desktop
// `w` is on.
double drawn(const QWidget* w, double points);
// Sets `font` (of control `w`) to `points` of the windows as the control
// draws it, and notes the size asked for.
void setPoints(QWidget* w, QFont& font, double points);
// The size in points last asked for the font of `w` (its font's size when
// it was set another way since).
double asked(const QWidget* w);

// Each caption of `window` (a label that is no picture, a box that shows
// a caption) whose text is wider than its control leaves it, by up to a
// quarter of its width, gets the room it needs: a centred one grows on
// both sides, with the picture it lies over (a page bar's button face);
// one against an edge grows away from it, and the box it names, beside it
// on its row, moves aside whole (what is typed into it keeps its room).
// Where the room is not free (another control, the container's edge) the
// caption keeps its place. A caption so grown reads back its laid out
// place and size (laidOut), and grows no more when the window is
// calibrated or fitted again.
void giveRoom(QWidget* window);
// The place and size `w` was laid out at, in pixels: its geometry, or what
// it was before giveRoom grew it.
QRect laidOut(const QWidget* w);
// `w` laid out again: what giveRoom did is forgotten.
void forgetRoom(QWidget* w);

}  // namespace font_rule
