// The gateway socket, its arrivals, the file send and the project request,
// the serial file send and the connection test. The messages are fixed-length
// ASCII texts without checksum or terminator.

#include "exchange/gateway_transfer.h"

#include <QFile>
#include <QFileInfo>

#include "buslink/funzioni_calcolo.h"
#include "buslink/port_table.h"
#include "exchange/gateway_transfer_internal.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "shared/lingue.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"
#include "system/code_page.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace gateway_transfer {

namespace {
QByteArray ascii(const QString& s) { return code_page::bytes(s); }
QString hex6(qint64 n) { return FUNZIONI_CALCOLO::DEC_A_HEX6(QString::number(n)); }
}  // namespace

QByteArray fileHeader(qint64 length) { return ascii("[0101X" + hex6(length) + hex6(length) + "00"); }
QByteArray fileRequest() { return "[0202KIRTELM00000000"; }
QByteArray indexReset() { return "[0404RESETINDICE0404"; }
QByteArray moduleEntry(const QString& address, const QString& nIns) {
  return ascii("[0303INDICE" + address + FUNZIONI_CALCOLO::DEC_A_HEX4(nIns) + "-");
}
QByteArray probeReset() { return "[0505RESETINERES0505"; }
QByteArray probePoint(const QString& nIns, const QString& campo, int k) {
  return ascii("[0606INTERE" + FUNZIONI_CALCOLO::DEC_A_HEX4(nIns) + FUNZIONI_CALCOLO::DEC_A_HEX2(campo) +
               FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(k)) + "-");
}
QByteArray listClear() { return "[0404CANCELLA0404040"; }
QByteArray blockHeader(int blocksDone) { return ascii("[0303X" + hex6(blocksDone) + "000200" + "00"); }

bool connected(const QAbstractSocket* s) { return s->state() == QAbstractSocket::ConnectedState; }

void showError(const QString& text) { dialogs::MsgBox(text, dialogs::vbExclamation); }

bool sendOn(QTcpSocket* socket, const QByteArray& bytes) {
  if (!connected(socket)) {
    showError(LINGUE::frase(1633).arg(INDIRIZZO_QWG));
    return false;
  }
  socket->write(bytes);
  socket->flush();
  return true;
}

std::optional<QByteArray> readFileToSend(const QString& programPath) {
  QFile file(paths::local(programPath));
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
    showError(LINGUE::frase(1634).arg(programPath));
    return std::nullopt;
  }
  // The header carries the length in six hexadecimal digits: a longer file
  // cannot be announced, and the gateway would take its bytes for messages.
  if (file.size() > kMaxFileLength) {
    showError(LINGUE::frase(1635).arg(programPath, QString::number(file.size()), QString::number(kMaxFileLength)));
    return std::nullopt;
  }
  return file.readAll();
}

}  // namespace gateway_transfer

using namespace gateway_transfer;

namespace {
constexpr int kConnectMs = 4000;
const QString kCartellaProgetti = QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\");
}  // namespace

QTcpSocket* MDIForm1::Winsock2() {
  if (!winsock2_) {
    winsock2_ = new QTcpSocket(this);
    // Queued, as for the programmer link: an arrival is handled while an
    // operation waits, never inside the socket's own signal.
    connect(winsock2_, &QTcpSocket::readyRead, this, &MDIForm1::Winsock2_DataArrival, Qt::QueuedConnection);
  }
  return winsock2_;
}

QSerialPort* MDIForm1::MSComm5() {
  if (!msComm5_) msComm5_ = new QSerialPort(this);
  return msComm5_;
}

