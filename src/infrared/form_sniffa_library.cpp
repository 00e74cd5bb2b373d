// The learner window's operations on the infrared code library: making,
// opening and checking the file at load, the brand, model and command
// lists, and saving a learnt code.
#include "infrared/form_sniffa.h"
#include "infrared/ir_grid.h"
#include "infrared/ir_library.h"
#include "infrared/variabili_infrarossi.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"
#include "system/paths.h"

using namespace VARIABILI;

// A missing library is offered to be made empty (on a fresh install this
// is the first thing the installer reads, so it is the only question); one
// that cannot be used is reported and left as it is. False: the window
// stays without lists.
bool Form_sniffa::libreriaPronta() {
  const bool esiste = paths::exists(kLibreria);
  if (!esiste && dialogs::MsgBox(LINGUE::frase(1628), dialogs::vbYesNo, MSG[49]) != dialogs::vbYes) return false;
  try {
    if (esiste)
      APRI_DB_CODICI();
    else
      CREA_DB_CODICI();
  } catch (const db::Error& e) {
    DB_CODICI.Close();
    dialogs::MsgBox(ir_library::unusableMessage(e), dialogs::vbOKOnly, MSG[49]);
    return false;
  }
  return true;
}

void Form_sniffa::APRI_DB_CODICI() { ir_library::open(DB_CODICI, db::Connection::Access::ReadWrite); }

void Form_sniffa::CREA_DB_CODICI() { ir_library::create(DB_CODICI); }

void Form_sniffa::CARICA_MARCHE() {
  CARICAMENTO_IN_CORSO = -1;
  events::clearItems(Combo_MARCA);
  events::clearItems(Combo_MODELLO);
  events::addItem(Combo_MARCA, QStringLiteral("Aggiungi marca"));
  TABELLA_CODICI.Open("Select DISTINCT MARCA From ACQUISIZIONI  Order by MARCA", DB_CODICI);
  if (TABELLA_CODICI.isBOF() && TABELLA_CODICI.isEOF()) STATO_MODULO = "VUOTO";
  db::forEachRow(TABELLA_CODICI, [this] { events::addItem(Combo_MARCA, TABELLA_CODICI.text("MARCA")); });
  CARICAMENTO_IN_CORSO = 0;
}

void Form_sniffa::CARICA_MODELLI() {
  CARICAMENTO_IN_CORSO = -1;
  events::clearItems(Combo_MODELLO);
  events::addItem(Combo_MODELLO, QStringLiteral("Aggiungi modello"));
  const QString marca = ir_library::matches("MARCA", MARCA_SCELTA);
  TABELLA_CODICI.Open("SELECT DISTINCT MODELLO FROM ACQUISIZIONI  WHERE " + marca + " ORDER BY MODELLO ASC",
                      DB_CODICI);
  db::forEachRow(TABELLA_CODICI, [this] { events::addItem(Combo_MODELLO, TABELLA_CODICI.text("MODELLO")); });
  CARICAMENTO_IN_CORSO = 0;
  TABELLA_CODICI.Open("SELECT * FROM ACQUISIZIONI  WHERE " + marca + " ORDER BY MODELLO ASC", DB_CODICI);
  ir_grid::intestazione(MSFlexGrid1, {{1000, " ID"}, {2500, "  Marca"}, {2500, "  Modello"}});
  ir_grid::righe(MSFlexGrid1, TABELLA_CODICI, {"ID", "MARCA", "MODELLO", "ATTIVITA", "NOME", "VALORE"});
}

void Form_sniffa::CARICA_COMANDI() {
  TABELLA_CODICI.Open("SELECT * FROM ACQUISIZIONI  WHERE " + ir_library::brandAndModel(MARCA_SCELTA, MODELLO_SCELTO) +
                          "  Order by ATTIVITA ASC",
                      DB_CODICI);
  ir_grid::intestazione(MSFlexGrid1, {{500, " ID"},
                                      {2500, "  Marca"},
                                      {2500, "  Modello"},
                                      {2500, "  Tipo di comando"},
                                      {1500, "  Valore"},
                                      {2500, "  Nome"}});
  ir_grid::righe(MSFlexGrid1, TABELLA_CODICI, {"ID", "MARCA", "MODELLO", "ATTIVITA", "VALORE", "NOME"});
}

// The IDs are 64-bit: the library grows past 32767 records. The brand and
// the model are the boxes' texts, so a name just typed is saved as typed.
void Form_sniffa::SALVA_CODICE() {
  TABELLA_CODICI.Open("Select * From  ACQUISIZIONI  Order by ID", DB_CODICI);
  int64_t ultimo = 0;
  if (!(TABELLA_CODICI.isBOF() && TABELLA_CODICI.isEOF())) {
    TABELLA_CODICI.MoveLast();
    ultimo = TABELLA_CODICI.integer("ID");
  }
  const auto taglia = [](const QString& testo, int n) { return testo.left(n).trimmed(); };
  const int tipo = Combo_TIPO->currentIndex();
  TABELLA_CODICI.AddNew();
  TABELLA_CODICI.set("ID", ultimo + 1);
  TABELLA_CODICI.set("MARCA", taglia(Combo_MARCA->currentText(), 30));
  TABELLA_CODICI.set("MODELLO", taglia(Combo_MODELLO->currentText(), 30));
  TABELLA_CODICI.set("NOME", taglia(Text1_NOME_FUNZIONE->text(), 30));
  TABELLA_CODICI.set("ATTIVITA", taglia(Combo_TIPO->currentText(), 16));
  TABELLA_CODICI.set("VALORE", taglia(VALORE_SCELTO, 5));
  TABELLA_CODICI.set("TIPO", taglia(tipo < 0 ? QString() : QString::number(events::itemData(Combo_TIPO, tipo)), 2));
  const QString* intestazioni[] = {&INTESTAZIONE_SEQ1, &INTESTAZIONE_SEQ2, &INTESTAZIONE_SEQ3, &INTESTAZIONE_SEQ4};
  for (int i = 0; i < 4; ++i) TABELLA_CODICI.set(QStringLiteral("SEQ%1").arg(i + 1), *intestazioni[i]);
  for (int i = 1; i <= 20; ++i) TABELLA_CODICI.set(QStringLiteral("SEQ%1").arg(i + 4), PEZZI_CODICE[static_cast<size_t>(i)]);
  TABELLA_CODICI.Update();
}
