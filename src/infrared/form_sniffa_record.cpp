// The infrared code record of the capture just analysed: the header
// strings from the carrier constants and the class fields, and the symbol
// pieces, 32 entries each, built in groups of four.
#include "infrared/form_sniffa.h"
#include "infrared/ir_record.h"
#include "infrared/variabili_infrarossi.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

QString oZeri(const QString& testo) { return testo.isEmpty() ? QStringLiteral("00") : testo; }

ir_record::Classes classiCorrenti() {
  return {{CLASSE_E1, CLASSE_E2, CLASSE_E3, CLASSE_E4},
          {CLASSE_B1, CLASSE_B2, CLASSE_B3, CLASSE_B4, CLASSE_B5, CLASSE_B6}};
}

void contaRecord() { NUMERO_RECORD_IR = QString::number(values::ValInt(NUMERO_RECORD_IR) + 1); }

// Entries past the end of the capture list count as empty.
bool vuota(int numero) {
  return numero < 1 || numero > kUltimoImpulso || ELENCO_IMPULSI[static_cast<size_t>(numero)].isEmpty();
}

}  // namespace

void Form_sniffa::COSTANTI() {
  QString* emissioni[] = {&CLASSE_E1, &CLASSE_E2, &CLASSE_E3, &CLASSE_E4};
  for (int k = 0; k < ir_record::kEmissionClasses; ++k) *emissioni[k] = oZeri(Text9[k]->text());
  QString* pause[] = {&CLASSE_B1, &CLASSE_B2, &CLASSE_B3, &CLASSE_B4, &CLASSE_B5, &CLASSE_B6};
  for (int k = 0; k < ir_record::kPauseClasses; ++k) *pause[k] = oZeri(Text10[k]->text());
  COSTANTE_PORTANTE_1 = oZeri(COSTANTE_PORTANTE_1);
  COSTANTE_PORTANTE_2 = oZeri(COSTANTE_PORTANTE_2);
  const auto seq = ir_record::headers(COSTANTE_PORTANTE_1, COSTANTE_PORTANTE_2, classiCorrenti());
  INTESTAZIONE_SEQ1 = seq[0];
  INTESTAZIONE_SEQ2 = seq[1];
  INTESTAZIONE_SEQ3 = seq[2];
  INTESTAZIONE_SEQ4 = seq[3];
}

void Form_sniffa::NOME_APPARATO() { NUMERO_PEZZI = 0; }

// The build looks for the end of the capture after every fourth piece; a
// capture that goes on past entry 512 counts as two emitter records.
void Form_sniffa::PREPARA2() {
  SIMBOLI_CODICE.clear();
  for (QString& pezzo : PEZZI_CODICE) pezzo.clear();
  constexpr int kPerPezzo = ir_record::kEntriesPerPiece;
  int primo = 1;
  int gruppo = 0;
  for (;;) {
    for (int i = primo; i <= primo + kPerPezzo - 1; ++i) COMPONI(i);
    ++NUMERO_PEZZI;
    if (NUMERO_PEZZI >= 1 && NUMERO_PEZZI <= kPostiPezzi)
      PEZZI_CODICE[static_cast<size_t>(NUMERO_PEZZI)] = SIMBOLI_CODICE;
    SIMBOLI_CODICE.clear();
    if (++gruppo == 4) {
      gruppo = 0;
      if (vuota(primo + kPerPezzo)) {
        contaRecord();
        return;
      }
    }
    primo += kPerPezzo;
    if (primo == 16 * kPerPezzo + 1) contaRecord();
  }
}

void Form_sniffa::COMPONI(int numero) {
  const QString voce = vuota(numero) ? QString() : ELENCO_IMPULSI[static_cast<size_t>(numero)];
  SIMBOLI_CODICE += ir_record::symbol(voce, classiCorrenti());
}
