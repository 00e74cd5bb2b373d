// Part of the main window's declaration: the voice vocabulary.
// shell/mdiform1.h includes it inside the class MDIForm1, so these are
// members of MDIForm1 (defined as MDIForm1::NAME in this folder's files).
// Not a header of its own: include shell/mdiform1.h to use them.
#ifndef KORVO_MDIFORM1_PARTS
#error "include shell/mdiform1.h, which declares these inside MDIForm1"
#endif
 public:
  // ---- voice vocabulary (src/voice/vocabolario_min.cpp, vocabolario.cpp) ----
  // Loads the base vocabulary file and the project's own words into
  // TABELLA_VOCABOLI; without a base vocabulary it tells the user (MSG(322))
  // and loads the project's words only. Project rows that only repeat a base
  // word are deleted from VOCABOLARIO.
  void CARICA_VOCABOLARIO();
  // Writes every entry of kind "VOCABOLO_EDITATO" to VOCABOLARIO (the rows of
  // its word rewritten, or a new row) and marks it "GIA_SALVATO". The caller
  // reloads with CARICA_VOCABOLARIO. A database error reaches the caller,
  // with nothing written.
  void SALVA_VOCABOLI_PERSONALIZZATI();
  // Deletes every VOCABOLARIO row of the word NOME (exact match).
  void CANCELLA_VOCABOLI_PERSONALIZZATI(const QString& NOME);

 // ---- voice command table (src/voice/voice_commands.cpp) ----
  // Empties VOCALI (adding its column nick_vocale to older files).
  void CANCELLA_ASSOCIAZIONI_VOCALI();
  // Appends to VOCALI one row per named output point (a link from a virtual
  // voice transmitter, with its programming strings) and one per named
  // thermal probe. Leaves the current link record at the last voice link.
  void AGGIUNTE_ASSOCIAZIONI_VOCALI_NEW();
  // Sets NOME_VOCALE = NOME on every link whose receiver is SER_E_IN.
  void AGGIORNA_NOME_VOCALE(const QString& SER_E_IN, const QString& NOME);

  // ---- voice-command editor (src/voice/voice_editor.cpp) ----
  // Fills ELENCO_NOMINATI: the named relay, relay-V, dimmer and RGB points
  // of the live modules in name order, then the thermal probes (point 1 of
  // type 52 modules) in name order; (0,0) the count ("0" without any).
  void CERCA_NOMINATI();
  // Writes the voice command, ON and OFF events and maximum ON time of row
  // RR of ELENCO_NOMINATI into the nick row whose ID is IDI, all four every
  // time; nothing when there is no such row.
  void SALVA_VOC(const QString& IDI, int64_t RR);

  // ---- speech output (src/voice/parla.cpp) ----
  // Speaks FRASE_DA_PRONUNCIARE in the background; an empty sentence, or
  // one arriving while the voice is speaking, is dropped. Never fails.
  void PARLA();

 private:
  // Appends one VOCALI row for the voice name and code, with LINK_PROG1 and
  // LINK_PROG2.
  void AGGIUNGI_VOCALE(const QString& nome, const QString& codice);

  // ---- voice vocabulary ----
  // Merges the project's words of VOCABOLARIO over the base words loaded.
  void UNISCI_VOCABOLI_PERSONALIZZATI();
