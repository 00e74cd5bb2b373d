#pragma once
// How large a control's text is drawn, for every window: the one rule that
// the screen calibration, the fit of a window to a small screen and the
// drawing of captions ask.
//
// A desktop that draws its text larger (125, 150 or 175 %) draws each of
// the windows' pixels as that much of the screen's, and Qt draws a font at
// whole pixels of the windows. A text is drawn at the first whole pixel at
// or above the size the desktop at 100 % gives it (a larger desktop text
// never draws a text smaller), where it keeps in its control the margins it
// has at 100 % (up to half a line's height: more room than that is space
// the text may grow into). Where there is no room for both, the margins come
// first: the text is drawn at the whole pixel nearest to the size at 100 %,
// as close to it as the desktop can draw.

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>

#include "platform/values.h"

class QWidget;

namespace font_rule {

// The calibration's size of a font of `points` (whole) laid out, scaled by
// `kx`, in the points of the windows: whole points of the screen's, on a
// desktop that draws each of the windows' points as `textScale` of them.
double calibrated(int64_t points, const values::DecimalFactor& kx, double textScale);

// Sets `font` (of control `w`) to `points` of the windows as the control
// draws it, and notes the size asked for: the next whole pixel up, or the
// nearest where the text `w` shows as it is set (a one-line box's) would
// not keep its margins so.
void setPoints(QWidget* w, QFont& font, double points);
// The size in points last asked for the font of `w` (its font's size when
// it was set another way since).
double asked(const QWidget* w);

// The font `text` is drawn in, in `font` (the font of the label or button
// drawing it, or a font made from it), within `room` with `flags`: the font itself,
// or, where it is drawn a pixel larger than the size at 100 % and the text
// would not keep the margins it has at 100 %, the font as at 100 %.
QFont forText(const QWidget* w, const QFont& font, const QRect& room, int flags, const QString& text);

}  // namespace font_rule
