// The main window's infrared ports: the learner, whose bytes fill the
// capture while the learner window captures, and the read-back receiver,
// whose bursts are handed to the learner window's test display 1000 ms
// after their first byte. Neither ever loads the learner window: with it
// closed, what they read is dropped.
#include "buslink/port_table.h"
#include "infrared/form_sniffa.h"
#include "infrared/ir_capture.h"
#include "infrared/variabili_infrarossi.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

const QString kImpostazioni = QStringLiteral("115200,N,8,1");
constexpr qint64 kBufferIngresso = 8192;
constexpr int kFineAcquisizioneMs = 600;
constexpr int kConsegnaLetturaMs = 1000;

// The learner window when it is loaded; never loads it.
Form_sniffa* finestraApprendimento() {
  return Forms::isLoaded<Form_sniffa>() ? &Forms::get<Form_sniffa>() : nullptr;
}

}  // namespace

void MDIForm1::setUpInfraredPorts() {
  MSComm2 = new QSerialPort(this);
  MSComm3 = new QSerialPort(this);
  Timer2 = new Timer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(kConsegnaLetturaMs);
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
  // As the programmer's port: the handlers run outside the devices'
  // signals, since the learner's may show a message and serve events.
  connect(MSComm2, &QSerialPort::readyRead, this, [this] { MSComm2_OnComm(comEvReceive); }, Qt::QueuedConnection);
  connect(MSComm3, &QSerialPort::readyRead, this, [this] { MSComm3_OnComm(comEvReceive); }, Qt::QueuedConnection);
  connect(
      MSComm2, &QSerialPort::errorOccurred, this,
      [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError) MSComm2_OnComm(comEvOther);
      },
      Qt::QueuedConnection);
  connect(
      MSComm3, &QSerialPort::errorOccurred, this,
      [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError) MSComm3_OnComm(comEvOther);
      },
      Qt::QueuedConnection);
}

bool MDIForm1::openInfraredPort(QSerialPort& port, int number) {
  if (port.isOpen()) port.close();
  (&port == MSComm2 ? portaMSComm2 : portaMSComm3) = number;
  port.setReadBufferSize(kBufferIngresso);
  return port_table::open(port, number, kImpostazioni);
}

// ---------------------------------------------------------------- learner

void MDIForm1::MSComm2_OnComm(int CommEvent) {
  if (!MSComm2->isOpen() || learnerErrorShown_) return;
  Form_sniffa* w = finestraApprendimento();
  if (ACQUISIZIONE_IN_CORSO == 0 || !w) {
    MSComm2->clear(QSerialPort::Input);
    return;
  }
  // The capture ends 600 ms after the learner's last event.
  w->Timer1->setInterval(kFineAcquisizioneMs);
  w->Timer1->setEnabled(true);
  if (CommEvent != comEvReceive) {
    BYTE_PRECEDENTE_IR = 0;
    return;
  }
  readLearner();
}

// One byte at a time, in order. A read error is shown once; what the port
// holds then, and what comes while the message is shown, is dropped.
void MDIForm1::readLearner() {
  char c;
  while (MSComm2->isOpen() && MSComm2->getChar(&c)) {
    const int v = static_cast<uint8_t>(c);
    const ir_capture::Byte esito = ir_capture::decodeLearnerByte(v);
    if (esito == ir_capture::Byte::Carrier) {
      if (Form_sniffa* w = finestraApprendimento()) {
        w->Text11->setText(QString::number(v));
        w->Text2->setText(ir_capture::carrierFrequency(v));
      }
    } else if (esito == ir_capture::Byte::ReadError) {
      learnerErrorShown_ = true;
      dialogs::MsgBox(MSG[343], dialogs::vbOKOnly, MSG[263]);
      learnerErrorShown_ = false;
      if (MSComm2->isOpen()) MSComm2->clear(QSerialPort::Input);
      return;
    }
  }
}

// ---------------------------------------------------------------- read-back

void MDIForm1::MSComm3_OnComm(int CommEvent) {
  if (!MSComm3->isOpen() || CommEvent != comEvReceive) return;
  if (!finestraApprendimento()) {
    MSComm3->clear(QSerialPort::Input);
    return;
  }
  char c;
  while (MSComm3->isOpen() && MSComm3->getChar(&c)) {
    LETTURA_IR += ir_capture::readBackText(static_cast<uint8_t>(c));
    Timer2->setEnabled(true);
  }
}

// The port stays closed while the learner window shows the burst, so what
// the receiver sends meanwhile is lost; a device that kept it is emptied
// when the port opens again.
void MDIForm1::Timer2_Timer() {
  LETTURA_IR_COMPLETA = LETTURA_IR;
  LETTURA_IR.clear();
  Timer2->setEnabled(false);
  MSComm3->close();
  Form_sniffa* w = finestraApprendimento();
  if (!w) return;
  {
    // The learner's own procedure, run from this timer: the learner is not
    // deleted while it shows the codes, should it be closed meanwhile.
    const handlers::Running running(w);
    w->PARAGONA();
  }
  if (!finestraApprendimento()) return;
  if (openInfraredPort(*MSComm3, portaMSComm3)) MSComm3->clear(QSerialPort::Input);
}
