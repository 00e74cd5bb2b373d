#pragma once
// The service window: the technician's console on the live bus. A column of
// menu buttons on the left and one panel shown at a time on the right. While
// it is open every received frame is handed to it (STRINGAperSERVICE), which
// passes it to the decoders of the panels in a fixed order, whether their
// panel is shown or not.
//
// Files, one per concern (a new panel adds its own files and a layout
// function called from the constructor):
//   service.h                  the class, its controls by panel, its kept state
//   service_layout.cpp         the constructor: window, menu column, panel frames; the menu's events
//   service_monitor_layout.cpp the bus monitor panel (Frame100) and its events
//   service_history_layout.cpp the received-frame history panel (Frame12) and its events
//   service_memory_layout.cpp  the module memory panel (Frame8) and its events
//   service_window.cpp         load, unload, panel switching, the hand-over of frames
//   service_monitor.cpp        the bus monitor's decoder, its filters and buttons, the recorder buttons
//   service_history.cpp        the four history windows: class choice, code filter, coloured lines, refresh
//   service_history_rows.h/.cpp what a history window shows of the lists (entries, not copies)
//   service_memory.cpp         memory cell read, write and dump, and the memory answers
//   service_analysis_layout.cpp  the module analysis panel (Frame2) and its events
//   service_analysis.cpp       choosing the module, the five requests, the status short message
//   service_analysis_answers.cpp the analysis answers shown on the panel
//   analysis_answer.h/.cpp     the reading of one analysis answer (text in, changes out)
//   service_indicators_layout.cpp the indicator panel (Frame6, Frame7) and the link frame (Frame10)
//   service_indicators.cpp     the indicator panel: its table, rows, cells and selection
//   service_links.cpp          the link inspector of a relay or flag cell
//   service_strings_layout.cpp the direct command (Frame5) and the string panel (Frame1)
//   service_frames.cpp         direct command, frame builder and free line
//   service_modbus.cpp         the Modbus tester, its presets and its answers
//   service_energy.cpp         the energy meters (Frame16) and the test bar
//   service_lan.cpp            the remote programmer link (Frame14) and the replication switch

#include <QPlainTextEdit>
#include <QString>
#include <QTextEdit>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/flex_grid.h"
#include "kit/form.h"
#include "kit/line_list.h"
#include "service/service_history_rows.h"
#include "shared/text_array.h"

// The window's own variables that outlive an unload: the window is unloaded
// but never released, so what its load does not set again keeps its value
// into the next opening (the kit destroys the window object itself).
struct ServiceKept {
  // Module memory: the next cell the dump asks for (0 to 256).
  int16_t CELLA_IN_LETTURA = 0;
  // History windows 1 to 4: the next entry of the chosen list to append.
  std::array<int64_t, 4> PROSSIMA_RIGA_STORICO{1, 1, 1, 1};
  // The history entry being appended.
  QString STRINGA_STORICO_CORRENTE;
  // Modbus tester: the function of the request waiting for its answer, 0 for none.
  int16_t FUNZIONE_MODBUS_ATTESA = 0;
  // Energy meters: the step of the polling cycle, 1 to 9 once running.
  int16_t PASSO_ENERGIA = 0;
  // Module analysis: the bits of the first and second answer byte ("0"/"1",
  // most significant first).
  QString BIT_PRIMO_BYTE;
  QString BIT_SECONDO_BYTE;
};

// One row slot of the indicator panel, kept as data: its code and name
// labels and its 32 cells (inputs 1-8, relays 9-16, flags 17-32). The
// widgets on screen show the slots of the rows shown; a slot keeps its state
// whether shown or not.
struct IndicatorCell {
  uint32_t back = 0xC0C0C0;  // background colour
  QString caption;
  bool border = false;
  bool visible = false;
};
struct IndicatorSlot {
  QString code;         // caption of the code label
  QString name;         // caption of the name label
  bool shown = false;   // code and name labels visible
  bool codeOpaque = false;  // the green mark of the code label
  double top = 0;       // common top of the slot's labels, twips in the grid frame
  std::array<IndicatorCell, 33> cell{};  // 1..32
};

namespace service_test {
// Called at the start of the bus monitor's decoder: a test makes it throw to
// show what an error inside a decoder does to the hand-over of a frame.
inline std::function<void()> monitorFault;
}  // namespace service_test

