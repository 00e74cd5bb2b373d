// The flash panel's lamps: each step of the blink cycle gets the picture of
// the lit template (ImageALTO) or of the dark one (ImageBASSO).
#include "links/blink_view.h"

#include <vector>

#include "kit/controls.h"
#include "link_editor/form9.h"
#include "shared/variabili_links.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// Paints the lamps of `bytes` (lamp 8k + j shows bit 7 - j of byte k) and
// shows the first `steps` lamps, hiding the others, on a bar `barWidth`
// twips wide.
void paintCycle(const std::vector<QString*>& bytes, int steps, double barWidth) {
  Form9& f = Forms::get<Form9>();
  bool allDark = true;
  for (const QString* b : bytes) allDark = allDark && values::Val(*b) == 0;
  // An all-dark cycle would show nothing: it becomes, and stays, all lit.
  if (allDark)
    for (QString* b : bytes) *b = "255";

  for (int i = 0; i < 32; ++i) f.Image6[i]->setVisible(i < steps);
  twips::setWidth(f.Shape1, barWidth);

  const QPixmap lit = f.ImageALTO->pixmap();
  const QPixmap dark = f.ImageBASSO->pixmap();
  for (size_t k = 0; k < bytes.size(); ++k) {
    double v = values::Val(*bytes[k]);
    const int first = static_cast<int>(k) * 8;
    for (int j = 0, bit = 128; j < 7; ++j, bit /= 2) {
      const bool on = v >= bit;
      if (on) v -= bit;
      f.Image6[first + j]->setPixmap(on ? lit : dark);
    }
    // The last step is lit only by exactly 1 left over (a byte above 255
    // leaves more and shows it dark).
    f.Image6[first + 7]->setPixmap(v == 1 ? lit : dark);
  }
}

}  // namespace

void FUNZIONI_COMUNI::MOSTRA_LAMPEGGIO_32() {
  paintCycle({&LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU}, 32, 9756);
}

void FUNZIONI_COMUNI::MOSTRA_LAMPEGGIO_16() { paintCycle({&LINK_TEMPO_ON1, &LINK_TEMPO_ON2}, 16, 7600); }
