#pragma once
// The DALI interface window: configures one DALI interface module (type
// "4E"): the chain of up to four slave dimmer modules whose outputs 9 to 16
// are the 32 control channels, a scan of the DALI line that numbers the
// lamps, the blink test that finds a lamp on site, and the channel each
// lamp follows; all stored as the interface's module record (lamp n is
// point n, its channel in that point row's column Spec; the slave list in
// the module's name).
//
// The window works on the interface it was opened for (CODICE_MODULO at its
// load): its frames, the scan answer it waits for and its stores are that
// module's, whatever CODICE_MODULO becomes meanwhile. It keeps its own copy
// of the lamp rows, so a store is that module's record with the window's
// lamps, even when another window has read another module since.
//
// Files: dali_layout.cpp (controls and events), dali.cpp (load, slave
// chain, save and close), dali_scan.cpp (the lamp scan and its answer),
// dali_lamps.cpp (channel assignment and blink test).

#include <QString>
#include <cstdint>
#include <vector>

#include "kit/control_array.h"
#include "kit/controls.h"
#include "kit/form.h"

class DALI : public Form {
  Q_OBJECT
 public:
  DALI();

  QLabel* Label7 = nullptr;  // "Interfaccia DALI   " + code + check characters
  // ---- Frame1: slave chain and channel list (hidden while a scan runs) ----
  Frame* Frame1 = nullptr;
  QLabel* Label13 = nullptr;  // "CODICE  MODULI              SLAVE"
  ControlArray<QLineEdit> Text1{"Text1"};  // 0 to 3: the slave codes
  // 0: "Nomi ingressi disponibili" over List3; 1: "LAMPADE DALI".
  ControlArray<QLabel> Label1{"Label1"};
  // Lamp outputs of the chained modules; item data = the output's number
  // across the chain (the channel).
  QListWidget* List3 = nullptr;
  // ---- scan ----
  QPushButton* Command1 = nullptr;  // "ATTIVA SCANSIONE DALI"
  QLabel* Label4 = nullptr;         // scan status
  QLabel* Label5 = nullptr;         // seconds waited
  Timer* Timer1 = nullptr;          // the scan wait, 1000 ms ticks
  // ---- lamps: element 0 the hidden template, n the lamp n ----
  ControlArray<ClickLabel> Label2{"Label2"};
  Timer* Timer2 = nullptr;  // the blink test, 1000 ms
  // ---- closing ----
  Image* Image7 = nullptr;      // save and close
  Image* Image1 = nullptr;      // close without saving
  ClickLabel* Label19 = nullptr;  // "Vai a menu'    precedente"

  // ---- window variables ----
  bool CARICAMENTO_SLAVE = false;  // the load is writing the slave boxes
  int16_t SECONDI_SCANSIONE = 0;   // seconds waited for the scan answer
  int16_t REGISTRO_LAMPADA = 0;    // register of the lamp under test: lamp + 32
  QString STATO_LAMPADA;           // "ON" / "OFF": the level the blink test sent last

  // ---- load, slave chain, save and close (dali.cpp) ----
  void Text1_Change(int Index);
  void Image7_Click();
  void Image1_Click();

  // ---- scan (dali_scan.cpp) ----
  void Command1_Click();
  void Timer1_Timer();
  // Reads STRINGA_RICEVUTA: the interface's lamp count.
  void RIC();

  // ---- channels and blink test (dali_lamps.cpp) ----
  void Label2_Click(int Index);
  void Label2_MouseDown(int Index, int Button, int Shift, double X, double Y);
  void List3_Click();
  void Timer2_Timer();

  // The interface the window works on.
  const QString& interfaceCode() const { return codice_; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  // ---- the window's lamp rows (dali.cpp) ----
  // Point n's name and channel, in the window and in the current record.
  void setLamp(int n, const QString& nick, const QString& channel);
  void setChannel(int n, const QString& channel);
  // Stores the interface: its record read afresh, with the window's lamp
  // rows (and, from the save, the slave list). A failure is shown, and
  // nothing of the store stays.
  bool storeInterface(const QString* slaveList = nullptr);
  // The record of an interface that has no rows yet: 64 DALI points.
  void newInterfaceRecord();
  QString slaveList() const;
  void refillChannels();
  // A lamp label at its place, captioned and in front.
  void showLampLabel(int n, const QString& caption);
  void sendFrame(const QString& bare) const;
  QString address() const { return codice_.left(4); }

  // ---- lamps (dali_lamps.cpp) ----
  bool underTest(int n) const;
  void stopTest(int n);
  void sendBlink(const QString& level);
  int lampLabels() const;

  // What the save would store of the lamps: each shown lamp's caption and
  // channel; and, as stored, the lamps and the slave list.
  QString shownLamps() const;
  QString storedLamps_, storedSlaves_;
  QString codice_;  // the interface's module code
  int lastButton_ = 0;  // the button of the last press on a lamp label
  std::vector<QString> names_ = std::vector<QString>(65), channels_ = std::vector<QString>(65);
};