class SERVICE : public Form {
  Q_OBJECT
 public:
  SERVICE();

  // The state kept between openings (one for the program's run).
  static ServiceKept& kept();

  // Fixed geometry, in twips: the window does not follow the screen calibration.
  static constexpr double kWidth = 22900;
  static constexpr double kHeight = 12000;
  // The work area right of the menu strip, where the panels lie.
  static constexpr double kPanelLeft = 2410, kPanelWidth = 20300;

  // ---- menu column ----
  Shape* Shape_sinistra = nullptr;
  QPushButton* Command8 = nullptr;   // "MONITOR DI LINEA BUS"
  QPushButton* Command1 = nullptr;   // "ANALISI    CENTRALINA"
  QPushButton* Command2 = nullptr;   // "SPIE"
  QPushButton* Command6 = nullptr;   // "TRAFFICO"
  QPushButton* Command5 = nullptr;   // "INVIO STRINGHE"
  QPushButton* Command7 = nullptr;   // "EEPROM"
  QPushButton* Command3 = nullptr;   // "COMANDO DIRETTO"
  QPushButton* Command4 = nullptr;   // "GRAFICO" (technician mode)
  QPushButton* Command9 = nullptr;   // "BUS LUCE", never shown
  QCheckBox* Check8 = nullptr;       // LAN replication (technician mode)
  QPushButton* Command25 = nullptr;  // "ENERGIA"
  Image* Image9 = nullptr;           // close

  // ---- panel frames ----
  Frame* Frame100 = nullptr;  // bus monitor
  Frame* Frame12 = nullptr;   // received-frame history
  Frame* Frame8 = nullptr;    // module memory
  Frame* Frame2 = nullptr;    // module analysis
  Frame* Frame6 = nullptr;    // indicator panel: the rows
  Frame* Frame7 = nullptr;    // indicator panel: the bar
  QScrollBar* VScroll1 = nullptr;  // indicator panel: scrolling
  Shape* Shape1 = nullptr;    // indicator panel: the marker
  Frame* Frame5 = nullptr;    // direct command
  Frame* Frame1 = nullptr;    // string console
  Frame* Frame16 = nullptr;   // energy meters
  Frame* Frame10 = nullptr;   // link inspector
  Frame* Frame14 = nullptr;   // remote programmer link (technician mode)
  Timer* Timer6 = nullptr;    // energy poll, 1000 ms

  // ---- Frame2: module analysis ----
  QLineEdit* Text33 = nullptr;  // the four-character address of the module analysed
  Frame* Frame33 = nullptr;     // "IN"
  Frame* Frame4 = nullptr;      // "OUT"
  Frame* Frame9 = nullptr;      // "FLAG"
  Frame* Frame11 = nullptr;     // "INFO"
  ControlArray<QLabel> Label3{"Label3"};  // 0..7 input values, emptied at load
  ControlArray<QLabel> Label4{"Label4"};  // 0..7 input names
  ControlArray<QLabel> Label2{"Label2"};  // 0..7 relay names, "Rele 1" .. "Rele 8"
  ControlArray<QLabel> Label5{"Label5"};  // 0..15 flag names; 17 "COD CENTRALINA"
  ControlArray<Shape> ShapeRELE{"ShapeRELE"};      // 0..7 relay lamps
  ControlArray<Shape> ShapeLOGICA{"ShapeLOGICA"};  // 0..7 logic markers around the relay lamps
  ControlArray<Shape> ShapeFLAG{"ShapeFLAG"};      // 0..15 flag lamps
  ControlArray<QPushButton> Command29{"Command29"};  // 0..4 the five requests
  ControlArray<QLabel> Label41{"Label41"};  // 0 model "TZ xx", 1 version
  QPushButton* Command52 = nullptr;  // "FAI MESSAGGIO BREVE"
  QLabel* Label33 = nullptr;         // the fixed warning
  ControlArray<QLabel> Label21{"Label21"};  // 0..3 info captions
  ControlArray<QLabel> Label20{"Label20"};  // 0 model, 2 presence, 3 reset kind

