#pragma once
// Pasting on a real X display as an installer does it: the text of a
// multi-line box, its context menu opened and an entry chosen with the real
// pointer, and another program that copies a text and may end afterwards.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextEdit>

#include "fixtures/real_display.h"
#include "platform/waits.h"

namespace paste_test {

inline QString textOf(QWidget* box) {
  if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->toPlainText();
  return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

inline void setText(QWidget* box, const QString& text) {
  if (auto* rich = qobject_cast<QTextEdit*>(box)) rich->setPlainText(text);
  else static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

inline void xdotool(const QStringList& args) {
  QProcess p;
  p.start("xdotool", args);
  if (!p.waitForFinished(10000)) p.kill();
  waits::serveEventsFor(100);
}

// The context menu of the widget under the pointer, opened with the right
// button; null (and a failure) when none opens.
inline QMenu* openContextMenu() {
  xdotool({"click", "3"});
  QMenu* menu = nullptr;
  waits::serveEventsUntil([&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 3000);
  if (!menu) ADD_FAILURE() << "no context menu";
  return menu;
}

// Chooses `entry` of the open `menu` with the pointer, or closes the menu
// with Escape when there is no entry to choose; waits until it is gone.
inline void choose(QMenu* menu, QAction* entry) {
  if (entry) real_display::click(menu, menu->actionGeometry(entry).center());
  else real_display::key("Escape");
  waits::serveEventsUntil([] { return !QApplication::activePopupWidget(); }, 3000);
}

// Another program (xclip) that copied `text` and owns the clipboard until
// it ends; or that selected `text` (QClipboard::Selection: the X selection,
// which the middle button pastes) and owns the selection.
class OtherProgram {
 public:
  explicit OtherProgram(const QString& text, QClipboard::Mode mode = QClipboard::Clipboard)
      : text_(text), mode_(mode) {
    process_.start("xclip", {"-quiet", "-selection", mode == QClipboard::Selection ? "primary" : "clipboard", "-i"});
    process_.waitForStarted(5000);
    process_.write(text.toUtf8());
    process_.closeWriteChannel();
    waits::serveEventsUntil([this] { return owns(); }, 5000);
  }
  ~OtherProgram() { end(); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // Whether the clipboard (or the selection) holds its text.
  bool owns() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode_);
    return data && data->text() == text_;
  }
  // Ends the program; whether the clipboard (or the selection) then holds
  // data without a single format, as one whose owner has gone does.
  bool end() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
    return waits::serveEventsUntil(
        [this] {
          const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode_);
          return !data || data->formats().isEmpty();
        },
        5000);
  }

 private:
  QString text_;
  QClipboard::Mode mode_;
  QProcess process_;
};

}  // namespace paste_test
