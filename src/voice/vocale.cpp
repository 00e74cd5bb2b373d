#include "voice/vocale.h"

#include "platform/layout.h"

KORVO_REGISTER_FORM(VOCALE)

VOCALE::VOCALE() : PlaceholderForm("VOCALE", [] { return QStringLiteral("Controllo vocale"); }) {
  using namespace layout;
  build(this, {
      textBox(Text1, "Text1", 240, 240, 6000, 360).hidden(),
  });
}
