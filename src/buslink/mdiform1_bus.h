// Part of the main window's declaration: the programmer's serial port and LAN
// link, sending and reception.
// shell/mdiform1.h includes it inside the class MDIForm1, so these are
// members of MDIForm1 (defined as MDIForm1::NAME in this folder's files).
// Not a header of its own: include shell/mdiform1.h to use them.
#ifndef KORVO_MDIFORM1_PARTS
#error "include shell/mdiform1.h, which declares these inside MDIForm1"
#endif
 public:
  // ---- programmer link ----
  // The programmer's serial port (19200 baud, N, 8, 1).
  QSerialPort* MSComm1 = nullptr;

  // ---- bus link: sending, LAN link, reception ----
  // The LAN programmer link (TCP).
  QTcpSocket* Winsock1 = nullptr;
  // Watchdog of the LAN link: 10 s, disabled until the service window enables it.
  Timer* Timer3 = nullptr;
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
  // One character read from the serial port: to the received-byte graph in
  // graph mode, else to the receiver unless the LAN link is in use.
  void onSerialCharacter(uint8_t b);
  // Writes text (one byte per character) to the programmer's serial port
  // when it is open; nothing otherwise.
  void writeSerial(const QString& text);

 private:
  // ---- bus link ----
  void setUpBusLink();
  void RISPOSTA_SCANSIONE();
  // Starts connecting the socket to INDIRIZZO_LAN / PORTA_LAN.
  void startConnecting();