  // ---- Frame6, Frame7: indicator panel ----
  ControlArray<QLabel> LabelB1{"LabelB1"};  // 0..31 column headers
  QComboBox* Combo1 = nullptr;               // "Aggiungi modulo" and the module codes
  QPushButton* Command13 = nullptr;          // "TUTTI"
  QPushButton* Command12 = nullptr;          // "VUOTA"
  ControlArray<Line> Line2{"Line2"};         // 1..27 grid lines
  QLabel* Label12 = nullptr;                 // the input-name popup
  Timer* Timer1 = nullptr;                   // rebuild, 50 ms one-shot
  Timer* Timer2 = nullptr;                   // end of the input highlight, 2500 ms
  // The widgets of the rows on screen, by screen row 1..25: the code label,
  // the name label and cells 1..32 (index 100 x screen row + cell).
  ControlArray<ClickLabel> Label_COD{"Label_COD"};
  ControlArray<ClickLabel> Label7{"Label7"};
  ControlArray<ClickLabel> LabelA{"LabelA"};
  // ---- Frame10: link inspector ----
  QLabel* Label140 = nullptr;          // "Utilizzatore     -->  " and the point's name
  MSFlexGrid* MSFlexGrid1 = nullptr;   // the links of the point

  // ---- Frame5: direct command ----
  ControlArray<QLabel> Label_COMANDO{"Label_COMANDO"};  // 0..7 captions over the fields
  ControlArray<QLineEdit> Text10{"Text10"};   // 0 address, 1..7 decimal bytes
  ControlArray<QCheckBox> Check9{"Check9"};   // 0..3 the mode byte
  QLabel* Label_MODO = nullptr;               // "MODO"
  QPushButton* Command10 = nullptr;           // "OK"

  // ---- Frame1: frame builder, free line, Modbus tester ----
  ControlArray<QLabel> Label_CAMPI{"Label_CAMPI"};  // 0..5 captions over the builder's fields
  ControlArray<QLineEdit> Text22{"Text22"};   // 0..5 the builder's fields
  QPushButton* Command40 = nullptr;           // "INVIA STRINGA" (builder)
  QLineEdit* Text11 = nullptr;                // the free line
  QCheckBox* Check6 = nullptr;                // "AGGIUNGI PARITA'"
  QPushButton* Command30 = nullptr;           // "INVIA STRINGA" (free line)
  QLineEdit* Text20 = nullptr;  // gateway module address
  QLineEdit* Text16 = nullptr;  // device address
  QLineEdit* Text17 = nullptr;  // function
  QLineEdit* Text18 = nullptr;  // start address
  QLineEdit* Text19 = nullptr;  // quantity or value
  QLineEdit* Text21 = nullptr;  // zone of the presets
  ControlArray<QLabel> Label36{"Label36"};  // 0..7 captions of the Modbus fields
  QPushButton* Command27 = nullptr;         // "INVIA    MODBUS "
  ControlArray<QPushButton> Command28{"Command28"};  // 0..6 the presets
  ControlArray<QLabel> Label37{"Label37"};  // 0 the answer, 1..5 hex values
  ControlArray<QLabel> Label38{"Label38"};  // 0 heading, 1..5 row captions
  ControlArray<QLabel> Label39{"Label39"};  // 2..5 bits
  ControlArray<QLabel> Label40{"Label40"};  // 3..5 decimal values

  // ---- Frame16: energy meters ----
  ControlArray<QLineEdit> Text13{"Text13"};  // 0..2 meter addresses
  ControlArray<QProgressBar> ProgressBar1{"ProgressBar1"};  // 0..8 meters, 9 the test bar
  ControlArray<QLabel> Label29{"Label29"};   // 0..8 the numbers beside the bars
  ControlArray<QLabel> LabelKW{"LabelKW"};   // 0..8 the unit after each number
  QLabel* Label26 = nullptr;
  QLabel* Label27 = nullptr;
  QLabel* Label28 = nullptr;
  QLabel* Label34 = nullptr;
  QLabel* Label35 = nullptr;
  QLineEdit* Text15 = nullptr;  // test value of bar 9

  // ---- Frame14: remote programmer link ----
  ControlArray<QLabel> Label_LAN{"Label_LAN"};  // 0 "IP", 1 "PORTA"
  QLineEdit* Text7 = nullptr;        // address
  QLineEdit* Text8 = nullptr;        // port
  QPushButton* Command22 = nullptr;  // "Connetti"
  QPushButton* Command23 = nullptr;  // "CHIUDI "
  QCheckBox* Check7 = nullptr;       // automatic reconnection
  QLabel* Label32 = nullptr;         // link status

