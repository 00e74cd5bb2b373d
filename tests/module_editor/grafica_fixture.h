#pragma once
// Opening the module editor on modules of a project made by the program's
// own code, for the tests of the per-type presentation.
#include <gtest/gtest.h>

#include <QComboBox>
#include <functional>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "module_editor/moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

namespace grafica_fixture {

// A fresh project in Italian.
inline void setUp() {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
}

// Stores a module of `points` named points, no settings; `edit` changes the
// record before it is stored.
inline void store(const QString& code, int points, const std::function<void()>& edit = {}) {
  using namespace VARIABILI;
  CODICE_MODULO = code;
  TIPO_MODULO = code.mid(4, 2);
  record_builder::newModule(code, points);
  for (QString& s : MODULO_SET) s.clear();
  MODULO_MODO1.clear();
  if (edit) edit();
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
}

// Opens the editor on a module as the main page does.
inline MODULI& open(const QString& code) {
  VARIABILI::CODICE_MODULO = code;
  VARIABILI::TIPO_MODULO = code.mid(4, 2);
  return Forms::get<MODULI>();
}

// The texts of a list's entries.
inline QStringList entries(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// The entries' item values.
inline QList<qlonglong> items(const QComboBox* box) {
  QList<qlonglong> out;
  for (int i = 0; i < box->count(); ++i) out << events::itemData(box, i);
  return out;
}

// The display's option boxes Check5(1) to (7), "1" for a ticked one.
inline QString displayOptions(MODULI& m) {
  QString ticked;
  for (int k = 1; k <= 7; ++k) ticked += m.Check5[k]->isChecked() ? "1" : "0";
  return ticked;
}

class EditorByType : public ::testing::Test {
 protected:
  void SetUp() override { setUp(); }
};

}  // namespace grafica_fixture
