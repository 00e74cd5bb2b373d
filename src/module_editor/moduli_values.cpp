// The module editor's value boxes: the base-parameter boxes Text4 of the
// options pages and the per-input boxes Text10 take digits only, are held
// to their limits and coloured against their defaults while the user types;
// and the per-input confirm, which stores the page's rows into the input's
// six settings in the stored form of the module's generation.

#include <algorithm>

#include "buslink/dati_dei_moduli.h"
#include "module_editor/moduli.h"
#include "module_editor/moduli_params.h"
#include "module_editor/signed_offset.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

namespace parametri_ingresso {

std::optional<int> leadingNumber(const QString& text) {
  constexpr int64_t kCap = 1000000;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  auto digit = [&](qsizetype j) { return j < n && text[j] >= '0' && text[j] <= '9'; };
  if (!digit(i)) return std::nullopt;
  int64_t v = 0;
  for (; digit(i); ++i) v = std::min(v * 10 + (text[i].unicode() - '0'), kCap);
  return int(negative ? -v : v);
}

int boxValue(const QString& text) { return leadingNumber(text).value_or(0); }

}  // namespace parametri_ingresso

using namespace parametri_ingresso;

namespace {

constexpr uint16_t kNegativeOffset = 128;  // added to the magnitude of a negative offset

// Digits and Backspace only. A box that shows its limit (255 on most rows)
// or 0 is typed over: a digit replaces its whole text. Backspace edits it as
// any text, and a dropped key leaves it as it is.
void digitsOnly(QLineEdit* box, int& key, int limit = kByteLimit) {
  FUNZIONI_COMUNI::FILTRO_NUMERI(key);
  if (key < '0' || key > '9') return;
  const QString text = box->text();
  if (text != "255" && text != QString::number(limit) && text != "0") return;
  box->setText(QString(QChar(key)));
  key = 0;
}

void colourAgainst(QLineEdit* box, int value, int byDefault) {
  colors::setBackColor(box, value == byDefault ? kAtDefault : kChanged);
}

}  // namespace

// ---------------------------------------------------------------- typing

void MODULI::Text4_KeyPress(int Index, int& KeyAscii) {
  digitsOnly(Text4[Index], KeyAscii, VALORI_MASSIMI[size_t(Index)]);
}

void MODULI::Text10_KeyPress(int Index, int& KeyAscii) {
  digitsOnly(Text10[Index], KeyAscii, massimiParametri[size_t(Index)]);
}

// While the options page is filled the box is only coloured: a stored value
// is shown as it is, even above the limit or 0 on a row whose default is 0.
void MODULI::Text4_Change(int Index) {
  QLineEdit* box = Text4[Index];
  const int value = boxValue(box->text());
  const int limit = VALORI_MASSIMI[size_t(Index)];
  const int byDefault = VALORI_DEFAULT[size_t(Index)];
  if (!riempimentoValoriBase && value > limit) {
    box->setText(QString::number(limit));
    return;
  }
  colourAgainst(box, value, byDefault);
  // A row whose default is 0 shows an empty box instead of "0".
  if (!riempimentoValoriBase && value == byDefault && value == 0 && !box->text().isEmpty()) box->clear();
}

void MODULI::Text10_Change(int Index) {
  if (CARICAMENTO_IN_CORSO == -1) return;
  QLineEdit* box = Text10[Index];
  const int value = boxValue(box->text());
  const int limit = massimiParametri[size_t(Index)];
  if (value > limit) {
    box->setText(QString::number(limit));
    return;
  }
  colourAgainst(box, value, PARAMETRI_DEFAULT[size_t(Index)]);
}

// ---------------------------------------------------------------- confirm

// Only the rows the page filled are stored: a row the input's mode does not
// show keeps its stored setting instead of taking an empty box's 0.
void MODULI::Label16_Click() {
  const int r = RIGA_INGRESSO_PARAMETRI;
  const bool newGeneration = MODULO_NUO == "NUO";
  // The offset of a type-2B ambient sensor is stored as a sign-and-magnitude
  // byte. Its box may show the sign in front (as read back) or behind (as
  // the step buttons write it); the byte of a negative one is larger than
  // the box takes, so it is not put in the box.
  const bool signedOffset = newGeneration && TIPO_MODULO == "2B";
  for (int k = 1; k <= 6; ++k) {
    if (!righeParametriCompilate[size_t(k)]) continue;
    QString text = Text10[k]->text();
    if (signedOffset && k == 6) {
      const int offset = signed_offset::parse(text);
      if (offset < 0) text = QString::number(-offset + kNegativeOffset);
    }
    const int value = boxValue(text);
    const int byDefault = PARAMETRI_DEFAULT[size_t(k)];
    QString& stored = setting(k, r);
    if (newGeneration)
      // A value set away from its default is marked by its minus sign.
      stored = QString::number(value != byDefault ? -value : byDefault);
    else
      stored = value != byDefault ? DATI_DEI_MODULI::CODICE_MESSAGGIO(text, k, r, "I") : QString();
  }
  NASCONDI_PAGINE();
  EVIDENZIA_PULSANTI();
}
