// What the network gateway sends: the arrivals stored while a project is
// received, and the answers to the list uploads (one message per module
// and probe point, or blocks of 512 characters). The first input byte
// chooses the exchange; the rest is a row of arrivals, each a length byte
// and that many bytes.
//
// The fake gateway answers each list message with the next arrival and,
// once the program has read it, with "()", so an upload never waits out
// its time-outs; the program may then take a late "()" for the next
// message's answer, as with a real gateway.
#include <QFile>
#include <QTimer>

#include "exchange/gateway_transfer.h"
#include "fixtures/fake_gateway.h"
#include "fixtures/project_fixture.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "targets.h"

using namespace VARIABILI;

namespace {

const QString kReceived = QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\progetto_ricevuto.ZTP");

// "()" once or more: an answer, whatever follows.
bool onlyAnswers(const QByteArray& arrival) {
  if (arrival.isEmpty() || arrival.size() % 2 != 0) return false;
  for (qsizetype i = 0; i < arrival.size(); i += 2)
    if (arrival.mid(i, 2) != "()") return false;
  return true;
}

struct Exchange {
  FakeGateway gateway;
  QByteArrayList arrivals;
  qsizetype next = 0;
  QByteArray pending;  // the arrival last given as an answer, until acknowledged
  double countAtAnswer = 0;
  QByteArrayList listMessages, blockMessages;  // as a gateway that always answers gets them
};

Exchange& exchange() {
  static QPointer<MDIForm1> made;
  static Exchange* kept = nullptr;  // not deleted at exit: its sockets would outlive the application
  if (!fuzz::sceneToMake(made)) return *kept;
  delete kept;  // a scene of an earlier test case
  kept = new Exchange;
  Exchange* x = kept;
  fixtures::newProject(QStringLiteral("Gateway"));
  int id = 0;
  const auto point = [&id](const char* codice, int nIns, int campo, const char* nick) {
    fixtures::insertRow("nick", {{"ID", QString::number(++id)},
                                 {"n_ins", QString::number(nIns)},
                                 {"codice", codice},
                                 {"campo", QString::number(campo)},
                                 {"nick", nick}});
  };
  point("0A1401", 12, 1, "Luce");
  point("FFFEFF", 14, 1, "");
  point("000352", 3, 1, "Sonda dell'ingresso");
  x->gateway.listen();
  x->gateway.useAsGateway();
  MDIForm1& main = Forms::get<MDIForm1>();
  main.ELENCO_PER_QWG_HD_2();
  x->listMessages = x->gateway.messages();
  x->gateway.clearReceived();
  main.ELENCO_PER_QWG_HD();
  x->blockMessages = x->gateway.messages();
  x->gateway.clearReceived();

  x->gateway.setAnswer([x](const QByteArray& message) -> QByteArray {
    // File headers and requests get no answer from a gateway.
    if (FakeGateway::defaultAnswer(message).isEmpty()) return {};
    if (x->next >= x->arrivals.size()) return "()";
    const QByteArray arrival = x->arrivals[x->next++];
    if (arrival.isEmpty()) return "()";
    x->pending = arrival;
    x->countAtAnswer = CONTATORE_RICEZIONE;
    return arrival;
  });
  auto* ack = new QTimer(&main);
  ack->setInterval(0);
  QObject::connect(ack, &QTimer::timeout, ack, [x, &main] {
    if (x->pending.isEmpty() || CONTATORE_RICEZIONE <= x->countAtAnswer) return;
    // The program read the arrival: it still waits when it holds it as
    // the last arrival and it was no answer.
    const QByteArray arrival = std::exchange(x->pending, QByteArray());
    if (main.RISPOSTA_QWG == QString::fromLatin1(arrival) && !onlyAnswers(arrival)) x->gateway.send("()");
  });
  ack->start();
  return *x;
}

QByteArrayList splitArrivals(const uint8_t* data, size_t size) {
  QByteArrayList out;
  size_t i = 0;
  while (i < size) {
    const size_t length = std::min<size_t>(data[i++], size - i);
    out << QByteArray(reinterpret_cast<const char*>(data + i), qsizetype(length));
    i += length;
  }
  return out;
}

// A project received: every arrival is stored as it came, in order.
void receiveProject(Exchange& x) {
  MDIForm1& main = Forms::get<MDIForm1>();
  fuzz::require(main.RICEVI_DB(), "the project request is sent");
  // The request reaches the gateway before anything is sent back.
  waits::serveEventsUntil([&x] { return !x.gateway.messages().isEmpty(); }, 2000);
  QByteArray sent;
  for (const QByteArray& arrival : x.arrivals) {
    if (arrival.isEmpty()) continue;
    const double before = CONTATORE_RICEZIONE;
    x.gateway.send(arrival);
    sent += arrival;
    waits::serveEventsUntil([before] { return CONTATORE_RICEZIONE > before; }, 2000);
  }
  waits::servePending();
  main.CHIUDI_FILE_RICEVUTO();
  QFile file(paths::local(kReceived));
  fuzz::require(file.open(QIODevice::ReadOnly) && file.readAll() == sent, "the received file holds every arrival");
}

// An upload: it ends with every message sent in order, or it tells why.
void upload(Exchange& x, bool blocks) {
  MDIForm1& main = Forms::get<MDIForm1>();
  const bool done = blocks ? main.ELENCO_PER_QWG_HD() : main.ELENCO_PER_QWG_HD_2();
  if (done)
    fuzz::require(x.gateway.messages() == (blocks ? x.blockMessages : x.listMessages),
                  "a finished upload sent every message once, in order");
  else
    fuzz::require(!dialogs::shown().empty(), "an upload that stops tells the user");
}

}  // namespace

namespace fuzz {

void gatewayAnswers(const uint8_t* data, size_t size) {
  Exchange& x = exchange();
  if (size == 0) return;
  x.arrivals = splitArrivals(data + 1, size - 1);
  x.next = 0;
  x.pending.clear();
  x.gateway.clearReceived();
  dialogs::clearShown();
  switch (data[0] % 3) {
    case 0: receiveProject(x); break;
    case 1: upload(x, false); break;
    default: upload(x, true); break;
  }
  // Whatever is still on its way belongs to this input.
  x.pending.clear();
  waits::serveEventsFor(2);
}

}  // namespace fuzz
