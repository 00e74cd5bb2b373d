#pragma once
// The kit's one-line box: what the layout and ControlArray::Load make for a
// QLineEdit. Every road by which text comes in without being typed (Ctrl+V,
// Shift+Insert, Ctrl+Shift+Insert, the middle button, the context menu's
// Paste, a drop) takes only what typing could have put in the box:
//
// - first the text loses what no key types at its two ends: line ends and
//   tabs, and, in a box that takes no blank (a number, an address, a code,
//   a phone number), the blanks too; a phone number loses the separators
//   its typing drops (text_limit::withoutSeparators);
// - a box of no form of its own takes the printable characters of the code
//   page, typed or not (text_limit's Text form, the box's default);
// - a box whose window gives it a typing filter (events::onKeyPress) takes a
//   pasted or dropped text only when the filter lets every character of it
//   through as a typed key, as the filter changes it (a to f become A to F);
//   a text with one character the filter drops is refused whole: a letter
//   dropped from the middle would leave another number or another name than
//   the one pasted ("4 5" is not 45). A box with a form of its own
//   (text_limit::setForm) is checked by its form instead, which knows the
//   whole text (a number's largest value, an address), where a filter sees
//   one key at a time;
// - a long text keeps the beginning that fits, as typing does: the box's
//   longest text (QLineEdit::setMaxLength) and its form's.
//
// A paste or drop of which the box keeps nothing is refused: one with a
// character the box does not take, one the box's form refuses as a whole,
// one into a box already full. A refused paste or drop leaves the box as it
// was, beeps and says so at the box: a tip under it, in the program's
// language, saying what the box takes (or that it is full). The tip is a
// sign, not a window: it takes no click, key or focus, so a click on a
// control under it reaches that control; it goes at the next click or key
// anywhere in the program, after six seconds, or when the box's window is
// left. A drop is judged by the text it carries at the drop, read once
// there. The tip lies on the screen, under the part of the box the
// installer sees. A box out of sight (one a window places outside itself to
// hold the focus unseen) takes no paste and shows no tip: nothing of either
// would show.
//
// Text set from code is not checked: a stored value is shown as it is.
// A box that must take any text says so where it is laid out
// (text_limit::setFreeText).

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>

class LineBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit LineBox(QWidget* parent = nullptr);

  // The typing filter, as the key handler of the box's window sees a typed
  // character (0 drops it). Set by events::onKeyPress.
  using Typing = std::function<void(int& keyAscii)>;
  void setTyping(Typing typing);
  const Typing& typing() const { return typing_; }

  // What a paste or drop of `text` puts at `from` in place of `replaced`
  // characters: the text without what no key types at its ends, as the
  // typing filter changes it, cut to the box's length as typing is; nothing
  // when it is refused (a character the filter drops, a whole text outside
  // the box's form, no room for any of it).
  std::optional<QString> taken(const QString& text, int from, int replaced) const;
  // The same in place of the selection, or at the cursor.
  std::optional<QString> taken(const QString& text) const;

  // What the box takes, in a sentence for the installer: the tip at a
  // refused paste or drop.
  QString whatItTakes() const;

  // The tip of the last refusal while it is shown; null otherwise.
  static QLabel* shownTip();
  // Ends the tip before its time.
  static void hideTip();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void pasteFrom(int clipboardMode);
  QString trimmed(const QString& text) const;
  bool takesBlank() const;
  std::optional<QString> typed(const QString& text) const;
  QString cutToFit(const QString& piece, int from, int replaced) const;
  // A paste's piece, or why it is refused.
  struct Judged {
    std::optional<QString> piece;
    bool full = false;  // refused for want of room only
  };
  Judged judged(const QString& text, int from, int replaced) const;
  Judged judged(const QString& text) const;
  void refused(bool full);
  Typing typing_;
};
