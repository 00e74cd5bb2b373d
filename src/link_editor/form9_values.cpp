// The value rows of the sub-option panel with their slider, the key rules
// of the small numeric fields, and the module-address filters of the two
// point lists.
#include <cmath>

#include "kit/text_limit.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "links/time_limits.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kSelectedRow = 0x0000FF;
constexpr uint32_t kRow = 0xC0FFFF;
constexpr int kBackspace = 8;
// A module address has 4 hex digits; a longer text matches no module, and
// more than 8 characters are never kept.
constexpr int kAddressLength = 4;
constexpr int kMaxFilterLength = 8;

// The hex digits of `text`, upper-cased, at most 8: a pasted text does not
// pass the key filter, so the change handler keeps only what it would
// have let through.
QString hexDigitsOnly(const QString& text) {
  QString out;
  for (QChar c : text) {
    const QChar u = c.toUpper();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F')) out += u;
    if (out.length() == kMaxFilterLength) break;
  }
  return out;
}

// Writes the cleaned filter text back when it differs; true when it did
// (the field's change handler then runs again with the clean text).
bool cleanFilter(QLineEdit* box) {
  const QString clean = hexDigitsOnly(box->text());
  if (clean == box->text()) return false;
  box->setText(clean);
  return true;
}

// A hex digit (upper-cased) or Backspace, and nothing once the field holds
// more than 7 characters.
void addressKey(const QLineEdit* box, int& keyAscii) {
  FUNZIONI_COMUNI::FILTRO_HEX_CANC(keyAscii);
  if (box->text().length() > kMaxFilterLength - 1) keyAscii = 0;
}

