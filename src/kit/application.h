#pragma once
// The Qt application of the program. An error that escapes a window's event
// handler (a database that fails under a click or a timer tick) is shown to
// the user and the program goes on, instead of ending with the error. Its
// style is the window kit's (control_looks::makeStyle: captions that keep
// the accents of their capitals). A paste into a multi-line box with no
// text to paste is dropped before it reaches the box (kit/paste_guard.h).
// Its windows are drawn in the program's light colours whatever the
// desktop's (control_looks::programPalette); a style sheet given on the
// command line is left out for the same reason.
// A database file replaced under the program, which the database layer opens
// anew (db::onFileReplaced), is told to the user once.

#include <QApplication>
#include <QPalette>

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
  // The palette the desktop gave the program as it started, which its
  // windows do not use: a dark desktop's is dark.
  static QPalette desktopPalette();

 private:
  const QPalette desktop_;
};
