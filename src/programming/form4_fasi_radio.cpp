// The last phases of a run: the radio function of the radio modules, the
// presence notice and clone data, the security inputs, and, after two
// questions, the infrared emitters.
#include <algorithm>

#include "buslink/funzioni_calcolo.h"
#include "platform/dialogs.h"
#include "programming/form4.h"
#include "programming/variabili_programmazione.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

constexpr int kPausaFineFase = 200;

bool emettitoreIr(const QString& codice) { return codice.mid(4, 2) == "07"; }

}  // namespace

void Form4::FASE_RADIO() {
  for (const QString& codice : leggiCodici("Select * From attive order by ID")) {
    const QString tipo = codice.mid(4, 2);
    if (tipo == "4A" || tipo == "12") inviaRegistro(codice.left(4), "08", "01", 0, 0, false);
  }
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPausaFineFase);
}

void Form4::FASE_PRESENZA_CLONE() {
  // One register write per module that has the value in `colonna`.
  const auto serie = [this](int colonna, const QString& titolo, const auto& registro) {
    CONTROLLA_quante(colonna);
    if (QUANTE_DA_INVIARE == 0) return;
    didascalia(titolo);
    for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
      const QString valore = ARRAY_PROGRAMMAZIONE(colonna, r);
      if (!valore.isEmpty())
        inviaRegistro(ARRAY_PROGRAMMAZIONE(0, r), registro(valore), FUNZIONI_CALCOLO::TRE_CIFRE_A_HEX2(valore), 0, 0,
                      false);
    }
  };
  serie(3, " Avviso presenza ", [](const QString& set1) { return FUNZIONI_CALCOLO::BYTE_DA_CAMPO(set1); });
  serie(19, " Dati per clone ", [](const QString&) { return QStringLiteral("88"); });
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPausaFineFase);
}

void Form4::FASE_INGRESSI_SICUREZZA() {
  CONTROLLA_quante(14);
  if (QUANTE_DA_INVIARE == 0) return;
  didascalia("Ingressi di sicurezza ");
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r), sicurezza = ARRAY_PROGRAMMAZIONE(14, r);
    if (singoloLoEsclude(indirizzo) || sicurezza.isEmpty()) continue;
    inviaRegistro(indirizzo, "68", sicurezza, 0, 0, false);
  }
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPausaFineFase);
}

// The emitters are programmed only when the installer says that they alone
// are connected: their records would disturb the other modules.
void Form4::FASE_IR() {
  const QStringList moduli = leggiCodici("Select * From attive Order by codice ASC");
  if (std::none_of(moduli.begin(), moduli.end(), emettitoreIr)) return;
  RISPOSTA_MSGBOX = dialogs::MsgBox(MSG[310], dialogs::vbYesNo, "");
  if (RISPOSTA_MSGBOX != dialogs::vbYes) return;
  RISPOSTA_MSGBOX = dialogs::MsgBox(
      "ATTENZIONE non programmare i moduli infrarossi sull'impianto\r\nHai connesso solo i moduli infrarossi ? ",
      dialogs::vbYesNoCancel);
  if (RISPOSTA_MSGBOX != dialogs::vbYes) return;
  MDIForm1& main = Forms::get<MDIForm1>();
  for (QString codice : moduli)
    if (emettitoreIr(codice)) main.PROGRAMMA_IR(codice);
}
