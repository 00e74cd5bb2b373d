// The project merge window's controls and their events.
#include "exchange/merge.h"
#include "kit/layout.h"

// Lays out the merge window, two buttons of equal size one above the other, and ties each click to
// the handler that does the work.
KORVO_REGISTER_FORM(MERGE)

MERGE::MERGE() : Form("MERGE") {
  setWidth(4800);
  setHeight(2640);
  setCaption("Form2");
  using namespace layout;
  build(this, {
      button(Command2, "Command2", 480, 360, 3840, 780, "NICK E ASSOCIAZIONI"),
      button(Command1, "Command1", 480, 1380, 3840, 780, "TABELLA  MESSAGGI IR"),
  });

  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
}
