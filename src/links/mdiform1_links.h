// Part of the main window's declaration: the link store and the point lists of
// the link editor.
// shell/mdiform1.h includes it inside the class MDIForm1, so these are
// members of MDIForm1 (defined as MDIForm1::NAME in this folder's files).
// Not a header of its own: include shell/mdiform1.h to use them.
#ifndef KORVO_MDIFORM1_PARTS
#error "include shell/mdiform1.h, which declares these inside MDIForm1"
#endif
 public:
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

  // Deletes link SELEZIONATO whole, in one transaction: with the other row
  // of its pair, or with the other channel rows of its RGB link; then marks
  // the receiving module and its links "Pg". An unknown ID changes nothing.
  void CANCELLA_LINK(int64_t SELEZIONATO);
  // Deletes every link of wizard NUMERO_WIZZ through the link deletion with
  // marks (links::deleteAndMarkReceivers): each receiving module is marked
  // "Pg", so a programming of the changed parts clears the old links.
  void CANCELLA_LINK_WIZZ(int64_t NUMERO_WIZZ);
  // Deletes every link from or into module NUMERO and marks "Pg" the other
  // modules that received one; NUM_RIGHE_ELENCO = the number of links before.
  void ELIMINA_COLLEGAMENTI_DEL_MODULO(const QString& NUMERO);
  // Moves the links of module CODICE_MODULO to NUOVO_CODICE_MODULO: their
  // identifiers and the addresses in their programming strings; marks them
  // and the modules they drive "Pg".
  void AGGIORNA_NUMEROMODULO_NEI_LINK();
  // Clears every "Pg" mark of modules and links ("CANCELLA PG").
  void PIPPO_CANCELLA();
  // Maintenance (no window offers them), each in one transaction:
  // RIPARA copies the receiver and transmitter addresses (characters 1-4
  // and 8-11) of the first programming string of every link into a type
  // "05" receiver into its second string; BUG_TZ24 trims every second
  // string of the standard layout and sets its character 21 (the low digit
  // of the mode byte) to "2", leaving the extended ones ("_...") as they are.
  void RIPARA();
  void BUG_TZ24();

  // Presence tests: COLLEGATO = "SI" when a link comes from IDENT (the
  // "IN" test leaves COLLEGATO as it was when none does) or goes into it.
  void CERCA_IN_SE_COLLEGATO(const QString& IDENT);
  void CERCA_OUT_SE_COLLEGATO(const QString& IDENT);
  // Bulk deletions of every link into CHI (the first two) or from CHI,
  // through the link deletion with marks (each receiving module "Pg"):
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

  // ---- link descriptions, link lists, wizard/clone/merge link access ----
  // (src/links/link_by_id.cpp, link_lists.cpp, link_copy.cpp.)
  // Results in shared/variabili_links.h and shared/variabili_elenchi.h. A
  // database error reaches the caller; a number held as text that is not a
  // number reads as 0.
  //
  // Link ID_UNIVOCO: ESITO_RICERCA_LINK "NUOVO" / "ESISTE_GIA" and, when it
  // exists, its description of several lines in DESCRIZIONE_LINK (left as it
  // was otherwise).
  void CERCA_LINK_PER_ID(int64_t ID_UNIVOCO);
  // DESCRIZIONE_SORGENTE = the kind of command source of link ID_COLL ("").
  void INFO_PER_SERVICE(double ID_COLL);
  // Appends one entry per link of command point COD_COM (of any input of the
  // gesture module COD_COM) to Form9.LISTA_COMANDATI, in ID order, with the
  // link ID as item data; NUM_RIGHE_ELENCO = the number of links (unchanged
  // when there is none).
  void LEGGI_COLLEGAMENTI(const QString& COD_COM);
  void LEGGI_COLLEGAMENTI_GESTURE(const QString& COD_COM);
  // ELENCO_COLLEGATI = the links into user point COD_UTILIZZANTE (columns 1
  // transmitter, 2 its name, 3 opzione, 4 its point's ID, 5 to 7 "0") or the
  // receivers of command point COD_COMANDANTE (column 1). They walk a
  // result of their own, so they may run inside a walk of RS.
  void LEGGI_CHI_LO_COMANDA(const QString& COD_UTILIZZANTE);
  void LEGGI_I_COMANDATI(const QString& COD_COMANDANTE);
  // Maintenance of the links from command point IDTXe: character 9 of
  // `modo_` 3 -> 1, 4 -> 2, 2 -> 3, and `opzione` "t".
  void AGGIORNA_INGRESSI(const QString& IDTXe);
  // Maintenance of the links into user point ID whose `modo_` has "9" at
  // character 9: `tempo_on1` = characters 7 to 9 of TEMPO, characters 2 and
  // 3 of `settimana` from the start of SETTIMANA (its length kept).
  void AGGIORNA_TEMPI_MODO9(const QString& ID, const QString& TEMPO, const QString& SETTIMANA);
  // Fills rows 1 to QUANTE of the wizard SCENARI (Check2, Check3, Text4 to
  // Text6) from the links of wizard NUMERO_WIZARD that drive their points,
  // and BASE_TEMPI.
  void CERCA_LINK_NUMERO_WIZZ2(int64_t QUANTE);
  // ELENCO_LINK_MODULO = every link from or into one of the modules whose
  // six-character codes ELENCO_C_BASE holds one after the other.
  void CERCA_ASS(const QString& ELENCO_C_BASE);
  // Appends the link held in LINK_DA_UNIRE with the next ID.
  void MERG_ASSOCIAZ();
  // OUT_RX_TROVATO = the output of link ID_UNIVOCO; 0 and ESITO_RICERCA_LINK
  // "NUOVO" when there is none.
  void CERCA_MESS(int64_t ID_UNIVOCO);

  // ---- analogue sources, climate link readers ----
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
