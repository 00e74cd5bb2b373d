#pragma once
// Zone cloning on a real project: sample modules stored by the program's own
// store with their sample label, zones, links stored through AGGIUNGI_LINK,
// the window opened by the main page, and the steps a user takes in it.

#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "buslink/funzioni_calcolo.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "wizards/clona.h"

namespace clona_fixture {

class Cloning : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    VARIABILI::NOME_PROGETTO = "Prova";
    fixtures::mainWindow().CONTROLLA_PRESENZA_QWG();
  }

  // A module of 16 points with the names given (others unnamed) and the
  // sample label `label` ("" for an ordinary module); "N" marks a module of
  // the new generation.
  static void module(const QString& code, const QString& name, const QString& label,
                     const std::map<int, QString>& points = {}, const QString& group = QString(),
                     const QString& generation = QString()) {
    using namespace VARIABILI;
    record_builder::newModule(code, 16, QString());
    for (const auto& [p, n] : points) PUNTI_NICK[size_t(p)] = n;
    for (int p = 1; p <= 16; ++p) PUNTI_RIS[size_t(p)] = generation;
    MODULO_NOME = name;
    MODULO_MODO5 = label;
    MODULO_MODO2 = "M2" + code.left(2);
    MODULO_SIC = "S" + code.right(2);
    LOGICA_NOME[1] = group;
    LOGICA_GRUPPI[1] = group.isEmpty() ? QString() : "10000000";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }

  static void zone(int id, const QString& name, const QString& number, const QString& mark = QString()) {
    fixtures::insertRow("zone", {{"ID", QString::number(id)}, {"nome", name}, {"num", number}, {"ris2", ""},
                                 {"ris3", mark}});
  }

  // A link stored as the link editor stores one; `wizard` "0" for none.
  static void link(const QString& tx, const QString& rx, const QString& voice = QString(),
                   const QString& wizard = "0") {
    using namespace VARIABILI;
    fixtures::mainWindow().azzera_per_link();
    LINK_IDENTIFICATIVO_TX = tx;
    LINK_IN_TX = tx.mid(7);
    LINK_IDENTIFICATIVO_RX = rx;
    LINK_OUT_RX = rx.mid(7);
    LINK_OPZIONE = "P";
    LINK_MODO = "000000101";
    LINK_ON = "251";
    LINK_OFF = "8";
    LINK_TEMPO_ON1 = "0";
    LINK_TEMPO_ON2 = "12";
    LINK_VOC = voice.isEmpty() ? QString() : "1";
    LINK_NOME_VOCALE = voice;
    QString number = wizard, option = "2";
    fixtures::mainWindow().AGGIUNGI_LINK(number, option);
  }

  // The window as the main page opens it, with the zones loaded as the
  // page loads them.
  static CLONA& open() {
    Form3& page = Forms::get<Form3>();
    page.Show();
    fixtures::mainWindow().CARICA_ARRAY_ZONE();
    fixtures::click(page.ImageA9);
    CLONA& w = Forms::get<CLONA>();
    // The window the user works in has the focus.
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
    return w;
  }

  // A code typed into box `row` as the user does: a click, then the keys.
  static void type(CLONA& w, int row, const QString& keys) {
    fixtures::click(w.Text1[row]);
    QTest::keyClicks(w.Text1[row], keys);
  }
  // A code with its check characters.
  static QString checked(const QString& code) { return code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code); }

  static double strip(CLONA& w) { return twips::width(w.Frame4); }
  static bool green(CLONA& w, int row) { return colors::backColor(w.Text1[row]) == 0x0000FF00; }

  static QString field(const QString& table, const QString& code, const QString& column) {
    return fixtures::scalar("SELECT ifnull(" + column + ", '') FROM " + table + " WHERE codice = " + db::sqlText(code));
  }
  static QString point(const QString& code, int campo, const QString& column = "nick") {
    return fixtures::scalar("SELECT ifnull(" + column + ", '') FROM nick WHERE codice = " + db::sqlText(code) +
                            " AND campo = '" + QString::number(campo) + "'");
  }
  // Columns of the link tx -> rx joined by "|" ("" when there is none).
  static QString linkOf(const QString& tx, const QString& rx, const QString& columns) {
    return fixtures::scalar("SELECT " + columns + " FROM associazioni WHERE identificativoTX = " + db::sqlText(tx) +
                            " AND identificativoRX = " + db::sqlText(rx));
  }
};

}  // namespace clona_fixture
