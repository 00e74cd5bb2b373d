#pragma once
// The module editor on a real project: modules stored by the program's own
// store, links put into the project, the editor opened as the main page
// opens it, and a user's choice in one of its lists.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

#include "fixtures/link_fixture.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

namespace editor_fixture {

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
  }

  // A module as an earlier save left it: `points` points named "Punto p",
  // inputs of mode "P"; `adjust` changes the record before it is stored.
  template <class Adjust>
  static void storeModule(const QString& code, int points, Adjust adjust) {
    record_builder::newModule(code, points);
    adjust();
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }
  static void storeModule(const QString& code, int points = 16) {
    storeModule(code, points, [] {});
  }

  // For `adjust`: a module whose points have no names.
  static void noNames() {
    for (QString& name : VARIABILI::PUNTI_NICK) name.clear();
  }

  // Opens the editor as the main page does.
  static MODULI& open(const QString& code) {
    VARIABILI::CODICE_MODULO = code;
    VARIABILI::TIPO_MODULO = code.mid(4, 2);
    return Forms::get<MODULI>();
  }

  // The page bar's buttons.
  static void save(MODULI& m) { fixtures::click(m.Image1[1]); }
  static void remove(MODULI& m) { fixtures::click(m.Image1[2]); }

  // The user opens `list` and, when it opens, chooses entry `entry`.
  static void choose(QComboBox* list, int entry) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    if (!view->isVisible()) return;
    view->setCurrentIndex(list->model()->index(entry, 0));
    QTest::keyClick(view, Qt::Key_Return);
  }

  static QString point(const QString& code, int campo, const QString& column) {
    return fixtures::scalar("SELECT " + column + " FROM nick WHERE codice = '" + code + "' AND campo = '" +
                            QString::number(campo) + "'");
  }
  static QString settings(const QString& code, const QString& column) {
    return fixtures::scalar("SELECT " + column + " FROM attive WHERE Codice = '" + code + "'");
  }
  static int64_t rows(const QString& sql) { return fixtures::scalar("SELECT COUNT(*) " + sql).toLongLong(); }
};

}  // namespace editor_fixture
