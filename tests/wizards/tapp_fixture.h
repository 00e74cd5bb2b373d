#pragma once
// The shutter wizard on a real project: TZ11 and TZ71 modules stored with
// the default points of their type by the program's own store, the window
// opened by the main page's buttons, and the steps a user takes in it.

#include <gtest/gtest.h>

#include <QTest>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "module_editor/punti_default.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "wizards/tapp.h"

namespace tapp_fixture {

class Wizard : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    VARIABILI::NOME_PROGETTO = "Prova";
  }

  // A module of its type's default points (eight inputs, the relays; the
  // sixty-four points of a TZ71), stored under `name`.
  static void module(const QString& code, const QString& name) {
    using namespace VARIABILI;
    FUNZIONI_COMUNI::DIMENSIONA_PUNTI(255);
    CODICE_MODULO = code;
    TIPO_MODULO = code.mid(4, 2);
    MODULO_NUO.clear();
    QString kind = "RELE";
    if (TIPO_MODULO == "71" || TIPO_MODULO == "73") {
      FUNZIONI_COMUNI::PUNTI_NUOVI_64(kind);
    } else {
      QString input = "INPUT", letter = "P";
      FUNZIONI_COMUNI::PUNTI_BASE_8(input, letter);
      FUNZIONI_COMUNI::PUNTI_ESTESI_16_32(kind);
    }
    for (int p = 1; p <= NUM_PUNTI_MODULO; ++p) PUNTI_CODICE[size_t(p)] = code;
    STATO_MODULO = "NUOVO_MODULO";
    MODULO_NOME = name;
    MODULO_MODO5.clear();
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }

  // The window as the main page opens it: ImageA1 for TZ11, Image15 for TZ71.
  static TAPP& open(bool tz71 = false) {
    Form3& page = Forms::get<Form3>();
    page.Show();
    fixtures::click(tz71 ? page.Image15 : page.ImageA1);
    return Forms::get<TAPP>();
  }

  static void forward(TAPP& w) { fixtures::click(w.Command5[1]); }
  static void back(TAPP& w) { fixtures::click(w.Command5[0]); }

  // The candidate row showing `code`, 0 when none does.
  static int rowOf(TAPP& w, const QString& code) {
    for (int i = 1; i <= w.NUM_CANDIDATI; ++i)
      if (w.Label1[i]->text() == "Cod  " + code) return i;
    return 0;
  }
  // A click on the box of a candidate, as the user ticks it.
  static void tick(TAPP& w, const QString& code) {
    const int r = rowOf(w, code);
    ASSERT_NE(r, 0) << code.toStdString();
    QTest::mouseClick(w.Check_T[r], Qt::LeftButton, {}, QPoint(6, w.Check_T[r]->height() / 2));
  }
  static void typeTime(QLineEdit* box, const QString& typed) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
  }

  // From the empty window to phase 3 with the given modules ticked.
  static void chooseAndOrder(TAPP& w, const QStringList& codes) {
    forward(w);
    for (const QString& c : codes) tick(w, c);
    forward(w);
  }

  // The drag of name label `index` released over the drop area so that its
  // top lands at `top` twips: pressed at its top left corner.
  static void drag(TAPP& w, int index, double top) {
    ClickLabel* label = w.Label10[index];
    const QPoint press(2, 0);
    QTest::mousePress(label, Qt::LeftButton, {}, press);
    const QPoint inWindow(w.Image6->mapTo(&w, QPoint(40, 0)).x(), int(top / 15));
    const QPoint over = label->mapFrom(&w, inWindow);
    QTest::mouseMove(label, over);
    QTest::mouseRelease(label, Qt::LeftButton, {}, over);
  }

  // Column 1 of ORDINE_MODULI (the names) in order.
  static QStringList order(const TAPP& w) {
    QStringList out;
    for (int i = 1; i <= w.NUM_ORDINATI; ++i) out << w.ORDINE_MODULI(i, 1);
    return out;
  }

  static QString point(const QString& code, int campo) {
    return fixtures::scalar("SELECT nick FROM nick WHERE codice = '" + code + "' AND campo = '" +
                            QString::number(campo) + "'");
  }
};

}  // namespace tapp_fixture
