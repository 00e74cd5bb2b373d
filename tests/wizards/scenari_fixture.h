#pragma once
// The scenario and path wizard on a real project: modules with named
// outputs stored by the program's own store, the window opened by the main
// page's buttons, and the steps a user takes in it.

#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "wizards/scenari.h"

namespace scenari_fixture {

// What a row of phase 2 gets: ON or OFF, and the three values as typed
// (an empty text leaves the box as the row starts).
struct Row {
  QString point;
  bool on = true;
  QString delay, maximum, level;
};

class Wizard : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    VARIABILI::NOME_PROGETTO = "Prova";
  }

  // A module stored as the module editor stores it: points 9 to 16 of the
  // given kind, named as given (output i is point i + 8), "N" marking a
  // new-generation module; the rest of its points without names.
  static void module(const QString& code, const QString& kind, const std::map<int, QString>& points,
                     const QString& generation = QString(), int count = 16) {
    using namespace VARIABILI;
    record_builder::newModule(code, count, QString());
    for (int p = 9; p <= 16; ++p) PUNTI_TIPOLOGIA[size_t(p)] = kind;
    for (int p = 1; p <= count; ++p) PUNTI_RIS[size_t(p)] = generation;
    for (const auto& [p, name] : points) PUNTI_NICK[size_t(p)] = name;
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }

  // The window as the main page opens it: ImageA5 for scenarios, ImageA6
  // for paths.
  static SCENARI& open(bool path = false) {
    Form3& page = Forms::get<Form3>();
    page.Show();
    fixtures::click(path ? page.ImageA6 : page.ImageA5);
    return Forms::get<SCENARI>();
  }

  // Phase 1 to phase 2 with a new name.
  static void newWizard(SCENARI& w, const QString& name) {
    QTest::keyClicks(w.Text3, name);
    fixtures::click(w.Command_AVANTI);
  }
  // Phase 1 to phase 2 with a stored wizard.
  static void choose(SCENARI& w, const QString& name) {
    const auto items = w.List1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    const QRect rect = w.List1->visualItemRect(items[0]);
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, rect.center());
    fixtures::click(w.Command_AVANTI);
  }

  // The row of a point in phase 2, 0 when there is none.
  static int rowOf(const SCENARI& w, const QString& point) {
    for (int i = 1; i <= w.NUMERO_RIGHE; ++i)
      if (w.Check3[i]->text() == point) return i;
    return 0;
  }
  static void setValue(QLineEdit* box, const QString& typed) {
    if (typed.isEmpty()) return;
    box->clear();
    QTest::keyClicks(box, typed);
  }
  static void fill(SCENARI& w, const Row& row) {
    const int r = rowOf(w, row.point);
    ASSERT_NE(r, 0) << row.point.toStdString();
    tick(row.on ? w.Check3[r] : w.Check2[r]);
    setValue(w.Text4[r], row.delay);
    setValue(w.Text5[r], row.maximum);
    if (row.level == "-") {
      w.Text6[r]->clear();
    } else {
      setValue(w.Text6[r], row.level);
    }
  }
  // A click on a row's box, on its mark (a row's boxes are made at run
  // time as plain check boxes, which take a click on the mark or caption).
  static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
  static void save(SCENARI& w) { fixtures::click(w.Command_AVANTI); }

  // A new wizard of rows saved in one go.
  static void saveNew(SCENARI& w, const QString& name, const std::vector<Row>& rows) {
    newWizard(w, name);
    for (const Row& row : rows) fill(w, row);
    save(w);
  }

  // Columns of the link into `receiver`, joined by "|".
  static QString link(const QString& receiver, const QString& columns) {
    return fixtures::scalar("SELECT " + columns + " FROM associazioni WHERE identificativoRX = " +
                            db::sqlText(receiver));
  }
  static QString receiver(const QString& code, int point) {
    return code + "/" + fixtures::scalar("SELECT numero_filo FROM nick WHERE codice = " + db::sqlText(code) +
                                         " AND campo = '" + QString::number(point) + "'");
  }
  static QStringList listed(const SCENARI& w) {
    QStringList out;
    for (int i = 0; i < w.List1->count(); ++i) out << w.List1->item(i)->text();
    return out;
  }
};

}  // namespace scenari_fixture
