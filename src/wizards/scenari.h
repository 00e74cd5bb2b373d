#pragma once
// The scenario and path wizard (TIPO_WIZARD "SCENARI" or "PERCORSI"). Phase 1
// lists the stored wizards of the kind and takes the name of a new one;
// phase 2 shows one row per point the wizard can drive (an OFF box, an ON
// box, a delay, a maximum time and a dimmer level), twenty rows a page, with
// a name filter and a name exclusion. Saving reserves a virtual input for a
// new wizard, stores its record and writes one link per ticked row
// (scenari_links.cpp); a stored wizard can be reopened, saved again or
// deleted.
//
// Files: scenari_layout.cpp (controls and events), scenari_phases.cpp (the
// phases, the rows and the pages), scenari_links.cpp (the save, the virtual
// input and the links).

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class SCENARI : public Form {
  Q_OBJECT
 public:
  SCENARI();

  static constexpr int kRighePerPagina = 20;

  // ---- background ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  ClickLabel* Label19 = nullptr;  // "Vai a menu'    precedente": closes at once
  Image* Image7 = nullptr;        // closes, asking first when a name is typed
  // ---- Frame2: phase 1, the stored wizards ----
  Frame* Frame2 = nullptr;
  QLabel* Label3 = nullptr;
  // Wizards of the kind at work; item data = the wizard's number.
  QListWidget* List1 = nullptr;
  // ---- name and buttons ----
  QLineEdit* Text3 = nullptr;  // the wizard's name as typed (phase 1)
  QPushButton* Command_AVANTI = nullptr;    // "AVANTI", in phase 2 "SALVA"
  QPushButton* Command_ANNULLA = nullptr;   // back to phase 1
  QPushButton* Command_CANCELLA = nullptr;  // deletes the chosen wizard
  QLabel* Label11 = nullptr;  // instruction and status line
  QLabel* Label12 = nullptr;  // phase 2: the wizard's name
  // ---- phase 2: headings, filter, pages ----
  Frame* Frame1 = nullptr;  // "OFF" and "ON" over the row boxes (scenarios)
  QLabel* Label5 = nullptr;  // "OFF"
  QLabel* Label6 = nullptr;  // "ON"
  ControlArray<QLabel> Label7{"Label7"};  // "T Ritardo", "T Max", "VALORE", "RIS"
  QLineEdit* Text14 = nullptr;  // "Filtra   (nome)"
  QLineEdit* Text8 = nullptr;   // the filter
  QLineEdit* Text2 = nullptr;   // "Escludi (nome)"
  QLineEdit* Text1 = nullptr;   // the exclusion
  QLabel* Label4 = nullptr;     // "Pagina  n/m"
  Image* Image4 = nullptr;      // previous page
  Image* Image5 = nullptr;      // next page

  // ---- output rows ----
  // Row j (from 1) shows row j of ELENCO_PUNTI_SCENARI; element 0 is the
  // hidden template the rows are loaded from.
  ControlArray<QCheckBox> Check2{"Check2"};  // OFF: the link switches the point off
  ControlArray<QCheckBox> Check3{"Check3"};  // ON (caption: the point's name)
  ControlArray<QLineEdit> Text4{"Text4"};    // "T Ritardo", whole seconds
  ControlArray<QLineEdit> Text5{"Text5"};    // "T Max", whole seconds
  ControlArray<QLineEdit> Text6{"Text6"};    // "VALORE", the level (0 to 242)

  // ---- window variables ----
  int NUMERO_RIGHE = 0;   // rows built
  int NUMERO_PAGINE = 0;  // pages, counted when a page is shown
  QString FILTRO;         // the filter and the exclusion in force
  QString ESCLUSIONE;
  bool SCALATO = false;   // scaled since the window was loaded
  // The rows are being filled from a stored wizard's links.
  bool fillingFromLinks = false;

  // ---- phases, rows, pages (scenari_phases.cpp) ----
  void ELENCA_SCENARI();
  void INIZIALIZZA();
  void SCARICA_RIGHE();
  void FASE_USCITE();
  void LEGGI_SCENARIO();
  void MOSTRA_PAGINA();
  void ABILITA_VALORI(int i);

  // ---- save and links (scenari_links.cpp) ----
  void SALVA_SCENARIO();
  // False when no virtual input is free (the user has been told).
  bool ALLOCA_INGRESSO_VIRTUALE();
  void CREA_LINK_SCENARIO();
  void CREA_LINK_PERCORSO();
  void VALORI_PREDEFINITI(const QString& livello);
  void SOSTITUISCI_LINK(const QString& scelta);

  // ---- event handlers ----
  void List1_Click();
  void Text3_Change();
  void Command_AVANTI_Click();
  void Command_ANNULLA_Click();
  void Command_CANCELLA_Click();
  void Check2_Click(int Index);
  void Check3_Click(int Index);
  void Text4_Change(int Index);
  void Text5_Change(int Index);
  void Text6_Change(int Index);
  void Text1_Change();
  void Text8_Change();
  void Image4_Click();
  void Image5_Click();
  void Image7_Click();
  void Label19_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  bool isPath() const;
  QString kindWord() const;  // "scenario" or "percorso"
  void setRowDefaults(int row);
  void writeScenarioRow(int row);
  void writePathRow(int row);
  // A time box of row `row` stops at the longest time of the row's module.
  void stopTimeAtLongest(int row, QLineEdit* box);
};
