// The three times of a link: the four fields of each row (hours, minutes,
// seconds, tenths) are coded into the row's two bytes of the current link
// record at every change, and the stored bytes of a link are shown back in
// the fields. The coding follows BASE_TEMPI: seconds for older modules,
// tenths / seconds / minutes steps for the new generation.
#include "buslink/funzioni_calcolo.h"
#include "link_editor/form9.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kLocked = 0xE0E0E0;
constexpr uint32_t kWindowBackground = 0xFFFFFF;

// The byte pair of each row: 0 activation, 1 before activation, 2 before
// switching off.
std::array<QString*, 2> bytesOf(int row) {
  switch (row) {
    case 0: return {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2};
    case 1: return {&LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2};
    default: return {&LINK_TEMPO_ASP1, &LINK_TEMPO_ASP2};
  }
}

// A field that the coded time cannot hold any more is locked, grey and
// empty; otherwise it is open again.
void lockField(QLineEdit* field, bool locked) {
  field->setEnabled(!locked);
  colors::setBackColor(field, locked ? kLocked : kWindowBackground);
  if (locked) field->setText(QString());
}

}  // namespace

void Form9::CALCOLA_TEMPI(int Index) {
  const auto h = int64_t(values::Val(Text1[Index]->text()));
  const auto m = int64_t(values::Val(Text2[Index]->text()));
  const auto s = int64_t(values::Val(Text3[Index]->text()));
  const auto d = int64_t(values::Val(Text4[Index]->text()));
  const int64_t units = FUNZIONI_CALCOLO::COMPONI_TEMPO_CODIFICATO(h, m, s, d, BASE_TEMPI);
  if (BASE_TEMPI == "ESTESO") {
    // Locking empties the field, which runs this again: guard it.
    const bool wasUpdating = AGGIORNAMENTO_IN_CORSO;
    AGGIORNAMENTO_IN_CORSO = true;
    lockField(Text3[Index], units > 25500);
    lockField(Text4[Index], units > 255);
    AGGIORNAMENTO_IN_CORSO = wasUpdating;
  }
  const auto [first, second] = bytesOf(Index);
  *first = QString::number(units / 256);
  *second = QString::number(units % 256);
}

void Form9::CODIFICA_TEMPI() {
  AGGIORNAMENTO_IN_CORSO = true;
  for (int i = 0; i < 3; ++i) {
    const auto [first, second] = bytesOf(i);
    const long units = long(values::Val(*first)) * 256 + long(values::Val(*second));
    FUNZIONI_CALCOLO::SCOMPONI_TEMPO_CODIFICATO(units);
    Text1[i]->setText(QString::number(TEMPO_ORE));
    Text2[i]->setText(QString::number(TEMPO_MINUTI));
    Text3[i]->setText(QString::number(TEMPO_SECONDI));
    Text4[i]->setText(QString::number(TEMPO_DECIMI));
    lockField(Text3[i], units > 25500);
    lockField(Text4[i], units > 255);
  }
  AGGIORNAMENTO_IN_CORSO = false;
}

// A change of one of the four fields of a row: over-long text empties the
// field, a value above the cap becomes the cap (which runs this again with
// the capped text); then the row is coded.
void Form9::TempoCambiato(int Index, ControlArray<QLineEdit>& field, int maxLength, const QString& cap) {
  if (AGGIORNAMENTO_IN_CORSO) return;
  QLineEdit* box = field[Index];
  if (box->text().length() > maxLength) return box->setText(QString());
  if (values::Val(box->text()) > values::Val(cap)) return box->setText(cap);
  CALCOLA_TEMPI(Index);
}
