#pragma once
// The main window: it stays hidden (it shows only as the frame around the
// report view) and is the data and communication object of the program. It
// owns the project database connection, the programmer's serial port and LAN
// link, and the speech voice. Its operations are declared and implemented in
// the folders of the subsystems they belong to (the parts included below).

#include <QSerialPort>
#include <QTcpSocket>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

#include "kit/controls.h"
#include "kit/form.h"
#include "projectdb/database.h"
#include "system/paths.h"

class Speech;

class MDIForm1 : public Form {
  Q_OBJECT
 public:
  MDIForm1();
  ~MDIForm1() override;

  // The operations, one part per subsystem, each declared in its own folder:
  // a new procedure of a subsystem goes into that subsystem's part.
#define KORVO_MDIFORM1_PARTS
#include "buslink/mdiform1_bus.h"
#include "exchange/mdiform1_exchange.h"
#include "infrared/mdiform1_infrared.h"
#include "links/mdiform1_links.h"
#include "records/mdiform1_records.h"
#include "shell/mdiform1_shell.h"
#include "voice/mdiform1_voice.h"
#undef KORVO_MDIFORM1_PARTS

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};
