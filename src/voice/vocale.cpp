// The voice-command editor's behaviour: filling the grid, moving the edit
// cell with its marker, and storing a cell into the point's row. A cell is
// stored when the editing moves on or with "INSERISCI": until then the
// close box asks before it drops what was typed in the box.
#include "kit/unsaved_edits.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/values.h"
#include "voice/gestione_db.h"
#include "voice/vocale.h"

using namespace VARIABILI;

namespace {
// Grid columns: 0 the point's ID, 1 name, 2 voice command, 3 ON event,
// 4 OFF event, 5 maximum ON time, 6 motor (shown only).
constexpr int kColonne = 7;
constexpr int kNome = 1;
constexpr int kComando = 2;
constexpr int kMotore = 6;
const int kLarghezze[kColonne] = {600, 6500, 4500, 1500, 1500, 1500, 1500};
const char* const kIntestazioni[kColonne] = {"", "  Nome", "  Comando vocale", " Evento ON", " Evento OFF",
                                             " T max ", " Motore "};
}  // namespace

void VOCALE::Form_Load() {
  MSFlexGrid1->setCols(kColonne);
  MSFlexGrid1->setRows(1);
  MSFlexGrid1->setFixedRows(1);
  MSFlexGrid1->setFixedCols(1);
  for (int c = 0; c < kColonne; ++c) {
    MSFlexGrid1->setColWidth(c, kLarghezze[c]);
    MSFlexGrid1->setTextMatrix(0, c, kIntestazioni[c]);
  }
  twips::setWidth(MSFlexGrid1, 17810);
  RIEMPI_GRIGLIA_VOCALE();
  unsaved_edits::kept(this);
}

void VOCALE::RIEMPI_GRIGLIA_VOCALE() {
  Forms::get<MDIForm1>().CERCA_NOMINATI();
  const int64_t n = values::ValInt(ELENCO_NOMINATI(0, 0));
  // Every row at once, then the cells: the grid grows in one step.
  const int prima = MSFlexGrid1->Rows();
  MSFlexGrid1->setRows(prima + int(n));
  for (int64_t i = 1; i <= n; ++i)
    for (int c = 0; c < kMotore; ++c) MSFlexGrid1->setTextMatrix(prima - 1 + int(i), c, ELENCO_NOMINATI(i, c + 1));
}

int VOCALE::colonnaModificata(int colonna) { return colonna == kNome ? kComando : colonna; }

void VOCALE::scriviElenco(int riga, int colonna) {
  if (colonna >= kComando && colonna < kMotore) ELENCO_NOMINATI.set(Text1->text(), riga, colonna + 1);
}

void VOCALE::MSFlexGrid1_Click() {
  COLONNA_CLICCATA = MSFlexGrid1->Col();
  RIGA_CLICCATA = MSFlexGrid1->Row();
  if (RIGA_CLICCATA < 1 || COLONNA_CLICCATA < 1) return;  // a heading or an ID
  const QString cliccata = MSFlexGrid1->TextMatrix(RIGA_CLICCATA, COLONNA_CLICCATA);
  if ((COLONNA_IN_MODIFICA == COLONNA_CLICCATA && RIGA_IN_MODIFICA == RIGA_CLICCATA) || cliccata == kMarcatore)
    return;

  // The cell edited so far is stored before the editing moves; an empty
  // box stores nothing (the cell then shows empty until the window opens
  // again).
  if (COLONNA_IN_MODIFICA != 0 && RIGA_IN_MODIFICA != 0 && !Text1->text().isEmpty()) {
    MSFlexGrid1->setRow(RIGA_IN_MODIFICA);
    MSFlexGrid1->setCol(COLONNA_IN_MODIFICA);
    MSFlexGrid1->setText(Text1->text());
    if (COLONNA_IN_MODIFICA == kComando) GESTIONE_DB::CONTROLLA_VOCABOLI();
    scriviElenco(RIGA_IN_MODIFICA, COLONNA_IN_MODIFICA);
    Forms::get<MDIForm1>().SALVA_VOC(MSFlexGrid1->TextMatrix(RIGA_IN_MODIFICA, 0), RIGA_IN_MODIFICA);
  }

  COLONNA_IN_MODIFICA = colonnaModificata(COLONNA_CLICCATA);
  RIGA_IN_MODIFICA = RIGA_CLICCATA;
  // After a click on a name, the name is offered as the voice command.
  Text1->setText(cliccata);
  unsaved_edits::kept(this);
  SPOSTA_CURSORE_GRIGLIA();
  Text1->setFocus();
}

void VOCALE::SPOSTA_CURSORE_GRIGLIA() {
  MSFlexGrid1->setEnabled(false);
  for (int r = 0; r < MSFlexGrid1->Rows(); ++r)
    for (int c = 1; c < kColonne; ++c)
      if (MSFlexGrid1->TextMatrix(r, c) == kMarcatore) MSFlexGrid1->setTextMatrix(r, c, QString());
  MSFlexGrid1->setRow(RIGA_CLICCATA);
  MSFlexGrid1->setCol(colonnaModificata(COLONNA_CLICCATA));
  MSFlexGrid1->setText(kMarcatore);
  MSFlexGrid1->setEnabled(true);
}

void VOCALE::Command1_Click() {
  const int riga = MSFlexGrid1->Row();
  const QString id = MSFlexGrid1->TextMatrix(riga, 0);
  const int colonna = colonnaModificata(COLONNA_CLICCATA);
  MSFlexGrid1->setCol(colonna);
  // The phrase is checked only when it was typed in its own column, not
  // when the name was taken as it is.
  if (COLONNA_CLICCATA == kComando) GESTIONE_DB::CONTROLLA_VOCABOLI();
  if (colonna > 0 && MSFlexGrid1->Text() == kMarcatore) {
    MSFlexGrid1->setText(Text1->text());
    scriviElenco(RIGA_CLICCATA, colonna);
    Forms::get<MDIForm1>().SALVA_VOC(id, RIGA_CLICCATA);
    Text1->clear();
    unsaved_edits::kept(this);
  }
  COLONNA_IN_MODIFICA = 0;
  RIGA_IN_MODIFICA = 0;
}

void VOCALE::Text1_Change() {}

// The "<" picture asks, as the close box does, before it drops the cell
// being typed.
void VOCALE::Image7_Click() {
  if (unsaved_edits::mayClose(this)) Unload();
}
