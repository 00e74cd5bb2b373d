#pragma once
// A project with infrared emitters (modules of type "07", named, stored by
// the main window as the module editor stores them) and a relay module, the
// code library with the records of brand ACME, model X1, and the library
// browser opened as the main page opens it.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "infrared/form_ir.h"
#include "infrared/library_fixture.h"
#include "infrared/variabili_infrarossi.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"

namespace browser_fixture {

// Stores a module with its points and its name.
inline void modulo(const QString& code, const QString& name) {
  record_builder::newModule(code, 16, "");
  VARIABILI::MODULO_NOME = name;
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
}

// One infrared message of an emitter, as the browser adds them.
inline void messaggio(int64_t id, const QString& code, const QString& filtro, int64_t rifDb = 0,
                      const QString& seq9 = QString()) {
  fixtures::insertRow("MESSAGGI_IR", {{"ID", QString::number(id)},
                                      {"RIF_DB", QString::number(rifDb ? rifDb : id)},
                                      {"CODICE", code},
                                      {"FILTRO", filtro},
                                      {"NAME1", "M" + QString::number(id)},
                                      {"SEQ9", seq9}});
}

// The rows of MESSAGGI_IR of an emitter: one column, in ID order.
inline QStringList colonna(const QString& code, const QString& col) {
  db::Recordset rs;
  rs.Open("Select * From MESSAGGI_IR Where CODICE = ?1 Order by ID", fixtures::connection(), {code});
  QStringList out;
  for (; !rs.isEOF(); rs.MoveNext()) out << rs.text(col);
  return out;
}

// The library record of the round trip: ACME X1, heating set point 22.
inline library_fixture::Codice salotto(int64_t id = 1) {
  return {id, "ACME", "X1", "1", "Imposta t° risca", "22", "SALOTTO"};
}

class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Casa");
    VARIABILI::FINESTRA_LEFT = 0;
    VARIABILI::FINESTRA_TOP = 0;
    modulo("012307", "CLIMA SALA");
    modulo("013007", "CLIMA CAMERA");
    modulo("012011", "RELE");
    library_fixture::crea();
    library_fixture::aggiungi({salotto()});
  }
  static Form_IR& w() { return Forms::get<Form_IR>(); }
};

}  // namespace browser_fixture
