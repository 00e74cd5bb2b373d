#pragma once
// The module editor: one bus module of the open project, the names and
// kinds of its inputs and outputs, its parameters, flags, virtual dimmers,
// its replacement and a live test of its outputs. It always edits the
// module in CODICE_MODULO. Its pages are frames laid over each other, with
// the page bar on the left. What each module type shows is decided by the
// GRAFICA collection (module_editor/grafica.h).
//
// Files: moduli_layout.cpp (controls and events), moduli_window.cpp
// (opening, page bar, closing and the small controls), moduli_pages.cpp
// (base layout, pages, point pictures, timers), output_commands.cpp (the
// output test senders) and module_options.cpp (the options page into the
// module record).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

class MODULI : public Form {
  Q_OBJECT
 public:
  MODULI();

  // ---- background ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  // Picture holders: `azzurro` a customised (or selected) point or page,
  // `alone` a plain one.
  Image* azzurro = nullptr;
  Image* alone = nullptr;

  // ---- Frame_bottoni: the page bar ----
  Frame* Frame_bottoni = nullptr;
  ControlArray<Image> BOTTONE{"BOTTONE"};  // 1 to 9: the button pictures
  ControlArray<Image> Image1{"Image1"};    // 1 to 9: the buttons (click)
  ControlArray<QLabel> Label2{"Label2"};   // 1 to 9: their captions

  // ---- heading ----
  QLabel* Label7 = nullptr;   // module code and its check characters
  QLabel* Label8 = nullptr;   // module description
  QLabel* Label13 = nullptr;  // "Nome:"
  QLineEdit* Text24 = nullptr;  // module name
  QLineEdit* Text25 = nullptr;  // module text (MODO5)
  QLabel* Label22 = nullptr;  // connection state
  QLabel* LabelMon = nullptr;
  QLineEdit* Text5 = nullptr;  // focus holder

  // ---- Frame1: inputs panel ----
  Frame* Frame1 = nullptr;
  ControlArray<Frame> Frame_ingressi{"Frame_ingressi"};  // 1 to 8
  ControlArray<QLineEdit> Text2{"Text2"};                // input names 1 to 8
  ControlArray<QComboBox> Combo1{"Combo1"};              // input modes 1 to 8
  ControlArray<Image> Image5{"Image5"};                  // parameter buttons 1 to 16
  ControlArray<Shape> Shape1{"Shape1"};                  // input indicators 1 to 8
  ControlArray<QLineEdit> Text8{"Text8"};                // zone fields 1 to 32
  ControlArray<QPushButton> Command1{"Command1"};        // "+" beside the zone fields
  ControlArray<QLineEdit> Text9{"Text9"};                // code entry 1 to 8

  // ---- Frame2: outputs panel ----
  Frame* Frame2 = nullptr;
  ControlArray<Frame> Frame_out{"Frame_out"};  // 1 to 8
  ControlArray<QLineEdit> Text1{"Text1"};      // output names 1 to 24
  ControlArray<QComboBox> Combo2{"Combo2"};    // output functions 1 to 8
  ControlArray<Image> Image8{"Image8"};        // interlock buttons 1 to 8
  QSlider* Slider4 = nullptr;                  // dimmer level under test

  // ---- Frame3: flags; Frame16 virtual dimmers; Frame4 math functions ----
  Frame* Frame3 = nullptr;
  ControlArray<QCheckBox> Check1{"Check1"};  // "Flag 1" to "Flag 16"
  Frame* Frame16 = nullptr;
  ControlArray<Frame> Frame_virtuali{"Frame_virtuali"};  // 1 to 8
  Frame* Frame4 = nullptr;
  ControlArray<Frame> Frame_matematico{"Frame_matematico"};  // 0 to 3
  ControlArray<QLabel> Label1{"Label1"};                     // headings

  // ---- Frame5: replacement; Frame6: options of type 99 ----
  Frame* Frame5 = nullptr;
  QLabel* Label3 = nullptr;  // the serial number prompt
  Frame* Frame6 = nullptr;
  ControlArray<QCheckBox> Check5{"Check5"};  // display options 1 to 7

