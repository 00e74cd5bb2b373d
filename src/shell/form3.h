#pragma once
// The main page, from which the work windows are opened: a menu of pictures
// in five rows, the code-entry box, the module finders, the bus-scan panel
// with the module type query, and the connection status line.
//
// Files: form3_layout.cpp (the controls and their events), form3.cpp (load,
// activation, captions, the receive path's hooks), form3_menu.cpp (the menu
// entries and the scan panel's buttons), form3_codice.cpp (choosing a module
// by code or by finder, opening its editor, the module type query).

#include <cstdint>

#include "kit/controls.h"
#include "kit/form.h"

namespace scansione {
// The scan's waits: the tick of the poll and the pause after each enter
// broadcast. Tests shorten the tick; the program never changes them.
struct Attese {
  int tick = 200;
  int dopoIngresso = 150;
};
Attese& attese();
}  // namespace scansione

class Form3 : public Form {
  Q_OBJECT
 public:
  Form3();
  // The page as laid out, in twips: the largest of the work windows, the
  // one the calibration fits to a screen too small for it.
  static constexpr double kWidth = 22900, kHeight = 12000;

  // ---- background ----
  Frame* Frame21 = nullptr;             // the page's background
  Shape* Shape_sinistra = nullptr;      // the strip behind the row titles
  ControlArray<Shape> Shape1{"Shape1"};  // 0..4: bands above the menu rows
  ControlArray<QLabel> Label3{"Label3"};  // 0..4: row titles
  QLabel* Label23 = nullptr;            // connection status line

  // ---- menu: each picture with its caption below it ----
  // Captions of the array Label1 open what their picture opens; Label1 has
  // no index 1.
  ControlArray<QLabel> Label1{"Label1"};
  // Row MODULI.
  Image* Image3 = nullptr;    // add a module: the code-entry box (Label1(0))
  Image* Image6 = nullptr;    // edit a module: the finders (Label1(2))
  // Row COLLEGA.
  Image* Image7 = nullptr;    // link editor (Label1(3))
  Image* ImageA5 = nullptr;   // scenarios
  QLabel* Label18 = nullptr;
  Image* ImageA6 = nullptr;   // light paths
  QLabel* Label24 = nullptr;
  Image* ImageA1 = nullptr;   // shutters TZ11
  QLabel* Label16 = nullptr;
  Image* Image15 = nullptr;   // shutters TZ71
  QLabel* Label30 = nullptr;
  Image* ImageA7 = nullptr;   // climate
  QLabel* LabelA7 = nullptr;  // "Clima"
  // Row UTILITY.
  Image* ImageA8 = nullptr;    // bus scan
  QLabel* LabelA8 = nullptr;   // "Scansione"
  Image* ImageA4 = nullptr;    // line monitor (service window)
  QLabel* LabelA4 = nullptr;   // "Monitor linea"
  Image* ImageA2 = nullptr;    // infrared code library
  QLabel* LabelA2 = nullptr;   // "IR Remote controll"
  Image* ImageA9 = nullptr;    // zone cloning
  QLabel* LabelA9 = nullptr;   // "Clona"
  Image* Image16 = nullptr;    // voice control
  QLabel* LabelA16 = nullptr;  // "Controllo vocale"
  Image* Image11 = nullptr;    // preferences (Label1(5))
  Image* ImageA3 = nullptr;    // infrared code learner
  QLabel* LabelA3 = nullptr;   // "SNIFFA", hidden
  // Row STAMPA.
  ControlArray<Image> Image31{"Image31"};  // 1..3: reports
  ControlArray<QLabel> Label_F{"Label_F"};  // 0: command report, 1: vocabulary
  QLabel* Label15 = nullptr;   // user report
  QLabel* Label14 = nullptr;   // module report
  Image* Image12 = nullptr;    // vocabulary
  // Row AZIONI.
  Image* Image1 = nullptr;  // back to the start window (Label1(6))
  Image* Image8 = nullptr;  // programming (Label1(4))
  // Never shown.
  Image* Image9 = nullptr;
  Image* ImageA10 = nullptr;
  Image* Image10 = nullptr;

  // ---- Frame2: code-entry box ----
  Frame* Frame2 = nullptr;
  QLabel* Label12 = nullptr;   // what to type
  QLineEdit* Text3 = nullptr;  // the module code
  Image* Image13 = nullptr;    // closes the box

  // ---- Frame3: module finders ----
  Frame* Frame3 = nullptr;
  QLabel* Label19 = nullptr;     // title
  QLabel* Label13 = nullptr;     // "Per Codice"
  QComboBox* Combo1 = nullptr;   // by code
  QLabel* Label27 = nullptr;     // "Per Nick"
  QComboBox* Combo2 = nullptr;   // by point name, grouped by kind
  QLabel* Label28 = nullptr;     // "Per BASI"
  QComboBox* Combo4 = nullptr;   // by base
  Image* Image14 = nullptr;      // closes the box

