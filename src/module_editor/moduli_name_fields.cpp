// The name fields of the inputs and outputs: the guard of names while they
// are typed (cloned and linked points, paired terminals, the names of the
// dimmer push buttons) and the live test of a point by a double click on its
// name; the line monitor.

#include "buslink/connection_status.h"
#include "buslink/seriale.h"
#include "kit/dialogs.h"
#include "module_editor/grafica.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kRed = 0xFF;          // a point under test, a cloned name
constexpr uint32_t kAtRest = 0xC0FFFF;   // light yellow
constexpr uint32_t kEditing = 0xFFFFFF;  // white while typed
// The field the opener asked for keeps this colour until it is typed into
// or left; the window's activation, which gives it the focus again, does
// not take the colour away.
constexpr uint32_t kAskedField = 0xFFFFC0;
constexpr int kLongName = 50;
constexpr double kLongNameFont = 8;

bool underTest(const QLineEdit* field) { return colors::backColor(field) == kRed; }

bool isOneOf(const QString& type, std::initializer_list<const char*> types) {
  for (const char* t : types)
    if (type == QLatin1String(t)) return true;
  return false;
}

void refuse() { dialogs::MsgBox(MSG[141], dialogs::vbOKOnly, MSG[49]); }

// The name of a field as typed, without leading blanks.
void dropLeadingBlanks(QLineEdit* field) {
  const QString text = field->text();
  qsizetype i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i > 0) field->setText(text.mid(i));
}

}  // namespace

// ---------------------------------------------------------------- editing

void MODULI::nameFieldFocused(QLineEdit* field, bool isOutput) {
  NOME_PRECEDENTE = field->text();
  const bool asked = colors::backColor(field) == kAskedField;
  if (!asked && (!isOutput || !underTest(field))) colors::setBackColor(field, kEditing);
  field->setReadOnly(false);
  const bool cloned = field->text().contains('>');
  if (!cloned && MODULO_MODO4 != "BLOCCATO") return;
  field->setReadOnly(true);
  if (cloned) colors::setBackColor(field, kRed);
  dialogs::MsgBox(MSG[318]);
}

void MODULI::Text1_GotFocus(int Index) { nameFieldFocused(Text1[Index], true); }
void MODULI::Text2_GotFocus(int Index) { nameFieldFocused(Text2[Index], false); }

void MODULI::Text1_LostFocus(int Index) {
  if (!underTest(Text1[Index])) colors::setBackColor(Text1[Index], kAtRest);
}

void MODULI::Text2_LostFocus(int Index) {
  if (EDITOR_PRONTO == -1) colors::setBackColor(Text2[Index], kAtRest);
}

void MODULI::Text1_KeyPress(int Index, int& KeyAscii) {
  colors::setBackColor(Text1[Index], kEditing);
  FUNZIONI_COMUNI::FILTRO_NOME(KeyAscii);
}

void MODULI::Text2_KeyPress(int Index, int& KeyAscii) {
  colors::setBackColor(Text2[Index], kEditing);
  FUNZIONI_COMUNI::FILTRO_NOME(KeyAscii);
}

void MODULI::Text24_KeyPress(int& KeyAscii) {
  static const QString kAllowed = "0123456789ABCDEFGHILMNOPQRSTUVWZXYKJabcdefghilmnopqrstuvwzxykj.,-_/ ";
  if (KeyAscii == 8) return;
  if (KeyAscii <= 0 || KeyAscii > 0xFFFF || !kAllowed.contains(QChar(KeyAscii))) KeyAscii = 0;
}

// The first steps of a change, common to both kinds of name. False when the
// linked point's name was put back.
static bool nameChangeAccepted(QLineEdit* field) {
  colors::setForeColor(field, 0);
  if (field->text().size() > kLongName) twips::setFontSize(field, kLongNameFont);
  if (MODULI::Tag(field) != MODULI::kConnectedTag || !field->text().isEmpty()) return true;
  colors::setBackColor(field, kRed);
  dialogs::MsgBox(MSG[124], dialogs::vbOKOnly, MSG[49]);
  colors::setBackColor(field, kEditing);
  field->setText(NOME_PRECEDENTE);
  return false;
}

