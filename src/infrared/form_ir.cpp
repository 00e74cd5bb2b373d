// The library browser's behaviour: opening, the choice of an emitter, the
// deletion of its messages, the selection of brand, model and function,
// the confirmation with the naming of the emitter output in the module
// editor, leaving the selection, closing, and the averaging of the
// learner's capture.

#include "infrared/form_ir.h"
#include "infrared/ir_analysis.h"
#include "infrared/ir_grid.h"
#include "infrared/ir_library.h"
#include "infrared/variabili_infrarossi.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "module_editor/editor_by_type.h"
#include "module_editor/editor_lifecycle.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// Leads the user down a chain of choices, from emitter to brand, model and function; in the
// library part each choice narrows the query, refills the next box and rewrites the grid. The
// choices are kept in shared variables that the later steps read, so their order matters: the
// confirmation relies on the emitter, the code array and the type left by the earlier clicks.
// While code fills or empties a box, CARICAMENTO_IN_CORSO is -1 and the choice handlers return at
// once. The library is read through DB_CODICI; what is chosen goes into the open project through
// the main window.
constexpr uint32_t kSfondoPannello = 0x00B06F2D;  // RGB 45, 111, 176
// An emitter has eight outputs (points 9 to 16), one per filter number.
constexpr int kUltimoFiltro = 8;

}  // namespace

// ---------------------------------------------------------------- opening

void Form_IR::Form_Load() {
  setWidth(22900);
  setHeight(12000);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  IMPOSTA_FINESTRA();
  NASCONDI_PULSANTI();
  // The window is laid out and its buttons hidden before this test, so leaving here still shows
  // it, with no emitter looked for.
  if (!paths::exists(ir_library::kFile)) {
    dialogs::MsgBox(QStringLiteral("Need Data File "), dialogs::vbOKOnly);
    return;
  }
  try {
    APRI_CODICI_TELECOMANDI();
  } catch (const db::Error& e) {
    DB_CODICI.Close();
    dialogs::MsgBox(ir_library::unusableMessage(e), dialogs::vbOKOnly, MSG[263]);
    return;
  }
  MDIForm1& main = Forms::get<MDIForm1>();
  // Older project files have no table for the messages yet.
  main.ensureMessaggiIr();
  main.CERCA_MODULI_EMETTITORI();
  // With no emitter found, MSG[409] replaces the MSG[408] that IMPOSTA_FINESTRA put in this label.
  if (EMETTITORI_TROVATI == 0) Label15->setText(MSG[409]);
  CARICAMENTO_IN_CORSO = -1;
  events::clearItems(Combo_MARCA);
  events::clearItems(Combo_MODELLO);
  CARICAMENTO_IN_CORSO = 0;
}

// The library is only read here.
void Form_IR::APRI_CODICI_TELECOMANDI() { ir_library::open(DB_CODICI, db::Connection::Access::ReadOnly); }

void Form_IR::IMPOSTA_FINESTRA() {
  twips::move(Frame1, 2856, 5616, twips::width(Frame1), twips::height(Frame1));
  colors::setBackColor(Frame1, kSfondoPannello);
  twips::setTop(Command1, 7272);
  twips::setTop(Command2, 7272);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, MSFlexGrid1, Label19}) w->hide();
  Label1->setText(MSG[28]);
  Label15->setText(MSG[408]);
  Label20->setText(MSG[414]);
  Command1->setText(MSG[417]);
  Command2->setText(MSG[418]);
  Command4->setText(MSG[416]);
  Command7->setText(MSG[415]);
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
}

// Used at load and by Command1. Picking an emitter brings back Command4 and Command7; the
// selection shows the other two as it goes on.
void Form_IR::NASCONDI_PULSANTI() {
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command4, Command7}) w->hide();
}

// ---------------------------------------------------------------- the emitter

// The grid is blanked first: an emitter without messages must not show the
// messages of the emitter chosen before it.
void Form_IR::List_EMETTITORI_Click() {
  const QListWidgetItem* voce = List_EMETTITORI->currentItem();
  if (!voce) return;
  // An entry has fixed columns: the code is the first six characters, the name starts at the
  // ninth.
  CODICE_EMETTITORE = voce->text().trimmed().left(6);
  NOME_EMETTITORE = values::Mid(voce->text(), 9);
  MSFlexGrid1->Clear();
  Forms::get<MDIForm1>().PROGETTO_IN_GRIGLIA(CODICE_EMETTITORE);
  for (QWidget* w : std::initializer_list<QWidget*>{MSFlexGrid1, Command4, Command7, Label19}) w->show();
  Frame1->hide();
  Label19->setText(MSG[405]);
  Label15->setText(MSG[407]);
}

