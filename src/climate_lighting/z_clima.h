#pragma once
// The climate window "Utilità Clima": the PID regulators of the 64-point
// modules. The installer chooses a function (a calculation point, channel 35
// to 42), sees its measuring point, set-point source, curve and outputs,
// shapes the curve, and watches on the bus what the module measures and
// does. A function exists only as links: choosing one reads them into the
// shared link tables, the window edits those tables, and the save writes
// them back.
//
// Files: z_clima_layout.cpp (controls and events), z_clima_window.cpp
// (opening, choice of a function, monitor switch, closing),
// z_clima_loading.cpp (the two loaders, the two source pickers, erasing a
// function), z_clima_diagram.cpp (curve, drawing, zoom, sliders, ruler, the
// rows of the outputs), z_clima_season.cpp (curve mode, season, unit, test
// values), z_clima_monitor.cpp (the live values of received frames, the
// timers), z_clima_tests.cpp (the memory reads and test values sent to the
// bus), z_clima_pickers.cpp (enabling points, removals, the output filter,
// closing), z_clima_outputs.cpp (adding an output, its steps, presets,
// flags and event values), z_clima_levels.cpp (an output's levels on the
// curve, selecting it, dragging its markers), z_clima_times.cpp (its times)
// and z_clima_save.cpp (the function stored as links, or erased).

