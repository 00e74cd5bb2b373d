#pragma once
// The zone editor: the zones of the project in a list, and a panel to add a
// zone or to change the name and number of one that no cloning has used yet.
// It is modal; its opener sets ZONE_LEFT / ZONE_TOP first. The zone records
// read the name and number from its two boxes.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "kit/controls.h"
#include "kit/form.h"

class Zone : public Form {
 public:
  // The longest zone name and number the zone table keeps. A zone is shown
  // as its name and number ("Camera 101"), in the lists of the module editor
  // and the cloning window, and after " COPIA " in the names of the modules
  // cloned into it, of which the project keeps 50 characters: the label
  // leaves room there for the sample module's name.
  static constexpr int kLongestName = 30;
  static constexpr int kLongestNumber = 4;

  Q_OBJECT
 public:
  Zone();

  // Row 0 is empty and stands for a new zone; row i is zone i, item data its ID.
  QListWidget* List1 = nullptr;
  QPushButton* Command1 = nullptr;  // "Aggiungi nuova zona"
  QPushButton* Command2 = nullptr;  // "Modifica zona"
  // ---- Frame1: the edit panel ----
  Frame* Frame1 = nullptr;
  QLineEdit* Text1 = nullptr;       // zone name
  QLineEdit* Text2 = nullptr;       // zone number
  QPushButton* Command3 = nullptr;  // "Salva", shown while the name is not empty
  ControlArray<QLabel> Label1{"Label1"};  // "Nome", "Numero", "Ris_1", "Ris_2"

  // ---- window variables ----
  // 0 while the panel describes a new zone, else the ID of the zone changed.
  int64_t ZONA_SCELTA = 0;

  // Refills List1 from ELENCO_ZONE (no row selected).
  void CARICA_LISTA_ZONE();

  // ---- event handlers ----
  void List1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Text1_Change();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void proposeNewZone();
  // The list row whose zone the panel shows (0 a new zone, -1 none).
  int shownRow_ = -1;
};