void digitsOnly(int& keyAscii) {
  if (keyAscii != kBackspace && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

// The reading of a value row: a percentage of the byte above 9 (rows 0, 4,
// 5), a plain value (1, 2), a percentage of the whole byte (3).
QString reading(int row, float v) {
  switch (row) {
    case 1:
    case 2: return QString::number(v);
    case 3: return QString::number(std::min<int64_t>(int64_t(std::floor(v * 0.414f)) + 1, 100)) + " %";
    case 4:
    case 5:
      if ((v - 9) * 0.414f == 0) return "1 %";
      [[fallthrough]];
    default: return QString::number(int64_t(std::floor((v - 9) * 0.414f))) + " %";
  }
}

}  // namespace

// ---- value rows and slider ----

void Form9::Text12_Change(int Index) {
  Text21[Index]->setText(reading(Index, float(values::Val(Text12[Index]->text()))));
}

void Form9::Text21_Click(int Index) {
  const bool selected = colors::backColor(Text21[Index]) == kSelectedRow;
  colors::setBackColor(Text21[Index], selected ? kRow : kSelectedRow);
  Slider6->setVisible(!selected);
  Text22->setVisible(!selected);
  if (!selected) RIGA_VALORE_SCELTA = Index;
  for (auto [i, row] : Text21)
    if (i != Index) colors::setBackColor(row, kRow);
}

void Form9::Text22_Change() {
  if (AGGIORNAMENTO_IN_CORSO) return;
  const QString text = Text22->text();
  if (text.length() > 3) return Text22->setText(QString());
  const double v = values::Val(text);
  if (v > 255) return Text22->setText("255");
  if (v < 1) return Text22->setText("1");
  Slider6->setValue(-int(v));
  Slider6_Scroll();
}

void Form9::Slider6_Scroll() {
  const int value = std::abs(Slider6->value());
  AGGIORNAMENTO_IN_CORSO = true;
  Text22->setText(QString::number(value));
  AGGIORNAMENTO_IN_CORSO = false;
  // Row 3 keeps its byte 8 below the slider, row 5 one above.
  const int shift = RIGA_VALORE_SCELTA == 3 ? -8 : RIGA_VALORE_SCELTA == 5 ? 1 : 0;
  Text12[RIGA_VALORE_SCELTA]->setText(QString::number(value + shift));
}

// ---- module-address filters ----

void Form9::Text17_Change() {
  if (cleanFilter(Text17)) return;
  const QString text = Text17->text();
  if (!text.isEmpty() && text.length() < kAddressLength) return;
  if (!text.isEmpty()) LISTA_COMANDANTI->clear();
  Forms::get<MDIForm1>().CARICA_PUNTI_UTILIZZATORI();
}

void Form9::Text18_Change() {
  if (cleanFilter(Text18)) return;
  const QString text = Text18->text();
  if (!text.isEmpty() && text.length() < kAddressLength) return;
  FILTRO_CODICE_COMANDI = text;
  if (!text.isEmpty()) LISTA_COMANDATI->clear();
  refillCommandPoints();
}

void Form9::bindValueEvents() {
  // The slider runs upwards: its value is minus the byte.
  Slider6->setRange(-255, -1);
  events::onChange(Text12, [this](int i) { Text12_Change(i); });
  events::onClick(Text21, [this](int i) { Text21_Click(i); });
  events::onKeyPress(Text21, [](int, int& key) { key = 0; });
  events::onScroll(Slider6, [this] { Slider6_Scroll(); });
  events::onChange(Text22, [this] { Text22_Change(); });
  events::onKeyPress(Text22, [](int& key) { digitsOnly(key); });
  events::onKeyPress(Text10, [](int, int& key) { digitsOnly(key); });
  events::onChange(Text17, [this] { Text17_Change(); });
  events::onChange(Text18, [this] { Text18_Change(); });
  events::onKeyPress(Text17, [this](int& key) { addressKey(Text17, key); });
  events::onKeyPress(Text18, [this](int& key) { addressKey(Text18, key); });
  events::onChange(Text1, [this](int i) { TempoCambiato(i, Text1, 3, QString::number(links::maxHours(BASE_TEMPI))); });
  events::onChange(Text2, [this](int i) { TempoCambiato(i, Text2, 2, "59"); });
  events::onChange(Text3, [this](int i) { TempoCambiato(i, Text3, 2, "59"); });
  events::onChange(Text4, [this](int i) { TempoCambiato(i, Text4, 2, "9"); });
  for (auto* field : {&Text1, &Text2, &Text3, &Text4})
    events::onKeyPress(*field, [](int, int& key) { FUNZIONI_COMUNI::FILTRO_NUMERI(key); });
  events::onChange(Text5, [this] { SogliaDigitata(Text5, SOGLIA_ATTIVAZIONE, ROSSO_PRESO, ShapeROSSO); });
  events::onChange(Text6, [this] { SogliaDigitata(Text6, SOGLIA_DISATTIVAZIONE, VERDE_PRESO, ShapeVERDE); });
  const auto thresholdKey = [](int& key) {
    if (!QString("0123456789.").contains(QChar(key)) || key == 0) key = 0;
  };
  for (QLineEdit* box : {Text5, Text6}) events::onKeyPress(box, thresholdKey);
  // The code filters take a module's code, pasted too, however full they are.
  for (QLineEdit* box : {Text17, Text18}) {
    box->setMaxLength(kMaxFilterLength);
    text_limit::setForm(box, text_limit::Form::Hex);
  }
  text_limit::setForm(Text22, text_limit::Form::Digits);
  // A panel's two values: a byte each in the link.
  for (QLineEdit* box : {Text10[0], Text10[1]}) {
    box->setMaxLength(3);
    text_limit::setForm(box, text_limit::Form::Byte);
  }
  events::onMouseDown(Image3, [this](int b, int s, double x, double y) { Image3_MouseDown(b, s, x, y); });
  events::onMouseMove(Image3, [this](int b, int s, double x, double y) { Image3_MouseMove(b, s, x, y); });
  events::onMouseUp(Image3, [this](int b, int s, double x, double y) { Image3_MouseUp(b, s, x, y); });
}
