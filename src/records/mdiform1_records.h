// Part of the main window's declaration: module and point records, module
// lists, zones and clones, gateway channels, the lists of the climate, service,
// cloning and DALI windows, wizard records.
// shell/mdiform1.h includes it inside the class MDIForm1, so these are
// members of MDIForm1 (defined as MDIForm1::NAME in this folder's files).
// Not a header of its own: include shell/mdiform1.h to use them.
#ifndef KORVO_MDIFORM1_PARTS
#error "include shell/mdiform1.h, which declares these inside MDIForm1"
#endif
 public:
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


  // ---- gateway channels (src/records/gateway_channels.cpp) ----
  // Adds the 255 point rows of the gateway-channel pseudo-module "FFFEFF"
  // to table nick when the project has none.
  void CONTROLLA_PRESENZA_QWG();
  // Appends the channels to Form9.Combo2 (the analogue sources): each its
  // name, with "     IN USO" when a link starts from it, item data its ID
  // + 1000000. Nothing is emptied or selected.
  void CARICA_CANALI_QWG();
  // Refills Form9.Combo1 with the channels (item data their ID) and
  // selects the first.
  void CARICA_CANALI_QWG2();
  // Sets column Spec of point row N_ID to PUNTO_SPEC (nothing when there
  // is no such row).
  void MODIFICA_CAMPO_QWG(double& N_ID);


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
  // Deletes wizard SELEZIONATO: its links through the link deletion with
  // marks (links::deleteAndMarkReceivers, each receiving module marked
  // "Pg"), the names and wizard marks of its points (freeing its virtual
  // input), and its record's state "K"; then the notice "OK !". An empty
  // number names no wizard and changes nothing.
  void CANCELLA_WIZZ(const QString& SELEZIONATO);