  // ---- Frame100: bus monitor ----
  ControlArray<Frame> Frame3{"Frame3"};       // 0..4 the columns
  ControlArray<QLabel> Label1{"Label1"};      // 0..4 sender, module, event, name, value
  ControlArray<QCheckBox> Check1{"Check1"};   // 1..5 speak boxes of the columns
  QLabel* Label23 = nullptr;                  // "STRINGA  RICEVUTA"
  QLabel* Label22 = nullptr;                  // the last frame received, raw
  Frame* Frame13 = nullptr;
  Shape* Shape2 = nullptr;                    // value bar: value x 52 twips
  ControlArray<QLabel> Label9{"Label9"};      // 0..19 the last twenty events, newest first
  ControlArray<QLabel> Label10{"Label10"};    // 1..20 the slot numbers (20 is slot 0's)
  QCheckBox* Check4 = nullptr;                // sender filter
  QLineEdit* Text5 = nullptr;                 // sender to let through
  QCheckBox* Check5 = nullptr;                // event filter
  QLineEdit* Text6 = nullptr;                 // event number to let through (decimal)
  Timer* Timer4 = nullptr;                    // blinks the filter fields
  QPushButton* Command16 = nullptr;           // "Reset": empties the slots
  QPushButton* Command17 = nullptr;           // "STOP" / "START"
  ControlArray<QRadioButton> Option1{"Option1"};  // 0 "Estendi", 2 "Riduci"

  // ---- Frame12: received-frame history ----
  ControlArray<QComboBox> Combo2{"Combo2"};  // 0..3 the class of each window
  // Windows 1 to 4: each shows its class's list without a copy of its lines.
  LineList* RichTextBox1 = nullptr;
  LineList* RichTextBox2 = nullptr;
  LineList* RichTextBox3 = nullptr;
  LineList* RichTextBox4 = nullptr;
  QTextEdit* RichTextBox5 = nullptr;  // placed, unused
  ControlArray<QLineEdit> Text80{"Text80"};  // 10w+11 .. 10w+15: codes of window w+1
  ControlArray<QLineEdit> Text81{"Text81"};  // inputs (shown, inert)
  ControlArray<QLineEdit> Text82{"Text82"};  // values (shown, inert)
  ControlArray<QLineEdit> Text14{"Text14"};  // 0..3 "Filtra (codice,in,valore)"
  ControlArray<QPushButton> Command19{"Command19"};  // 0..3 "Attiva i filtri" (inert)
  QPushButton* Command26 = nullptr;  // "ATTIVA": recording on
  QPushButton* Command18 = nullptr;  // "CLEAR"
  QPushButton* Command20 = nullptr;  // "PAUSA"
  QPushButton* Command21 = nullptr;  // "PLAY"
  Timer* Timer5 = nullptr;           // refresh, 300 ms
  ControlArray<QLabel> Label25{"Label25"};  // 0, 2: LAN link state

  // ---- Frame8: module memory ----
  QLabel* Label_CODICE = nullptr;   // "COD CENTRALINA"
  QLineEdit* Text1 = nullptr;       // module address
  QLabel* Label_CELLA = nullptr;    // "CELLA (ESA)"
  QLineEdit* Text2 = nullptr;       // cell, hex
  QLabel* Label_VALORE = nullptr;   // heading of the value columns
  QLineEdit* Text3 = nullptr;       // value, hex
  QLabel* Label18 = nullptr;        // value, decimal
  QLabel* Label19 = nullptr;        // value, bits
  QPlainTextEdit* Text4 = nullptr;  // one line per answer
  QPushButton* Command11 = nullptr;  // "LEGGI EEPROM"
  QPushButton* Command14 = nullptr;  // "SCRIVI EEPROM"
  QPushButton* Command15 = nullptr;  // "LEGGI  TUTTA EEPROM" / "INTERROMPI   LETTURA EEPROM"
  Timer* Timer3 = nullptr;           // dump pace, 2000 ms