void MDIForm1::CONNETTI_QWG() {
  QTcpSocket* s = Winsock2();
  if (connected(s)) return;
  if (s->state() != QAbstractSocket::UnconnectedState) s->abort();
  s->connectToHost(INDIRIZZO_QWG, static_cast<quint16>(PORTA_QWG));
  // A block follows its header at once: otherwise the block would wait for
  // the gateway to acknowledge the header, which a gateway that delays its
  // acknowledgments does only tens of milliseconds later.
  if (waits::serveEventsUntil([s] { return connected(s); }, kConnectMs))
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void MDIForm1::Winsock2_DataArrival() {
  const QByteArray data = Winsock2()->readAll();
  // Nothing left: an earlier queued call has read this arrival already.
  if (data.isEmpty()) return;
  RISPOSTA_QWG = code_page::text(data);
  if (fileRicevuto_) fileRicevuto_->write(data);
  CONTATORE_RICEZIONE += 1;
}

bool MDIForm1::INVIA_DB() {
  const std::optional<QByteArray> bytes = readFileToSend(kCartellaProgetti + "MIOFILE.TXT");
  if (!bytes) return false;
  CONNETTI_QWG();
  if (!sendOn(Winsock2(), fileHeader(bytes->size()))) return false;
  waits::serveEventsFor(1000);
  // An empty file is announced with length 0 and has nothing to follow.
  if (bytes->isEmpty()) return true;
  return sendOn(Winsock2(), *bytes);
}

bool MDIForm1::RICEVI_DB() {
  CONTATORE_RICEZIONE = 0;
  CONNETTI_QWG();
  if (!sendOn(Winsock2(), fileRequest())) return false;
  // A receive still open from an earlier request is closed, so the new
  // project never lands behind the old one's bytes.
  CHIUDI_FILE_RICEVUTO();
  const QString path = paths::local(kCartellaProgetti + "progetto_ricevuto.ZTP");
  auto* file = new QFile(path, this);
  // Truncating open: no event is served between the request and here, so
  // nothing that answers it can be missed.
  if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    delete file;
    showError(LINGUE::frase(1636).arg(kCartellaProgetti + "progetto_ricevuto.ZTP"));
    return false;
  }
  fileRicevuto_ = file;
  return true;
}

void MDIForm1::CHIUDI_FILE_RICEVUTO() {
  if (!fileRicevuto_) return;
  fileRicevuto_->close();
  delete fileRicevuto_;
  fileRicevuto_ = nullptr;
}

bool MDIForm1::ESPORTA_PROGETTO() {
  const std::optional<QByteArray> bytes = readFileToSend(QStringLiteral("MIOFILE.TXT"));
  if (!bytes) return false;
  QSerialPort* port = MSComm5();
  if (!port->isOpen() && !port_table::open(*port, PORTA_SERIALE_VELOCE, IMPOSTAZIONI_SERIALE_VELOCE)) {
    showError(LINGUE::frase(1637).arg(PORTA_SERIALE_VELOCE));
    return false;
  }
  port->write(fileHeader(bytes->size()));
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(500);
  // The file's bytes follow the header on the same line, written by the
  // program itself rather than by a copy command of the system.
  port->write(*bytes);
  while (port->bytesToWrite() > 0 && port->waitForBytesWritten(2000)) {
  }
  port->close();
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(300);
  return true;
}

bool MDIForm1::ESPORTA_PROGETTO2() {
  if (!QFileInfo(paths::local(QStringLiteral("MIOFILE.TXT"))).isFile()) {
    showError(LINGUE::frase(1634).arg(QStringLiteral("MIOFILE.TXT")));
    return false;
  }
  QTcpSocket* s = Winsock1;
  if (!connected(s)) {
    if (s->state() != QAbstractSocket::UnconnectedState) s->abort();
    s->connectToHost(INDIRIZZO_QWG, static_cast<quint16>(PORTA_QWG));
  }
  const bool ok = waits::serveEventsUntil([s] { return connected(s); }, kConnectMs);
  if (ok)
    bus_hooks::call(Form3_Label8_ForeColour, QStringLiteral("connesso"), 0x8000u);
  else
    bus_hooks::call(Form3_Label8_ForeColour, QStringLiteral("Non risponde"), 0xFFu);
  waits::serveEventsFor(1000);
  return ok;
}
