// Sending: the common sender, the LAN programmer link of the main window
// (connect, send, close, watchdog) and the reception side of the link, which
// feeds the receiver character by character and can mirror the characters
// to the serial port.

#include "buslink/transport.h"

#include "buslink/bus_hooks.h"
#include "buslink/funzioni_calcolo.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/handlers.h"
#include "kit/waits.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"
#include "system/code_page.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// How long a connection attempt may take before it counts as failed.
constexpr int kConnectMs = 4000;

// The completed enter-programming broadcast with the programming window's
// "_" behind it.
QByteArray enterProgrammingText() { return QByteArray("00(1E600000055]\0_", 17); }

bool connected(const QTcpSocket* s) { return s->state() == QAbstractSocket::ConnectedState; }

// Every write to the programmer, announced to whoever times them.
void writeTo(QIODevice& device, const QByteArray& bytes) {
  bus_hooks::call(bus_hooks::PROGRAMMER_WRITE, device, bytes);
  device.write(bytes);
}

}  // namespace

namespace FUNZIONI_COMUNI {

void SPEDISCI_STRINGA() {
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  sendAsIs();
}

void sendAsIs() {
  MDIForm1& main = Forms::get<MDIForm1>();
  if (MODO_LAN == "SI")
    main.trasmissione_rete();
  else
    main.writeSerial(STRINGA_DA_INVIARE);
}

}  // namespace FUNZIONI_COMUNI

void MDIForm1::setUpBusLink() {
  MSComm1->setBaudRate(19200);
  MSComm1->setParity(QSerialPort::NoParity);
  MSComm1->setDataBits(QSerialPort::Data8);
  MSComm1->setStopBits(QSerialPort::OneStop);
  Winsock1 = new QTcpSocket(this);
  Timer3 = new Timer(this);
  Timer3->setObjectName("Timer3");
  Timer3->setInterval(10000);
  events::onTimer(Timer3, [this] { Timer3_Timer(); });
  // Received data is handled outside the devices' signals: a listener may
  // wait for an answer while serving events, and a device does not announce
  // new data while its own signal is still being handled.
  connect(Winsock1, &QTcpSocket::readyRead, this, &MDIForm1::Winsock1_DataArrival, Qt::QueuedConnection);
  connect(MSComm1, &QSerialPort::readyRead, this, &MDIForm1::MSComm1_OnComm, Qt::QueuedConnection);
}

void MDIForm1::writeSerial(const QString& text) {
  if (!MSComm1->isOpen()) return;
  writeTo(*MSComm1, code_page::bytes(text));
  MSComm1->flush();
}

void MDIForm1::startConnecting() {
  if (Winsock1->state() != QAbstractSocket::UnconnectedState) Winsock1->abort();
  const int64_t port = values::ValInt(PORTA_LAN);
  // A port number outside the TCP range cannot connect; the wait then
  // reports the failure as for a host that does not answer.
  if (port < 1 || port > 65535) return;
  Winsock1->connectToHost(INDIRIZZO_LAN, static_cast<quint16>(port));
}

void MDIForm1::COLLEGA_WEB() {
  if (!connected(Winsock1)) startConnecting();
  if (waits::serveEventsUntil([this] { return connected(Winsock1); }, kConnectMs)) {
    bus_hooks::call(bus_hooks::SERIALE_Label32_ForeColour, QStringLiteral("connesso"), 0x8000u);
    MODO_LAN = "SI";
    PORTA_PROGRAMMATORE = 100;
    STATO_LAN = "CONNESSO";
    return;
  }
  // The attempt dropped whatever LAN link stood before: the programmer is
  // no longer reached over the network, and no bus action may send there.
  if (PORTA_PROGRAMMATORE == 100) PORTA_PROGRAMMATORE = 0;
  // The window that asked for the connection was closed meanwhile: the
  // attempt is given up.
  if (handlers::abandoned()) {
    Winsock1->abort();
    STATO_LAN = "NESSUNA CONNESSIONE";
    return;
  }
  bus_hooks::call(bus_hooks::SERIALE_Label32_ForeColour, QStringLiteral("Non risponde"), 0xFFu);
  STATO_LAN = "NESSUNA CONNESSIONE";
  waits::serveEventsFor(1000);
}

void MDIForm1::trasmissione_rete() {
  if (!connected(Winsock1)) return;
  writeTo(*Winsock1, code_page::bytes(STRINGA_DA_INVIARE));
  Winsock1->flush();
}

void MDIForm1::trasmissione_rete_zitto() {
  if (!connected(Winsock1)) return;
  writeTo(*Winsock1, enterProgrammingText());
  Winsock1->flush();
}

void MDIForm1::CHIUDI_WEB() {
  Winsock1->close();
  PORTA_PROGRAMMATORE = 0;
}

// Every 10 s while enabled: a link that carried no data in the interval is
// closed and opened again. The connection state seen by the windows is left
// alone; a failed attempt is repeated at the next tick.
void MDIForm1::Timer3_Timer() {
  if (DATI_LAN_ARRIVATI == "SI") {
    DATI_LAN_ARRIVATI.clear();
    return;
  }
  if (MODO_LAN != "SI") return;
  Winsock1->abort();
  if (SERVICE_APERTO == "SI")
    bus_hooks::call(bus_hooks::SERVICE_Label32_BackColour, QStringLiteral("NESSUNA CONNESSIONE"), 0xFFu);
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(50);
  startConnecting();
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(200);
  if (waits::serveEventsUntil([this] { return connected(Winsock1); }, kConnectMs) && SERVICE_APERTO == "SI")
    bus_hooks::call(bus_hooks::SERVICE_Label32_BackColour, QStringLiteral("CONNESSO"), 0xFF00u);
}

void MDIForm1::Winsock1_DataArrival() {
  const qint64 available = Winsock1->bytesAvailable();
  // Nothing left: a handler run inside a listener's wait has read it already.
  if (available <= 0) return;
  DATI_LAN_ARRIVATI = "SI";
  if (SERVICE_APERTO == "SI")
    bus_hooks::call(bus_hooks::SERVICE_Label25_2_Caption, code_page::text(Winsock1->peek(available)));
  if (MODO_LAN != "SI") {
    Winsock1->readAll();
    return;
  }
  // One character at a time, read only when its turn comes: characters that
  // arrive while a listener waits are read inside that wait, after the rest
  // of this chunk, so the order is kept.
  // The copy to the serial port is written before the character is handed
  // on, so that a nested read cannot put later characters ahead of it.
  char c;
  while (Winsock1->getChar(&c)) {
    if (REPLICA_LAN_SU_BUS == -1 && MSComm1->isOpen()) writeTo(*MSComm1, QByteArray(1, c));
    DATI_RICEVUTI(static_cast<uint8_t>(c));
  }
  if (MSComm1->isOpen()) MSComm1->flush();
}
