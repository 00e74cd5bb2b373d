// Part of the main window's declaration: infrared emitters, the infrared
// learner's port and the read-back receiver's port.
// shell/mdiform1.h includes it inside the class MDIForm1, so these are
// members of MDIForm1 (defined as MDIForm1::NAME in this folder's files).
// Not a header of its own: include shell/mdiform1.h to use them.
#ifndef KORVO_MDIFORM1_PARTS
#error "include shell/mdiform1.h, which declares these inside MDIForm1"
#endif
 public:
  // ---- the project's infrared messages (src/infrared/messaggi_ir.cpp) ----
  // They work on table MESSAGGI_IR of the project connection CN for the
  // emitter CODICE_EMETTITORE; the library browser shows their results.
  // Fills the browser's emitter list with the modules of type "07" ("code",
  // two blanks, name) in code order; sets EMETTITORI_TROVATI.
  void CERCA_MODULI_EMETTITORI();
  // ULTIMO_FILTRO := the emitter's highest filter number, "0" without rows.
  void CERCA_ULTIMO_FILTRO();
  // Deletes every message of the emitter, all or nothing.
  void SVUOTA_IR();
  // Adds row `riga` of COMANDI_IR as a message of the emitter with the
  // filter number ULTIMO_FILTRO + 1, unless the emitter already holds that
  // library record.
  void AGGIUNGI_A_PROGETTO(int64_t riga);
  // Shows the messages of emitter `codice` in the browser's grid (a grid
  // left as it was when there are none).
  void PROGETTO_IN_GRIGLIA(const QString& codice);

  // ---- emitter programming (src/infrared/programma_ir.cpp) ----
  // Erases the emitter whose module code is FILTRO and sends it its
  // messages as numbered record frames. True when every record frame was
  // acknowledged and every message sent (an emitter without messages:
  // nothing is sent); false, with nothing sent, when no programmer link is
  // open. Leaves the emitter's address in CODICE_MODULO and the record
  // numbers used in NUMERO_RECORD_IR.
  bool PROGRAMMA_IR(const QString& FILTRO);
  // Sends one record frame of CODICE_MODULO, SOTTOCODICE_IR,
  // NUMERO_RECORD_IR and DATI_RECORD_IR; true when the programmer
  // acknowledged it within its wait.
  bool INVIA2();

  // Older project files have no table MESSAGGI_IR: it is made as a new
  // project gets it, so the infrared messages have a place. Nothing happens
  // when the open project has it.
  void ensureMessaggiIr();
  // Appends rows 1 to IR_DA_UNIRE(0,0) of IR_DA_UNIRE (columns 1 to 34, in
  // the order of infrared/ir_message_columns.h, the ID unchanged) to
  // MESSAGGI_IR, made first when the project lacks it; all or nothing.
  void INCOLLA_IR();

  // ---- infrared ports (src/infrared/ir_ports.cpp) ----
  // The learner (MSComm2, on the port the learner window chooses) and the
  // read-back receiver (MSComm3, port 8), both 115200 baud, N, 8, 1, with an
  // input buffer of 8192 bytes. Their data is handled outside the devices'
  // signals, as the programmer's port's is; each byte once, in order.
  QSerialPort* MSComm2 = nullptr;
  QSerialPort* MSComm3 = nullptr;
  // The port numbers they were last opened on (0: never).
  int portaMSComm2 = 0;
  int portaMSComm3 = 0;
  // Hands a read-back burst over to the learner window 1000 ms after its
  // first byte; off until a read-back byte comes.
  Timer* Timer2 = nullptr;
  // Opens an infrared port on port number `number` of the port table, with
  // its line settings and buffer; false when it cannot be opened.
  bool openInfraredPort(QSerialPort& port, int number);
  // Kinds of port events: data has arrived, or anything else (a line error).
  enum : int { comEvReceive = 2, comEvOther = 0 };
  // The learner's bytes decoded into the capture while the learner window
  // captures; dropped otherwise.
  void MSComm2_OnComm(int CommEvent = comEvReceive);
  // The read-back bytes collected as text in LETTURA_IR while the learner
  // window is loaded; dropped otherwise.
  void MSComm3_OnComm(int CommEvent = comEvReceive);
  void Timer2_Timer();

 private:
  // Whether the open project has table MESSAGGI_IR.
  bool messaggiIrPresente();
  void setUpInfraredPorts();
  // Decodes the learner's waiting bytes one at a time.
  void readLearner();
  // True while the read-error message is shown: the learner's events wait.
  bool learnerErrorShown_ = false;
