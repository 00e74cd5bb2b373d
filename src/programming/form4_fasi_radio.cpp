// The last phases of a run: the radio function of the radio modules, the
// presence notice and clone data, the security inputs, and, after two
// questions, the infrared emitters.
#include <utility>
#include <vector>

#include "buslink/funzioni_calcolo.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "module_editor/grafica.h"
#include "programming/form4.h"
#include "programming/run_file_watch.h"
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
  // One register write per module that has the value in `colonna`; of the
  // module settings (`impostazione`), only those that are registers.
  const auto serie = [this](int colonna, bool impostazione, const QString& titolo, const auto& registro) {
    CONTROLLA_quante(colonna);
    if (QUANTE_DA_INVIARE == 0) return;
    didascalia(titolo);
    for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
      const QString valore = ARRAY_PROGRAMMAZIONE(colonna, r);
      if (valore.isEmpty() || (impostazione && GRAFICA::tipoSenzaImpostazioni(ARRAY_PROGRAMMAZIONE(1, r)))) continue;
      inviaRegistro(ARRAY_PROGRAMMAZIONE(0, r), registro(valore), FUNZIONI_CALCOLO::TRE_CIFRE_A_HEX2(valore), 0, 0,
                    false);
    }
  };
  serie(3, true, " Avviso presenza ", [](const QString& set1) { return FUNZIONI_CALCOLO::BYTE_DA_CAMPO(set1); });
  serie(19, false, " Dati per clone ", [](const QString&) { return QStringLiteral("88"); });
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

std::vector<Form4::Emettitore> Form4::emettitoriIr() {
  std::vector<Emettitore> emettitori;
  RS4.Open("Select * From attive Order by codice ASC", CN4);
  for (; !RS4.isEOF(); RS4.MoveNext())
    if (emettitoreIr(RS4.text("codice"))) emettitori.push_back({RS4.text("codice"), RS4.text("nome")});
  RS4.Close();
  return emettitori;
}

// The emitters are programmed only when the installer says that they alone
// are connected: their records would disturb the other modules.
bool Form4::emettitoriConfermati() {
  RISPOSTA_MSGBOX = dialogs::MsgBox(MSG[310], dialogs::vbYesNo, "");
  if (RISPOSTA_MSGBOX != dialogs::vbYes) return false;
  RISPOSTA_MSGBOX = dialogs::MsgBox(
      "ATTENZIONE non programmare i moduli infrarossi sull'impianto\r\nHai connesso solo i moduli infrarossi ? ",
      dialogs::vbYesNoCancel);
  return RISPOSTA_MSGBOX == dialogs::vbYes;
}

void Form4::FASE_IR() {
  const std::vector<Emettitore> emettitori = emettitoriIr();
  if (emettitori.empty() || !emettitoriConfermati()) return;
  programmaEmettitori(emettitori);
}

// An emitter waits seconds after its erase frame: the caption names the one
// under way, and the bar moves when it is done.
void Form4::programmaEmettitori(const std::vector<Emettitore>& emettitori) {
  MDIForm1& main = Forms::get<MDIForm1>();
  iniziaBarra(int64_t(emettitori.size()));
  for (const Emettitore& e : emettitori) {
    // The emitter's codes are read and sent by the main window.
    fermaSeRichiesto(e.codice.left(4));
    didascalia(MSG[142] + e.codice + "  " + e.nome);
    const bool preso = main.PROGRAMMA_IR(e.codice);
    if (handlers::closing(this)) return;  // closed during the emitter's programming
    if (!preso) registraEmettitoreMuto(e.codice, e.nome);
    aggiungiRiga(Text1, testoInviate, "\r\nModulo n° " + e.codice + "  " + MSG[142] + "  " + (preso ? "OK" : "NO"));
    avanzaBarra();
  }
}

// An emitter that did not take its codes is logged and counted as a module
// that did not answer, and keeps its "Pg" mark.
void Form4::registraEmettitoreMuto(const QString& codice, const QString& nome) {
  for (int64_t i = 1; i <= NUM_MODULI_PG; ++i)
    if (ELENCO_MODULI_PG(0, i).left(4) == codice.left(4)) ELENCO_MODULI_PG.set("E", 2, i);
  aggiungiRiga(Text2, testoSenzaRisposta, "\r\nModulo n° " + codice + "  " + nome + "  " + MSG[142] + "  " + "NO");
  ++NUMERO_ERRORI;
  Label11->setText(QString::number(NUMERO_ERRORI));
}
