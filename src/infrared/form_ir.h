#pragma once
// The infrared code library browser: the installer chooses one of the
// project's infrared emitters and sees its messages, may delete them all,
// or picks a brand, a model and a function of the code library, confirms,
// names in the module editor the emitter output the function will occupy,
// and the function's records become messages of the emitter, all with one
// new filter number. The library is only read; the project is written
// through the main window's operations on its infrared messages.
//
// Files: form_ir_layout.cpp (the controls and their events), form_ir.cpp
// (opening, the steps of the selection, the confirmation, closing).

#include <QString>

#include "kit/controls.h"
#include "kit/flex_grid.h"
#include "kit/form.h"
#include "projectdb/database.h"

class Form_IR : public Form {
  Q_OBJECT
 public:
  Form_IR();

  // ---- background and the left strip ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  Image* Image7 = nullptr;             // back to the main page
  ClickLabel* Label1 = nullptr;        // MSG(28)

  // ---- the emitters, the prompt line and the grid ----
  QLabel* Label20 = nullptr;           // MSG(414), over the emitter list
  QListWidget* List_EMETTITORI = nullptr;
  QLabel* Label15 = nullptr;           // prompt line
  QLabel* Label19 = nullptr;           // title of the grid
  MSFlexGrid* MSFlexGrid1 = nullptr;   // library records or the emitter's messages
  QPushButton* Command4 = nullptr;     // MSG(416): open the selection panel
  QPushButton* Command7 = nullptr;     // MSG(415): delete the emitter's messages

  // ---- Frame1: the selection panel ----
  Frame* Frame1 = nullptr;
  QLabel* Label_MARCA = nullptr;       // "Marca"
  QComboBox* Combo_MARCA = nullptr;
  QLabel* Label_MODELLO = nullptr;     // "Modello"
  QComboBox* Combo_MODELLO = nullptr;
  QLabel* Label10 = nullptr;           // "Tipo di funzione"
  QComboBox* Combo_TIPO = nullptr;
  QPushButton* Command2 = nullptr;     // MSG(418): confirm the addition
  QPushButton* Command1 = nullptr;     // MSG(417): leave the panel

  // ---- window variables ----
  // The library, read only, and the result of its last query.
  db::Connection DB_CODICI;
  db::Recordset TABELLA_CODICI;
  // The chosen emitter's name (its list entry from the ninth character).
  QString NOME_EMETTITORE;
  // The trimmed TIPO of the last record of the last load of a function.
  QString TIPO_CODICI;
  // -1 while the window fills its own boxes: their handlers return at once.
  int CARICAMENTO_IN_CORSO = 0;

  // ---- procedures ----
  void APRI_CODICI_TELECOMANDI();
  void IMPOSTA_FINESTRA();
  void NASCONDI_PULSANTI();
  void ELENCO_MARCHE();
  void ELENCO_MODELLI();
  void ELENCO_FUNZIONI();
  void CARICA_CODICI();
  // Averages the lengths of kind `tipo` ("E" or "B") of the learner's
  // capture around RIFERIMENTO_CLASSE into MEDIA_CALCOLATA, as the
  // learner's class averaging does, without showing anything.
  void FAI_MEDIA____(const QString& tipo);

  // ---- event handlers ----
  void List_EMETTITORI_Click();
  void Command7_Click();
  void Command4_Click();
  void Combo_MARCA_Click();
  void Combo_MARCA_DropDown();
  void Combo_MODELLO_Click();
  void Combo_MODELLO_DropDown();
  void Combo_TIPO_Click();
  void Command2_Click();
  void Command1_Click();
  void MSFlexGrid1_Click();
  void Image7_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  // Adds the loaded function's records to the emitter, all or nothing.
  void aggiungiFunzione();
};
