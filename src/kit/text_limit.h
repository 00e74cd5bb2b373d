#pragma once
// What a text box takes, kept by the window kit for every window: the
// longest text of a multi-line or rich text box (a one-line box has
// QLineEdit::setMaxLength), and the form of the text a box takes however it
// comes in: typed, pasted, dropped.
//
// Longest text: what is typed, pasted, dropped or set from code past it is
// not taken, and a paste keeps its beginning, as far as it fits. The text
// already in the box stays when the limit is lowered under it. Characters
// are counted as the box's plain text counts them (a line break is one).

#include <QString>
#include <vector>

class QLineEdit;
class QTextEdit;
class MSFlexGrid;

namespace text_limit {

// `characters` or fewer; a negative number takes any length (the default).
void setMaxLength(QTextEdit* box, int characters);
int maxLength(const QTextEdit* box);  // -1: no limit
// How many characters still fit (a large number without a limit).
int room(const QTextEdit* box);

// The forms of text a box takes.
enum class Form {
  Digits,    // 0 to 9: a number without sign or decimals
  Hex,       // 0 to 9 and A to F; a to f are taken as upper case
  Text,      // one line of the characters a bus frame carries as they are:
             // the blank and every printable character of the code page
             // (no control, no code the page leaves undefined; nothing
             // past the page, which would reach the bus as "?")
  Phone,     // a phone number: digits, a "+" only in front, at most 15 digits
  Address,   // an IPv4 address: four numbers from 0 to 255 joined by dots
  Port,      // a TCP port: a number from 1 to 65535
  Byte,      // a number from 0 to 255, what one byte of a frame holds
  TwoBytes,  // a number from 0 to 65535, what two bytes of a frame hold
};

// A one-line box of a form takes text in that form only, after the box's key
// handler for what is typed. An edit that would leave another text (a paste
// with a character outside the form, a number past its largest value) is
// refused whole: a sign or a letter dropped from the middle would leave
// another number, another address, another name than the one pasted. While
// an address is typed its beginning is taken ("192.168."). Text set from
// code is not refused; once such a text is in the box, edits are taken until
// it is in the form again.
//
// `longest` characters at most, when given: for a box whose text set from
// code may be longer (a prompt shown until the first key), which a
// QLineEdit::setMaxLength would cut.
void setForm(QLineEdit* box, Form form, int longest = -1);

// Whether the window gave the box a form of its own (setForm, setCellForms,
// setFreeText): the form then judges a pasted text, not the box's typing
// filter (kit/line_box.h).
bool hasOwnForm(const QLineEdit* box);

// The default of every one-line box of the kit: the form Text, within
// kLongestText characters, which a typing filter given later narrows
// (kit/line_box.h). The box's own length (QLineEdit::setMaxLength),
// the length of the column or the frame field it fills, is shorter.
void giveDefaultForm(QLineEdit* box);
// Longer than any name, code or value the project keeps or a frame
// carries: the most a box takes when its window gives it no length.
constexpr int kLongestText = 255;

// A box that must take any text, a character of no code page and a control
// character included: said where the box is laid out.
void setFreeText(QLineEdit* box);

// A paste or a drop into a one-line box (kit/line_box.h) meets the
// box's form with a whole text, where typing meets one key at a time.
//
// Whether the form of `box` (a grid's cell box: its current column's) takes
// the character `c`; a box that takes any text takes it.
bool takes(const QLineEdit* box, QChar c);
// `text` as a paste brings it into the form of `box`: a phone number without
// the separators its typing drops (blanks, "-", ".", "/", brackets), when
// what is left is a phone number ("+39 333-123 4567" is "+393331234567");
// any other text as it is. A number keeps its blank: "4 5" is not 45.
QString withoutSeparators(const QLineEdit* box, const QString& text);
// Whether `text` is longer than the form of `box` takes (its longest text,
// a phone number's 15 digits): a paste keeps the beginning that fits.
bool tooLong(const QLineEdit* box, const QString& text);
// What the form of `box` takes, in a sentence for the installer in the
// program's language, said when a paste or a drop is refused; empty for a
// box that takes any text.
QString whatItTakes(const QLineEdit* box);
QString whatItTakes(Form form);

// A multi-line or rich text box of the form Text or Hex: a message is one
// line, so Enter types nothing and Tab moves on. What comes in by any road,
// code included, loses the characters outside the form and keeps the rest
// and its colours (a to f become A to F): a copied line keeps its words
// without its line break, a stored text is shown as the bus would carry it.
void setForm(QTextEdit* box, Form form);

// The box in which the cells of `grid` are edited: at each edit it takes the
// form and the length of the column of the grid's current cell, as given
// here; a column without a rule takes the form Text. A key past the
// column's length is not taken, and a paste keeps the beginning that fits.
struct ColumnForm {
  int column;
  Form form;
  int maxLength;
};
void setCellForms(QLineEdit* editor, const MSFlexGrid* grid, std::vector<ColumnForm> columns);

}  // namespace text_limit
