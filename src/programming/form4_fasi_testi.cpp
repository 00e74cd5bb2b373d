// The text, card and display phases: the message texts of the message
// modules (sent without acknowledgment, with a copy for every "SLAVE"), the
// register texts of the Modbus modules, the badge codes of the badge
// readers, and the display role of the modules that work as displays and of
// the message modules.
#include "buslink/funzioni_calcolo.h"
#include "programming/form4.h"
#include "programming/variabili_programmazione.h"
#include "shared/variabili_bus.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr int kPausaTesto = 50;
constexpr int kMargineRegistroTesto = 100, kMargineCard = 100;
constexpr int kPausaFineFase = 200;
constexpr int kCard = 10;  // card slices of six characters in a reader's text
const QString kFineCard = QStringLiteral("00000000000000000007");

QString hex2(int n) { return FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(n)); }

// The slot of a message number: a message of a message module owns two
// slots of 32 characters; a Modbus register text one.
int slotDelMessaggio(const QString& tipo, int m) {
  if (tipo == "1E") return 2 * (m - 1) + 1;
  if (tipo == "7C") return m - 1;
  return 2 * (m - 1);
}

// A hexadecimal part of a card slice; an empty or unreadable part reads 0.
int partHex(const QString& s) {
  bool ok = false;
  const int v = s.toInt(&ok, 16);
  return ok ? v : 0;
}

}  // namespace

void Form4::FASE_TESTI() {
  CONTROLLA_quante(18);
  if (QUANTE_DA_INVIARE == 0) return;
  didascalia(" Testi ");
  const QChar syn(22), etb(23);
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r), tipo = ARRAY_PROGRAMMAZIONE(1, r);
    const QString testo = ARRAY_PROGRAMMAZIONE(18, r);
    if (testo.isEmpty() || parzialeLoEsclude(indirizzo) || singoloLoEsclude(indirizzo)) continue;
    const int slot = slotDelMessaggio(tipo, static_cast<int>(values::Val(ARRAY_PROGRAMMAZIONE(4, r))));
    if (tipo == "7C") {
      STRINGA_DA_INVIARE = "(2" + indirizzo + hex2(slot) + testo.left(32) + ")";
      INVIA_STRINGA(kMargineRegistroTesto, 0);
      continue;
    }
    QString primo = testo.left(32);
    // The leading two-digit number becomes one character, the byte 48 + n.
    if (tipo != "3E") primo = values::Chr(48 + static_cast<int>(values::Val(primo.left(2)))) + primo.mid(2);
    // To the module and to every slave, each text frame followed by its
    // pause. Slots above 255 are those of bank "1"; each piece finds its own
    // bank, so the second half of a message in slot 255 goes to slot 0 of
    // bank "1" and does not overwrite slot 0 of bank "0".
    const auto invia = [&](int s, const QString& pezzo) {
      const QString banco = s > 255 ? QStringLiteral("1") : QStringLiteral("0");
      if (s > 255) s -= 256;
      QStringList destinatari{indirizzo};
      for (const QString& slave : ELENCO_SLAVE)
        if (!slave.isEmpty()) destinatari << slave.left(4);
      for (const QString& a : destinatari) {
        STRINGA_DA_INVIARE = syn + banco + a + hex2(s) + pezzo + etb;
        INVIA_SENZA_RISPOSTA(kPausaTesto);
      }
    };
    invia(slot, primo);
    const QString secondo = testo.mid(32, 32);
    if (!secondo.isEmpty()) invia(slot + 1, secondo);
  }
}

void Form4::FASE_CARD() {
  CONTROLLA_quante(17);
  if (QUANTE_DA_INVIARE == 0) return;
  didascalia(" Card ");
  // Card by card: the first card of every reader, then the second ...
  for (int k = 1; k <= kCard; ++k)
    for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
      const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
      if (parzialeLoEsclude(indirizzo) || singoloLoEsclude(indirizzo)) continue;
      const QString fetta = ARRAY_PROGRAMMAZIONE(17, r).mid(6 * k - 6, 6);
      if (partHex(fetta.left(4)) == 0 && partHex(fetta.mid(4, 2)) == 0) continue;
      STRINGA_DA_INVIARE = "(7" + indirizzo + fetta.mid(4, 2) + "0" + fetta.left(4) +
                           FUNZIONI_CALCOLO::DEC_A_HEX2(ARRAY_PROGRAMMAZIONE(3, r)) + kFineCard + "]";
      INVIA_STRINGA(kMargineCard, 0);
    }
}

void Form4::FASE_DISPLAY() {
  PASSO_AVANZAMENTO = 0;
  didascalia("Configura display ");
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
    if (ARRAY_PROGRAMMAZIONE(12, r) != "V" || parzialeLoEsclude(indirizzo)) continue;
    inviaRegistro(indirizzo, "01", "01", 0, 0, false);
  }
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPausaFineFase);
  PASSO_AVANZAMENTO = 0;
  // Every message module learns whether it is a slave, in every kind of run.
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    if (ARRAY_PROGRAMMAZIONE(1, r) != "2E") continue;
    inviaRegistro(ARRAY_PROGRAMMAZIONE(0, r), "02", ARRAY_PROGRAMMAZIONE(18, r) == "SLAVE" ? "01" : "00", 0, 0, true);
  }
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPausaFineFase);
}
