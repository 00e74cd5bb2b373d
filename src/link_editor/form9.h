#pragma once
// The link editor: the installer picks a command point and a user point,
// sees the links around each of them and which modes the pair allows, and
// (with the mode, its panels and the confirm) says what the command does.
// It keeps no data of its own between openings: every list is asked of
// MDIForm1, and the link on screen is the shared current link record.
//
// Files: form9_layout.cpp (controls and events), form9_window.cpp
// (opening, start-up layout, leaving, timers), form9_picking.cpp (the two
// pick lists and the picks), form9_pair.cpp (pair check, loading of a
// stored link, record reset), form9_resets.cpp (panel and state resets,
// small handlers, option panel layout), form9_modes.cpp (the mode choice
// and the sub-options), form9_panels.cpp (the parameter panels of a mode),
// form9_compose.cpp (the link builders), form9_store.cpp (storing),
// form9_confirm.cpp (the confirm button and its guidance), opzioni.cpp (the
// option sets), form9_conditions.cpp, form9_events.cpp, form9_flash.cpp
// (the condition, event and flash sub-editors), unita.cpp (the units),
// form9_lists.cpp (the link lists, the description panel and deletion),
// form9_pickers.cpp (gateway channel and comparator pickers, timer flags,
// message lists), form9_handoffs.cpp with autoselezione.cpp (autoselect
// and the hand-off to the module editors); the advanced dimmer and RGB
// settings are the window AVANZATE (avanzate.h).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class Form9 : public Form {
  Q_OBJECT
 public:
  Form9();

  // ---- background and the left strip ----
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  // Backgrounds of the four quarters (panels above, point lists below).
  Shape* Shape1A = nullptr;
  Shape* Shape1B = nullptr;
  Shape* Shape1C = nullptr;
  Shape* Shape1D = nullptr;
  QLabel* Label25 = nullptr;   // connection state
  QLabel* LabelMon = nullptr;  // "Monitor di linea"
  QCheckBox* Check11 = nullptr;  // "ANALISI CONNESSIONI"
  Image* Image10 = nullptr;      // links the two name filters
  Shape* Shape24 = nullptr;      // marks the linked filters
  Image* Image9 = nullptr;       // leave
  Image* Image7 = nullptr;       // confirm the link
  Image* Image100 = nullptr;     // the confirm button's normal picture
  Image* Image4 = nullptr;       // its alternate picture while it blinks
  QLineEdit* Text7 = nullptr;    // takes the focus after a pick, unseen

  // ---- command side ----
  QLabel* Label17 = nullptr;  // "SELEZIONA UN PUNTO DI COMANDO"
  // Command points; row r of ELENCO_COMANDI belongs to item r, group
  // headers carry item data 99999.
  QComboBox* Combo_COMANDI = nullptr;
  // Filters: caption boxes Text14, Text140, Text19 beside the name filter
  // Text8, the exclusion filter Text80 and the module-address filter Text18.
  QLineEdit* Text14 = nullptr;
  QLineEdit* Text8 = nullptr;
  QLineEdit* Text140 = nullptr;
  QLineEdit* Text80 = nullptr;
  QLineEdit* Text19 = nullptr;
  QLineEdit* Text18 = nullptr;
  QLabel* Label6 = nullptr;  // the command point and "  COMANDA "
  // Identifiers of the picked points: 0 command side, 1 user side.
  ControlArray<QLabel> Label26{"Label26"};
  // What the chosen command point drives: one entry per link, the link ID
  // (qint64) as item data in Qt::UserRole.
  QListWidget* LISTA_COMANDATI = nullptr;
  // Frame2: the gateway channel of a "QWG" command point.
  Frame* Frame2 = nullptr;
  QLabel* Label12 = nullptr;
  QComboBox* Combo1 = nullptr;  // item data: the channel row's ID

  // ---- user side ----
  QLabel* Label18 = nullptr;  // "SELEZIONA UN PUNTO UTILIZZATORE" or the message-list title
  // User points; row r of ELENCO_UTILIZZATORI belongs to item r.
  QComboBox* Combo_UTILIZZATORI = nullptr;
  // Filters: caption boxes Text15, Text160's caption Text150, Text20 beside
  // the name filter Text16, the exclusion filter Text160 and the
  // module-address filter Text17.
  QLineEdit* Text15 = nullptr;
  QLineEdit* Text16 = nullptr;
  QLineEdit* Text150 = nullptr;
  QLineEdit* Text160 = nullptr;
  QLineEdit* Text20 = nullptr;
  QLineEdit* Text17 = nullptr;
  // Summary of the links of the chosen user point.
  QLabel* Label5 = nullptr;
  QLabel* Label7 = nullptr;
  // One entry per link into the chosen user point: the event bracket and
  // the description as text, the link ID (qint64) as item data.
  QListWidget* LISTA_COMANDANTI = nullptr;
  // Messages or channels of a message, SMS or DMX module (List2: the SMS
  // messages sent on OFF); several may be selected.
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;

  // ---- Frame4: the mode buttons ----
  Frame* Frame4 = nullptr;
  Shape* Shape16 = nullptr;  // background of the fixed-level group
  Shape* Shape18 = nullptr;  // background of the user-level group
  // Group headers; 0 also carries the no-option and gesture prompts.
  ControlArray<QLabel> Label27{"Label27"};
  // Modes 1 to 9. Caption and Tag come from the option sets ("1" in Tag: an
  // option whose intervention level the user sets).
  ControlArray<QRadioButton> Option1{"Option1"};
  QLabel* Label9 = nullptr;  // caption of the chosen mode

  // ---- Frame9: the rows of link parameters ----
  Frame* Frame9 = nullptr;
  Frame* Frame_TIMER = nullptr;
  Frame* Frame1 = nullptr;   // activation time
  Frame* Frame7 = nullptr;   // time before activation
  Frame* Frame10 = nullptr;  // time before switching off
  QLabel* Label3 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label20 = nullptr;
  // Hours, minutes, seconds, tenths of the three times (index 0 activation,
  // 1 before activation, 2 before switching off).
  ControlArray<QLineEdit> Text1{"Text1"};
  ControlArray<QLineEdit> Text2{"Text2"};
  ControlArray<QLineEdit> Text3{"Text3"};
  ControlArray<QLineEdit> Text4{"Text4"};
  // "---h---------m---------s--------d" above the four fields of each time.
  ControlArray<QLabel> Label_hmsd{"Label_hmsd"};
  // "T Ricaricabile" / "T non Ricaricabile" of the three times.
  ClickLabel* Label13 = nullptr;
  ClickLabel* Label15 = nullptr;
  ClickLabel* Label16 = nullptr;
  Frame* Frame12 = nullptr;  // flash row
  QLabel* Label1A = nullptr;
  QCheckBox* Check9 = nullptr;
  QPushButton* Command_lampeggia = nullptr;
  Frame* Frame11 = nullptr;  // conditions row
  QLabel* Label1B = nullptr;
  QPushButton* Command_condizioni = nullptr;
  Frame* Frame5 = nullptr;  // events row
  QLabel* Label1C = nullptr;
  QCheckBox* Check6 = nullptr;  // "Quando--->ON"
  QCheckBox* Check5 = nullptr;  // "Quando--->OFF"
  QPushButton* Command_eventi = nullptr;
  Frame* Frame16 = nullptr;  // advanced settings row
  QLabel* Label1D = nullptr;
  QPushButton* Command5 = nullptr;
  Frame* Frame19 = nullptr;  // "Non memorizza (USO INDUSTRIALE)"
  Frame* Frame20 = nullptr;  // value range
  QCheckBox* Check1 = nullptr;                 // "6,7,8"
  QLabel* Label30 = nullptr;
  QLabel* Label32 = nullptr;
  ControlArray<QLineEdit> Text10{"Text10"};    // 0 from, 1 to
  Frame* Frame22 = nullptr;  // switch-on value
  QLabel* Label33 = nullptr;
  QLabel* Label34 = nullptr;
  QLabel* Label29 = nullptr;
  ControlArray<QLineEdit> Text9{"Text9"};  // 0 switch-on value, 1 its seconds
  QPushButton* Command1 = nullptr;
  QPushButton* Command4 = nullptr;

  // ---- left slot: one parameter panel at a time ----
  Frame* Frame8 = nullptr;  // sub-options and regulation rows
  ControlArray<QRadioButton> Option3{"Option3"};  // 0 to 17
  ControlArray<QLabel> Label41{"Label41"};        // regulation captions 0 to 5
  ControlArray<QLineEdit> Text12{"Text12"};       // regulation values 0 to 5
  ControlArray<QLabel> Label2{"Label2"};          // their defaults, 0 to 5
  ControlArray<QLineEdit> Text21{"Text21"};       // their second fields, 0 to 5
  QSlider* Slider6 = nullptr;                     // the regulation slider
  QLineEdit* Text22 = nullptr;                    // and its value
  Frame* Frame15 = nullptr;  // analogue source
  QLabel* Label11 = nullptr;
  // Item data: the `ID` of the point's nick row (+ 1000000 for a gateway
  // channel).
  QComboBox* Combo2 = nullptr;
  Frame* Frame17 = nullptr;  // threshold graph
  QComboBox* Combo7 = nullptr;
  QLineEdit* Text13 = nullptr;  // the threshold panel's value, stored as `ora`
  Frame* Frame_eventi = nullptr;
  QComboBox* Combo4 = nullptr;
  Frame* Frame_gestur = nullptr;
  ControlArray<QRadioButton> Option2{"Option2"};  // the 44 gestures, 0 to 43
  // The flash panel: the lamps of the blink cycle, step n = Image6(n), 0 to
  // 31; each shows the picture of ImageALTO (a lit step) or ImageBASSO (a
  // dark step).
  Frame* Frame_lampeggio = nullptr;
  ControlArray<Image> Image6{"Image6"};
  Image* ImageALTO = nullptr;
  Image* ImageBASSO = nullptr;
  Shape* Shape1 = nullptr;  // the bar behind the lamps; its width follows the steps
  Shape* Shape2 = nullptr;  // the cursor under the step shown
  Image* Image1 = nullptr;  // the preview lamp
  Frame* Frame6 = nullptr;  // link description
  Frame* Frame_condizioni = nullptr;
  Shape* Shape1E = nullptr;
  Frame* Frame13 = nullptr;
  Frame* Frame18 = nullptr;

  // ---- sub-editors: conditions, events, flash (form9_conditions.cpp,
  // form9_events.cpp, form9_flash.cpp) ----
  // The condition grid: element 0 of each array is the unseen template,
  // rows 1 to 24 (output i of the user module) are loaded at each opening.
  ControlArray<QCheckBox> Check40{"Check40"};  // the output must be ON
  ControlArray<QCheckBox> Check20{"Check20"};  // the output must be OFF
  ControlArray<QLabel> Label8{"Label8"};       // the output's name
  QLabel* Label210 = nullptr;                  // heading of the ON column
  QLabel* Label200 = nullptr;                  // heading of the OFF column
  QRadioButton* Option100 = nullptr;  // older module: " solo se ATTIVE"
  QRadioButton* Option200 = nullptr;  // older module: "solo se  DISATTIVE"
  // The event values of a new-generation relay, in the unit of Combo4.
  QLabel* Label31 = nullptr;  // "Valore  generato"
  QLabel* Label4 = nullptr;   // "Unità di misura"
  QLineEdit* Text23A = nullptr;  // ON value
  QLabel* Label7A = nullptr;     // its unit
  QLineEdit* Text23B = nullptr;  // OFF value
  QLabel* Label7B = nullptr;
  // The flash editor's caption and presets.
  QLabel* Label1 = nullptr;
  QPushButton* Command2 = nullptr;  // "LAMPEGGIO BASE"
  QPushButton* Command3 = nullptr;  // "FISSO"
  // The current unit conversion: byte b reads (b - OFFSET_UNITA) x
  // SCALA_UNITA (- CORREZIONE_UNITA on the threshold graph); typed event
  // values are bounded by MINIMO_SOGLIA_EVENTO and MASSIMO_SOGLIA_EVENTO,
  // the limits of the event unit.
  double SCALA_UNITA = 1.0;
  int16_t OFFSET_UNITA = 0;
  int16_t CORREZIONE_UNITA = 0;
  int16_t MASSIMO_SOGLIA_EVENTO = 251;
  int16_t MINIMO_SOGLIA_EVENTO = 9;
  QString SIGLA_UNITA = QStringLiteral("U");
  // The two event bytes while the event editor is open.
  int16_t VALORE_EVENTO_ON = 0;
  int16_t VALORE_EVENTO_OFF = 0;
  void Command_condizioni_Click();
  void MOSTRA_GRIGLIA_CONDIZIONI();
  void Check40_Click(int Index);
  void Check20_Click(int Index);
  void Command_eventi_Click();
  void Check6_Click();
  void Check5_Click();
  void Combo4_Click();
  // The two event values: a value above the unit's maximum is cut down to
  // it while typing, one below its minimum is raised to it when the field
  // is left; only digits, the minus sign and Backspace are typed.
  void Text23A_Change();
  void Text23B_Change();
  void Text23A_LostFocus();
  void Text23B_LostFocus();
  void Text23A_KeyPress(int& KeyAscii);
  void Text23B_KeyPress(int& KeyAscii);
  // The threshold unit chosen in Combo7: the current unit and both markers.
  void Combo7_Click();
  void Command_lampeggia_Click();
  void Image6_Click(int Index);
  void Command2_Click();
  void Command3_Click();
  void Check9_Click();
  // An older indicator's default blink.
  void LAMPEGGIO_PREDEFINITO();

  Timer* Timer1 = nullptr;    // 500 ms: blinks the confirm button
  Timer* Timer4 = nullptr;    // 1 s: keeps the window position
  Timer* Timer100 = nullptr;  // 200 ms: the flash preview

  // ---- window variables ----
  QString ULTIMA_SCELTA;  // "P_DI_COM" / "P_DI_UTILIZ": the point picked last
  QString PASSO_GUIDA;    // "TUTTO", "UTILIZZATORE", "COMANDO", "MODO"
  QString OPZIONE_GESTURE_SCELTA;  // index of the chosen gesture, "" none
  int SCELTA_DA_ELENCO = 0;  // -1 while a link list picks the command point
  // The time-field guard: the time boxes' change handlers do nothing while
  // it is up.
  bool AGGIORNAMENTO_IN_CORSO = false;
  int LAMPEGGIO_EVIDENZIATO = 0;  // -1 while the alternate confirm picture shows
  int PASSO_LAMPEGGIO = 0;        // step of the flash preview shown next
  int16_t NUMERO_LAMPADE = 0;     // 16 or 32 steps once the flash editor ran
  QString CODICE_FUNZIONE_MODBUS = QStringLiteral("00000000");
  QString NUMERO_SOTTO_OPZIONE;   // "01" to "18", "" none
  QString LETTERE_SOTTO_OPZIONI;  // letters of the sub-options the mode offers
  QString SOTTO_OPZIONE_DA_SCEGLIERE;  // "SI" while offered sub-options wait for a choice
  QString CARATTERE2_EVENTO;      // "SI": character 2 of the mode string, never 3
  // The thresholds of the threshold panel, 0 to 255.
  int SOGLIA_ATTIVAZIONE = 0;
  int SOGLIA_DISATTIVAZIONE = 0;

  // ---- opening, leaving, start-up layout (form9_window.cpp) ----
  void IMPOSTA_TESTI();
  void SALVA_POSIZIONE();
  void Image9_Click();
  void Image10_Click();
  void Timer4_Timer();

  // ---- pick lists and picks (form9_picking.cpp) ----
  void CARICA_COMBO();
  void RICARICO_OGGETTI();
  void Combo_COMANDI_DropDown();
  void Combo_UTILIZZATORI_DropDown();
  void Combo_COMANDI_Click();
  void Combo_UTILIZZATORI_Click();

  // ---- pair check and stored link (form9_pair.cpp) ----
  void VERIFICA_COMPATIBILITA();
  void CARICA_COLLEGAMENTO();
  void AZZERA_RECORD_LINK();
  void CODIFICA_USCITA_VCITOF();
  void MARCA_ANALOG_7();

  // ---- resets, small handlers, option panel layout (form9_resets.cpp) ----
  void AZZERA_PANNELLI();
  void AZZERA_STATO_LINK();
  void AZZERA_CONDIZIONI();
  void SEGNA_MODIFICATO();
  void RIPRISTINA_SORGENTE();
  void DISPONI_OPZIONI();
  void DISPONI_SOTTO_OPZIONI();
  void Text80_Change();
  void Text9_Change(int Index);
  void Timer1_Timer();
  void Timer100_Timer();

  // ---- mode choice and sub-options (form9_modes.cpp) ----
  void Option1_Click(int Index);
  void Option3_Click(int Index);
  void ELENCA_SOTTO_OPZIONI();
  void NASCONDI_RIGHE_REGOLAZIONE();

  // ---- parameter panels of a mode (form9_panels.cpp) ----
  void MOSTRA_PARAMETRI_MODO();
  void ABILITA_CONTROLLI_PER_TIPO();

  // ---- link builders (form9_compose.cpp) ----
  void COMPONI_LINK_STANDARD();
  void COMPONI_LINK_NUOVI();
  void COMPONI_LINK_MODBUS();
  void COMPONI_LINK_COMPARATORE();
  void COMPONI_LINK_RGB();
  void COMPONI_LINK_DIMMER();
  void COMPONI_LINK_DIMMER_N();

  // ---- storing (form9_store.cpp) ----
  void SALVA_LINK();
  void SALVA_LINK2();

  // ---- confirm and guidance (form9_confirm.cpp) ----
  void Image7_Click();
  void MOSTRA_SUGGERIMENTO();

  // ---- link lists, description, deletion (form9_lists.cpp) ----
  // Frame6, the description of one link of the two link lists: the text,
  // the link's ID, and two clickable words, 0 "Elimina" and 1 "Chiudi".
  QLabel* Label21 = nullptr;
  QLabel* Label23 = nullptr;
  ControlArray<QLabel> Label24{"Label24"};
  // The link shown in Frame6 (the item data of the row double-clicked).
  int64_t ID_LINK_SCELTO = 0;
  // A click on a row moves to the point at the other end of its link; a
  // double click shows the link in Frame6.
  void LISTA_COMANDANTI_Click();
  void LISTA_COMANDANTI_DblClick();
  void LISTA_COMANDATI_Click();
  void LISTA_COMANDATI_DblClick();
  void MOSTRA_LINK_PER_ID();
  void Label24_Click(int Index);
  // The line monitor of the service window (a programmer connection first).
  void LabelMon_Click();
  // Frame6's rows and the events of the link lists (form9_layout.cpp).
  void buildDescription();
  void bindListEvents();

  // ---- advanced settings (avanzate.h) ----
  // Opens the advanced dimmer and RGB settings modally; the editor goes on
  // with PARAMETRI_CANALE1..3 as the window leaves them.
  void Command5_Click();

  // ---- autoselect and the module-editor hand-off (form9_handoffs.cpp) ----
  // On the left strip: the next press on the installation picks the command
  // point ("AUTOSELECT"), sensors left out while "FILTRA" is ticked.
  QCheckBox* Check3 = nullptr;
  QCheckBox* Check10 = nullptr;
  void Check3_Click();
  void Check10_Click();
  // Opens the module editor on the module and point that Label26(0)
  // (Index 0, and 1000 from the autoselect listener) or Label26(1) (Index 1)
  // shows, and returns once the editor is left; "AUTOSELECT" is then
  // cleared.
  void Label26_Click(int Index);
  // Selects the command point whose entry reads `name`, with the editor's
  // pick handling, and sets CODICE_TX to `code`; an entry that is not in
  // the list leaves the list without a selection. Whether it was found.
  bool SELEZIONA_COMANDO(const QString& name, const QString& code);
  void buildAutoselect();
  void bindHandoffEvents();
  // The autoselect listeners reach the bus while the window is loaded.
  void setHandoffHooks(bool on);

  // ---- pickers, timer toggles, message lists (form9_pickers.cpp) ----
  // The gateway channel as command point, the comparator's second source.
  void Combo1_Click();
  void Combo2_Click();
  // The show buttons of the two value fields Text9(0) and Text9(1).
  void Command1_Click();
  void Command4_Click();
  // The rechargeable flags of the activation time, the time before
  // activation and the time before switching off.
  void Label13_Click();
  void Label15_Click();
  void Label16_Click();
  // The message lists: a row is ticked by selecting it; the limits per
  // module type, "Annulla tutti i messaggi" alone, and the two lists kept
  // side by side.
  void List1_ItemCheck(int Item);
  void List2_ItemCheck(int Item);
  void List1_Click();
  void List2_Click();
  void List1_MouseDown(int Button, int Shift, double X, double Y);
  void List2_MouseDown(int Button, int Shift, double X, double Y);
  void List1_MouseMove(int Button, int Shift, double X, double Y);
  void List2_MouseMove(int Button, int Shift, double X, double Y);
  void List1_Scroll();
  void List2_Scroll();
  // A time's label: red "T Ricaricabile" or green "T non Ricaricabile".
  static void retrigger(QLabel* label, bool rechargeable);
  void toggleRetrigger(QLabel* clicked);
  // `to` shows the same top row as `from` and makes the same row current
  // (without ticking it); the Click this runs in `to` only follows.
  void alignList(const QListWidget* from, QListWidget* to);
  bool aligningLists_ = false;
  void bindPickerEvents();

  // ---- the name filters rebuild their pick lists (form9_window.cpp) ----
  void Text8_Change();
  void Text16_Change();

  // ---- times, threshold graph, value fields and filters, gesture and
  // infrared links (form9_times.cpp, form9_thresholds.cpp,
  // form9_values.cpp, form9_gestures.cpp) ----
  Frame* Frame14 = nullptr;  // the graph inside Frame17
  Image* Image3 = nullptr;   // the graph's hit area: 255 steps from its top
  Line* Line1 = nullptr;
  Line* Line2 = nullptr;
  Line* Line3 = nullptr;  // the diagonal the markers slide along
  Line* Line4 = nullptr;
  Line* Line5 = nullptr;
  Line* Line6 = nullptr;  // the activation line
  Line* Line7 = nullptr;  // the deactivation line
  Shape* ShapeROSSO = nullptr;  // activation marker
  Shape* ShapeVERDE = nullptr;  // deactivation marker
  Shape* Shape4 = nullptr;      // band above the activation line
  Shape* Shape8 = nullptr;      // band below the deactivation line
  Shape* Shape19 = nullptr;     // band between the lines (inverted rule)
  Shape* Shape10 = nullptr;
  Shape* Shape14 = nullptr;
  QLabel* LabelROSSA = nullptr;
  QLabel* LabelVERDE = nullptr;
  QLabel* Label35 = nullptr;
  QLineEdit* Text5 = nullptr;  // activation value in the graph's unit
  QLineEdit* Text6 = nullptr;  // deactivation value
  int ROSSO_PRESO = 0, VERDE_PRESO = 0;    // -1: this marker moves
  int ROSSO_ATTIVO = 0, VERDE_ATTIVO = 0;  // -1: this threshold is reachable
  int SCRITTURA_SOGLIE = 0;    // -1 while the graph writes Text5 / Text6
  int DIGITAZIONE_SOGLIE = 0;  // -1 while Text5 / Text6 move a marker
  QString TASTO_SU_GRAFICO;    // "SX", "DX", "" none
  double PASSO_GRAFICO = 11;   // twips per byte step
  int RIGA_VALORE_SCELTA = 0;  // value row driven by the slider
  void CALCOLA_TEMPI(int Index);
  void CODIFICA_TEMPI();
  void TempoCambiato(int Index, ControlArray<QLineEdit>& field, int maxLength, const QString& cap);
  void AGGIORNA_SOGLIE(double p);
  void SCEGLI_UNITA_SOGLIE();
  void Image3_MouseDown(int Button, int Shift, double X, double Y);
  void Image3_MouseMove(int Button, int Shift, double X, double Y);
  void Image3_MouseUp(int Button, int Shift, double X, double Y);
  void SogliaDigitata(QLineEdit* box, int& soglia, int& preso, Shape* marker);
  void Text12_Change(int Index);
  void Text21_Click(int Index);
  void Slider6_Scroll();
  void Text22_Change();
  void Text17_Change();
  void Text18_Change();
  void MOSTRA_GESTURE();
  void Option2_Click(int Index);
  void SALVA_LINK_IR();
  void buildThresholdGraph();
  void PosizionaMarcatori();
  void placeMarker(Shape* marker, Line* line, double p);
  void writeValue(QLineEdit* box, const QString& text);
  void bindValueEvents();

  // The Tag of a control ("" when none): the open mark of a sub-editor
  // button, the threshold mark of a mode button.
  static QString Tag(const QWidget* w);
  static void setTag(QWidget* w, const QString& tag);
  // Character `position` (from 1) of `s` becomes `c`; a shorter string is
  // left as it is.
  static void setCharacter(QString& s, int position, QChar c);
  // Whether `s` is one of the keywords.
  static bool isOneOf(const QString& s, std::initializer_list<const char*> keywords);

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  // The builders by kind of user point; false when the link's builder ends
  // the confirm (dimmer and RGB links).
  bool storeByKind();
  void buildPanels();
  void buildParameterRows();
  void buildPointLists();
  void bindEvents();
  void refuse();
  void readCommandRow(int row);
  void readUserRow(int row);
  void showUserKind();
  void showMessageList(const QString& kind, const QString& title, bool both);
  void refillCommandPoints();
  // The three time rows back to red "T Ricaricabile".
  void timesRechargeable();
  // The flash, condition and event rows' summaries back to their neutral
  // texts, in black.
  void neutralSummaries();
  // The sub-editors (form9_layout.cpp, form9_conditions.cpp ...).
  void buildSubEditors();
  // A sub-editor's summary label: red or black, with its text.
  static void summary(QLabel* label, bool red, const QString& text);
  void closeSubEditorsBut(QPushButton* keep);
  void conditionSummary();
  void eventSummary();
  void showEventValues();
  void showValueControls(bool shown);
  void eventBox(QCheckBox* box, QLineEdit* value, QLabel* unit);
  bool lampShows(int step, const Image* picture) const;
  bool anyLampDark(int steps) const;
  void flashSummary(int steps);
  bool scaled_ = false;  // the window was scaled since it was loaded
};
