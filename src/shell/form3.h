#pragma once
// The main page, from which the work windows are opened: a menu of pictures
// in five rows, the code-entry box, the module finders, the bus-scan panel
// with the module type query, and the connection status line. Its layout and
// menu are in form3.cpp, the module code entry and the opening of module
// editors in form3_codice.cpp.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <map>

#include "platform/controls.h"
#include "platform/form.h"

class Form3 : public Form {
  Q_OBJECT
 public:
  Form3();

  // ---- background and menu ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  std::map<int, Shape*> Shape1;        // 0..4: bands between the menu rows
  std::map<int, ClickLabel*> Label3;   // 0..4: row titles
  // Row MODULI.
  Image* Image3 = nullptr;   // add a module (code entry)
  Image* Image6 = nullptr;   // edit a module (finders)
  // Row COLLEGA.
  Image* Image7 = nullptr;   // link editor
  Image* ImageA5 = nullptr;  // scenarios
  Image* ImageA6 = nullptr;  // light paths
  Image* ImageA1 = nullptr;  // shutters TZ11
  Image* Image15 = nullptr;  // shutters TZ71
  Image* ImageA7 = nullptr;  // climate
  // Row UTILITY.
  Image* ImageA8 = nullptr;  // bus scan
  Image* ImageA4 = nullptr;  // line monitor (service window)
  Image* ImageA2 = nullptr;  // infrared code library
  Image* ImageA9 = nullptr;  // zone cloning
  Image* Image16 = nullptr;  // voice control
  Image* Image11 = nullptr;  // preferences
  Image* ImageA3 = nullptr;  // infrared code learner
  // Row STAMPA.
  std::map<int, Image*> Image31;  // 1..3: reports
  Image* Image12 = nullptr;       // vocabulary
  // Row AZIONI.
  Image* Image1 = nullptr;  // back to the start window
  Image* Image8 = nullptr;  // programming
  // Never shown.
  Image* Image9 = nullptr;
  Image* ImageA10 = nullptr;
  Image* Image10 = nullptr;

  // Captions of the entries. Label1 has no index 1.
  std::map<int, ClickLabel*> Label1;
  ClickLabel* Label18 = nullptr;
  ClickLabel* Label24 = nullptr;
  ClickLabel* Label16 = nullptr;
  ClickLabel* Label30 = nullptr;
  ClickLabel* LabelA7 = nullptr;  // "Clima"
  ClickLabel* LabelA8 = nullptr;  // "Scansione"
  ClickLabel* LabelA4 = nullptr;  // "Monitor linea"
  ClickLabel* LabelA2 = nullptr;  // "IR Remote controll"
  ClickLabel* LabelA9 = nullptr;  // "Clona"
  ClickLabel* LabelA16 = nullptr; // "Controllo vocale"
  ClickLabel* LabelA3 = nullptr;  // "SNIFFA", hidden
  std::map<int, ClickLabel*> Label_F;  // 0 command report, 1 vocabulary
  ClickLabel* Label15 = nullptr;
  ClickLabel* Label14 = nullptr;

  // ---- code-entry box ----
  Frame* Frame2 = nullptr;
  QLineEdit* Text3 = nullptr;
  ClickLabel* Label12 = nullptr;
  Image* Image13 = nullptr;  // closes the box

  // ---- module finders ----
  Frame* Frame3 = nullptr;
  ClickLabel* Label19 = nullptr;  // title
  // By code, by point name (grouped by kind), by sample.
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  QComboBox* Combo4 = nullptr;
  ClickLabel* Label13 = nullptr;
  ClickLabel* Label27 = nullptr;
  ClickLabel* Label28 = nullptr;  // "Per BASI"
  Image* Image14 = nullptr;       // closes the box

  // ---- bus-scan panel ----
  Frame* Frame5 = nullptr;
  QListWidget* List1 = nullptr;  // modules that answered
  QListWidget* List2 = nullptr;  // answered, not in the project
  ClickLabel* Label2 = nullptr;  // count of List1
  ClickLabel* Label20 = nullptr;
  ClickLabel* Label21 = nullptr;
  std::map<int, QPushButton*> Command2;  // 0 "Esci", 1 "FERMA", 2 "RIS"
  // Module type query.
  QLineEdit* Text1 = nullptr;
  QPushButton* Command10 = nullptr;  // "CERCA"
  ClickLabel* Label32 = nullptr;     // the type answer
  ClickLabel* Label33 = nullptr;     // echo of the received characters

  // ---- status ----
  ClickLabel* Label23 = nullptr;

  // ---- timers ----
  QTimer* Timer1 = nullptr;  // scan poll
  QTimer* Timer2 = nullptr;  // opens the chosen module's editor
  QTimer* Timer3 = nullptr;  // keeps the page position
  QTimer* Timer4 = nullptr;  // ends the echo of the type query

  // Opens the editor for TIPO_MODULO_SCELTO and CODICE_MODULO, and returns
  // when the module editor has closed.
  void APRI_FORM();
  // Starts or stops the bus scan.
  void SCANSIONE_ONeOFF();
  // "SI" while a scan started on this page has not been closed.
  QString SCANSIONE_ATTIVA;

  // ---- event handlers ----
  void IMPOSTA_TESTI();
  void Image3_Click();
  void Image6_Click();
  void Image7_Click();
  void ImageA5_Click();
  void ImageA6_Click();
  void ImageA1_Click();
  void Image15_Click();
  void ImageA7_Click();
  void ImageA8_Click();
  void ImageA4_Click();
  void ImageA2_Click();
  void ImageA9_Click();
  void Image16_Click();
  void Image11_Click();
  void ImageA3_Click();
  void Image31_Click(int index);
  void Image12_Click();
  void Image1_Click();
  void Image8_Click();
  void Image13_Click();
  void Image14_Click();
  void Label1_Click(int index);
  void Combo1_Click();
  void Combo2_Click();
  void Combo4_Click();
  void Command2_Click(int index);
  void Text3_KeyPress(int& keyAscii);
  void Text3_Change();
  void Text1_KeyPress(int& keyAscii);
  void Command10_Click();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  void buildControls();
  void buildMenu();
  void buildCodeEntry();
  void buildFinders();
  void buildScanPanel();
  Image* addEntry(const QString& name, int row, int column, const QString& symbol);
  ClickLabel* addCaption(const QString& name, int row, int column);
  void setHooks(bool on);
  // Refreshes the module lists and the caption with the module count.
  void aggiornaIntestazione();
  // The chosen module from a by-code or by-base finder row.
  void sceltoDaRiga(const QString& text);
  // Opens the editor of a module type (by the page's timer or by APRI_FORM).
  void apriEditor(bool fromTimer);
  void VERIFICA_MODULO_RADIO();
  bool scaled_ = false;
};