  // ---- Frame7: options; Frame11 in it: the base parameters ----
  // Rows 0 to 5 lie in Frame11, which shows only the rows of the module's
  // type by its height; row 6 (the display's offset) lies in Frame6.
  Frame* Frame7 = nullptr;
  QLabel* Label11 = nullptr;  // "Parametri personalizzabili"
  Frame* Frame11 = nullptr;
  ControlArray<QLabel> Label4{"Label4"};      // parameter descriptions 0 to 6
  ControlArray<QLineEdit> Text4{"Text4"};     // parameter values 0 to 6
  ControlArray<QLabel> Label42{"Label42"};    // sign labels 0 to 6
  ControlArray<QLabel> Label41{"Label41"};    // units and defaults 0 to 6
  QRadioButton* Option1 = nullptr;  // "CANALI SINGOLI"
  QRadioButton* Option2 = nullptr;  // "CANALE   R G B"
  QRadioButton* Option3 = nullptr;  // "ACCETTA TUTTE LE SCHEDE"
  QRadioButton* Option4 = nullptr;  // "LETTORE GENERICO"
  QCheckBox* Check2 = nullptr;      // "Offset  negativo"
  QCheckBox* Check6 = nullptr;      // "Offset  Negativo"

  // ---- Frame8: output interlock; Frame14: output unit ----
  Frame* Frame8 = nullptr;
  Frame* Frame14 = nullptr;
  QLabel* Label26 = nullptr;
  QLabel* Label27 = nullptr;
  QLabel* Label28 = nullptr;

  // ---- Frame9: per-input parameters ----
  Frame* Frame9 = nullptr;
  QLabel* Label12 = nullptr;                  // page title
  ControlArray<QLabel> Label17{"Label17"};    // row descriptions 1 to 6
  ControlArray<QLineEdit> Text10{"Text10"};   // row values 1 to 6
  ControlArray<QLabel> Label18{"Label18"};    // row units 1 to 6
  ControlArray<QCheckBox> Check3{"Check3"};   // bit boxes 0 to 7
  ControlArray<QPushButton> Command2{"Command2"};  // 0 "+", 1 "-"

  // ---- Frame12: zone chooser ----
  Frame* Frame12 = nullptr;
  QComboBox* Combo4 = nullptr;

  Timer* Timer1 = nullptr;  // 20 ms: closes a refused editor
  Timer* Timer2 = nullptr;  // 1 s: restores the code entry boxes
  Timer* Timer3 = nullptr;  // 3 s: keeps the window position
  Timer* Timer4 = nullptr;  // 1 s: the automatic save after a bus scan
  Timer* Timer6 = nullptr;  // 2 s: the editor is ready

  // ---- window variables ----
  bool primoCaricamentoFatto = false;  // after the first load of this instance
  int USCITA_IN_PROVA = 0;             // output whose level the slider sends
  int INDICE_ZONA = 0;                 // zone field that opened the chooser
  int RIGA_INGRESSO_PARAMETRI = 0;     // input row of the parameter page
  int EDITOR_PRONTO = 0;               // -1 from the first tick of Timer6
  // True while the base-parameter boxes Text4 are filled from the stored
  // settings: their change handler then colours a box but does not limit
  // its value, so that opening the page never changes a stored setting.
  bool riempimentoValoriBase = false;

  // ---- page bar and pages ----
  void Image1_Click(int Index);
  void IMPOSTA_GRAFICA_BASE();
  void DISPONI_PULSANTI_PAGINA();
  void NASCONDI_PAGINE();
  void EVIDENZIA_PULSANTI();
  void PAGINA_PARAMETRI();
  void PAGINA_FLAG();
  void PAGINA_VARIATORI_MATEMATICHE();
  void APRI_LOGICHE();
  void ALLINEA_RIGHE_PARAMETRI();
  // The panels, the save, the deletion and the replacement of the module:
  // they come with their pages and do nothing yet.
  void MOSTRA_INGRESSI() {}
  void MOSTRA_USCITE() {}
  void SALVA() {}
  void SALVA_NUO() {}
  void ELIMINA_MODULO() {}
  void PAGINA_SOSTITUZIONE() {}

  // ---- event handlers ----
  void Check2_Click();
  void Check6_Click();
  void Check3_Click(int Index);
  void Command1_Click(int Index);
  void Command2_Click(int Index);
  void Combo4_Click();
  void Slider4_Scroll();
  void Frame_bottoni_MouseMove();
  void Frame1_MouseMove();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();
  void Timer6_Timer();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  void focusRequestedField();
  void switchOffTestedOutputs();
  void linkDisplayToGatewayChannel();
  bool nameMissing();
  void release();
  bool rilasciato = false;  // closed through the page bar or Timer1
};