void Form_IR::Command7_Click() {
  // Any answer but Yes leaves the project untouched. After the deletion the grid is filled from
  // the project again, so it shows what is stored there.
  if (dialogs::MsgBox(MSG[323], dialogs::vbYesNo, MSG[324]) != dialogs::vbYes) return;
  MDIForm1& main = Forms::get<MDIForm1>();
  main.SVUOTA_IR();
  MSFlexGrid1->Clear();
  MSFlexGrid1->show();
  main.PROGETTO_IN_GRIGLIA(CODICE_EMETTITORE);
}

// ---------------------------------------------------------------- selection

void Form_IR::Command4_Click() {
  Label19->setText(QString());
  Label15->setText(MSG[410]);
  Frame1->show();
  // Emptying a box can raise its choice event; without the flag the handlers would run with an
  // empty text and overwrite the shared choices.
  CARICAMENTO_IN_CORSO = -1;
  for (QComboBox* box : {Combo_MARCA, Combo_MODELLO, Combo_TIPO}) events::clearItems(box);
  CARICAMENTO_IN_CORSO = 0;
  ELENCO_MARCHE();
  MSFlexGrid1->hide();
  Combo_MODELLO->setEnabled(false);
  Command7->hide();
  Command4->hide();
  Command1->show();
}

// A filled box shows no choice until the user makes one.
void Form_IR::ELENCO_MARCHE() {
  TABELLA_CODICI.Open("Select DISTINCT MARCA From ACQUISIZIONI  Order by MARCA", DB_CODICI);
  // Both ends at once means there is no record at all; the brand box then stays empty.
  if (TABELLA_CODICI.isBOF() && TABELLA_CODICI.isEOF()) {
    STATO_MODULO = "VUOTO";
    return;
  }
  CARICAMENTO_IN_CORSO = -1;
  db::forEachRow(TABELLA_CODICI, [this] { events::addItem(Combo_MARCA, TABELLA_CODICI.text("MARCA")); });
  // Qt makes the first item added to an empty box the current one, so the index goes back to -1.
  // This must come before the flag drops, or the change could run Combo_MARCA_Click.
  Combo_MARCA->setCurrentIndex(-1);
  CARICAMENTO_IN_CORSO = 0;
}

void Form_IR::Combo_MARCA_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  // The functions listed belong to a model of the previous brand, so they go at once, and the box
  // stays locked until a model is chosen again.
  CARICAMENTO_IN_CORSO = -1;
  events::clearItems(Combo_TIPO);
  CARICAMENTO_IN_CORSO = 0;
  Combo_TIPO->setEnabled(false);
  MARCA_SCELTA = Combo_MARCA->currentText().trimmed();
  Label19->setText(MSG[404] + MARCA_SCELTA);
  Label15->setText(MARCA_SCELTA + MSG[411]);
  ELENCO_MODELLI();
  Combo_MODELLO->setEnabled(true);
  MSFlexGrid1->show();
}

// Opening a list runs the choice with the text the box holds, but only
// when that is another choice than the one shown: the grid keeps the rows
// of the brand or model listed until the choice changes.
void Form_IR::Combo_MARCA_DropDown() {
  const QString marca = Combo_MARCA->currentText().trimmed();
  if (!marca.isEmpty() && marca != MARCA_SCELTA) Combo_MARCA_Click();
}

void Form_IR::ELENCO_MODELLI() {
  const QString marca = ir_library::matches("MARCA", MARCA_SCELTA);
  CARICAMENTO_IN_CORSO = -1;
  events::clearItems(Combo_MODELLO);
  // One recordset serves two queries, so the box must be filled before the second replaces the
  // first. A model with five records gives one entry in the box and five rows in the grid.
  TABELLA_CODICI.Open("SELECT DISTINCT MODELLO FROM ACQUISIZIONI  WHERE " + marca + " ORDER BY MODELLO ASC",
                      DB_CODICI);
  db::forEachRow(TABELLA_CODICI, [this] { events::addItem(Combo_MODELLO, TABELLA_CODICI.text("MODELLO")); });
  Combo_MODELLO->setCurrentIndex(-1);
  CARICAMENTO_IN_CORSO = 0;
  TABELLA_CODICI.Open("SELECT * FROM ACQUISIZIONI  WHERE " + marca + " ORDER BY MODELLO ASC", DB_CODICI);
  ir_grid::intestazione(MSFlexGrid1, {{3000, "  Marca"}, {3500, "  Modello"}, {3500, "  Funzione del comando"}});
  db::forEachRow(TABELLA_CODICI,
                 [this] { MSFlexGrid1->AddItem(ir_grid::riga(TABELLA_CODICI, {"MARCA", "MODELLO", "ATTIVITA"}) + '\t'); });
  control_looks::widenToTexts(MSFlexGrid1);
}

