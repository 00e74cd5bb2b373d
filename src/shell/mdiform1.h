#pragma once
// The main window: it stays hidden (it shows only as the frame around the
// report view) and is the data and communication object of the program. It
// owns the project database connection, the programmer's serial port and LAN
// link, and the speech voice. Its operations are implemented in the files of
// the subsystem they belong to.

#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/form.h"

class Speech;

class MDIForm1 : public Form {
  Q_OBJECT
 public:
  MDIForm1();
  ~MDIForm1() override;

  // ---- start-up and shut-down ----
  // The speech voice; nullptr when the speech set-up failed.
  Speech* voce() const { return voce_.get(); }
  // Ends the process at once (a second copy refusing to run). Tests replace it.
  static std::function<void(int)> endProgram;

  // ---- programmer link ----
  // The programmer's serial port (19200 baud, N, 8, 1).
  QSerialPort* MSComm1 = nullptr;

  // ---- bus link: sending, LAN link, reception ----
  // The LAN programmer link (TCP).
  QTcpSocket* Winsock1 = nullptr;
  // Watchdog of the LAN link: 10 s, disabled until the service window enables it.
  QTimer* Timer3 = nullptr;
  // Connects the LAN link to INDIRIZZO_LAN / PORTA_LAN, waiting up to 4 s.
  void COLLEGA_WEB();
  // Sends STRINGA_DA_INVIARE unchanged over the LAN link (nothing when closed).
  void trasmissione_rete();
  // Sends the fixed enter-programming text over the LAN link.
  void trasmissione_rete_zitto();
  // Kept for the service window, which calls it on its timer; it has
  // nothing to do.
  void testa_connessione_di_rete() {}
  // Closes the LAN link; PORTA_PROGRAMMATORE becomes 0, MODO_LAN is kept.
  void CHIUDI_WEB();
  void Timer3_Timer();
  void Winsock1_DataArrival();
  // Serial receive event: every character waiting on the port, one at a time.
  void MSComm1_OnComm();
  // One received character: log, history, echo, acknowledgment, frame
  // assembly and hand-over to the listening windows.
  void DATI_RICEVUTI(uint8_t b);
  // Writes text (one byte per character) to the programmer's serial port
  // when it is open; nothing otherwise.
  void writeSerial(const QString& text);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  std::unique_ptr<Speech> voce_;

  // ---- bus link ----
  void setUpBusLink();
  void onSerialCharacter(uint8_t b);
  void RISPOSTA_SCANSIONE();
  // Starts connecting the socket to INDIRIZZO_LAN / PORTA_LAN.
  void startConnecting();
};
