#pragma once
// Looks of the original's controls that Qt's own do not have, kept by the
// window kit for every window:
// - a shape may be a circle (the original's shapes had a kind: rectangle,
//   circle ...): indicator lamps are round;
// - a check box's caption wraps onto more lines at its blanks when it does
//   not fit the width (a QCheckBox keeps one line and cuts it); the layout
//   gives this to every check box it makes, control arrays to the elements
//   they load;
// - a grid's columns are made wide enough for their headings (or for all
//   their texts);
// - the accents of capitals ("É", "Ö", "Ó") show whole: the fonts of a
//   Linux desktop draw them above the font's ascent, the line a caption is
//   placed by, so a caption at the top of its control (a label, a frame
//   title) or a tight one (a check box, a button whose caption wraps) lost
//   them. The program's style places every caption low enough;
// - a caption that wraps onto more lines than its control holds (a label
//   narrower than its caption in the platform's font, a window scaled down
//   by the calibration) is drawn condensed, as much as it needs and down to
//   three quarters of its width, so that it keeps to the lines it has:
//   where a later line would be cut (or lie under the box below) it shows
//   whole;
// - a picture larger than its control (a window scaled down by the screen
//   calibration) shows whole, shrunk into the control: the program's style
//   draws it so;
// - a titled frame's top line lies above the controls laid out under its
//   title and below the title's letters: the platform places it by the
//   title's height alone, which at a larger text or on a window drawn
//   smaller ran it through the captions of the frame's first row.

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <Qt>

class QCheckBox;
class QPainter;
class QStyle;
class QWidget;
class MSFlexGrid;
class Shape;

namespace control_looks {

// ---- the program's colours ----
// The light palette every window of the program is drawn with, whatever
// the desktop's: the windows set light backgrounds of their own on many
// controls (#FFFFC0 value boxes, a report's light green rows) and leave
// the texts of those controls at the system's colours (window text, button
// text), so text and background must come from one palette. A dark
// desktop's palette would put its light texts on the windows' light
// backgrounds. Qt's own light colours: a desktop without a theme looks the
// same as before.
QPalette programPalette();

// ---- round shapes ----
void setRound(Shape* shape);
bool isRound(const QWidget* shape);

// ---- wrapped check box captions ----
constexpr int kCaptionFlags = int(Qt::AlignLeft) | int(Qt::AlignVCenter) | int(Qt::TextWordWrap) |
                              int(Qt::TextShowMnemonic);
void wrapCaption(QCheckBox* box);
bool wrapsCaption(const QCheckBox* box);
// Where the caption of `box` is drawn: beside its mark, its whole height.
QRect captionRect(const QCheckBox* box);

// ---- captions kept to their lines ----
// The font a caption in `font` is drawn in within `rect` with `flags`: the
// font itself when the caption fits (or loses less than half a line) or
// does not wrap, else the font condensed as little as makes the wrapped
// caption fit, not below 75 %.
QFont captionFont(const QFont& font, const QRect& rect, int flags, const QString& text);

// ---- captions of more lines than their control holds ----
// Draws `text` wrapped at the blanks within the width of `rect`, each line
// centred, with the painter's font and pen; the lines come closer than the
// font's line height where their letters leave room (down to no room
// between them), and the letters are centred in `rect`, so that a caption
// whose lines' boxes are taller than its control shows its letters whole.
void drawCloseLines(QPainter& painter, const QRect& rect, const QString& text);

// ---- grid headings ----
// Widens each column of `grid` whose heading (the text of a fixed row) is
// wider than the column, so that every heading shows whole; none is
// narrowed.
void widenToHeadings(MSFlexGrid* grid);
// The same for every row, headings and cells: a grid whose rows are filled
// once (a list to read, not to edit) shows each of its texts whole. Call it
// after the rows are added.
void widenToTexts(MSFlexGrid* grid);

// ---- accents above capitals ----
// How many pixel rows the accents of the capitals of `font` reach above
// its ascent (0 where the ascent holds them).
int accentRoom(const QFont& font);
// The program's style: the platform's own, with every caption and every
// cell of a list or grid placed so that the accents of its capitals stay
// inside the rect it is drawn in. The application installs it.
QStyle* makeStyle();

}  // namespace control_looks