void Form_IR::Combo_MODELLO_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  Combo_TIPO->show();
  // Stored before ELENCO_FUNZIONI runs, since that takes no argument and builds its condition from
  // MARCA_SCELTA and MODELLO_SCELTO.
  MODELLO_SCELTO = Combo_MODELLO->currentText().trimmed();
  Combo_TIPO->setEnabled(true);
  Label19->setText(MSG[406] + MARCA_SCELTA + "  ------" + MODELLO_SCELTO);
  Label15->setText(MARCA_SCELTA + "  ------  " + MODELLO_SCELTO + MSG[412]);
  ELENCO_FUNZIONI();
  MSFlexGrid1->show();
}

void Form_IR::Combo_MODELLO_DropDown() {
  const QString modello = Combo_MODELLO->currentText().trimmed();
  if (!modello.isEmpty() && modello != MODELLO_SCELTO) Combo_MODELLO_Click();
}

// A function is listed once, at its first record; one whose text lies
// within a function listed before it is not listed.
void Form_IR::ELENCO_FUNZIONI() {
  CARICAMENTO_IN_CORSO = -1;
  events::clearItems(Combo_TIPO);
  TABELLA_CODICI.Open("SELECT * FROM ACQUISIZIONI  WHERE " + ir_library::brandAndModel(MARCA_SCELTA, MODELLO_SCELTO) +
                          "  Order by ATTIVITA ASC",
                      DB_CODICI);
  QString elencate;
  db::forEachRow(TABELLA_CODICI, [&] {
    const QString funzione = TABELLA_CODICI.text("ATTIVITA").trimmed();
    // A substring search in the joined text: once "ON TIMER" is listed, "TIMER" is passed over,
    // while "ON" sorts earlier and has its own entry. The two blanks keep the end of one name from
    // joining the start of the next into a false match. An empty function is contained in any
    // text, so it gets no entry.
    if (elencate.contains(funzione)) return;
    elencate += "  " + funzione;
    events::addItem(Combo_TIPO, funzione);
  });
  Combo_TIPO->setCurrentIndex(-1);
  CARICAMENTO_IN_CORSO = 0;
  ir_grid::intestazione(MSFlexGrid1, {{1000, "  Marca"},
                                      {2500, "  Modello"},
                                      {2500, "  Funzione del comando"},
                                      {2500, "  Nome"},
                                      {2500, "  Valore"}});
  // The grid gets the recordset unfiltered, so a function left out of the box still has its rows
  // here.
  ir_grid::righe(MSFlexGrid1, TABELLA_CODICI, {"MARCA", "MODELLO", "ATTIVITA", "NOME", "VALORE"});
}

void Form_IR::Combo_TIPO_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  FUNZIONE_SCELTA = Combo_TIPO->currentText().trimmed();
  Command1->show();
  Command2->show();
  CARICA_CODICI();
  Label15->setText(MSG[413] + CODICE_EMETTITORE + "  ?");
}

void Form_IR::CARICA_CODICI() {
  // Emptied before the query, so that a function without records does not leave the codes of the
  // one chosen before.
  COMANDI_IR.ReDim({0, 0});
  TABELLA_CODICI.Open("Select * From ACQUISIZIONI  WHERE " + ir_library::brandAndModel(MARCA_SCELTA, MODELLO_SCELTO) + "   AND  " +
                          ir_library::matches("ATTIVITA", FUNZIONE_SCELTA) + "  Order by NOME ASC",
                      DB_CODICI);
  if (TABELLA_CODICI.isBOF() && TABELLA_CODICI.isEOF()) return;
  const int64_t n = TABELLA_CODICI.RecordCount();
  // Cell (0, 0) holds the number of records, and rows 1 to n one record each: columns 1 to 6 the
  // trimmed fields, 7 to 30 SEQ1 to SEQ24, 31 the type.
  COMANDI_IR.ReDim({n, 31});
  COMANDI_IR.set(QString::number(n), 0, 0);
  int64_t i = 0;
  db::forEachRow(TABELLA_CODICI, [&] {
    ++i;
    const auto campo = [this](const QString& nome) { return TABELLA_CODICI.text(nome); };
    const char* rifilati[] = {"ID", "MARCA", "MODELLO", "NOME", "ATTIVITA", "VALORE"};
    for (int c = 1; c <= 6; ++c) COMANDI_IR.set(campo(rifilati[c - 1]).trimmed(), i, c);
    for (int k = 1; k <= 24; ++k) COMANDI_IR.set(campo(QStringLiteral("SEQ%1").arg(k)), i, 6 + k);
    // Each record overwrites TIPO_CODICI, so the last one in NOME order decides in Command2_Click
    // whether the function can be added.
    TIPO_CODICI = campo("TIPO").trimmed();
    COMANDI_IR.set(TIPO_CODICI, i, 31);
  });
  ir_grid::intestazione(MSFlexGrid1, {{800, "    ID"},
                                      {2500, "  Marca"},
                                      {2500, "  Modello"},
                                      {2500, "  Funzione del comando"},
                                      {2500, "  Nome"},
                                      {800, "  Valore"}});
  ir_grid::righe(MSFlexGrid1, TABELLA_CODICI, {"ID", "MARCA", "MODELLO", "ATTIVITA", "NOME", "VALORE"});
}

