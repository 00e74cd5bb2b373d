#pragma once
// Zone cloning: the modules of a sample zone (modules that carry one sample
// label) are copied into a target zone under new module codes, with their
// point names and every link that touches them; the copies are marked as
// clones of the zone. The window also lists the zones that hold clones and
// deletes a zone's clones. Its strip at the top opens in three widths:
// the sample list; then the zone list with "+" (the zone editor); then, once
// every code is accepted, "Esegui".
//
// Files: clona_layout.cpp (controls and events), clona.cpp (the window, the
// lists, the code boxes and the deletion of clones), clona_copy.cpp (the copy
// of the modules and links).

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class MDIForm1;

class CLONA : public Form {
  Q_OBJECT
 public:
  CLONA();

  static constexpr int kRighe = 20;  // rows of a sample

  // ---- background ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  Image* Image9 = nullptr;  // closes the window
  // ---- Frame4: the selection strip ----
  Frame* Frame4 = nullptr;
  QLabel* Label8 = nullptr;        // "Seleziona Clonabile"
  QComboBox* Combo_TIPI = nullptr;  // the sample labels
  QLabel* Label7 = nullptr;        // "Seleziona Zona Clone"
  QComboBox* Combo4 = nullptr;     // "Nessuna", then the zones (item data the zone ID)
  QPushButton* Command1 = nullptr;  // "+": the zone editor
  QLabel* Label9 = nullptr;        // "Crea Clone"
  QPushButton* Command2 = nullptr;  // "Esegui"
  // ---- Frame1: the sample's modules ----
  Frame* Frame1 = nullptr;
  QLabel* Label4 = nullptr;  // "  n°  "
  QLabel* Label5 = nullptr;  // "nome"
  QLabel* Label2 = nullptr;  // "    Tipo  "
  ControlArray<QLabel> Label6{"Label6"};  // "n° " & row
  ControlArray<QLabel> Label1{"Label1"};  // code & "  " & name
  ControlArray<QLabel> Label3{"Label3"};  // "TZ-" & type
  // ---- Frame2: the new codes ----
  Frame* Frame2 = nullptr;
  ControlArray<QLineEdit> Text1{"Text1"};  // "INSERISCI CODICE", green once accepted
  // ---- the zones that hold clones ----
  QLabel* Label10 = nullptr;

  // ---- window variables ----
  QString NOME_ZONA_CLONE;  // name & " " & number of the target zone
  QString ID_ZONA_CLONE;
  QString BASE_SCELTA;
  int CODICI_COMPLETI = 0;
  bool FINESTRA_SCALATA = false;

  // ---- lists, codes, deletion (clona.cpp) ----
  void ELENCA_MODULI_CLONABILI();
  void ELENCA_ZONE_CLONATE();
  void VERIFICA_CODICI();
  void CANCELLA_CLONE();
  // ---- the copy (clona_copy.cpp) ----
  void COPIA_MODULI_ZONA();
  void COPIA_LINK_ZONA();
  void COPIA_UN_LINK();
  QString SOSTITUISCI_CODICE(const QString& identificativo) const;

  // ---- event handlers ----
  void Combo_TIPI_Click();
  void Combo4_Click();
  void Command1_Click();
  void Command2_Click();
  void Text1_Change(int Index);
  void Text1_Click(int Index);
  void Text1_GotFocus(int Index);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Image9_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  int sampleCount() const;
  void setStrip(double width);
  bool runReachable() const;
  void resetCodeBoxes();
  // Whether a code was typed in a box of the rows listed.
  bool codesTyped() const;
  void withdraw(int row);
  bool codeRefused(int row, const QString& code);
  void deleteClonesOf(int zoneRow);
  void takeZone(int zoneRow);
  void stopTimesAtLongest(MDIForm1& main);

  bool riempimento = false;  // filling the boxes from code: their Change does nothing
  bool zonaScelta = false;   // a target zone is chosen
  bool campioneTroppoGrande = false;
};
