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
#include <vector>

class QLineEdit;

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

  // ---- voice vocabulary (src/voice/vocabolario_min.cpp, vocabolario.cpp) ----
  // Loads the base vocabulary file and the project's own words into
  // TABELLA_VOCABOLI; without a base vocabulary it ends quietly. Project rows
  // that only repeat a base word are deleted from VOCABOLARIO.
  void CARICA_VOCABOLARIO();
  // Writes every entry of kind "VOCABOLO_EDITATO" to VOCABOLARIO (the rows of
  // its word rewritten, or a new row) and marks it "GIA_SALVATO". The caller
  // reloads with CARICA_VOCABOLARIO. A database error reaches the caller,
  // with nothing written.
  void SALVA_VOCABOLI_PERSONALIZZATI();
  // Deletes every VOCABOLARIO row of the word NOME (exact match).
  void CANCELLA_VOCABOLI_PERSONALIZZATI(const QString& NOME);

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

  // ---- link store ----
  // (src/links/.) Links are rows of table `associazioni`; the current link
  // record and the results are shared variables (shared/variabili_links.h).
  //
  // Reads the link LINK_IDENTIFICATIVO_RX <- LINK_IDENTIFICATIVO_TX into the
  // current link record; ESITO_LETTURA_LINK "NUOVO" / "ESISTE_GIA",
  // ID_LINK_TROVATO, NUMERO_WIZARD, PARAMETRI_CANALE1..3 (for an "RGB" user
  // point the channels 2 and 3 come from the link's next two rows).
  void LEGGI_ASSOCIAZIONE();
  // Whether the link LINK_IDENTIFICATIVO_RX <- LINK_IDENTIFICATIVO_TX exists:
  // ESITO_RICERCA_LINK "NUOVO", "ESISTE_GIA" or "IMPOSTA" (the pair is the
  // paired row of a value-setting link), and ID_LINK_TROVATO.
  void CERCA_LINK_E();
  // The same for any link into LINK_IDENTIFICATIVO_RX (never "IMPOSTA").
  void CERCA_LINK_SPEC();
  // MODO_DEL_LINK = `modo_` of link ID_UNIVOCO; "" when there is none.
  void DATI_DEL_LINK(int64_t ID_UNIVOCO);
  // Stores the current link record as a new link with the next ID, builds
  // and stores its programming strings, marks the receiving module and its
  // links "Pg". num_wiz "0" stores no wizard (both arguments are emptied).
  void AGGIUNGI_LINK(QString& num_wiz, QString& azione_wiz);
  // Clears the user side and the settings of the current link record.
  void azzera_per_link();
  // Marks module CO_D "to be programmed" in table `attive`.
  void MARCA_Pg(const QString& CO_D);

  // Deletes link SELEZIONATO together with the other row of its pair, then
  // marks the receiving module and its links "Pg". An unknown ID changes
  // nothing.
  void CANCELLA_LINK(int64_t SELEZIONATO);
  // Deletes every link of wizard NUMERO_WIZZ (marks nothing).
  void CANCELLA_LINK_WIZZ(int64_t NUMERO_WIZZ);
  // Deletes every link from or into module NUMERO (marks nothing);
  // NUM_RIGHE_ELENCO = the number of links before.
  void ELIMINA_COLLEGAMENTI_DEL_MODULO(const QString& NUMERO);
  // Moves the links of module CODICE_MODULO to NUOVO_CODICE_MODULO: their
  // identifiers and the addresses in their programming strings; marks them
  // and the modules they drive "Pg".
  void AGGIORNA_NUMEROMODULO_NEI_LINK();
  // Clears every "Pg" mark of modules and links ("CANCELLA PG").
  void PIPPO_CANCELLA();

  // Presence tests: COLLEGATO = "SI" when a link comes from IDENT (the
  // "IN" test leaves COLLEGATO as it was when none does) or goes into it.
  void CERCA_IN_SE_COLLEGATO(const QString& IDENT);
  void CERCA_OUT_SE_COLLEGATO(const QString& IDENT);
  // Bulk deletions of every link into CHI (the first two) or from CHI:
  // ESITO_LETTURA_LINK "NUOVO" / "ESISTE_GIA", ID_LINK_TROVATO = the lowest
  // ID deleted (unchanged when none).
  void CANCELLA_ASSOCIAZIONE_MAT(const QString& CHI);
  void CANCELLA_CHI_ATTIVA_MAT(const QString& CHI);
  void CANCELLA_CHI_USA_MAT(const QString& CHI);

  // Describes every link into the user point LINK_IDENTIFICATIVO_RX into
  // ASSOCIATI_A_UTILIZZATORE (row 0 column 0 the count); called with
  // "form9" (exactly so) it also fills Form9.LISTA_COMANDANTI.
  void LEGGI_ASSOCIATI_A_UTILIZZATORE(const QString& da_quale_form);
  // NOTA_EVENTO = "" when some link into output camp of the module of
  // identificativo makes it report events, MSG(459) otherwise.
  void TESTA_EVENTO(const QString& identificativo, const QString& camp);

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

  // ---- point lists ----
  // (src/links/user_points.cpp, command_points.cpp, event_sources.cpp,
  // message_lists.cpp; lists in shared/variabili_elenchi.h.)
  //
  // Rebuilds the link editor's user points (Form9.Combo_UTILIZZATORI and
  // ELENCO_UTILIZZATORI). From the dimmers on, a group that cannot be read
  // is skipped and the rest is still listed.
  void CARICA_PUNTI_UTILIZZATORI();
  // Rebuilds the command points of window perFinestra ("Form9" or
  // "Z_CLIMA"): its combo box and its own rows. The two builders below
  // append to the same window; callers call the three in this order.
  void CARICA_PUNTI_TRASMITTENTI(const QString& perFinestra = QStringLiteral("Form9"));
  void CARICA_PUNTI_TRASMITTENTI_ESTESI();
  void EVENTI_SPECIALI();
  // The points that receive an event link into ELENCO_CHI_FA_EVENTI.
  void CERCA_CHI_FA_EVENTI();
  // Messages or channels of module CODICE_MODULO (type TIPO_MODULO) into
  // Form9.List1 / List2 for a new link ...
  void ELENCO_MESSAGGI();
  // ... and for the link in the current link record, with its choice
  // selected. A stored number that names no listed item is skipped.
  void ELENCO_MESSAGGI_SCELTI_1E();
  void ELENCO_MESSAGGI_SCELTI_2E();
  void ELENCO_MESSAGGI_SCELTI_3E();
  void ELENCO_MESSAGGI_SCELTI_DMX();

  // ---- climate, service, cloning and DALI lists, wizards, duplicates ----
  // (src/records/window_lists.cpp, wizard_records.cpp.)
  //
  // PID functions into Z_CLIMA.Combo_PID and ELENCO_PID ("Nessuna
  // disponibile", item data -100, when there is none).
  void CARICA_LISTA_PID();
  // Relay and dimmer outputs into ELENCO_USCITE_PID.
  void CARICA_LISTA_OUT();
  // Point rows of the live module at address NUMERO into ELENCO_TIPO_MODULO.
  void TIPO_DI_MODULO(const QString& NUMERO);
  // Modules of any sample into ELENCO_BASI; of sample FILTRO into
  // ELENCO_MODULI_BASE.
  void TIPI_DI_BASE();
  void CERCA_BASI(const QString& FILTRO);
  // NOMI_DOPPI = "SI" when a name stands twice among Text1(1..QUANTI_TX1)
  // or among Text2(1..QUANTI_TX2) (each box given with index 1 first);
  // duplicates turn red.
  void CERCA_DOPPI(const std::vector<QLineEdit*>& Text1, int QUANTI_TX1, const std::vector<QLineEdit*>& Text2,
                   int QUANTI_TX2);
  // Appends the outputs 9 to 16 of up to four chained modules to DALI.List3.
  void CARICA_DIMMER_MULTIPLI(const QString& ASSOCIATA0, const QString& ASSOCIATA1, const QString& ASSOCIATA2,
                              const QString& ASSOCIATA3);
  void PER_QWG(int64_t ID_nick) { (void)ID_nick; }
  // Wizard records of table wizz.
  void ELENCO_wizz();
  void ADD_wizz();
  void leggi_wizz(const QString& AA);
  void MODIFICA_nick_per_wizz(const QString& N_CODICE, const QString& camp, const QString& NOME);
  void CANCELLA_WIZZ(const QString& SELEZIONATO);

  // ---- analogue sources, climate link readers, blink view (src/links/...) ----
  // (src/links/analogue_sources.cpp, climate_links.cpp; the flash panel's
  // lamps are FUNZIONI_COMUNI procedures in src/links/blink_view.h.) A
  // database error reaches the caller.
  //
  // The points that can give an analogue value to a link, each with the ID
  // of its nick row as item data: into Form9.Combo2 (the chosen command
  // point ID_COMANDO_SCELTO left out), into Z_CLIMA.Combo_impostatori and
  // Combo_misuratori (gateway channels, with "     IN USO" when a link uses
  // them, in the set-point list only) and into DMX.Combo_ANALOGICI.
  void ELENCO_ANALOGICI();
  void ELENCO_ANALOGICI_PER_PID();
  void ELENCO_ANALOGICI_PER_DMX();
  // NUM_PUNTI_MODULO = the point rows of the radio transceiver modules
  // (unchanged when there are none).
  void LEGGI_TIPO_radio();
  // The links of a PID channel into COLLEGAMENTI_PID (links from COD_COM),
  // COLLEGAMENTI_PID2 and COLLEGAMENTI_PID3 (links into COD_COM): (0,0) the
  // row count, one link per row from 1, each with the name and ID of the
  // point at the other end. ESITO_LETTURA_LINK "NUOVO" (nothing written)
  // or "ESISTE_GIA". The tables grow for channels with many links.
  void LEGGI_COLLEGAMENTI_PID(const QString& COD_COM);
  void LEGGI_COLLEGAMENTI_PID2(const QString& COD_COM);
  void LEGGI_COLLEGAMENTI_PID3(const QString& COD_COM);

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

  // ---- voice vocabulary ----
  // Merges the project's words of VOCABOLARIO over the base words loaded.
  void UNISCI_VOCABOLI_PERSONALIZZATI();
};
