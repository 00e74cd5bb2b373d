#pragma once
// Pasting on a real X display as an installer does it: the text of a
// multi-line box, its context menu opened and an entry chosen with the real
// pointer, another program that copies a text and may end afterwards, and
// another program a text is dragged from.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextEdit>

#include "fixtures/real_display.h"
#include "kit/waits.h"

namespace paste_test {

inline QString textOf(QWidget* box) {
  if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->toPlainText();
  return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

inline void setText(QWidget* box, const QString& text) {
  if (auto* rich = qobject_cast<QTextEdit*>(box)) rich->setPlainText(text);
  else static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

// The context menu of the widget under the pointer, opened with the right
// button; null (and a failure) when none opens.
inline QMenu* openContextMenu() {
  real_display::clickHere(3);
  QMenu* menu = nullptr;
  waits::serveEventsUntil([&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 20000);
  if (!menu) ADD_FAILURE() << "no context menu";
  return menu;
}

// Chooses `entry` of the open `menu` with the pointer, or closes the menu
// with Escape when there is no entry to choose; waits until it is gone.
inline void choose(QMenu* menu, QAction* entry) {
  if (entry) real_display::click(menu, menu->actionGeometry(entry).center());
  else real_display::key("Escape");
  waits::serveEventsUntil([] { return !QApplication::activePopupWidget(); }, 20000);
}

// Another program (xclip) that copied `text` and owns the clipboard until
// it ends; or that selected `text` (QClipboard::Selection: the X selection,
// which the middle button pastes) and owns the selection.
class OtherProgram {
 public:
  explicit OtherProgram(const QString& text, QClipboard::Mode mode = QClipboard::Clipboard)
      : text_(text), mode_(mode) {
    process_.start("xclip",
                   {"-quiet", "-selection", mode == QClipboard::Selection ? "primary" : "clipboard", "-i"});
    process_.waitForStarted(5000);
    process_.write(text.toUtf8());
    process_.closeWriteChannel();
    // xclip takes the clipboard once it has started and read the text: on a
    // busy machine that takes a while.
    if (!waits::serveEventsUntil([this] { return owns(); }, 30000))
      ADD_FAILURE() << "xclip did not take the clipboard";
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

// xdotool run while the program serves its events: a drag between two
// programs goes on by messages each answers meanwhile.
inline void xdotoolServing(const QStringList& args) {
  QProcess p;
  p.start("xdotool", args);
  waits::serveEventsUntil([&p] { return p.state() == QProcess::NotRunning; }, 10000);
  waits::serveEventsFor(50);
}

// Another program (tests/helpers/drag_source.cpp, beside the tests) whose
// window an installer drags a text from with the real pointer.
class DragSource {
 public:
  DragSource() {
    process_.start(QCoreApplication::applicationDirPath() + "/korvo_drag_source", QStringList());
    if (!process_.waitForStarted(5000)) ADD_FAILURE() << "korvo_drag_source did not start";
  }
  ~DragSource() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) process_.kill();
  }
  DragSource(const DragSource&) = delete;
  DragSource& operator=(const DragSource&) = delete;

  // `text` pressed in the other program's window, dragged with the real
  // pointer and let go over `target` at `at` (its centre when not given);
  // whether the drag went from the other program's window to its end, the
  // drop served. Each step waits for the one before it to be done, as long
  // as a busy machine takes: the window up in its place, the drag started
  // by the press, the drop taken or refused by the target.
  bool dragTo(QWidget* target, const QString& text, QPoint at = QPoint(-1, -1)) {
    process_.write(text.toUtf8().toPercentEncoding() + "\n");
    const QList<QByteArray> ready = heard().split(' ');
    if (ready.size() != 3 || ready[0] != "ready") return false;
    const QPoint from(ready[1].toInt(), ready[2].toInt());
    const QPoint to = target->mapToGlobal(at.x() < 0 ? target->rect().center() : at);
    xdotoolServing({"mousemove", QString::number(from.x()), QString::number(from.y())});
    xdotoolServing({"mousedown", "1"});
    if (heard() != "dragging") return false;
    // The press makes the other program's window the active one (or it is
    // already, since it came up): the program hears that its own window was
    // left before the drag goes on. A window manager busy with other work
    // says so late, and the program would then hear it only after the drop,
    // as a step the installer took after it.
    QWidget* const window = target->window();
    waits::serveEventsUntil([window] { return !window->isActiveWindow(); }, 20000);
    // Over the way in small steps, as a hand moves: the target hears of the
    // drag as it enters and as it moves over the box.
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      const QPoint p = from + (to - from) * i / kSteps;
      xdotoolServing({"mousemove", QString::number(p.x()), QString::number(p.y())});
    }
    xdotoolServing({"mousemove", QString::number(to.x() + 1), QString::number(to.y())});
    xdotoolServing({"mouseup", "1"});
    return heard() == "dropped";
  }

 private:
  // The other program's next line, waited for while the program serves its
  // events (the drag goes on by messages each answers); empty when none
  // comes, or the other program has ended.
  QByteArray heard() {
    QByteArray line;
    waits::serveEventsUntil(
        [this, &line] {
          if (process_.canReadLine()) line = process_.readLine().trimmed();
          return !line.isEmpty() || process_.state() == QProcess::NotRunning;
        },
        60000);
    return line;
  }

  QProcess process_;
};

}  // namespace paste_test