// ---------------------------------------------------------------- confirmation

// The output the new function occupies is named in the module editor
// first; its records are added once the editor has been left, however it
// was left. A function that is not a set point is not added.
void Form_IR::Command2_Click() {
  // Stays hidden until Combo_TIPO_Click shows it again for a newly chosen function.
  Command2->hide();
  MDIForm1& main = Forms::get<MDIForm1>();
  if (TIPO_CODICI == "1" || TIPO_CODICI == "2" || TIPO_CODICI == "3") {
    main.CERCA_ULTIMO_FILTRO();
    if (values::ValInt(ULTIMO_FILTRO) >= kUltimoFiltro) {
      dialogs::MsgBox(LINGUE::frase(1627), dialogs::vbOKOnly, MSG[263]);  // every output has its function
    } else {
      // The call that opens the editor carries only the type; module, point and name travel in
      // shared variables, which must be set before it.
      CODICE_MODULO = CODICE_EMETTITORE;
      TIPO_MODULO = "07";
      // The next filter is the last one plus 1, and filter 1 sits at point 9, hence plus 9: a last
      // filter of 0 gives point 9, and 7 gives point 16. A last filter of 8 was stopped above, as
      // 17 is past the last output.
      CAMPO_DA_EVIDENZIARE = static_cast<int>(values::ValInt(ULTIMO_FILTRO) + 9);
      NOME_USCITA_IR = NOME_EMETTITORE + "  " + Combo_TIPO->currentText();
      ATTESA_EDITOR_MODULO = "SI";
      Hide();
      editor_lifecycle::waitForEditor(&editor_by_type::open(TIPO_MODULO));
      // Other events run during the wait, so this window may be closing when it ends. It must not
      // be shown again then, and the function is not added.
      if (handlers::closing(this)) return;
      Show();
      // Cleared so that a later opening of the editor does not find this name.
      NOME_USCITA_IR.clear();
      aggiungiFunzione();
    }
  }
  MSFlexGrid1->show();
  main.PROGETTO_IN_GRIGLIA(CODICE_EMETTITORE);
  // Added or not, the user is back at the choice of a brand for the same emitter.
  Command4_Click();
}

void Form_IR::aggiungiFunzione() {
  MDIForm1& main = Forms::get<MDIForm1>();
  // Both sides are compared on nine characters, so "ACCENSIONE" and "ACCENSIONI" count as the same
  // function.
  const QString funzione = Combo_TIPO->currentText().left(9);
  // If one record fails, the commit is not reached and none of the function's records is kept.
  db::Transaction transaction(main.CN);
  const int64_t n = values::ValInt(COMANDI_IR(0, 0));
  for (int64_t i = 1; i <= n; ++i)
    if (COMANDI_IR(i, 5).left(9) == funzione) main.AGGIUNGI_A_PROGETTO(i);
  transaction.commit();
}

void Form_IR::Command1_Click() {
  // Nothing is stored on this way out. With all four buttons gone, the user goes on by picking an
  // emitter again.
  NASCONDI_PULSANTI();
  Frame1->hide();
  Label15->setText(MSG[408]);
}

void Form_IR::MSFlexGrid1_Click() { MSFlexGrid1->setCol(2); }

// ---------------------------------------------------------------- closing

void Form_IR::Image7_Click() {
  Image7->setFrameShape(QFrame::Box);
  // Draws the frame at once; an ordinary update would wait for the event loop, and the window
  // closes before that.
  Image7->repaint();
  DB_CODICI.Close();
  Unload();
}

void Form_IR::Form_Unload(int&) {
  // The window can also be closed without Image7, so the library is closed here too.
  DB_CODICI.Close();
  // The port belongs to the main window, so it is reached only while that window is loaded.
  if (Forms::isLoaded<MDIForm1>()) {
    QSerialPort* porta = Forms::get<MDIForm1>().MSComm2;
    if (porta->isOpen()) porta->close();
  }
  main_page::comeBack(*this);
}

// ---------------------------------------------------------------- averaging

void Form_IR::FAI_MEDIA____(const QString& tipo) {
  // Only the first character of tipo counts. An empty text becomes a null QChar, because at(0)
  // needs at least one character.
  MEDIA_CALCOLATA =
      ir_analysis::averageClass(ELENCO_IMPULSI, tipo.isEmpty() ? QChar() : tipo.at(0), RIFERIMENTO_CLASSE);
}
