// The connection window's behaviour: the port list, the automatic search
// on the serial ports, the LAN connection, and the check bus actions make.
#include "buslink/seriale.h"

#include <QDate>
#include <QScopedValueRollback>
#include <QTcpSocket>
#include <QTime>

#include "buslink/bus_hooks.h"
#include "buslink/connection_status.h"
#include "buslink/port_table.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/waits.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_preferenze.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr int kHighestProbedPort = 16;
// How long a port has to echo the probe.
constexpr int kEchoMs = 100;

const QString kCrLf = QStringLiteral("\r\n");

// The line of the port list that names port number n.
QString portLine(int number, const port_table::Port& port) {
  const QString name = port.description.isEmpty() ? port.path : port.description + " - " + port.path;
  return QStringLiteral("%1 (COM%2)").arg(name).arg(number);
}

// The receive log's file-name suffix: date and time, with the separators
// that a file name cannot hold turned into "-".
QString logSuffixNow() {
  QString suffix = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + "-" +
                   QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  return suffix.replace('/', '-').replace(':', '-');
}

}  // namespace

void SERIALE::Form_Load() {
  Command4->setEnabled(false);
  Command4->setText(MSG[444]);
  setCaption(MSG[446]);
  if (MODO_SERVICE == "SI") Frame1->show();
  Timer1->setEnabled(false);
  // The LAN link reports its outcome here while the window is loaded.
  bus_hooks::SERIALE_Label32_ForeColour = [this](const QString& caption, uint32_t colour) {
    Label32->setText(caption);
    colors::setForeColor(Label32, colour);
  };
}

void SERIALE::Form_Unload(int&) { bus_hooks::SERIALE_Label32_ForeColour = nullptr; }

void SERIALE::Form_Activate() {
  Label1->clear();
  setLeft(FINESTRA_LEFT + 1000);
  setTop(FINESTRA_TOP + 1000);
  ELENCO_COM();
  Text1->setText(ELENCO_PREFERENZE[2][0]);
  Text2->setText(ELENCO_PREFERENZE[3][0]);
}

void SERIALE::VISUALIZZA() { Show(vbModeless); }

void SERIALE::ELENCO_COM() {
  // The search may start only on a complete list.
  Command4->setEnabled(false);
  // One asking for the paths and their descriptions. Not while serving
  // events: the activation runs it, and a handler served meanwhile that
  // waited for the list would wait inside this wait.
  const QList<port_table::Port> table = port_table::list();
  QString list = MSG[442];
  for (int i = 0; i < table.size(); ++i) list += kCrLf + portLine(i + 1, table[i]);
  Label4->setText(list);
  Command4->setEnabled(true);
}

void SERIALE::Command1_Click() {
  Label1->clear();
  ELENCO_COM();
}

void SERIALE::CERCA_PORTA_PROGRAMMATORE() {
  // The echo reaches the receiver only while the serial port is the link in
  // use; after a LAN link MODO_LAN may still say "SI" and every serial
  // character would be dropped.
  MODO_LAN = "N0";
  PORTA_PROGRAMMATORE = 0;
  programmerPath_.clear();
  // The computer is asked for its ports once, as the search starts.
  const auto table = port_table::listWhileServing();
  if (!table) return;  // closed meanwhile
  const QStringList paths = port_table::paths(*table);
  MDIForm1& main = Forms::get<MDIForm1>();
  QSerialPort& port = *main.MSComm1;
  for (int number = 1; number <= kHighestProbedPort; ++number) {
    if (port.isOpen()) port.close();
    const QString path = paths.value(number - 1);
    const bool opened = port_table::openPath(port, path);
    Label2->setText(QString::number(number));
    if (!opened) continue;
    // Characters left on the line from before (a late echo of an earlier
    // probe) must not pass for this probe's echo.
    port.clear();
    ECO_PROGRAMMATORE = 0;
    main.writeSerial(QStringLiteral("ATE0\rABCD"));
    if (waits::serveEventsUntil([] { return ECO_PROGRAMMATORE == -1; }, kEchoMs)) {
      PORTA_PROGRAMMATORE = number;
      programmerPath_ = path;
      return;  // the programmer's port stays open
    }
    port.close();
    if (handlers::closing(this)) return;  // closed during the search: no further port is tried
  }
}

void SERIALE::Command4_Click() {
  // A click while the search runs (its waits serve the clicks) would start
  // a second search inside the first: the first would then take its own
  // port for the one the second left open.
  if (searching_) return;
  MDIForm1& main = Forms::get<MDIForm1>();
  const bool lanInUse = PORTA_PROGRAMMATORE == 100 && MODO_LAN == "SI";
  {
    const QScopedValueRollback<bool> searching(searching_, true);
    CERCA_PORTA_PROGRAMMATORE();
  }
  if (PORTA_PROGRAMMATORE == 0) {
    // No programmer on a serial port: a LAN link that was in use and still
    // stands stays the link (the search only set it aside to hear the echo).
    if (lanInUse && main.Winsock1->state() == QAbstractSocket::ConnectedState) {
      MODO_LAN = "SI";
      PORTA_PROGRAMMATORE = 100;
    }
    Label1->setText(connection_status::update());
    return;
  }
  // The search leaves the programmer's port open; open it should it not be.
  QSerialPort& port = *main.MSComm1;
  if (!port.isOpen()) port_table::openPath(port, programmerPath_);
  Label1->setText(connection_status::update());
  Timer1->setEnabled(true);
  clearHistoryLists();
}

void SERIALE::Command8_Click() {
  Label32->clear();
  MODO_LAN = "N0";
  INDIRIZZO_LAN = Text1->text();
  PORTA_LAN = Text2->text();
  Forms::get<MDIForm1>().COLLEGA_WEB();
  connection_status::update();
  if (handlers::closing(this)) return;
  Timer1->setEnabled(true);
  clearHistoryLists();
  SUFFISSO_LOG = logSuffixNow();
}

void SERIALE::Command9_Click() {
  Forms::get<MDIForm1>().CHIUDI_WEB();
  connection_status::update();
  Label32->setText("Scollegato");
}

void SERIALE::Timer1_Timer() {
  Timer1->setEnabled(false);
  Unload();
}

namespace seriale {

bool programmerReady(bool askFirst, const QString& title, int icon) {
  if (PORTA_PROGRAMMATORE != 0) return true;
  if (askFirst &&
      dialogs::MsgBox(MSG[38] + kCrLf + kCrLf + MSG[311], dialogs::vbYesNo + icon, title) != dialogs::vbYes)
    return false;
  Forms::get<SERIALE>().Show(Form::vbModal);
  return PORTA_PROGRAMMATORE != 0;
}

}  // namespace seriale
