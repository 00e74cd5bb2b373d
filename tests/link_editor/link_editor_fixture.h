#pragma once
// The link editor opened from the main page on a small project "Villa", and
// the user's gestures on it: picking a row of a point list, choosing a mode,
// confirming; and the rows of table associazioni as text.

#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>

#include "fixtures/point_list_fixture.h"
#include "fixtures/ui.h"
#include "link_editor/form9.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/form3.h"

namespace villa {

// Point IDs of the project.
constexpr int64_t kTasto = 1, kLuce = 2, kLuceNuova = 3, kSonda = 4, kRgb = 5;  // kRgb, kRgb+1, kRgb+2
constexpr int64_t kTastoBis = 8;

// Modules: push-buttons 000101, relays 012011, a relay module of the new
// generation 012111, a probe 000501, an RGB module 00A011 with its three
// channels, a second push-button module 000201.
inline void project(const QString& name = QStringLiteral("Villa")) {
  using fixtures::modulo;
  using fixtures::punto;
  fixtures::newProject(name);
  LINGUE::ITALIANO();
  VARIABILI::SCALA_LARGHEZZA = 100;
  for (const char* code : {"000101", "012011", "012111", "000501", "00A011", "000201", "00051E", "000604"})
    modulo(code, QString("Modulo %1").arg(code));
  punto({"000101", "1", "1", "INPUT", "P", "Tasto ingresso", "", "", kTasto});
  punto({"012011", "10", "2", "RELE", "", "Luce cucina ", "", "", kLuce});
  punto({"012111", "10", "2", "RELE", "", "Luce nuova ", "N", "", kLuceNuova});
  punto({"000501", "1", "1", "INPUT", "J", "Sonda soggiorno", "", "", kSonda});
  punto({"00A011", "9", "1", "RGB", "", "Striscia rossa ", "", "", kRgb});
  punto({"00A011", "10", "2", "RGB", "", "Striscia verde ", "", "", kRgb + 1});
  punto({"00A011", "11", "3", "RGB", "", "Striscia blu ", "", "", kRgb + 2});
  punto({"000201", "1", "1", "INPUT", "P", "Tasto bis", "", "", kTastoBis});
  // The messages of the message module 00051E.
  for (int n = 1; n <= 8; ++n)
    punto({"00051E", QString::number(n), QString::number(n), "MESSAGGIO", "", QString("Avviso %1").arg(n), "", "",
           100 + n});
}

// The editor as the user opens it: the main page, then its link entry.
inline Form9& openEditor() {
  Form3& page = Forms::get<Form3>();
  page.Show();
  fixtures::click(page.Image7);
  EXPECT_FALSE(Forms::isLoaded<Form3>());  // the editor takes the page's place
  return Forms::get<Form9>();
}

// A user's choice of the row showing `text`.
using fixtures::pick;

// A user's choice of the first row whose text contains `text`.
inline void pickContaining(QComboBox* box, const QString& text) {
  const int row = box->findText(text, Qt::MatchContains);
  ASSERT_GE(row, 0) << text.toStdString();
  box->setCurrentIndex(row);
  emit box->activated(row);
}

// The first mode button offered, clicked.
inline void clickFirstMode(Form9& f) {
  for (auto [i, b] : f.Option1)
    if (b->isVisible()) return fixtures::click(b);
  ADD_FAILURE() << "no mode offered";
}

// Both points picked, command side first.
inline void pickPair(Form9& f, const QString& command, const QString& user) {
  pick(f.Combo_COMANDI, command);
  pick(f.Combo_UTILIZZATORI, user);
}

// The link rows, each as "ID identificativoRX identificativoTX modo_ PROG".
inline QStringList links() {
  return fixtures::scalar("SELECT group_concat(ID || ' ' || identificativoRX || ' ' || identificativoTX || ' ' || "
                          "modo_ || ' ' || coalesce(PROG, ''), ';') FROM (SELECT * FROM associazioni ORDER BY ID)")
      .split(';', Qt::SkipEmptyParts);
}

}  // namespace villa
