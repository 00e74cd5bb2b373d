// The first phases of a run: the module resets, the link programming
// strings of table `associazioni` (with their copies for the message modules
// named "SLAVE") and the voice links of table VOCALI.
#include "buslink/funzioni_calcolo.h"
#include "programming/form4.h"
#include "programming/variabili_programmazione.h"
#include "shared/variabili_bus.h"

using namespace VARIABILI;

namespace {

constexpr int kPrimoIndirizzoModulo = 81;
// Margin and pause of a link frame; of the reset of a message module.
constexpr int kMargineLink = 20;
constexpr int kMargineResetMessaggi = 700, kPausaResetMessaggi = 1000;

bool indirizzoDiModulo(const QString& indirizzo) {
  return FUNZIONI_CALCOLO::HEX_A_DEC(indirizzo) >= kPrimoIndirizzoModulo;
}

bool totale() { return MODO_PROGRAMMAZIONE == "P_totale"; }

// The sequence value of a link to a module of type 16 or 05: the high byte
// and one hex digit that runs from 9 to F.
struct Sequenza {
  int alto = 170;
  int basso = 9;
  QString prossimo() {
    if (++basso == 16) {
      basso = 9;
      ++alto;
    }
    return FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(alto)) + QString::number(basso, 16).toUpper();
  }
};

}  // namespace

// ---- reset ----

void Form4::FASE_RESET() {
  ENTRA_PROGRAMMAZIONE();
  Label1->setText("RESET");
  Label1->repaint();
  CONTROLLA_quante(0);
  if (QUANTE_DA_INVIARE == 0) return;

  // Whether a row is one this run resets, in the first or second pass.
  const auto daResettare = [this](int64_t r, bool secondo) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
    if (!totale()) {
      VERIFICA_SE_DA_PROGRAMMARE(indirizzo);
      if (MODULO_DA_PROGRAMMARE == "NO") return false;
      if (secondo && ARRAY_PROGRAMMAZIONE(16, r) != "Pg") return false;
    }
    if (!INDIRIZZO_MODULO_SINGOLO.isEmpty() && indirizzo != INDIRIZZO_MODULO_SINGOLO) return false;
    return indirizzoDiModulo(indirizzo);
  };
  const auto resetta = [this](int64_t r, const QString& valore, int margine, int pausa) {
    NOME_MODULO_IN_PROGRAMMAZIONE = ARRAY_PROGRAMMAZIONE(18, r);
    RIPETI_INVIO = "SI";
    STRINGA_DA_INVIARE = "(3" + ARRAY_PROGRAMMAZIONE(0, r) + "6F" + valore + "]";
    INVIA_STRINGA(margine, pausa);
  };

  // Type 34 is never reset; type 52 only after the others have restarted.
  bool inviato = false;
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString tipo = ARRAY_PROGRAMMAZIONE(1, r);
    if (tipo == "34" || tipo == "52" || !daResettare(r, false)) continue;
    const bool messaggi = tipo == "2E" || tipo == "3E";
    resetta(r, tipo == "0B" ? "67" : "68", messaggi ? kMargineResetMessaggi : 0, messaggi ? kPausaResetMessaggi : 0);
    inviato = true;
  }
  if (inviato) FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(programming::attese().resetWait);
  ENTRA_PROGRAMMAZIONE();
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r)
    if (ARRAY_PROGRAMMAZIONE(1, r) == "52" && daResettare(r, true)) resetta(r, "68", 0, 0);
  NOME_MODULO_IN_PROGRAMMAZIONE.clear();
}

// ---- links ----

void Form4::inviaCollegamento(const QString& tipo, const QString& stringa) {
  if (stringa.isEmpty()) return;
  STRINGA_DA_INVIARE = "(" + tipo + stringa + "]";
  INVIA_STRINGA(kMargineLink, 0);
}

void Form4::FASE_ASSOCIAZIONI() {
  // Whether the row's receiver is one this run programs.
  const auto daInviare = [this](int64_t r) {
    const QString ricevente = ARRAY_PROGRAMMAZIONE(6, r);
    if (!totale()) {
      VERIFICA_SE_DA_PROGRAMMARE(ricevente);
      if (MODULO_DA_PROGRAMMARE == "NO") return false;
    }
    return INDIRIZZO_MODULO_SINGOLO.isEmpty() || ricevente.left(4) == INDIRIZZO_MODULO_SINGOLO;
  };

  CONTROLLA_quante(2);
  Sequenza sequenza;
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    if (!daInviare(r)) continue;
    const QString ricevente = ARRAY_PROGRAMMAZIONE(6, r);
    const QString tipo = ricevente.mid(4, 2);
    if (tipo == "16" || tipo == "05") {
      // Each such link carries its own value; a second string too short to
      // hold it (made elsewhere) goes out as it is.
      QString prog2 = ARRAY_PROGRAMMAZIONE(3, r);
      const QString valore = sequenza.prossimo();
      if (prog2.size() >= 7) ARRAY_PROGRAMMAZIONE.set(prog2.replace(4, 3, valore), 3, r);
    }
    const QString prog1 = ARRAY_PROGRAMMAZIONE(2, r), prog2 = ARRAY_PROGRAMMAZIONE(3, r);
    inviaCollegamento("1", prog1);
    inviaCollegamento("1", prog2);
    if (tipo != "2E") continue;
    for (const QString& slave : ELENCO_SLAVE) {
      const QString indirizzo = slave.left(4);
      if (slave.isEmpty() || indirizzo == ricevente.left(4)) continue;
      if (!prog1.isEmpty()) inviaCollegamento("1", indirizzo + prog1.mid(4));
      if (!prog2.isEmpty()) inviaCollegamento("1", indirizzo + prog2.mid(4));
    }
  }

  CONTROLLA_quante(4);
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    if (!daInviare(r)) continue;
    inviaCollegamento("F", ARRAY_PROGRAMMAZIONE(4, r));
    inviaCollegamento("F", ARRAY_PROGRAMMAZIONE(5, r));
  }
}

// The voice links go out only when the whole installation is programmed.
void Form4::FASE_COLLEGAMENTI_VIRTUALIZZATI() {
  CONTROLLA_quante(2);
  if (totale())
    for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
      inviaCollegamento("1", ARRAY_PROGRAMMAZIONE(2, r));
      inviaCollegamento("1", ARRAY_PROGRAMMAZIONE(3, r));
    }
  CONTROLLA_quante(4);
  if (totale())
    for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
      inviaCollegamento("F", ARRAY_PROGRAMMAZIONE(4, r));
      inviaCollegamento("F", ARRAY_PROGRAMMAZIONE(5, r));
    }
}
