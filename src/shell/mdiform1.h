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

#include "platform/database.h"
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

  // ---- project database ----
  // (src/shell/project_database.cpp.) Inputs come from
  // NOME_PROGETTO and CARTELLA_PROGETTO (shared/variabili_progetto.h).
  //
  // The one connection to the open project database.
  db::Connection CN;
  // The two shared recordsets. Most operations open their query into RS; the
  // name lookups and the nested walks use RS2, so they can run while another
  // operation walks RS. A new query into one replaces what it held.
  db::Recordset RS;
  db::Recordset RS2;

  // Makes the project folder and a new project database with the seven base
  // tables, then releases the connection. Returns false when the folder
  // exists or cannot be made, or the database cannot be made (the reason is
  // in erroreDatabase(); no message is shown; a half-made file is removed).
  bool CREO_PROGETTO_NUOVO2();
  // Opens the project file on a new connection and upgrades its schema
  // ("" the .ZTP file, "KVB" the .KVB file of NOME_PROGETTO in
  // CARTELLA_PROGETTO). Returns false, with the reason in erroreDatabase()
  // and no connection open, when the file is missing or is not a database;
  // the file is then left unchanged.
  bool APRI_DATABASE(const QString& p = QString());
  // Releases the first shared recordset, then the connection.
  void CHIUDI_DATABASE();
  // Keeps table VOCABOLARIO usable: creates it when it is absent and reads it
  // ordered by FORMULA into RS. A VOCABOLARIO that exists but cannot be read
  // is kept as it is (the project's custom words stay in the file) and
  // reported with a message box; returns false then.
  bool VERIFICA_VOCABOLARIO();
  // Creates table VOCABOLARIO (error ignored: nothing happens when it exists).
  void CREA_VOCABOLARIO();
  // Why the last CREO_PROGETTO_NUOVO2 / APRI_DATABASE / VERIFICA_VOCABOLARIO
  // failed; "" after a success.
  QString erroreDatabase() const { return erroreDatabase_; }

  // ---- preferences (src/shell/preferences.cpp) ----
  // Keeps table preferenze at 20 rows: a table of another size keeps the
  // values of its first rows (in ID order), is renumbered 1 to 20 and filled
  // up with rows of an empty parametro and valore "False"; rows beyond the
  // 20th are dropped. A table of exactly 20 rows is left as it is.
  void SISTEMA_TABELLA_PREFERENZE();
  // Loads the first 15 rows of preferenze, in table order, into
  // ELENCO_PREFERENZE (column 0 parametro, column 1 valore); every other
  // element is emptied. A table of fewer rows, or no open project, leaves the
  // missing rows empty.
  void LEGGI_PREFERENZE();
  // Writes rows 0 to 14 of ELENCO_PREFERENZE back to the first 15 rows of
  // preferenze, paired by position; missing rows are appended.
  void SCRIVI_PREFERENZE();

  // ---- gateway channels (src/records/gateway_channels.cpp) ----
  // Adds the 255 point rows of the gateway-channel pseudo-module "FFFEFF"
  // to table nick when the project has none.
  void CONTROLLA_PRESENZA_QWG();

  // ---- voice vocabulary (src/voice/vocabolario_min.cpp) ----
  // Loads the base vocabulary file and the project's own words into
  // TABELLA_VOCABOLI; without a base vocabulary it ends quietly.
  void CARICA_VOCABOLARIO();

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
  QString erroreDatabase_;

  // ---- bus link ----
  void setUpBusLink();
  void onSerialCharacter(uint8_t b);
  void RISPOSTA_SCANSIONE();
  // Starts connecting the socket to INDIRIZZO_LAN / PORTA_LAN.
  void startConnecting();
};
