// The zone editor's controls and their events.
#include "kit/layout.h"
#include "kit/text_limit.h"
#include "shell/funzioni_comuni.h"
#include "wizards/zone.h"

// Builds the zone window in one declarative list that fills the control pointers of Zone, then
// limits the two text boxes and ties events to the handlers. The edit panel, Frame1, and its save
// button start hidden; the handlers decide when they appear.
KORVO_REGISTER_FORM(Zone)

Zone::Zone() : Form("Zone") {
  setCaption("Zone");
  setWidth(6720);
  setHeight(7600);
  using namespace layout;
  // Command1 and Command2 have no text here; Form_Load gives it.
  build(this, {
      list(List1, "List1", 240, 240, 6120, 2640).font(10),
      button(Command1, "Command1", 240, 3000, 2940, 600),
      button(Command2, "Command2", 3420, 3000, 2940, 600),
      frame(Frame1, "Frame1", 240, 3864, 6120, 3000).hidden(),
      label(Label1, 0, 240, 420, 1200, 300, "Nome").in("Frame1"),
      textBox(Text1, "Text1", 1500, 360, 4380, 360).in("Frame1"),
      label(Label1, 1, 240, 900, 1200, 300, "Numero").in("Frame1"),
      textBox(Text2, "Text2", 1500, 840, 1500, 360).in("Frame1"),
      label(Label1, 2, 240, 1380, 1200, 300, "Ris_1").in("Frame1"),
      label(Label1, 3, 240, 1860, 1200, 300, "Ris_2").in("Frame1"),
      button(Command3, "Command3", 3900, 2280, 1980, 540, "Salva").in("Frame1").hidden(),
  });
  // The number takes digits only.
  Text1->setMaxLength(kLongestName);
  // Together with the digits form, this keeps the number between 0 and 9999, or empty.
  Text2->setMaxLength(kLongestNumber);
  text_limit::setForm(Text2, text_limit::Form::Digits);

  // The connections come after build, because the control pointers are null until it has run.
  events::onClick(List1, [this] { List1_Click(); });
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onChange(Text1, [this] { Text1_Change(); });
  events::onKeyPress(Text1, [](int& key) { FUNZIONI_COMUNI::FILTRO_NOME(key); });
  events::onKeyPress(Text2, [](int& key) { FUNZIONI_COMUNI::FILTRO_NUMERI(key); });
}
