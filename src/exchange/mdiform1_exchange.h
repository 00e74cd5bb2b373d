// Part of the main window's declaration: project exchange and reports (the
// gateway copy, the report lists, the transfer to and from the network
// gateway).
// shell/mdiform1.h includes it inside the class MDIForm1, so these are
// members of MDIForm1 (defined as MDIForm1::NAME in this folder's files).
// Not a header of its own: include shell/mdiform1.h to use them.
#ifndef KORVO_MDIFORM1_PARTS
#error "include shell/mdiform1.h, which declares these inside MDIForm1"
#endif

  // ---- gateway copy and report lists ----
  // (src/exchange/gateway_export.cpp, report_lists.cpp; the lists are in
  // exchange/report_lists.h.)
 public:
  // Prepares the gateway copy at the start of a programming run: extends
  // the schema (columns of `nick`, table VOCABOLI), writes `nick.modo`,
  // rebuilds VOCABOLI from the vocabulary in memory and `accomunati` /
  // `correlati` from the named outputs and their links, all in one
  // transaction, then replaces NOME_PROGETTO & ".DB" beside the project
  // with a copy of the project file (never a half copy). A project
  // without points stops after the schema. A database error (the first
  // one: a full disk, not the missing column it leaves behind) reaches the
  // caller with nothing written; a copy that cannot be made leaves the
  // previous one and gives false, with why in `perche` when it is given.
  bool AGGIUNGE_COLONNE(paths::FileError* perche = nullptr);
  // The report lists: rows 1 to NUM_RIGHE_ELENCO of the STAMPA_ arrays.
  // Named points module by module ...
  void LISTA_PER_STAMPA_MODULI();
  // ... and every link, by the name of its user point or of its command
  // point. A database error reaches the caller.
  void LISTA_PER_STAMPA_utilizzatore();
  void LISTA_PER_STAMPA_comandi();

 private:
  // `accomunati` (named outputs of real modules) and `correlati` (the links
  // into each), from empty tables.
  void CREA_ACCOMUNATI();
  // Splits t seconds into STAMPA_ORE, STAMPA_MINUTI, STAMPA_SECONDI (two
  // digits at least); t keeps the seconds left over.
  void SCOMPONI_TEMPO(int64_t& t);
  // The two link lists: `byUser` picks the list by user point.
  void listaCollegamenti(bool byUser);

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
