// Part of the main window's declaration: project exchange with the network
// gateway (file send and receive, module-list uploads).
// shell/mdiform1.h includes it inside the class MDIForm1, so these are
// members of MDIForm1 (defined as MDIForm1::NAME in this folder's files).
// Not a header of its own: include shell/mdiform1.h to use them.
#ifndef KORVO_MDIFORM1_PARTS
#error "include shell/mdiform1.h, which declares these inside MDIForm1"
#endif

  // ---- gateway transfer ----
 public:
  // The text of the latest arrival from the gateway; the list uploads empty
  // it before they wait and accept the answer "()" exactly.
  QString RISPOSTA_QWG;

  // Each operation returns false when it stopped on an error; the user has
  // then been told what went wrong.
  // Sends "MIOFILE.TXT" of the projects folder: the 20-character header,
  // one second's pause, then the file's bytes.
  bool INVIA_DB();
  // Asks the gateway for the project; every later arrival is written to
  // "progetto_ricevuto.ZTP" until CHIUDI_FILE_RICEVUTO.
  bool RICEVI_DB();
  // Uploads the module list and the named thermal-probe points, one
  // acknowledged message each.
  bool ELENCO_PER_QWG_HD_2();
  // Older upload: the module list in acknowledged blocks of 512 characters.
  bool ELENCO_PER_QWG_HD();
  // Sends "MIOFILE.TXT" of the current folder over the fast serial port.
  bool ESPORTA_PROGETTO();
  // Connection test on the LAN programmer socket; nothing is sent.
  bool ESPORTA_PROGETTO2();
  // Closes the receive file (the start window's "CLOSE     FILE").
  void CHIUDI_FILE_RICEVUTO();
  bool fileRicevutoAperto() const { return fileRicevuto_ != nullptr; }
  // The socket's data-arrival event.
  void Winsock2_DataArrival();
  // The gateway socket and the fast serial port, made on first use.
  QTcpSocket* Winsock2();
  QSerialPort* MSComm5();

 private:
  void CONNETTI_QWG();
  // Sends one message and waits up to `ms` for the answer "()".
  bool sendAndWait(const QByteArray& message, int ms);
  bool sendBlock(const QByteArray& block, int& blocksDone);
  QTcpSocket* winsock2_ = nullptr;
  QSerialPort* msComm5_ = nullptr;
  QIODevice* fileRicevuto_ = nullptr;
