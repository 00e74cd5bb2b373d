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
// output test senders), module_options.cpp (the options page into the
// module record), moduli_panels.cpp (the inputs and outputs panels and the
// duplicate-name check), moduli_lists.cpp (the input-mode and
// output-function lists), moduli_save.cpp (the save),
// moduli_replace.cpp (replacement and deletion of the module),
// moduli_params.cpp, moduli_params_old.cpp and moduli_params_new.cpp (the
// per-input parameter page of both generations), moduli_values.cpp (the
// value boxes and the per-input confirm), moduli_options_confirm.cpp (the
// confirmations of the options pages), moduli_output_pages.cpp (an
// output's interlock and unit pages), moduli_name_fields.cpp (the name
// fields and the live tests) and moduli_codes.cpp (card and keypad codes,
// the zone chooser).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

#include <array>
#include <functional>

class MDIForm1;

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
  ControlArray<QLineEdit> Text6{"Text6"};                // virtual input names 1 to 8
  Frame* Frame4 = nullptr;
  ControlArray<Frame> Frame_matematico{"Frame_matematico"};  // 0 to 3
  ControlArray<QLabel> Label1{"Label1"};                     // headings
  ControlArray<QLineEdit> Text7{"Text7"};                    // math function names 1 to 8

  // ---- Frame5: replacement; Frame6: options of type 99 ----
  Frame* Frame5 = nullptr;
  QLabel* Label3 = nullptr;     // the serial number prompt
  QLineEdit* Text3 = nullptr;   // the new module code and its check characters
  ClickLabel* Label15 = nullptr;  // leaves the page
  Frame* Frame6 = nullptr;
  ControlArray<QCheckBox> Check5{"Check5"};  // display options 1 to 7
  ClickLabel* Label5 = nullptr;              // "O.K." of the display's options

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
  ClickLabel* Label9 = nullptr;     // "O.K." of the options page

  // ---- Frame8: output interlock; Frame14: output unit ----
  Frame* Frame8 = nullptr;
  QLabel* Label35 = nullptr;                       // the interlock heading
  ControlArray<QCheckBox> Check4{"Check4"};        // 9 to 16: box i + 8 for output i
  ControlArray<ClickLabel> Label36{"Label36"};     // 0 and 1: "OK" of either page
  Frame* Frame14 = nullptr;
  QLabel* Label26 = nullptr;
  QLabel* Label27 = nullptr;
  QLabel* Label28 = nullptr;
  QSlider* Slider2 = nullptr;  // value of the switch-on event
  QSlider* Slider3 = nullptr;  // value of the switch-off event
  QLabel* Label19 = nullptr;   // Slider2's value in the chosen unit
  QLabel* Label20 = nullptr;   // Slider3's value in the chosen unit
  QLabel* Label21 = nullptr;   // "(default =251 )"
  QLabel* Label23 = nullptr;   // "(default =9 )"
  QLabel* Label24 = nullptr;   // the unit, beside Label19
  QLabel* Label25 = nullptr;   // the unit, beside Label20
  QComboBox* Combo3 = nullptr; // the display unit

  // ---- Frame9: per-input parameters ----
  // The rows lie in the table frame Frame13(0), whose height decides how
  // many rows an old-generation module shows; the mask frame Frame13(1) in
  // front of it can cover the first row.
  Frame* Frame9 = nullptr;
  QLabel* Label12 = nullptr;                  // page title
  ControlArray<Frame> Frame13{"Frame13"};     // 0 table, 1 mask
  ClickLabel* Label16 = nullptr;              // "O.K.": the confirm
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
  int16_t RIGA_ZONA_SCELTA = 0;        // row 1 to 16 whose zone is being chosen
  int USCITA_IN_MODIFICA = 0;          // output row of the interlock and unit pages
  // The display unit of the unit page: value shown = Int((slider - offset) * factor).
  double FATTORE_UNITA = 1.0;
  int16_t OFFSET_UNITA = 0;
  QString MASCHERA_RECIPROCI;          // the interlock mask while its page is open
  // The output row whose unit page was filled last (0 none), and where that
  // filling put the two sliders: the confirm stores an event value only when
  // the user moved its slider away from there.
  int soglieUscita = 0;
  std::array<int, 2> soglieIniziali{};
  int RIGA_INGRESSO_PARAMETRI = 0;     // input row of the parameter page
  int EDITOR_PRONTO = 0;               // -1 from the first tick of Timer6
  // -1 from the moment the user opens an input-mode list; a refusal sets it
  // back to 0. While it is not -1 the input-mode lists pass the focus on.
  int ELENCO_MODALITA_APERTO = 0;
  // Element k: the text input-mode list k showed last in this opening;
  // choosing it again changes nothing. A list that shows no entry (a stored
  // mode it does not offer) has none, so any choice there is a change.
  std::array<QString, 9> TESTI_MODALITA_MOSTRATI;

  // The connection mark of a row whose point a link uses: its list's back
  // colour and its name box's tag. Other handlers compare with these.
  static constexpr uint32_t kConnectionMark = 0x80FFFF;
  static inline const QString kConnectedTag = QStringLiteral("COLLEGATO");
  static bool isMarkedLinked(const QComboBox* list);
  // The tag text of a control ("" when none).
  static QString Tag(const QWidget* control);
  // A list takes a text as the original's lists did: the entry with exactly
  // that text is selected (its Click runs); another text changes nothing.
  static void showListText(QComboBox* list, const QString& text);
  // The new-generation types whose editor names the virtual inputs (points
  // 33 to 40) and the calculation functions (points 43 to 50): the opening
  // shows the stored names and the save stores the typed ones.
  static bool namesVirtualPoints(const QString& type);
  // True while the base-parameter boxes Text4 are filled from the stored
  // settings: their change handler then colours a box but does not limit
  // its value, so that opening the page never changes a stored setting.
  bool riempimentoValoriBase = false;
  // Rows 1 to 6 of the per-input page that the last display or reset put a
  // value in: the confirm stores these only, so a row the mode does not
  // show keeps its stored setting.
  std::array<bool, 7> righeParametriCompilate{};
  // The largest value each of rows 1 to 6 of the per-input page takes: a
  // byte, the ambient sensor's signed offset no more than its magnitude.
  std::array<int, 7> massimiParametri{255, 255, 255, 255, 255, 255, 255};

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

  // ---- inputs and outputs panels (moduli_panels.cpp) ----
  void MOSTRA_INGRESSI();
  void MOSTRA_USCITE();
  // NOMI_DOPPI = "SI" when a name box holds a name used twice in the module
  // or by another point of the project; those boxes turn red.
  void CONTROLLA_DOPPI();

  // ---- saving (moduli_save.cpp); a refused save sets PROSEGUI = "NO" ----
  void SALVA();
  void SALVA_NUO();

  // ---- replacement and deletion (moduli_replace.cpp) ----
  void PAGINA_SOSTITUZIONE();
  // Asks first; PROSEGUI = "NO" when the user declines.
  void ELIMINA_MODULO();

  // ---- per-input parameter page (moduli_params*.cpp, moduli_values.cpp) ----
  // Fill the page for input `riga` in MODALITA_INGRESSO_SCELTA: old and new
  // generation. They set PARAMETRI_DEFAULT and store nothing.
  void MOSTRA_PARAMETRI(int riga);
  void MOSTRA_PARAMETRI_ESTESI(int riga);
  // The mode-change reset: the six settings of input `riga` become the
  // defaults of the mode just shown, and the boxes show them.
  void IMPOSTA_DEFAULT_PARAMETRI(int riga);
  void IMPOSTA_DEFAULT_PARAMETRI_NUO(int riga);
  // The confirm: the page's rows into the settings of input
  // RIGA_INGRESSO_PARAMETRI, then back to the main page.
  void Label16_Click();
  // ---- options confirmations (moduli_options_confirm.cpp) ----
  void Label9_Click();
  // The type-99 options page; nothing for another type.
  void Label5_Click();

  // ---- interlock and unit pages of an output (moduli_output_pages.cpp) ----
  void MOSTRA_RECIPROCI();
  void MOSTRA_SOGLIE_USCITA();
  void Image8_Click(int Index);
  void Combo3_Click();
  void Label36_Click(int Index);
  void Slider2_Click();
  void Slider2_Scroll();
  void Slider3_Click();
  void Slider3_Scroll();

  // ---- name fields and live tests (moduli_name_fields.cpp) ----
  void Text1_Change(int Index);
  void Text2_Change(int Index);
  void Text1_GotFocus(int Index);
  void Text2_GotFocus(int Index);
  void Text1_LostFocus(int Index);
  void Text2_LostFocus(int Index);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text2_KeyPress(int Index, int& KeyAscii);
  void Text24_KeyPress(int& KeyAscii);
  void Text1_DblClick(int Index);
  void Text2_DblClick(int Index);
  void LabelMon_Click();

  // ---- card and keypad codes, zone chooser (moduli_codes.cpp) ----
  void Text9_KeyPress(int Index, int& KeyAscii);
  void Text9_Change(int Index);
  void Text8_Click(int Index);
  // Fills the zone chooser's list from ELENCO_ZONE: "Nessuna", then the zones.
  void fillZoneList();

  // ---- event handlers ----
  void Check2_Click();
  void Check6_Click();
  void Check3_Click(int Index);
  void Command1_Click(int Index);
  void Command2_Click(int Index);
  void Combo4_Click();
  void Text4_KeyPress(int Index, int& KeyAscii);
  void Text4_Change(int Index);
  void Text10_KeyPress(int Index, int& KeyAscii);
  void Text10_Change(int Index);
  void Combo1_Click(int Index);
  void Combo1_DropDown(int Index);
  void Combo1_GotFocus(int Index);
  void Combo2_Click(int Index);
  void Combo2_DropDown(int Index);
  void Image5_Click(int Index);
  void Text3_KeyPress(int& KeyAscii);
  void Text3_Change();
  void Label15_Click();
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
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  void focusRequestedField();
  void switchOffTestedOutputs();
  void linkDisplayToGatewayChannel();
  bool nameMissing();
  void release();
  bool rilasciato = false;  // closed through the page bar or Timer1
  // moduli_lists.cpp: the focus box takes the focus and the list stays shut.
  void closeList(QComboBox* list);
  // moduli_save.cpp: the steps the two saves share.
  QString inputLetter(int i) const;
  bool namesRefused();
  void shutterWizardNames();
  QString codesOfList(int row, int length);
  void storeModule();
  // moduli_replace.cpp
  void replaceModule();
  // moduli_name_fields.cpp
  void refreshConnectionCaption();
  void nameFieldFocused(QLineEdit* field, bool isOutput);
  void testDimmerChannel(int Index, int lastChannel);
};
