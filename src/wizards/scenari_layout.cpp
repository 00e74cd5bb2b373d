// The scenario and path wizard's controls and their events. The rows are
// made at run time from the hidden templates, element 0 of Check2, Check3,
// Text4, Text5 and Text6.
#include "kit/focus_order.h"
#include "kit/layout.h"
#include "shell/funzioni_comuni.h"
#include "shell/menu_art.h"
#include "wizards/scenari.h"

KORVO_REGISTER_FORM(SCENARI)

namespace {
// Colours are written blue, green, red, with red in the low byte: kYellow, 0x00FFFF, is full green
// and full red.
constexpr uint32_t kPage = 0x00402010, kStrip = 0x00804020, kText = 0xFFFFFF, kPanel = 0xF0E8E0;
constexpr uint32_t kHeadings = 0xC0C0C0, kYellow = 0x00FFFF;
// Shared by the five row templates, so the boxes of one row keep the same height.
constexpr double kRowHeight = 270;
}  // namespace

// The order matters: build gives the member pointers their controls, the property calls then use
// them, and the events come last, so the starting texts "0" and "240" run no change handler.
SCENARI::SCENARI() : Form("SCENARI") {
  setWidth(22900);
  setHeight(12000);
  using namespace layout;
  // Positions inside a frame count from its corner: Label5 at 30, 20 in Frame1 at 2980, 860 stands
  // at 3010, 880, level with the Label7 headings. Headings and row templates share their lefts
  // (12096, 13152, 14112), so a column is moved in both places. The templates' top of 10000 is no
  // row position, since they stay hidden.
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).back(kPage).flat(),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(kStrip).border(kStrip),
      label(Label19, "Label19", 240, 10800, 1900, 600, "Vai a menu'    precedente").fore(kYellow).font(10),
      picture(Image7, "Image7", 22200, 120, 480, 480).picture(menu_art::closeMark(28)).center(),
      // Phase 1.
      frame(Frame2, "Frame2", 3000, 440, 18300, 7000).back(kPanel),
      title(Label3, "Label3", 240, 300, 17800, 360).font(11).in("Frame2"),
      list(List1, "List1", 240, 780, 17800, 6000).font(11).in("Frame2"),
      label(Label11, "Label11", 3000, 7800, 18300, 600).fore(kText).font(11),
      textBox(Text3, "Text3", 5184, 8600, 6000, 420).font(12),
      button(Command_AVANTI, "Command_AVANTI", 11600, 8600, 2000, 480, "Avanti  >").hidden().forwardStep(),
      button(Command_ANNULLA, "Command_ANNULLA", 13800, 8600, 2000, 480, "ANNULLA").hidden(),
      button(Command_CANCELLA, "Command_CANCELLA", 16000, 8600, 3000, 480, "Cancella questo scenario").hidden(),
      // Phase 2.
      title(Label12, "Label12", 3060, 300, 9000, 360).fore(kText).font(12),
      frame(Frame1, "Frame1", 2980, 860, 860, 300).back(kHeadings).flat().hidden(),
      label(Label5, "Label5", 30, 20, 400, 260, "OFF").font(8).in("Frame1"),
      label(Label6, "Label6", 480, 20, 360, 260, "ON").font(8).in("Frame1"),
      label(Label7, 0, 12096, 880, 1000, 260, "T Ritardo").fore(kText).font(8),
      label(Label7, 1, 13152, 880, 900, 260, "T Max").fore(kText).font(8),
      label(Label7, 2, 14112, 880, 900, 260, "VALORE").fore(kText).font(8),
      label(Label7, 3, 15100, 880, 600, 260, "RIS").fore(kText).font(8),
      textBox(Text14, "Text14", 16400, 1185, 1800, 300, "Filtra   (nome)").font(9),
      textBox(Text8, "Text8", 18300, 1185, 3000, 300).font(9),
      textBox(Text2, "Text2", 16400, 1600, 1800, 300, "Escludi (nome)").font(9),
      textBox(Text1, "Text1", 18300, 1600, 3000, 300).font(9),
      label(Label4, "Label4", 3060, 7000, 2400, 300).fore(kText).font(10).hidden(),
      picture(Image4, "Image4", 5600, 6960, 420, 380).picture(menu_art::tile(QColor(0x30, 0x60, 0xA0), "<", 24)).center().hidden(),
      picture(Image5, "Image5", 6100, 6960, 420, 380).picture(menu_art::tile(QColor(0x30, 0x60, 0xA0), ">", 24)).center().hidden(),
      // The row templates.
      checkBox(Check2, 0, 3060, 10000, 228, kRowHeight).hidden(),
      checkBox(Check3, 0, 3460, 10000, 8400, kRowHeight).fore(kText).font(9).hidden(),
      textBox(Text4, 0, 12096, 10000, 900, kRowHeight, "0").font(9).hidden(),
      textBox(Text5, 0, 13152, 10000, 900, kRowHeight, "0").font(9).hidden(),
      textBox(Text6, 0, 14112, 10000, 900, kRowHeight, "240").font(9).hidden(),
  });
  // The scenario's name is kept in column nome_wizard of its points,
  // thirty characters wide.
  Text3->setMaxLength(30);
  // The filters' captions read as captions: not editable, no Tab stop; the
  // filters are read before the rows they filter, whose first row stands on
  // the name filter's line.
  for (QLineEdit* caption : {Text14, Text2}) {
    caption->setReadOnly(true);
    // Read-only alone would still let a click put the cursor in the caption; NoFocus refuses the
    // click as well as Tab.
    caption->setFocusPolicy(Qt::NoFocus);
  }
  for (QLineEdit* filter : {Text8, Text1}) focus_order::readFirst(filter);

  events::onClick(List1, [this] { List1_Click(); });
  events::onChange(Text3, [this] { Text3_Change(); });
  // One button serves both phases, so its handler has to tell from the window's state whether to
  // go forward or to save.
  events::onClick(Command_AVANTI, [this] { Command_AVANTI_Click(); });
  events::onClick(Command_ANNULLA, [this] { Command_ANNULLA_Click(); });
  // The handler deletes whatever wizard NUMERO_WIZARD holds at that moment, which is why the
  // button starts hidden and SALVA_SCENARIO hides it again as its first step.
  events::onClick(Command_CANCELLA, [this] { Command_CANCELLA_Click(); });
  // One handler serves the whole array and receives the element's index, which is also the row in
  // ELENCO_PUNTI_SCENARI; 0 is the template and no real row.
  events::onClick(Check2, [this](int i) { Check2_Click(i); });
  events::onClick(Check3, [this](int i) { Check3_Click(i); });
  // The filter gets one key at a time by reference and never sees the whole number, so a limit on
  // the value, such as the longest time, has to be kept elsewhere.
  for (ControlArray<QLineEdit>* values : {&Text4, &Text5, &Text6})
    events::onKeyPress(*values, [](int, int& key) { FUNZIONI_COMUNI::FILTRO_NUMERI(key); });
  // A text set by code raises this event too, as when stopAtLongest corrects a box, so the handler
  // must bear being entered again from within itself.
  events::onChange(Text4, [this](int i) { Text4_Change(i); });
  events::onChange(Text5, [this](int i) { Text5_Change(i); });
  events::onChange(Text6, [this](int i) { Text6_Change(i); });
  events::onChange(Text1, [this] { Text1_Change(); });
  events::onChange(Text8, [this] { Text8_Change(); });
  events::onClick(Image4, [this] { Image4_Click(); });
  events::onClick(Image5, [this] { Image5_Click(); });
  // Kept apart from Label19's handler: this one may ask before closing, the other closes at once.
  events::onClick(Image7, [this] { Image7_Click(); });
  events::onClick(Label19, [this] { Label19_Click(); });
}
