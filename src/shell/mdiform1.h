#pragma once
// The main window: it stays hidden (it shows only as the frame around the
// report view) and is the data and communication object of the program. It
// owns the project database connection, the programmer's serial port and LAN
// link, and the speech voice. Its operations are implemented in the files of
// the subsystem they belong to.

#include <QSerialPort>
#include <functional>
#include <memory>

#include "platform/form.h"

class Speech;

class MDIForm1 : public Form {
  Q_OBJECT
 public:
  MDIForm1();
  ~MDIForm1() override;

  // ---- start-up and shut-down ----
  // The speech voice; nullptr when the speech set-up failed.
  Speech* voce() const { return voce_.get(); }
  // Ends the process at once (a second copy refusing to run). Tests replace it.
  static std::function<void(int)> endProgram;

  // ---- programmer link ----
  // The programmer's serial port (19200 baud, N, 8, 1).
  QSerialPort* MSComm1 = nullptr;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  std::unique_ptr<Speech> voce_;
};
