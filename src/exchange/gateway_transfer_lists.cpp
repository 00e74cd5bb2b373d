// Module-list uploads to the gateway: the current one, one acknowledged
// message per module and per named thermal-probe point, and the older one in
// acknowledged blocks of 512 characters.

#include <vector>

#include "buslink/funzioni_calcolo.h"
#include "exchange/gateway_transfer.h"
#include "exchange/gateway_transfer_internal.h"
#include "kit/waits.h"
#include "shared/lingue.h"
#include "shell/mdiform1.h"
#include "system/code_page.h"
#include "system/values.h"

using namespace gateway_transfer;
using values::Mid;

namespace {

// The gateway's acknowledgment of a list message.
const QString kAnswer = QStringLiteral("()");
constexpr int kEntriesPerBlock = 64;
constexpr int kClearWaitMs = 1000;

struct PointRow {
  QString codice, campo, nIns, nick;
  QString address() const { return values::Left(codice, 4); }
  QString type() const { return Mid(codice, 5, 2); }
  // The first point of a module that is listed: every module but a deleted
  // one (type "FF"); the gateway channel "FFFE" always is.
  bool listedModule() const {
    return values::Val(campo) == 1 && (address() == "FFFE" || type() != "FF");
  }
  bool namedProbePoint() const { return type() == "52" && !nick.isEmpty(); }
};

std::vector<PointRow> readPoints(db::Connection& cn) {
  std::vector<PointRow> rows;
  db::Recordset rs;
  rs.Open(QStringLiteral("Select * From nick Order by ID ASC"), cn);
  for (; !rs.isEOF(); rs.MoveNext())
    rows.push_back({rs("codice"), rs("campo"), rs("n_ins"), rs("nick")});
  return rows;
}

void tellTimeOut(const QByteArray& message) {
  showError(LINGUE::frase(1638).arg(QString::fromLatin1(message)));
}

}  // namespace

namespace {

// Whether an arrival is the gateway's answer: "()", or several of them read
// at once, of which the last is the answer to the message just sent (an
// answer that came late for an earlier message arrives ahead of it).
bool isAnswer(const QString& arrival) {
  if (arrival.isEmpty() || arrival.size() % kAnswer.size() != 0) return false;
  for (qsizetype i = 0; i < arrival.size(); i += kAnswer.size())
    if (QStringView(arrival).mid(i, kAnswer.size()) != kAnswer) return false;
  return true;
}

}  // namespace

// Sends one message, empties the answer and waits for "()". No event is
// served between the send and the emptying, so the answer cannot be lost.
bool MDIForm1::sendAndWait(const QByteArray& message, int ms) {
  if (!sendOn(Winsock2(), message)) return false;
  RISPOSTA_QWG.clear();
  return waits::serveEventsUntil([this] { return isAnswer(RISPOSTA_QWG); }, ms);
}

bool MDIForm1::ELENCO_PER_QWG_HD_2() {
  CONNETTI_QWG();
  // The index reset may go unanswered: the entries follow all the same.
  if (!sendAndWait(indexReset(), 3000) && !connected(Winsock2())) return false;
  const std::vector<PointRow> rows = readPoints(CN);
  // Each step sends one message and stops the upload when it is unanswered.
  auto step = [this](const QByteArray& message, int ms) {
    if (sendAndWait(message, ms)) return true;
    if (connected(Winsock2())) tellTimeOut(message);
    return false;
  };
  for (const PointRow& row : rows)
    if (row.listedModule() && !step(moduleEntry(row.address(), row.nIns), 1000)) return false;
  if (!step(probeReset(), 3000)) return false;
  int k = 0;
  for (const PointRow& row : rows)
    if (row.namedProbePoint() && !step(probePoint(row.nIns, row.campo, ++k), 1000)) return false;
  return true;
}

// One block: its header with the count of blocks acknowledged so far, then
// the block, then up to 3 s for the answer.
bool MDIForm1::sendBlock(const QByteArray& block, int& blocksDone) {
  CONNETTI_QWG();
  if (!sendOn(Winsock2(), blockHeader(blocksDone))) return false;
  if (!sendAndWait(block, 3000)) {
    if (connected(Winsock2())) tellTimeOut(blockHeader(blocksDone));
    return false;
  }
  ++blocksDone;
  bus_hooks::call(Form3_Label31_Caption, QString::number(blocksDone));
  return true;
}

bool MDIForm1::ELENCO_PER_QWG_HD() {
  // Connected first: the list clear would otherwise fail on a socket that
  // no earlier exchange has opened.
  CONNETTI_QWG();
  // Some gateways answer the clear, some do not. Its answer is awaited for
  // a while, so that it is not taken for the first block's.
  if (!sendAndWait(listClear(), kClearWaitMs) && !connected(Winsock2())) return false;
  int blocksDone = 0;
  QByteArray block;
  for (const PointRow& row : readPoints(CN)) {
    if (!row.listedModule()) continue;
    block += code_page::bytes(row.address() + values::Right(FUNZIONI_CALCOLO::DEC_A_HEX4(row.nIns), 3) + "_");
    if (block.size() == kEntriesPerBlock * 8) {
      if (!sendBlock(block + ")", blocksDone)) return false;
      block.clear();
    }
  }
  while (block.size() < kEntriesPerBlock * 8) block += "FFFFFFFF";
  return sendBlock(block + ")", blocksDone);
}
