#pragma once
// The programmer connection window: lists the serial ports, finds the
// programmer by probing the serial ports 1 to 16, and in technician mode
// connects to a programmer on the LAN. The outcome lives in the shared
// PORTA_PROGRAMMATORE, STATO_CONNESSIONE and MODO_LAN; the window closes by
// itself shortly after a connection, which ends a modal show. Its controls
// are in seriale_layout.cpp, its behaviour in seriale.cpp.

#include "kit/controls.h"
#include "kit/form.h"

class SERIALE : public Form {
  Q_OBJECT
 public:
  SERIALE();

  // ---- serial ports ----
  QLabel* Label4 = nullptr;         // the port list
  QPushButton* Command1 = nullptr;  // "Aggiorna elenco porte seriali"
  QPushButton* Command4 = nullptr;  // automatic search, usable on a complete list
  QLabel* Label2 = nullptr;         // number of the port being probed
  QLabel* Label1 = nullptr;         // connection status
  // ---- Frame1: LAN connection (technician mode only) ----
  Frame* Frame1 = nullptr;
  QLabel* Label30 = nullptr;        // "IP"
  QLineEdit* Text1 = nullptr;       // programmer address
  QLabel* Label31 = nullptr;        // "PORTA"
  QLineEdit* Text2 = nullptr;       // programmer TCP port
  QPushButton* Command8 = nullptr;  // "Connetti"
  QPushButton* Command9 = nullptr;  // "CHIUDI "
  QLabel* Label32 = nullptr;        // LAN link status, written by the link
  // ---- timers ----
  Timer* Timer1 = nullptr;  // closes the window after a connection

  // Loads the window when needed and shows it without making it modal.
  void VISUALIZZA();
  // Rebuilds the port list.
  void ELENCO_COM();

  // ---- event handlers ----
  void Command1_Click();
  void Command4_Click();
  void Command8_Click();
  void Command9_Click();
  void Timer1_Timer();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  void CERCA_PORTA_PROGRAMMATORE();

  bool searching_ = false;     // a search runs
  QString programmerPath_;     // device path of the port the search found
};

namespace seriale {

// The check every bus action makes before it talks to the bus. With no
// programmer connected it shows the connection window modally (first asking
// whether to connect when `askFirst`, and giving up on No) and tests again.
// The question carries `title` and `icon` (dialogs::vbQuestion) when given.
// Returns whether the bus may be used.
bool programmerReady(bool askFirst, const QString& title = QString(), int icon = 0);

}  // namespace seriale
