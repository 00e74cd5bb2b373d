// The run's frame sending: the acknowledged sender with its one repetition,
// the sender without acknowledgment, the wait for "OK", the two logs, the
// progress bar, and the enter and leave broadcasts with the keep-alive that
// repeats the enter broadcast every eight seconds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "buslink/funzioni_calcolo.h"
#include "buslink/transport.h"
#include "kit/waits.h"
#include "programming/form4.h"
#include "programming/run_file_watch.h"
#include "programming/variabili_programmazione.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"
#include "system/start_state.h"

using namespace VARIABILI;

namespace programming {

Attese& attese() {
  static Attese a;
  return a;
}
const bool kAtteseAtStart = start_state::add([] { attese() = Attese{}; });

// The checksums are part of the texts: the envelope is not applied to them.
QString enterBroadcast() { return QStringLiteral("00(1E600000055]") + QChar(0) + "_"; }
QString leaveBroadcast() { return QStringLiteral("00(366000000AA]") + QChar(0) + "_"; }

void sendEnterBroadcast() {
  MDIForm1& main = Forms::get<MDIForm1>();
  if (VARIABILI::MODO_LAN != "SI")
    main.writeSerial(enterBroadcast());
  else
    main.trasmissione_rete_zitto();
}

}  // namespace programming

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Unanswered frames to addresses below this are neither logged nor counted.
constexpr int kPrimoIndirizzoModulo = 81;
// The progress bar restarts past this width (twips).
constexpr double kLarghezzaMassimaBarra = 6500;
constexpr double kInizioBarra = 100;
constexpr double kBarraPiena = 6000;

// Serves events until the acknowledgment has come or `ms` have passed, on a
// clock and a deadline of its own. It sleeps until the next event rather
// than in steps, so the "OK" ends the wait in the event cycle that brings it:
// with hundreds of frames in a run, every millisecond lost here counts.
bool attendiConferma(int ms) {
  QElapsedTimer clock;
  clock.start();
  QTimer scadenza;  // wakes the last sleep at the deadline
  scadenza.setSingleShot(true);
  scadenza.setTimerType(Qt::PreciseTimer);
  scadenza.start(ms);
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (CONFERMA_PROGRAMMATORE == "OK") return true;
    if (clock.elapsed() >= ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (CONFERMA_PROGRAMMATORE == "OK") return true;
  }
}

}  // namespace

// A STOP the installer confirmed takes effect here, before the next frame:
// the frame under way has had its answer (or its wait) and its pause, so no
// module is left with half a frame, and the run stops within one frame's
// wait, not at the end of a phase that may last minutes on a large
// installation. Outside the phases (the infrared modules alone) nothing is
// stopped.
void Form4::fermaSeRichiesto(const QString& prossimo) {
  programming::stopIfFileReplaced();
  if (BLOCCO_RICHIESTO != -1 || !programming::phasesUnderWay()) return;
  fermoPrimaDi_ = prossimo;
  throw programming::StopRequested{};
}

void Form4::spedisci() {
  fermaSeRichiesto(INDIRIZZO_INVIATO);
  FUNZIONI_COMUNI::sendAsIs();
  ++inviati_;
}

void Form4::spedisciAttendendoConferma() {
  // An "OK" already received (a late one of a broadcast or of an earlier
  // frame) is read now and overwritten by the "NO": it is not this frame's.
  waits::servePending();
  CONFERMA_PROGRAMMATORE = "NO";
  RISPOSTA_MANCANTE = -1;
  spedisci();
}

void Form4::iniziaBarra(int64_t passi) {
  twips::setWidth(Shape2, kInizioBarra);
  // Halves round to even (the default rounding mode).
  if (passi > 0) PASSO_AVANZAMENTO = static_cast<int64_t>(std::nearbyint(kBarraPiena / static_cast<double>(passi)));
}

void Form4::barraAl(int64_t fatti, int64_t totale) {
  const double parte = totale > 0 ? static_cast<double>(std::clamp<int64_t>(fatti, 0, totale)) / totale : 0;
  twips::setWidth(Shape2, kInizioBarra + (kBarraPiena - kInizioBarra) * parte);
}

void Form4::avanzaBarra() {
  double larghezza = twips::width(Shape2) + static_cast<double>(PASSO_AVANZAMENTO);
  if (larghezza > kLarghezzaMassimaBarra) larghezza = kInizioBarra;
  twips::setWidth(Shape2, larghezza);
}

void Form4::INVIA_STRINGA(int margine, int pausa) {
  if (MANTIENI_PROGRAMMAZIONE == -1) ENTRA_PROGRAMMAZIONE();
  avanzaBarra();
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  spedisciAttendendoConferma();
  ATTENDI_RISPOSTA(margine, pausa);
  if (RIPETI_INVIO != "SI") {
    RIPETI_INVIO = "NO";
    return;
  }
  RIPETI_INVIO = "NO";
  if (RISPOSTA_MANCANTE != -1) return;
  // The same completed frame once more; the pause keeps what the first
  // wait added to it.
  spedisciAttendendoConferma();
  ATTENDI_RISPOSTA(margine, pausa);
}