void MODULI::Text2_Change(int Index) {
  dropLeadingBlanks(Text2[Index]);
  // While the editor fills its rows the names are only shown.
  if (FASE_CARICA_INGRESSI == "CARICA") return;
  nameChangeAccepted(Text2[Index]);
}

void MODULI::Text1_Change(int Index) {
  QLineEdit* field = Text1[Index];
  dropLeadingBlanks(field);
  if (FASE_CARICA_INGRESSI == "CARICA") return;
  if (!nameChangeAccepted(field)) return;
  if (Index > 8) return;
  const QString& type = TIPO_MODULO;
  const QString name = field->text();
  // An output and the input of the same number share a terminal pair: an
  // output without name frees the input.
  const bool paired = ((type == "11" || type == "12") && Index >= 4) || (type == "15" && Index >= 5);
  if (name.isEmpty() && paired) {
    showListText(Combo1[Index], MSG[72]);
    PUNTI_ING[size_t(Index)] = "P";
    Text2[Index]->clear();
    Image5[Index + 8]->hide();
    PUNTI_USC[size_t(Index + 8)].clear();
    showListText(Combo2[Index], "Nessuna");
  }
  if (type != "14" && type != "0B" && Index >= 5 && Combo1[Index]->currentText() == MSG[74])
    Text2[Index]->setText("Variatore_" + name);
}

// ---------------------------------------------------------------- live tests

void MODULI::refreshConnectionCaption() {
  connection_status::show(Label22, 61, 62);
}

// A dimmer channel under test: its field red, the other channels' fields
// back at rest, and the level slider, which sends for this channel.
void MODULI::testDimmerChannel(int Index, int lastChannel) {
  QLineEdit* field = Text1[Index];
  if (underTest(field)) {
    colors::setBackColor(field, kAtRest);
    Slider4->hide();
    return;
  }
  if (Index <= lastChannel) colors::setBackColor(field, kRed);
  for (int i = 1; i <= lastChannel; ++i)
    if (i != Index) colors::setBackColor(Text1[i], kAtRest);
  USCITA_IN_PROVA = Index;
  Slider4->show();
}

void MODULI::Text1_DblClick(int Index) {
  const QString& type = TIPO_MODULO;
  QLineEdit* field = Text1[Index];
  if (isOneOf(type, {"11", "12", "15"})) {
    if (Index == 8) return refuse();
    const bool on = !underTest(field);
    colors::setBackColor(field, on ? kRed : kAtRest);
    int16_t n = int16_t(Index);
    QString state = on ? "ON" : "OFF";
    FUNZIONI_COMUNI::COMANDA_USCITA(n, state);
  } else if (isOneOf(type, {"75", "71", "7B", "73"})) {
    if (Index == 8) return refuse();
    const bool on = !underTest(field);
    colors::setBackColor(field, on ? kRed : kAtRest);
    QString output = " " + QString::number(Index), value = on ? "1" : "0";
    FUNZIONI_COMUNI::INVIA_COMANDO_5(output, value);
  } else if (isOneOf(type, {"05", "16", "17", "65", "67"})) {
    if (Index == 8) return refuse();
    testDimmerChannel(Index, 3);
  } else if (isOneOf(type, {"68", "69", "6A", "6B"})) {
    testDimmerChannel(Index, 8);
  } else {
    return;
  }
  refreshConnectionCaption();
}

void MODULI::Text2_DblClick(int Index) {
  const QString letter = GRAFICA::modeLetter(int(events::itemData(Combo1[Index], Combo1[Index]->currentIndex())));
  if (letter != "P" && letter != "I") {
    dialogs::MsgBox(MSG[39], dialogs::vbOKOnly, " Z e n t r a ");
    return;
  }
  QLineEdit* field = Text2[Index];
  const bool pressed = !underTest(field);
  colors::setBackColor(field, pressed ? kRed : kAtRest);
  QString point = " " + QString::number(Index);
  int16_t value = pressed ? 251 : 9;
  FUNZIONI_COMUNI::INVIA_COMANDO_8(point, value);
}

void MODULI::LabelMon_Click() {
  if (PORTA_PROGRAMMATORE == 0) {
    Forms::get<SERIALE>().Show(Form::vbModal);
    if (PORTA_PROGRAMMATORE == 0) return;
  }
  SERVICE& service = Forms::get<SERVICE>();
  service.Show();
  service.Text33->setText(CODICE_MODULO.left(4));
}
