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

  // ---- module lists, zones and clones, wizard copies ----
  // (src/records/module_lists.cpp, zones.cpp, wizard_copy.cpp, sender_name.cpp;
  // lists in shared/variabili_liste.h.) A database error reaches the caller.
  //
  // Refills the main page's module finders (Form3.Combo1, Combo2, Combo4),
  // ELENCO_MODULI_PROGETTO and NUM_MODULI, and numbers the outputs of a
  // project none of whose outputs has a number yet.
  void ELENCO_MODULI();
  // The shutter-capable modules for the shutter wizard.
  void ELENCO_MODULI_per_MACRO();
  // The named outputs (and, except for light paths, virtual inputs) for the
  // scenario wizard.
  void ELENCO_MODULI_SCENARI();
  // Appends a zone from the zone editor's name and number boxes.
  void Salva_zona();
  // Rewrites name and number of zone `quale` from the zone editor's boxes.
  void Modifica_zona(int64_t quale);
  // Marks zone `quale` as filled with clones ("SI") or free (anything else);
  // `usata` is replaced by the value written ("*" or "").
  void Segna_zona(int64_t quale, QString& usata);
  void Segna_zona(int64_t quale, const QString& usata);
  // Reloads ELENCO_ZONE.
  void CARICA_ARRAY_ZONE();
  // Marks module n_ins NPRO as a clone in zone `clo` with the mark PROPIETA.
  void SEGNA_CLONE(const QString& NPRO, const QString& clo, const QString& PROPIETA);
  // Fills ELENCO_CLONI with the codes of the clones of zone `iii`.
  void CERCA_CLONI(const QString& iii);
  // Appends the wizards of WIZZ_DA_UNIRE after the highest wizard ID.
  void COPIA_WIZZ();
  // Sets NOME_MITTENTE to the name of point `camp` of the module at address
  // N_CODICE (four characters), followed by the module's name; V22 is the
  // frame's code, "FB" when a badge was inserted.
  void CERCA_NICK(const QString& N_CODICE, const QString& camp, const QString& V22);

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

  // ---- module records ----
  // (src/records/module_read.cpp, point_lookups.cpp, module_save.cpp,
  // module_delete.cpp; the record itself is in shared/variabili_records.h.)
  //
  // Reads module NUMERO into the current module record; STATO_MODULO tells
  // whether it has point rows.
  void LEGGI_MODULO(const QString& NUMERO);
  // STATO_MODULO and NUM_PUNTI_MODULO of module NUMERO.
  void CONTROLLA_MODULO(const QString& NUMERO);
  // Whether address NUMERO has point rows (any type, deleted ones too);
  // NUMERO is cut to its four address characters.
  void VERIFICA_MODULO(QString& NUMERO);
  // Whether address NUMERO has a module row; NUMERO is cut to four characters.
  void VERIFICA_SE_ATTIVO(QString& NUMERO);

  // Point and name lookups. They use RS2, so they can run inside a walk of RS.
  // Name, ID, Ris and wizard number of point camp of module NUM ("200" is
  // point 1, and camp is rewritten so).
  void LEGGI_NICK(const QString& NUM, QString& camp);
  // Input letter of point camp; NUM is cut to six characters.
  void LEGGI_TIPO_ING(QString& NUM, const QString& camp);
  // Name of logic group 1 to 4 of module NUM; NUM is cut to six characters.
  void LEGGI_NICK_LOGICA1(QString& NUM);
  void LEGGI_NICK_LOGICA2(QString& NUM);
  void LEGGI_NICK_LOGICA3(QString& NUM);
  void LEGGI_NICK_LOGICA4(QString& NUM);
  // Module name; NUM is cut to six characters. Nothing found keeps NICK_TROVATO.
  void LEGGI_NOME_MODULO(QString& NUM);
  // Point camp at address NUM of a module that is not deleted.
  void LEGGI_INFO(const QString& NUM, const QString& camp);
  // The point row with ID N_ID into the PUNTO_ variables (user point, command point).
  void LEGGI_RIGA_ID(double N_ID);
  void LEGGI_RIGA_ID_DI_COMANDO(double N_ID);
  // Logic groups of module NUMERO.
  void LEGGI_LOGICA(const QString& NUMERO);
  // Stores TES as the text of point row IDENTIF (nothing when there is none).
  void SCRIVI_NOTE(const QString& IDENTIF, const QString& TES);
  // Names each unnamed point 8 of a powerline modulator after its point 9.
  void POWERLINE();
  // Kept for its callers; it has nothing to do.
  void GENERA_ASSOCIAZIONE_PWLINE(const QString& UT, const QString& nn, const QString& NO) {
    (void)UT, (void)nn, (void)NO;
  }

  // Stores the current module record as module N_CODICE (new or existing);
  // TESTO_AGGIUNTIVO is appended to each logic-group name.
  void AGGIUNGI_MODIFICA_MODULO(const QString& N_CODICE, const QString& TESTO_AGGIUNTIVO);
  // Marks "Pg" every link whose receiver is module CO_D.
  void MARCA_ASS(const QString& CO_D);
  // Deletes module CODICE_MODULO: its point rows stay under address + "FF".
  void CANCELLA_MODULO();
  // Gives module COD_V the code COD_N.
  void SOSTITUSCI_MODULO(const QString& COD_V, const QString& COD_N);
  // NICK_ESISTENTE = "SI" when another point of the same kind ("INPUT",
  // "OUTPUT") is named RICERCA.
  void CERCA_UGUALE(const QString& RICERCA, const QString& MODULO, const QString& TIPO, int filo);
  // MAX_N_INS and MAX_OUT_UNIVOCO of the project.
  void CERCA_MAX_N_INS();
  void CERCA_MAX_OUT_UNIVOCO();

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
