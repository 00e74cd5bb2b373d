// The event editor: whether the user module raises a bus event when the
// commanded output switches ON (Check6) or OFF (Check5), and for a
// new-generation relay the value each event carries, typed in a unit of
// Combo4. Also the threshold panel's unit list.
#include "link_editor/form9.h"
#include "link_editor/unita.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

constexpr uint32_t kBlack = 0;
constexpr uint32_t kRed = 0x0000FF;

// The byte a typed value stands for; `stored` is kept when even the top
// byte reads lower.
// A value above `maximum` becomes the maximum; the new text runs the
// change handler again, which then finds it in range.
void cutAbove(QLineEdit* field, int maximum) {
  if (values::Val(field->text()) > maximum) field->setText(QString::number(maximum));
}

void raiseBelow(QLineEdit* field, int minimum) {
  if (values::Val(field->text()) < minimum) field->setText(QString::number(minimum));
}

void storeTyped(const QLineEdit* field, double scala, int offset, QString& stored) {
  const int b = UNITA::byteDaValore(values::Val(field->text()), scala, offset);
  if (b > 0) stored = QString::number(b);
}

}  // namespace

void Form9::Command_eventi_Click() {
  closeSubEditorsBut(Command_eventi);
  showValueControls(false);
  const bool opening = Tag(Command_eventi).isEmpty();
  setTag(Command_eventi, opening ? "1" : "");
  if (!opening) {
    Frame_eventi->hide();
    storeTyped(Text23A, SCALA_UNITA, OFFSET_UNITA, LINK_MODO_COL);
    storeTyped(Text23B, SCALA_UNITA, OFFSET_UNITA, LINK_VACC);
  } else {
    Frame_eventi->show();
    Check6->setChecked(false);
    Check5->setChecked(false);
    if (Mid(LINK_MODO, 4, 1) == "1") Check5->setChecked(true);
    else LINK_VACC = "9";
    if (Mid(LINK_MODO, 5, 1) == "1") Check6->setChecked(true);
    else LINK_MODO_COL = "251";
    // A link without events opens with both switched on.
    if (values::Val(Mid(LINK_MODO, 4, 2)) == 0) {
      Check5->setChecked(true);
      Check6->setChecked(true);
      LINK_VACC = "9";
      LINK_MODO_COL = "251";
    }
    VALORE_EVENTO_ON = static_cast<int16_t>(values::ValInt(LINK_MODO_COL));
    VALORE_EVENTO_OFF = static_cast<int16_t>(values::ValInt(LINK_VACC));
    // From no row to the first, so that the unit is applied every time.
    Combo4->setCurrentIndex(-1);
    Combo4->setCurrentIndex(0);
    Label7A->setText(Combo4->currentText());
    Label7B->setText(Combo4->currentText());
  }
  eventSummary();
  showEventValues();
}

// Only a new-generation relay carries event values; any other
// new-generation point carries none.
void Form9::showEventValues() {
  if (PUNTO_NUO != "NUO") return;
  if (TIPO_UTILIZZATORE == "RELE" || TIPO_UTILIZZATORE == "RELEV") {
    showValueControls(true);
  } else {
    LINK_MODO_COL = "0";
    LINK_VACC = "0";
  }
}

void Form9::showValueControls(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{Text23A, Label7A, Text23B, Label7B, Label31, Label4, Combo4})
    w->setVisible(shown);
}

void Form9::eventSummary() {
  if (Check5->isChecked() || Check6->isChecked()) summary(Label1C, true, "Genera un evento se cambia stato");
  else summary(Label1C, false, "Evento non generato");
}

void Form9::Check6_Click() { eventBox(Check6, Text23A, Label7A); }

void Form9::Check5_Click() { eventBox(Check5, Text23B, Label7B); }

// A ticked event box is red and its value and unit can be set.
void Form9::eventBox(QCheckBox* box, QLineEdit* value, QLabel* unit) {
  const bool on = box->isChecked();
  colors::setForeColor(box, on ? kRed : kBlack);
  value->setEnabled(on);
  unit->setEnabled(on);
  eventSummary();
}

void Form9::Combo4_Click() {
  if (Combo4->currentIndex() < 0) return;
  const QString row = Combo4->currentText();
  if (const UNITA::Unita* u = UNITA::cercaUnita(UNITA::unitaEventi(), row)) {
    SCALA_UNITA = u->scala;
    OFFSET_UNITA = u->offset;
    SIGLA_UNITA = u->sigla;
    MASSIMO_SOGLIA_EVENTO = u->massimo;
    MINIMO_SOGLIA_EVENTO = u->minimo;
  }
  Text23A->setText(QString::number(UNITA::valoreInUnita(VALORE_EVENTO_ON, SCALA_UNITA, OFFSET_UNITA)));
  Text23B->setText(QString::number(UNITA::valoreInUnita(VALORE_EVENTO_OFF, SCALA_UNITA, OFFSET_UNITA)));
  Label7A->setText(row);
  Label7B->setText(row);
}


void Form9::Text23A_Change() { cutAbove(Text23A, MASSIMO_SOGLIA_EVENTO); }

void Form9::Text23B_Change() { cutAbove(Text23B, MASSIMO_SOGLIA_EVENTO); }

// Raised only when the field is left: while typing "-5" the "-" alone
// reads 0, and a first digit may still be followed by others.
void Form9::Text23A_LostFocus() { raiseBelow(Text23A, MINIMO_SOGLIA_EVENTO); }

void Form9::Text23B_LostFocus() { raiseBelow(Text23B, MINIMO_SOGLIA_EVENTO); }

// The minus sign too: the temperature units go below zero.
void Form9::Text23A_KeyPress(int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI_SEGNO(KeyAscii); }

void Form9::Text23B_KeyPress(int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI_SEGNO(KeyAscii); }
