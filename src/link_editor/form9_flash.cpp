// The flash editor: the blink cycle drawn as a row of lamps (32 steps for a
// new-generation point, 16 for an older indicator) that the installer
// switches one by one or by preset; closing it encodes the lamps into the
// link record, one byte per eight steps, the first step in the highest bit.
// Also the plain flash switch Check9 and an older indicator's default blink.
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "links/blink_view.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr int kSteps = 32;

// The bytes of the first `steps` lamps; `lit(s)` tells whether step s is lit.
template <class Lit>
std::vector<int> encode(int steps, Lit lit) {
  std::vector<int> bytes(steps / 8, 0);
  for (int s = 0; s < steps; ++s)
    if (lit(s)) bytes[s / 8] += 1 << (7 - s % 8);
  return bytes;
}

}  // namespace

// A lamp's state is the picture it shows: the lit or the dark template's
// (a lamp showing neither is neither).
bool Form9::lampShows(int step, const Image* picture) const {
  return Image6[step]->pixmap().toImage() == picture->pixmap().toImage();
}

bool Form9::anyLampDark(int steps) const {
  for (int s = 0; s < steps; ++s)
    if (lampShows(s, ImageBASSO)) return true;
  return false;
}

// STATO_LAMPEGGIO over the first `steps` lamps, and the flash row's summary.
void Form9::flashSummary(int steps) {
  if (steps > 0) STATO_LAMPEGGIO = anyLampDark(steps) ? "LAMPEGGIA" : "FISSO";
  if (STATO_LAMPEGGIO == "LAMPEGGIA") summary(Label1A, true, "Con lampeggio");
  else summary(Label1A, false, "Nessun lampeggio");
}

void Form9::Command_lampeggia_Click() {
  closeSubEditorsBut(Command_lampeggia);
  const bool opening = Tag(Command_lampeggia).isEmpty();
  setTag(Command_lampeggia, opening ? "1" : "");
  const bool newGeneration = PUNTO_NUO == "NUO";
  if (opening) {
    Frame_lampeggio->show();
    if (TIPO_UTILIZZATORE == "SPIA") Label1->setText(MSG[466]);
    else if (TIPO_UTILIZZATORE == "RELE") Label1->setText(MSG[465]);
    NUMERO_LAMPADE = newGeneration ? 32 : 16;
    if (newGeneration) FUNZIONI_COMUNI::MOSTRA_LAMPEGGIO_32();
    else FUNZIONI_COMUNI::MOSTRA_LAMPEGGIO_16();
    return;
  }

  Frame_lampeggio->hide();
  const auto lit = [this](int s) { return lampShows(s, ImageALTO); };
  if (newGeneration) {
    const std::vector<int> bytes = encode(32, lit);
    // Steady on is stored as four zeros.
    const bool steady = bytes == std::vector<int>(4, 255);
    QString* fields[4] = {&LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU};
    for (int k = 0; k < 4; ++k) *fields[k] = QString::number(steady ? 0 : bytes[k]);
    flashSummary(32);
  } else if (TIPO_UTILIZZATORE == "SPIA") {
    const std::vector<int> bytes = encode(16, lit);
    // An older indicator stores steady on as ON times 0 and OFF times 1.
    const bool steady = bytes[0] == 255 && bytes[1] == 255;
    LINK_TEMPO_ON1 = QString::number(steady ? 0 : bytes[0]);
    LINK_TEMPO_ON2 = QString::number(steady ? 0 : bytes[1]);
    LINK_TEMPO_OFF1 = steady ? "1" : "0";
    LINK_TEMPO_OFF2 = steady ? "1" : "0";
    flashSummary(16);
  } else {
    // Other older points have no cycle to store.
    flashSummary(0);
  }
}

// One lamp switched; the summary counts all 32 lamps, the hidden ones too.
void Form9::Image6_Click(int Index) {
  Image6[Index]->setPixmap(lampShows(Index, ImageALTO) ? ImageBASSO->pixmap() : ImageALTO->pixmap());
  flashSummary(kSteps);
}

// "LAMPEGGIO BASE": two steps lit, two dark, all along (204 in every byte).
void Form9::Command2_Click() {
  for (int s = 0; s < kSteps; ++s) Image6[s]->setPixmap(s % 4 < 2 ? ImageALTO->pixmap() : ImageBASSO->pixmap());
  flashSummary(kSteps);
}

// "FISSO": every step lit.
void Form9::Command3_Click() {
  for (int s = 0; s < kSteps; ++s) Image6[s]->setPixmap(ImageALTO->pixmap());
  flashSummary(kSteps);
}

void Form9::Check9_Click() {
  closeSubEditorsBut(nullptr);
  if (Check9->isChecked()) summary(Label1A, true, "Con lampeggio");
  else summary(Label1A, false, "Nessun lampeggio");
}

// An older indicator's stored times read as its default blink.
void Form9::LAMPEGGIO_PREDEFINITO() {
  const auto val = [](const QString& s) { return values::Val(s); };
  if (val(LINK_TEMPO_ON1) == 0 && val(LINK_TEMPO_ON2) == 0) {
    LINK_TEMPO_ON1 = "0";
    LINK_TEMPO_ON2 = "0";
    LINK_TEMPO_OFF2 = "255";
  }
  if (val(LINK_TEMPO_OFF2) > 0 && val(LINK_TEMPO_ON1) == 0 && val(LINK_TEMPO_ON2) > 0) {
    LINK_TEMPO_ON1 = "204";
    LINK_TEMPO_ON2 = "204";
    return;
  }
  const bool bothZero = val(LINK_TEMPO_ON1) == 0 && val(LINK_TEMPO_ON2) == 0;
  const bool both255 = val(LINK_TEMPO_ON1) == 255 && val(LINK_TEMPO_ON2) == 255;
  if (bothZero || both255) return;
  summary(Label1A, true, "Con lampeggio");
  STATO_LAMPEGGIO = "LAMPEGGIA";
}
