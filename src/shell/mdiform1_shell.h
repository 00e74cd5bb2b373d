// Part of the main window's declaration: the project database, the preferences
// and the main window's own start-up.
// shell/mdiform1.h includes it inside the class MDIForm1, so these are
// members of MDIForm1 (defined as MDIForm1::NAME in this folder's files).
// Not a header of its own: include shell/mdiform1.h to use them.
#ifndef KORVO_MDIFORM1_PARTS
#error "include shell/mdiform1.h, which declares these inside MDIForm1"
#endif
 public:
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
  // failed, in the user's words (db::userReason; for the creation, with
  // the file it could not make); "" after a success.
  QString erroreDatabase() const { return erroreDatabase_; }
  // The real path of the project file the main window opened: a version's
  // ".ZTP", or a backup's ".KVB" opened in place. Whoever works on the
  // project's file (its own connection, a copy of it) takes it from here,
  // never from a name rebuilt from NOME_PROGETTO and CARTELLA_PROGETTO.
  QString fileProgetto() const { return CN.fileName(); }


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

  // ---- the child window (src/shell/mdiform1_child.cpp) ----
  // Takes `child` (the report view) in at the main window's top left
  // corner, inside a view that scrolls where the child is larger than the
  // main window; the main window's height fits the screen. The main window
  // is shown and hidden by the child, not here.
  void adoptChild(Form& child);

 private:
  std::unique_ptr<Speech> voce_;
  QString erroreDatabase_;
  class QScrollArea* childArea_ = nullptr;