  // ---- window variables (kept between openings) ----
  int16_t& CELLA_IN_LETTURA = kept().CELLA_IN_LETTURA;
  std::array<int64_t, 4>& PROSSIMA_RIGA_STORICO = kept().PROSSIMA_RIGA_STORICO;
  QString& STRINGA_STORICO_CORRENTE = kept().STRINGA_STORICO_CORRENTE;
  int16_t& FUNZIONE_MODBUS_ATTESA = kept().FUNZIONE_MODBUS_ATTESA;
  int16_t& PASSO_ENERGIA = kept().PASSO_ENERGIA;
  QString& BIT_PRIMO_BYTE = kept().BIT_PRIMO_BYTE;
  QString& BIT_SECONDO_BYTE = kept().BIT_SECONDO_BYTE;

  // ---- indicator panel state (made at load) ----
  TextArray<2> ELENCO_MODULI_SPIE{{1000, 70}};
  double PRIMA_RIGA_SPIE = 0;
  double ULTIMA_RIGA_SCORRIMENTO = 0;
  int16_t PASSO_RIGA_SPIE = 300;
  static constexpr int kSlots = 500;
  static constexpr int kScreenRows = 25;
  // Slot i of table row i (1..500); element 0 unused.
  std::vector<IndicatorSlot> slots_;
  // ---- link inspector ----
  int16_t ULTIMA_RIGA_LINK = 0;
  int16_t ULTIMO_PUNTO_LINK = 0;

  // The state of row slot i (1..500); std::out_of_range beyond.
  const IndicatorSlot& spia(int slot) const { return slots_.at(static_cast<size_t>(slot)); }
  // The widget showing cell n (0 the code label, 1..32 the cells) of slot i,
  // or nullptr when the slot is not on screen.
  ClickLabel* spiaWidget(int slot, int cell) const;
  // The screen row showing slot i, 0 when none.
  int screenRowOf(int slot) const;

  // ---- entries of the receive routine ----
  // One received frame (STRINGA_RICEVUTA) to every decoder, in order.
  void STRINGAperSERVICE();
  // The module analysis' listener of short messages, later in the same pass.
  void SERVIS_DUE();

  // ---- procedures ----
  void NASCONDI_PANNELLI();
  void COSTRUISCI_PANNELLO_SPIE();
  void NASCONDI_CELLE_SPIE();
  void MOSTRA_LINK_USCITA(int16_t& row, int16_t& point);
  void PREPARA_GRIGLIA_LINK();
  void FORMATTA_TEMPI_LINK(int j);
  void RIPRODUCI_STRINGHE_RICEVUTE(int Index);
  void DECODIFICA_RISPOSTA_EEPROM();

  // ---- event handlers: window frame ----
  void Command8_Click();
  void Command1_Click();
  void Command2_Click();
  void Command6_Click();
  void Command5_Click();
  void Command7_Click();
  void Command3_Click();
  void Command4_Click();
  void Image9_Click();
  // ---- bus monitor ----
  void Check4_Click();
  void Check5_Click();
  void Text5_Change();
  void Text5_KeyPress(int& KeyAscii);
  void Text6_Change();
  void Text6_KeyPress(int& KeyAscii);
  void Timer4_Timer();
  void Command16_Click();
  void Command17_Click();
  void Option1_Click(int Index);
  // ---- recorder and history ----
  void Command26_Click();
  void Command18_Click();
  void Command20_Click();
  void Command21_Click();
  void Combo2_Click(int Index);
  void Combo2_DropDown(int Index);
  void Timer5_Timer();
  // ---- module memory ----
  void Text1_KeyPress(int& KeyAscii);
  void Text2_KeyPress(int& KeyAscii);
  void Text3_KeyPress(int& KeyAscii);
  void Command11_Click();
  void Command14_Click();
  void Command15_Click();
  void Timer3_Timer();
  // ---- module analysis ----
  void Text33_KeyPress(int& KeyAscii);
  void Text33_Change();
  void Label41_Change(int Index);
  void Command29_Click(int Index);
  void Command52_Click();
  // ---- indicator panel and link inspector ----
  void Combo1_Click();
  void Command13_Click();
  void Command12_Click();
  void VScroll1_Scroll();
  void Timer1_Timer();
  void Timer2_Timer();
  void Label_COD_Click(int slot);
  // Input cells 1..8 (LabelA1_Click .. LabelA8_Click) and relay and flag
  // cells 9..32 (LabelA9_Click .. LabelA32_Click) of row slot `slot`.
  void LabelA_Click(int cell, int slot);
  void Frame6_MouseMove() {}
  void MSFlexGrid1_Click();
  // ---- direct frames ----
  void Text10_KeyPress(int Index, int& KeyAscii);
  void Command10_Click();
  void Text22_Change(int Index);
  void Command40_Click();
  void Command30_Click();
  // ---- Modbus ----
  void Command27_Click();
  void Command28_Click(int Index);
  void Text17_Change();
  void Text17_KeyPress(int& KeyAscii);
  void Text21_Change();
  // ---- energy ----
  void Command25_Click();
  void Timer6_Timer();
  void Text15_Change();
  // ---- remote programmer link ----
  void Command22_Click();
  void Command23_Click();
  void Check7_Click();
  void Check8_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  // ---- layout, by panel ----
  void buildWindow();
  void buildMonitor();
  void buildHistory();
  void buildMemory();
  void buildAnalysis();
  void buildIndicators();
  void buildLinkFrame();
  void buildDirectCommand();
  void buildStrings();
  void buildEnergy();
  void buildLan();