void Form4::INVIA_SENZA_RISPOSTA(int pausa) {
  if (MANTIENI_PROGRAMMAZIONE == -1) ENTRA_PROGRAMMAZIONE();
  avanzaBarra();
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  spedisci();
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(pausa);
}

void Form4::ATTENDI_RISPOSTA(int margine, int& pausa) {
  const bool lan = Check2->isChecked();
  const int base = lan ? programming::kLanAckMs : programming::kSerialAckMs;
  pausa += lan ? programming::kLanAfterMs : programming::kSerialAfterMs;
  if (attendiConferma(base + margine)) RISPOSTA_MANCANTE = 0;
  if (pausa >= 1) waits::serveEventsFor(pausa);
  REGISTRA_MANCATA_RISPOSTA();
}

void Form4::REGISTRA_MANCATA_RISPOSTA() {
  // A repetition follows, and logs instead.
  if (RIPETI_INVIO == "SI" && RISPOSTA_MANCANTE == -1) return;
  if (RISPOSTA_MANCANTE == -1) {
    if (!INDIRIZZO_INVIATO.isEmpty() && FUNZIONI_CALCOLO::HEX_A_DEC(INDIRIZZO_INVIATO) < kPrimoIndirizzoModulo)
      return;
    QString codice;
    for (int64_t i = 1; i <= NUM_MODULI_PG; ++i) {
      if (ELENCO_MODULI_PG(0, i).left(4) != INDIRIZZO_INVIATO) continue;
      ELENCO_MODULI_PG.set("E", 2, i);
      codice = ELENCO_MODULI_PG(0, i);
    }
    aggiungiRiga(Text2, testoSenzaRisposta,
                 kCrLf + "Modulo n° " + codice + "  " + NOME_MODULO_IN_PROGRAMMAZIONE + "  " + Label1->text() + "  " +
                     CONFERMA_PROGRAMMATORE);
    ++NUMERO_ERRORI;
  }
  aggiungiRiga(Text1, testoInviate,
               kCrLf + "Modulo n° " + INDIRIZZO_INVIATO + "  " + Label1->text() + "  " + CONFERMA_PROGRAMMATORE);
  Label11->setText(QString::number(NUMERO_ERRORI));
}

void Form4::CONTROLLA_quante(int colonna) {
  QUANTE_DA_INVIARE = 0;
  for (int64_t i = 1; i <= NUM_RIGHE_ARRAY; ++i)
    if (!ARRAY_PROGRAMMAZIONE(colonna, i).isEmpty()) ++QUANTE_DA_INVIARE;
  iniziaBarra(QUANTE_DA_INVIARE);
}

void Form4::ENTRA_PROGRAMMAZIONE() {
  MANTIENI_PROGRAMMAZIONE = 0;
  Timer2->setEnabled(false);
  Timer2->setInterval(programming::attese().keepAlive);
  Timer2->setEnabled(true);
  programming::sendEnterBroadcast();
  if (programming::attese().dopoIngresso) programming::attese().dopoIngresso();
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(programming::kBroadcastPauseMs);
}

void Form4::ESCI_PROGRAMMAZIONE() {
  // The leave broadcast carries nothing of the project: it goes also after
  // a run stopped because its file was replaced.
  STRINGA_DA_INVIARE = programming::leaveBroadcast();
  FUNZIONI_COMUNI::sendAsIs();
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(programming::kBroadcastPauseMs);
}

void Form4::Timer2_Timer() { MANTIENI_PROGRAMMAZIONE = -1; }

// ---- what the phases share ----

bool Form4::parzialeLoEsclude(const QString& indirizzo) {
  if (MODO_PROGRAMMAZIONE == "P_totale") return false;
  VERIFICA_SE_DA_PROGRAMMARE(indirizzo);
  return MODULO_DA_PROGRAMMARE == "NO";
}

bool Form4::singoloLoEsclude(const QString& indirizzo) const {
  return !INDIRIZZO_MODULO_SINGOLO.isEmpty() && indirizzo.left(4) != INDIRIZZO_MODULO_SINGOLO;
}

void Form4::inviaRegistro(const QString& indirizzo, const QString& registro, const QString& valore, int margine,
                          int pausa, bool ripeti) {
  if (ripeti) RIPETI_INVIO = "SI";
  STRINGA_DA_INVIARE = "(3" + indirizzo + registro + valore + "]";
  INVIA_STRINGA(margine, pausa);
}

void Form4::didascalia(const QString& testo) {
  Label1->setText(testo);
  Label1->repaint();
}

void Form4::annotaNonInviato(const QString& indirizzo, const QString& motivo) {
  aggiungiRiga(Text1, testoInviate, kCrLf + "Modulo n° " + indirizzo + "  " + Label1->text() + "  " + motivo);
}
