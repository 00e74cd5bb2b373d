// The remote programmer link (technician mode): connect and close the LAN
// link, the watchdog switch, the replication of LAN data to a local serial
// port, and the link's status at the foot of the history panel.
#include <QSerialPort>
#include <QSignalBlocker>

#include "buslink/bus_hooks.h"
#include "buslink/port_table.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {
MDIForm1& main() { return Forms::get<MDIForm1>(); }

bool wholeNumber(const QString& text, int& number) {
  bool ok = false;
  number = text.trimmed().toInt(&ok);
  return ok && !text.trimmed().isEmpty();
}
}  // namespace

// "Connetti": a port that is no whole number makes no attempt (the link
// mode stays off); the attempt waits up to 4 s serving events.
void SERVICE::Command22_Click() {
  Label32->clear();
  MODO_LAN = "N0";
  INDIRIZZO_LAN = Text7->text();
  PORTA_LAN = Text8->text();
  int port = 0;
  if (!wholeNumber(PORTA_LAN, port) || port < 0 || port > 65535) return;
  main().COLLEGA_WEB();
}

void SERVICE::Command23_Click() {
  main().CHIUDI_WEB();
  Label32->setText(QStringLiteral("Scollegato"));
}

// Automatic reconnection: the main window's watchdog.
void SERVICE::Check7_Click() { main().Timer3->setEnabled(Check7->isChecked()); }

// Replication of LAN data on the local bus through the main serial port.
// A refused answer or port unticks the box and leaves everything as it was.
void SERVICE::Check8_Click() {
  QSerialPort& port = *main().MSComm1;
  if (!Check8->isChecked()) {
    port.close();
    REPLICA_LAN_SU_BUS = 0;
    return;
  }
  const QString answer = dialogs::InputBox(QStringLiteral("Quale porta comm    ?"), QString(),
                                           QStringLiteral("4"), 300, -1);
  if (handlers::closing(this)) return;
  const auto refuse = [this](const QString& why) {
    dialogs::MsgBox(why, dialogs::vbExclamation, MSG[49]);
    const QSignalBlocker quiet(Check8);  // unticked without closing the port
    Check8->setChecked(false);
  };
  int number = 0;
  if (!wholeNumber(answer, number)) return refuse(LINGUE::frase(1644));
  if (port.isOpen()) return refuse(LINGUE::frase(1645));
  if (!port_table::open(port, number)) return refuse(LINGUE::frase(1646).arg(number));
  REPLICA_LAN_SU_BUS = -1;
}

// After every history refresh: the link's state while the link mode is on.
void SERVICE::AGGIORNA_STATO_LAN() {
  if (MODO_LAN != "SI") return;
  main().testa_connessione_di_rete();
  Label25[0]->setText(STATO_LAN);
}