  // ---- decoders, in the order of the hand-over ----
  void DECODIFICA_MONITOR();
  void DECODIFICA_RISPOSTA_ANALISI();
  void AGGIORNA_CELLA_SPIA();
  // (DECODIFICA_RISPOSTA_EEPROM, public above)
  void DECODIFICA_RISPOSTA_MODBUS();
  // The energy meters' half of the memory answer.
  void DECODIFICA_RISPOSTA_ENERGIA();

  // ---- set-up of the panels at load ----
  void PREPARA_INTESTAZIONE_SPIE();
  void PREPARA_GRIGLIA_SPIE();
  void AZZERA_FORME_ANALISI();
  void CARICA_MODULI_SPIE();
  // The project's file replaced while the window is open: the window holds
  // none of its rows, only the list of its modules, which it reads anew;
  // the monitor and the history go on.
  void rileggiProgetto();
  void PREPARA_STORICO();
  // The status step of the remote programmer link, at every refresh.
  void AGGIORNA_STATO_LAN();

  // ---- helpers ----
  // Places the window: Width 22900 at FINESTRA_LEFT (then on the screen).
  void placeWindow();
  void filterBoxClicked(QCheckBox* box, QLineEdit* field, QLabel* column);
  LineList* historyWindow(int Index) const;
  // Empties history window Index + 1.
  void clearHistoryWindow(int Index);
  // Line `row` of history window Index + 1: its entries with each module
  // address in red.
  LineList::Line historyLine(int Index, int row) const;
  void sendCellRequest(const QString& frame);
  // The memory fields as they go into a frame (upper case), when they make
  // a valid one; a message says which field is wrong when they do not.
  struct MemoryFields {
    QString address, cell, value;
  };
  std::optional<QString> memoryAddress(bool tell);
  std::optional<MemoryFields> memoryFields(bool withValue);
  // Module analysis.
  void PAUSA_TRA_RICHIESTE();
  void sendAnalysisRequest(int16_t step, const QString& frame);
  bool newGeneration() const;
  void defaultAnalysisCaptions();
  // Indicator panel.
  void showSlotOnScreen(int screenRow, int slot);
  void refreshScreenRow(int screenRow);
  void scheduleRebuild();
  QWidget* cellWidgetOrNull(int slot, int cell) const;
  double cellLeft(int cell) const;
  // Modbus: the gateway address when Text20 holds four hex digits (a
  // message says why not otherwise).
  bool gatewayAddress(QString& address);
  void sendModbus(const QString& frame, const QString& function);
  void setModbusRow(int row, const QString& value, const QString& caption);
  void setModbusData(int row, const QString& word);

  // The times of the link row being built: text and note of "T max on",
  // "ON dopo" and "OFF dopo".
  std::array<QString, 6> tempiLink_;
  // What each history window shows of the lists.
  std::array<HistoryRows, 4> historyRows_;
  // Which slot each screen row shows (0 none), 1..25.
  std::array<int, kScreenRows + 1> slotOnScreen_{};

  // Whether the load got past the connection check (and set the hooks).
  bool handedOver_ = false;
};
