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
//   service_history.cpp        the four history windows: class choice, code filter, coloured append, refresh
//   service_memory.cpp         memory cell read, write and dump, and the memory answers
//   service_other_panels.cpp   the places where the panels still to come plug in

#include <QPlainTextEdit>
#include <QString>
#include <QTextEdit>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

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
  ControlArray<QLabel> Label2{"Label2"};  // relay captions "Rele 1" .. "Rele 8"
  ControlArray<QLabel> Label3{"Label3"};  // analysis results, emptied at load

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
  QTextEdit* RichTextBox1 = nullptr;
  QTextEdit* RichTextBox2 = nullptr;
  QTextEdit* RichTextBox3 = nullptr;
  QTextEdit* RichTextBox4 = nullptr;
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

  // ---- entries of the receive routine ----
  // One received frame (STRINGA_RICEVUTA) to every decoder, in order.
  void STRINGAperSERVICE();
  // The module analysis' listener of short messages, later in the same pass.
  void SERVIS_DUE();

  // ---- procedures ----
  void NASCONDI_PANNELLI();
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

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  // ---- layout, by panel ----
  void buildWindow();
  void buildMonitor();
  void buildHistory();
  void buildMemory();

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
  void PREPARA_STORICO();
  // The status step of the remote programmer link, at every refresh.
  void AGGIORNA_STATO_LAN();

  // ---- helpers ----
  // Places the window: Width 22900 at FINESTRA_LEFT (then on the screen).
  void placeWindow();
  void filterBoxClicked(QCheckBox* box, QLineEdit* field, QLabel* column);
  QTextEdit* historyWindow(int Index) const;
  void sendCellRequest(const QString& frame);
  // Whether the memory fields make a valid frame; a message says which
  // field is wrong when they do not.
  bool addressValid(bool tell);
  bool memoryFieldsValid(bool withValue);

  // Whether the load got past the connection check (and set the hooks).
  bool handedOver_ = false;
};
