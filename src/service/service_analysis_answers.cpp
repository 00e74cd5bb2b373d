// The module analysis' answers on the panel: the model, the version, the
// input values, and the relay, flag and logic lamps of the bits kept from
// the answers. What an answer means is read by analysis_answer::read.
#include "service/analysis_answer.h"
#include "service/service.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_service.h"

using namespace VARIABILI;
using analysis_answer::bit;

namespace {
constexpr uint32_t kRed = 0xFF, kDarkGrey = 0x404040, kButtonFace = 0x8000000F;

}  // namespace

void SERVICE::DECODIFICA_RISPOSTA_ANALISI() {
  using Draw = analysis_answer::Effect::Draw;
  const auto e = analysis_answer::read(STRINGA_RICEVUTA, Text33->text(), CODICE_ANALISI, PASSO_ANALISI);
  if (e.model) {
    Label41[0]->setText(*e.model);
    Label41_Change(0);
  }
  if (e.version) {
    Label41[1]->setText(*e.version);
    Label41_Change(1);
  }
  for (const auto& [k, value] : e.inputs) Label3[k]->setText(value);
  if (e.firstBits) BIT_PRIMO_BYTE = *e.firstBits;
  if (e.secondBits) BIT_SECONDO_BYTE = *e.secondBits;
  switch (e.draw) {
    case Draw::Nothing:
      break;
    case Draw::Relays:
      PASSO_ANALISI = *e.step;
      for (int j = 0; j < 8; ++j) ShapeRELE[j]->setFill(bit(BIT_PRIMO_BYTE, j) ? kRed : 0);
      break;
    case Draw::Flags:
      for (int j = 0; j < 8; ++j) {
        ShapeFLAG[j]->setFill(bit(BIT_PRIMO_BYTE, j) ? kRed : kDarkGrey);
        ShapeFLAG[8 + j]->setFill(bit(BIT_SECONDO_BYTE, j) ? kRed : kDarkGrey);
      }
      break;
    case Draw::LogicMarkers:
      // Markers of the bits at 0 keep what they show: the two cells of a
      // step add up.
      for (int j = 0; j < 8; ++j) {
        if (!bit(BIT_PRIMO_BYTE, j)) continue;
        ShapeLOGICA[j]->BorderColor = e.markerColour;
        ShapeLOGICA[j]->show();
        ShapeLOGICA[j]->update();
      }
      break;
    case Draw::LogicStatus:
      for (int j = 0; j < 8; ++j) {
        Shape* marker = ShapeLOGICA[j];
        marker->filled = true;
        marker->FillColor = bit(BIT_SECONDO_BYTE, j) ? 0 : bit(BIT_PRIMO_BYTE, j) ? kRed : kButtonFace;
        marker->update();
      }
      break;
  }
}