#include <array>
#include <cstdint>
#include <vector>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class Z_CLIMA : public Form {
  Q_OBJECT
 public:
  Z_CLIMA();

  // Rows of the diagram: one per output the function drives, at most this
  // many (the per-row controls and variables have indexes 1 to 8).
  static constexpr int kRigheUscite = 8;
  // Back colour of an output bar that marks a dimmer output (&HFFFF00).
  static constexpr uint32_t COLORE_ANALOGICO = 16776960;

  // ---- background ----
  Frame* Frame21 = nullptr;          // the panel of a chosen function
  Shape* Shape_sinistra = nullptr;   // the left strip
  QLabel* Label1 = nullptr;          // heading of the top band
  QLineEdit* Textfocus = nullptr;    // takes the focus after a fill

  // ---- selector (left strip and top band) ----
  Frame* Frame4 = nullptr;
  ClickLabel* Label8 = nullptr;      // "Seleziona"; double click erases the function
  // PID functions; row r of ELENCO_PID belongs to item r.
  QComboBox* Combo_PID = nullptr;
  QLabel* Label26 = nullptr;         // the function chosen
  Image* Image7 = nullptr;           // save
  ControlArray<Image> Image9{"Image9"};  // close, 0 and 1 alike

  // ---- main panel ----
  QCheckBox* Check4 = nullptr;       // "SPEGNIBILE DA FLAG"
  QCheckBox* Check3 = nullptr;       // "Curva climatica"
  QPushButton* Command3 = nullptr;   // season page switch (channels 35, 36)
  ControlArray<QLabel> Label27{"Label27"};  // 1 measuring key, 2 spare, 3 "NON ATTIVATA"

  // ---- points ----
  QLabel* LabelCOM = nullptr;        // "PUNTO DI LETTURA"
  // Set-point sources and measuring sources of a PID channel; item data:
  // the `ID` of the point's nick row (src/links/analogue_sources.cpp).
  QComboBox* Combo_misuratori = nullptr;
  QListWidget* LISTA_MISURATORI = nullptr;
  QLabel* LabelIMP = nullptr;        // " PUNTO IMPOSTATORE"
  QComboBox* Combo_impostatori = nullptr;
  QListWidget* LISTA_IMPOSTATORI = nullptr;
  QLineEdit* Text7 = nullptr;        // set-point key, or the fixed value
  ControlArray<QLabel> Label40{"Label40"};  // "Codice" / "Valore"
  QLabel* Label31 = nullptr;         // "FUNZIONE ATTIVATA DA"
  // Command points; row r of ELENCO_COMANDI_CLIMA belongs to item r.
  QComboBox* Combo_COMANDI = nullptr;
  // Enabling points: 0 the FLAG23 (summer) page, 1 the FLAG24 (winter) page.
  ControlArray<QListWidget> LISTA_ATTIVATORI{"LISTA_ATTIVATORI"};
  QLabel* LabelUTIL = nullptr;       // "PUNTO UTILIZZATORE"
  QComboBox* Combo2 = nullptr;       // outputs that may be added
  QLineEdit* Text8 = nullptr;        // name filter of Combo2
  QListWidget* LISTA_UTILIZZATORI = nullptr;  // the outputs driven
  QLineEdit* Text14 = nullptr;       // name filter
  ControlArray<QLabel> Label25{"Label25"};    // captions 0 to 3

  // ---- Frame19: the regulation diagram ----
  Frame* Frame19 = nullptr;
  QComboBox* Combo1 = nullptr;       // curve mode
  QSlider* Slider2 = nullptr;        // gain
  QSlider* Slider4 = nullptr;        // shift / 4
  QLabel* Label15 = nullptr;         // "GAIN"
  QLabel* Label5 = nullptr;          // "SHIFT"
  QCheckBox* Check2 = nullptr;       // "Look": curve locked
  QComboBox* Combo7 = nullptr;       // unit
  QListWidget* List_zoom = nullptr;  // its top entry is the zoom
  ControlArray<QLabel> Label35{"Label35"};  // 0 "Unità di misura", 1 "ZOOM"
  Shape* Shape5 = nullptr;           // band of the measurable values
  QLabel* Label11 = nullptr;         // set-point value
  QLabel* Label12 = nullptr;         // measured value
  QLabel* Label2 = nullptr;          // PID output level
  Line* Line4 = nullptr;             // deviation marker (vertical)
  Line* Line5 = nullptr;             // output level marker (horizontal)
  Line* Line6 = nullptr;             // ruler cursor
  ClickLabel* Label23 = nullptr;     // the ruler
  QLabel* Label24 = nullptr;         // value under the ruler cursor
  QLabel* Label16 = nullptr;         // readout of a dragged level
  Lines* Line30 = nullptr;               // curve segments 0 to 512
  ControlArray<Line> Line11{"Line11"};  // 0 zero deviation, 1 to 25 scale to the right
  ControlArray<Line> Line16{"Line16"};  // 1 to 25 scale to the left
  // One element per output row 1 to 8 (element 0: the hidden template).
  ControlArray<QLabel> Label13{"Label13"};  // ON bar
  ControlArray<QLabel> Label17{"Label17"};  // hysteresis bar
  ControlArray<QLabel> Label19{"Label19"};  // output name
  ControlArray<QLabel> Label6{"Label6"};    // level values
  ControlArray<QLabel> Label7{"Label7"};
  ControlArray<Line> Line1{"Line1"};        // left of the name
  ControlArray<Line> Line3{"Line3"};        // right of the name
  ControlArray<Line> Line17{"Line17"};      // OFF marker
  ControlArray<Line> Line18{"Line18"};      // ON marker
  ControlArray<Line> Line19{"Line19"};      // LIMIT marker
  ControlArray<QLineEdit> Text9{"Text9"};   // output state (monitor)
  // Beside the diagram, one per output row.
  ControlArray<QLabel> LabelUSCITA{"LabelUSCITA"};  // the output's name before its event values
  ControlArray<QCheckBox> Check1{"Check1"};     // "Evento"
  ControlArray<QLineEdit> Text22{"Text22"};     // event value on OFF (vacc)
  ControlArray<QLineEdit> Text33{"Text33"};     // event value on ON (modo_col)
  ControlArray<QLabel> Label100{"Label100"};    // " Off                 On"

  // ---- Frame1: the note; Frame3: the settings of the output selected ----
  Frame* Frame1 = nullptr;
  QLabel* Label4 = nullptr;          // "NOTE "
  QLineEdit* Text10 = nullptr;       // the function's note
  Frame* Frame3 = nullptr;
  QLabel* LabelSELEZIONE = nullptr;  // " PUNTO UTILIZZATORE"
  ControlArray<QRadioButton> Option1{"Option1"};  // presets 0 to 3
  ControlArray<QPushButton> Command1{"Command1"}; // 0/1 OFF, 2/3 ON, 4/5 LIMIT steps
  QLineEdit* Text5 = nullptr;        // ON level
  QLineEdit* Text44 = nullptr;       // OFF level
  QLineEdit* Text45 = nullptr;       // LIMIT level
  ControlArray<QLabel> Label14{"Label14"};  // positions and time headings
  ControlArray<QLineEdit> Text1{"Text1"};   // hours of time rows 0 to 2
  ControlArray<QLineEdit> Text2{"Text2"};   // minutes
  ControlArray<QLineEdit> Text3{"Text3"};   // seconds
  ControlArray<QLineEdit> Text4{"Text4"};   // tenths
  ControlArray<ClickLabel> Label18{"Label18"};  // "R" of each time row
  QLabel* Label10 = nullptr;         // "Rit accensione"
  QLabel* Label20 = nullptr;         // "Rit spegnimento"
  ControlArray<QLabel> Label3{"Label3"};    // 6 "Tempo max"

  // ---- Frame2: memory reads, test values (shown with the monitor) ----
  Frame* Frame2 = nullptr;
  ControlArray<QLabel> Label9{"Label9"};
  ControlArray<QPushButton> Command2{"Command2"};  // 0 " Stato PID", 1 "Rif   salvato"
  ControlArray<QLineEdit> Text16{"Text16"};        // 0 state, 1 saved reference
  ControlArray<QPushButton> Command6{"Command6"};  // 0 "IMPOSTAZIONE", 1 "Simula sensore"
  ControlArray<QLineEdit> Text6{"Text6"};          // test values 0 and 1
  ControlArray<QPushButton> Command4{"Command4"};  // "-"
  ControlArray<QPushButton> Command5{"Command5"};  // "+"
  ClickLabel* LabelMon = nullptr;    // monitor switch

  Timer* Timer1 = nullptr;           // 500 ms, "NON ATTIVATA" blinks
  Timer* Timer2 = nullptr;           // 1000 ms, clears Option1
  Timer* Timer_focus = nullptr;      // 100 ms, focus to Textfocus

  // ---- window variables ----
  QString MONITOR_ATTIVO;            // "SI" while the live monitor is on
  QString FLAG_PID;                  // enabling flag point of the channel
  int STAGIONE = 0;                  // 0 FLAG23 (summer) page, -1 FLAG24 (winter)
  int CARICAMENTO_COMBO = 0;         // -1 while the window fills its own controls
  std::vector<float> CURVA = std::vector<float>(513);  // output level per deviation index
  QString MODO_CURVA;                // "01", "02", "04", "08", "16", "32"
  int GUADAGNO = 0;                  // gain = Slider2
  int SPOSTAMENTO = 0;               // shift = Slider4 x 4
  // Diagram geometry: X of zero deviation, Y of output level 0, zoom and
  // twips per deviation step.
  float ORIGINE_X = 6630, BASE_Y = 4500, FATTORE_ZOOM = 1, PASSO_X = 26;
  int FUORI_SCALA = 0;               // -1 when a marker fell beyond X 14364
  // Unit: shown value = (raw - OFFSET_SCALA) x FATTORE_SCALA - SHIFT_SCALA.
  QString UNITA = QStringLiteral("C°amb");
  double FATTORE_SCALA = 0.25;
  int OFFSET_SCALA = 49;
  int SHIFT_SCALA = 0;
  // Live values: the last raw set-point and measured bytes, the set-point in
  // the unit (0: none received yet) and the saved reference read back.
  float GREZZO_RIFERIMENTO = 0, GREZZO_MISURA = 0, VALORE_RIFERIMENTO = 0;
  int RIFERIMENTO_LETTO = 0;
  float RICHIESTA_EEPROM = 0;        // 1 state cell asked for, 2 saved reference
  std::array<int, 6> VALORI_TEST{};  // raw test values; 0 set-point, 1 sensor
  QString CHIAVE_IMPOSTATORE, CHIAVE_MISURATORE;
  int RIGA_UTILIZZATORE = 0;         // output row edited, 0 none
  // Rows the next save leaves out; USCITA_DA_ELIMINARE 1000 erases the function.
  int USCITA_DA_ELIMINARE = 0, ATTIVATORE_DA_ELIMINARE = 0, ATTIVATORE2_DA_ELIMINARE = 0;
  // Per output row: positions of the OFF, ON, LIMIT levels on the curve and
  // the curve's values there.
  std::array<QString, kRigheUscite + 1> DELTA_OFF, DELTA_ON, DELTA_LIMITE;
  std::array<int, kRigheUscite + 1> VALORE_OFF{}, VALORE_ON{}, VALORE_LIMITE{};
  int POSIZIONE_OFF = 0, POSIZIONE_ON = 0, POSIZIONE_LIMITE = 0;
  QString VERSO_CURVA;
  float MARCATORE_TRASCINATO = 0;

  // ---- the input-link table of the function ----
  // ASSOCIATI_A_UTILIZZATORE read and written only through these: a cell the
  // table does not hold reads "" (a function stored with one link, a table
  // not filled yet), and writing one grows the table.
  static QString associato(int64_t row, int64_t column);
  static void setAssociato(int64_t row, int64_t column, const QString& value);
  // Whether a set-point source is a fixed value: a channel 201 to 255 of the
  // gateway pseudo-module, decided by the point's row, not by its ID.
  static bool isFixedValueSource(qlonglong nickId);

  // ---- opening, choice, monitor, closing (z_clima_window.cpp) ----
  void Combo_PID_DropDown();
  void Combo_PID_Click();
  void LabelMon_Click();
  void Image9_Click(int Index);

  // ---- loading (z_clima_loading.cpp) ----
  void CARICA_PID();
  void CARICA_ANALOGICI();
  void Label8_DblClick();
  void Combo_impostatori_Click();
  void Combo_misuratori_Click();

  // ---- diagram (z_clima_diagram.cpp) ----
  void CURVA_LIN();
  void CURVA_QUADR();
  void CURVA_RADIX();
  void CURVA_LIN_INVERSA();
  void CURVA_QUADR_INVERSA();
  void CURVA_RADIX_INVERSA();
  // The builder of a mode code; false for a code outside the six.
  bool costruisciCurva(const QString& modo);
  void DISEGNA_SEGMENTI_CURVA();
  void DISEGNA_SCALA();
  void POSIZIONA_INDICATORE(float b);
  void List_zoom_Scroll();
  void List_zoom_Click();
  void Slider2_Scroll();
  void Slider2_Change();
  void Slider4_Scroll();
  void Slider4_Change();
  void Label23_MouseMove(double x);
  void AGGIORNA_SCHEMA(int k, const QString& nome);

  // ---- curve mode, season, unit, test values (z_clima_season.cpp) ----
  void MOSTRA_STAGIONE();
  void Combo1_Click();
  void Check2_Click();
  void Command3_Click();
  void Combo7_Click();
  void Command4_Click(int Index);
  void Command5_Click(int Index);
  // Every output row's values and markers on the current curve.
  void RIDISEGNA_USCITE();

  // ---- live values and timers (z_clima_monitor.cpp) ----
  // Called for every received frame while the window is open.
  void CONTROLLI();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer_focus_Timer();

  // ---- bus test commands (z_clima_tests.cpp) ----
  void Command2_Click(int Index);
  void Command6_Click(int Index);

  // ---- pickers and removals (z_clima_pickers.cpp) ----
  void Combo_COMANDI_Click();
  void LISTA_ATTIVATORI_DblClick(int Index);
  void LISTA_UTILIZZATORI_DblClick();
  void LISTA_UTILIZZATORI_Click();
  void Text8_Change();

  // ---- output assignment and settings (z_clima_outputs.cpp) ----
  void Combo2_Click();
  void Command1_Click(int Index);
  void Option1_Click(int Index);
  void Label18_Click(int Index);
  void Check1_Click(int Index);
  void Text22_Change(int Index);
  void Text33_Change(int Index);
  void Text22_KeyPress(int Index, int& KeyAscii);
  void Text33_KeyPress(int Index, int& KeyAscii);

  // ---- output levels on the curve (z_clima_levels.cpp) ----
  void MOSTRA_VALORI(int& off, int& on, int& limite);
  void DISEGNA_CURVA();
  void MOSTRA_UTILIZZATORE(int& riga);
  void Frame19_MouseMove(int Button, int Shift, double X, double Y);

  // ---- output times (z_clima_times.cpp) ----
  void MOSTRA_TEMPI();
  void CALCOLA_TEMPI();
  void LEGGI_TEMPI(int& riga);
  void Text1_KeyPress(int Index, int& KeyAscii);
  void Text2_KeyPress(int Index, int& KeyAscii);
  void Text3_KeyPress(int Index, int& KeyAscii);
  void Text4_KeyPress(int Index, int& KeyAscii);
  void Text1_Change(int Index);
  void Text2_Change(int Index);
  void Text3_Change(int Index);
  void Text4_Change(int Index);

  // ---- the save and the erase (z_clima_save.cpp) ----
  void Image7_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void buildSelector();
  void buildPanel();
  void buildPoints();
  void buildDiagram();
  void buildOutputSettings();
  void buildTests();
  void placeEventValues();
  void placeEventRow(int k, const QString& name);
  void bindEvents();
  void creaElementi();

  // The row of ELENCO_PID chosen, -1 when none.
  int rigaPid() const;
  // Channel of the function chosen (35 to 42, or what the row holds).
  int canale() const;
  // How a raw byte reads in the unit chosen.
  double inUnita(double grezzo) const;
  // The value with two blanks and the unit.
  QString conUnita(double valore, int cifre) const;
  // The season row of the input-link table: 1 (summer) or 3 (winter).
  int rigaStagione() const { return STAGIONE == 0 ? 1 : 3; }
  // The output rows the diagram shows: the table's count, at most 8.
  int righeMostrate() const;
  // Display of a function reset as opening the list does.
  void azzeraVisualizzazione();
  // The zoom list's top entry and its move.
  int zoomInCima() const;
  void setZoomInCima(int index);
  // A source entry selected as a loader does: the picker's Click runs once.
  void scegliSorgente(QComboBox* box, int index);

  // ---- output rows ----
  // The selected row when it is one the diagram shows (1 to 8), else 0.
  int rigaSelezionata() const;
  // The whole-number levels OFF (column 6), ON (5) and LIMIT (21) of row r.
  struct Livelli {
    int off, on, limite;
  };
  static Livelli livelli(int r);
  // Row r made the edited one for its times: the six time bytes into the
  // current link record, the generation, the time base, the tenths boxes
  // and the three "R" labels.
  void preparaUscita(int r);
  // Shows time row j's "R" flag as set (red "R") or clear (green "NR").
  void mostraFlag(int j, bool impostato);
  // Hides the markers and value labels of every row but `tranne`.
  void nascondiSelezione(int tranne);
  // Puts the selected row's levels where the curve lies at its markers.
  void aggancia();
  // The time boxes' length and value rules, then the row's coding.
  void tempoCambiato(int riga, QLineEdit* box, int lunghezza, int massimo);
  // The save and the erase, each all or nothing.
  bool salva();
  bool cancellaFunzione();
  QString daSalvare() const;
  void guardaModifiche();
  // What the save would store of the function on show, as it was loaded.
  QString caricato_;
  void concludiSalvataggio();
};
