#pragma once
// A longest text for a multi-line or rich text box, as a one-line box has
// it (QLineEdit::setMaxLength), kept by the window kit for every window:
// what is typed, pasted, dropped or set from code past it is not taken, and
// a paste keeps its beginning, as far as it fits. The text already in the
// box stays when the limit is lowered under it. Characters are counted as
// the box's plain text counts them (a line break is one).

class QLineEdit;
class QTextEdit;

namespace text_limit {

// `characters` or fewer; a negative number takes any length (the default).
void setMaxLength(QTextEdit* box, int characters);
int maxLength(const QTextEdit* box);  // -1: no limit
// How many characters still fit (a large number without a limit).
int room(const QTextEdit* box);

// The form of text a one-line box takes, whatever way it comes in: typed
// (after the box's key handler), pasted or dropped. A paste with a character
// outside the form is refused whole: a sign or a letter dropped from the
// middle would leave another number than the one pasted. Text set from code
// is not checked.
enum class Form {
  Digits,  // 0 to 9: a number without sign or decimals
  Hex,     // 0 to 9 and A to F; a to f are taken as upper case
};
void setForm(QLineEdit* box, Form form);

}  // namespace text_limit
