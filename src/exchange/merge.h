#pragma once
// The project merge window: copies another project's modules (their points,
// settings and logic groups) and wizard rows into the open project. At load
// it asks for the source file and opens it for reading only; the source is
// never written. "NICK E ASSOCIAZIONI" imports in one transaction on the
// open project (all of it, or nothing when the source cannot be read), then
// closes the window; "TABELLA  MESSAGGI IR" closes it. The imports of the
// source's links and infrared messages are here too; no button calls them.
//
// Files: merge_layout.cpp (controls), merge.cpp (choosing the source, the
// buttons), merge_imports.cpp (the four imports).

#include "kit/controls.h"
#include "kit/form.h"
#include "projectdb/database.h"

// What the merge window keeps past its unload (the kit destroys the window):
// the source chosen last in this run, which a later opening whose dialog is
// cancelled imports again.
struct MergeKept {
  db::Connection DB_DA_UNIRE;  // open once a source has been chosen
};
MergeKept& mergeKept();

class MERGE : public Form {
  Q_OBJECT
 public:
  MERGE();

  QPushButton* Command2 = nullptr;  // "NICK E ASSOCIAZIONI"
  QPushButton* Command1 = nullptr;  // "TABELLA  MESSAGGI IR"

  // ---- event handlers ----
  void Command1_Click();
  void Command2_Click();

  // ---- the imports from the source into the open project ----
  // (merge_imports.cpp; each needs an open source and is all-or-nothing.)
  // Modules of insertion numbers 1 to 120, deleted modules and the gateway
  // channels left out.
  void IMPORTA_MODULI();
  // Wizard rows, after the open project's own.
  void IMPORTA_WIZZ();
  // Links, numbered after the open project's own.
  void IMPORTA_ASSOCIAZIONI();
  // Infrared messages, with their own IDs.
  void IMPORTA_MESSAGGI_IR();

 protected:
  void Form_Load() override;

 private:
  // Whether the source has the table (tables of the upgrade list may be
  // missing from an older file).
  static bool sorgenteHaTabella(const QString& nome);
  // Reads module `codice` (first point row in `punti`) into the current
  // module record.
  static void leggiModulo(const QString& codice, db::Recordset& punti);
};
