// The code entry of the card reader and of the keypad, in the rows of the
// main page: a full code typed into a row's box is added to that input's
// list, or removed when the list has it; the box shows the result for a
// second. And the zone chooser under a row.

#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kRemoved = 0x0000FF;  // red
constexpr uint32_t kAdded = 0x00FF00;    // green
// A card is six hexadecimal characters, a keypad code four: both count six
// with the keypad's two added.
constexpr int kFullCode = 6;
// The point's text column holds ten cards: an eleventh could not be saved.
constexpr int kMostCards = 10;
// The zone chooser opens just below its row's zone box (top 80, height 340
// in the row), its caption clear of the box.
constexpr double kBelowRow = 80 + 340 + 40;

bool keypad() { return TIPO_MODULO == "0C"; }

// Selections and removals made here only change what a list shows: the
// list's handler then just notes its text.
template <class Work>
void quietly(Work work) {
  const QString phase = FASE_CARICA_INGRESSI;
  FASE_CARICA_INGRESSI = "CARICA";
  work();
  FASE_CARICA_INGRESSI = phase;
}

void tell(const QString& text) { dialogs::MsgBox(text, dialogs::vbOKOnly, MSG[49]); }

}  // namespace

void MODULI::Text9_KeyPress(int Index, int& KeyAscii) {
  QLineEdit* box = Text9[Index];
  // The first key replaces the prompt ("n° CARD" or "Codice").
  if (box->text().size() > kFullCode || box->text() == "Codice") box->clear();
  FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii);
}

void MODULI::Text9_Change(int Index) {
  QLineEdit* box = Text9[Index];
  const QString code = box->text();
  if (code.size() + (keypad() ? 2 : 0) != kFullCode) return;
  QComboBox* list = Combo1[Index];
  const int found = list->findText(code, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found >= 0) {
    quietly([&] { list->removeItem(found); });
    colors::setBackColor(box, kRemoved);
    box->setEnabled(false);
  } else if (keypad() && list->count() > 1) {
    tell("Accetta solo un codice");
  } else if (keypad() && Option2->isChecked()) {
    tell("Modalita slave \r\nNon accetta codici");
  } else if (!keypad() && list->count() - 1 >= kMostCards) {
    tell("Accetta al massimo " + QString::number(kMostCards) + " card");
  } else {
    events::addItem(list, code);
    colors::setBackColor(box, kAdded);
    box->setEnabled(false);
  }
  quietly([&] { list->setCurrentIndex(0); });
  Timer2->setEnabled(true);
}

// ---------------------------------------------------------------- zones

void MODULI::fillZoneList() {
  events::clearItems(Combo4);
  events::addItem(Combo4, "Nessuna", 0);
  const int n = ELENCO_ZONE(0, 0).toShort();
  for (int i = 1; i <= n; ++i) events::addItem(Combo4, ELENCO_ZONE(i, 8), ELENCO_ZONE(i, 0).toLongLong());
}

void MODULI::Text8_Click(int Index) {
  RIGA_ZONA_SCELTA = int16_t(Index);
  fillZoneList();
  Frame12->show();
  // Under the row; the zone boxes of the larger modules' outputs (17 to 32)
  // have no row frame and leave the chooser where it is.
  if (Index > 16) return;
  const QWidget* panel = Index <= 8 ? static_cast<QWidget*>(Frame1) : Frame2;
  const QWidget* row = Index <= 8 ? static_cast<QWidget*>(Frame_ingressi[Index]) : Frame_out[Index - 8];
  twips::setTop(Frame12, twips::top(panel) + twips::top(row) + kBelowRow);
  // Under its own zone box, as a list drops from its box.
  twips::setLeft(Frame12, twips::left(panel) + twips::left(row) + twips::left(Text8[Index]));
  Frame12->raise();
}