  // ---- Frame5: bus-scan panel ----
  Frame* Frame5 = nullptr;
  QLabel* Label20 = nullptr;         // "Moduli trovati"
  QListWidget* List1 = nullptr;      // modules that answered
  QLabel* Label2 = nullptr;          // count of List1
  QLabel* Label21 = nullptr;         // "Moduli non presenti nel progetto"
  QListWidget* List2 = nullptr;      // answered, not in the project
  QLabel* Label4 = nullptr;          // count of List2
  QLabel* Label11 = nullptr;         // "Moduli nel progetto ma non rilevati"
  QListWidget* List6 = nullptr;      // in the project, did not answer
  QLabel* Label5 = nullptr;          // count of List6
  QLabel* Label9 = nullptr;          // scan status
  Shape* Shape2 = nullptr;           // progress of the scan
  QLabel* Label22 = nullptr;         // next poll index, in hex
  ControlArray<QPushButton> Command2{"Command2"};  // 0 "Esci", 1 "FERMA", 2 "RIS"
  // Module type query.
  QLineEdit* Text1 = nullptr;        // address
  QPushButton* Command10 = nullptr;  // "CERCA"
  QLabel* Label32 = nullptr;         // the type answer
  QLabel* Label33 = nullptr;         // echo of the received characters

  // ---- timers ----
  Timer* Timer1 = nullptr;  // scan poll
  Timer* Timer2 = nullptr;  // opens the chosen module's editor
  Timer* Timer3 = nullptr;  // keeps the page position
  Timer* Timer4 = nullptr;  // ends the echo of the type query

  // ---- window variables ----
  // "SI" while a scan started on this page has not been closed.
  QString SCANSIONE_ATTIVA;

  // Opens the editor for TIPO_MODULO_SCELTO and CODICE_MODULO, and returns
  // when the module editor has closed. False when it opened none (a radio
  // device in a project without a radio module, said so).
  bool APRI_FORM();
  // Starts the bus scan, or ends the running one with the comparison
  // (form3_scansione.cpp).
  void SCANSIONE_ONeOFF();
  void Timer1_Timer();
  // Captions and places of the page's controls at load.
  void IMPOSTA_TESTI();

  // ---- event handlers ----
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
  void Label1_Click(int index);
  void Image13_Click();
  void Image14_Click();
  void Combo1_Click();
  void Combo1_DropDown();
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
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  // The start window comes back in the page's place (form3_menu.cpp).
  void startWindowBack();
  // The layout tables, by part of the page (form3_layout.cpp).
  void buildMenu();
  void buildBoxes();
  void bindEvents();
  // Gives the receive path the page's labels and lists while it is loaded.
  void setHooks(bool on);
  // Refreshes the module lists and the caption with the module count.
  void aggiornaIntestazione();
  // The caption with the project's name and the module count last listed.
  void mostraIntestazione();
  // What has been written to the project file so far, as a stamp that any
  // write changes: this program's own and another's.
  QString scritture();
  // The stamp when the load listed the project; cleared at the first
  // activation, which lists it again only when it was written since.
  QString listatoAlCaricamento_;
  // The project's file replaced by another program: the page shows what
  // the file on the disk holds (form3.cpp).
  void rileggiProgetto();
  // The chosen module from a by-code or by-base finder row.
  void sceltoDaRiga(const QString& text);
  void VERIFICA_MODULO_RADIO();
  // ---- bus scan (form3_scansione.cpp) ----
  int16_t TICK_SCANSIONE = 0;
  // The scans started on this page, counted: an insertion of new modules
  // knows by it that a later scan has replaced its lists.
  int scansioniAvviate_ = 0;
  // The found modules against the project, the scan list file and the
  // insertion of the new modules.
  void CONFRONTA_SCANSIONE();
  // The found modules against the page's module list: the new ones, those
  // that did not answer, their counts.
  void confrontaElenchi();
  // A scan's comparison is on the panel (made again when the project's
  // file is read anew).
  bool confrontoMostrato_ = false;
  // Opens the editor of the new module at row k of List2 and returns when
  // the installer has left it; false when the program refused the module.
  bool inserisciNuovo(int k);
  // After "Tutti insieme": whether every new module but the `rifiutati` is
  // in the project now; says so, or names those still missing.
  bool tuttiInseriti(const QStringList& rifiutati);
  // Writes one frame of the scan to the programmer, without waiting.
  void inviaScansione(const QString& frame);
  // Ends a running scan: the modules leave programming mode.
  void chiudiScansione();
  bool scaled_ = false;  // rescaled after a screen calibration
};
