#pragma once
// The advanced settings window opened for a user point as the link editor
// leaves it, and the user's typing into its boxes.

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <array>

#include "link_editor/avanzate.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"

namespace avanzate_fixture {

using namespace VARIABILI;

using Channel = std::array<QString, 11>;
inline const Channel kDefaults = {"0", "1", "5", "229", "1", "10", "0", "0", "00000000", "00000000", "0"};

// The user point the window is opened for, as the link editor leaves it.
struct Punto {
  const char* kind;
  const char* out;
  const char* id;
  const char* name;
  int16_t family;
};
inline const Punto kRgb = {"RGB", "1", "00A011/1", "Striscia rossa", 3};
inline const Punto kDimmer2 = {"DIMMER", "2", "001212/2", "Faretti", 1};

inline AVANZATE& openFor(const Punto& p, bool defaults = true) {
  LINGUE::ITALIANO();
  if (defaults) PARAMETRI_CANALE1 = PARAMETRI_CANALE2 = PARAMETRI_CANALE3 = kDefaults;
  TIPO_UTILIZZATORE = p.kind;
  LINK_OUT_RX = p.out;
  LINK_IDENTIFICATIVO_RX = p.id;
  LINK_NOME_VOCALE = p.name;
  FAMIGLIA_UTILIZZATORE = p.family;
  AVANZATE& w = Forms::get<AVANZATE>();
  w.Show();
  return w;
}

// The user replaces a box's text by typing (each key through the key
// filter and the entry rules).
inline void type(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

// Selected and deleted (Delete has no character: no key filter sees it).
inline void erase(QLineEdit* box) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
}

inline QStringList rowTexts(ControlArray<QLineEdit>& row, int last = 7) {
  QStringList out;
  for (int e = 0; e <= last; ++e) out << row[e]->text();
  return out;
}

}  // namespace avanzate_fixture
