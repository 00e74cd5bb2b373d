#pragma once
// The voice-command editor: the named outputs (relays, relays with their
// own voltage, dimmers, RGB) and the thermal probes of the project, one
// grid row each, with their voice command, ON and OFF event numbers and
// maximum ON time. One cell at a time is edited in the box under the grid;
// a click on another cell or "INSERISCI" stores it at once in the point's
// row of table nick. A typed voice command is checked against the
// vocabulary (GESTIONE_DB::CONTROLLA_VOCABOLI reads Text1).
//
// Files: vocale_layout.cpp (controls), vocale.cpp (filling and editing the
// grid); the point list and the store are the main window's
// (voice/mdiform1_voice.h, voice/voice_editor.cpp).

#include <QLineEdit>

#include "kit/controls.h"
#include "kit/flex_grid.h"
#include "kit/form.h"

class VOCALE : public Form {
  Q_OBJECT
 public:
  VOCALE();

  // ---- Frame21: the whole window ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;   // coloured strip at the left edge
  Image* Image7 = nullptr;           // back to the menu: closes the window
  QLabel* Label19 = nullptr;         // "Vai a menu'    precedente"
  MSFlexGrid* MSFlexGrid1 = nullptr;  // the points
  QLineEdit* Text1 = nullptr;        // the text of the cell being edited
  QPushButton* Command1 = nullptr;   // "INSERISCI"
  ControlArray<QLabel> Label1{"Label1"};  // "UTILIZZATORE", "NOME VOCALE", "TEMPO MAX"

  // ---- window variables ----
  // Grid column and row of the last click, and the cell being edited (0
  // and 0: none).
  int COLONNA_CLICCATA = 0;
  int RIGA_CLICCATA = 0;
  int COLONNA_IN_MODIFICA = 0;
  int RIGA_IN_MODIFICA = 0;

  // The text a cell shows while it is being edited in Text1.
  static constexpr const char* kMarcatore = "<<    >>";

  // ---- event handlers ----
  void MSFlexGrid1_Click();
  void Command1_Click();
  void Text1_Change();
  void Image7_Click();

 protected:
  void Form_Load() override;

 private:
  void RIEMPI_GRIGLIA_VOCALE();
  void SPOSTA_CURSORE_GRIGLIA();
  // The grid column edited for a click on column `colonna`: a click on the
  // name edits the voice command.
  static int colonnaModificata(int colonna);
  // Writes the text box into row `riga`, grid column `colonna`, of
  // ELENCO_NOMINATI (the " Motore " column is not kept).
  void scriviElenco(int riga, int colonna);
};
