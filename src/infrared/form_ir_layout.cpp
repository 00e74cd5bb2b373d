// The library browser's controls and their events.
#include "infrared/form_ir.h"
#include "kit/layout.h"
#include "shell/menu_art.h"

KORVO_REGISTER_FORM(Form_IR)

namespace {

// Colours are 0x00BBGGRR, red in the lowest byte: 0x0000FFFF is full green and red, hence yellow,
// and 0x00402010 has blue 0x40 above green 0x20 and red 0x10.
constexpr uint32_t kWhite = 0x00FFFFFF, kYellow = 0x0000FFFF;
// As the main page: dark blue, a lighter strip along the left edge.
constexpr uint32_t kPage = 0x00402010, kStrip = 0x00804020;

}  // namespace

// Creates the controls from one table and then connects their events. The order matters: the
// member pointers are null until build has run, and the events calls below need the controls
// themselves.
Form_IR::Form_IR() : Form("Form_IR") {
  setWidth(22900);
  setHeight(12000);
  setCaption(QStringLiteral("Libreria codici IR"));
  using namespace layout;
  const Qt::CursorShape hand = Qt::PointingHandCursor;

  // Positions are left, top, width, height, and a row with in("Frame1") counts from that frame's
  // corner. Frame1 spans tops 5616 to 7176 and so covers the places of Command4 (5700 to 6300) and
  // Command7 (6420 to 7020). None of them starts hidden here, so the code that shows the panel or
  // the buttons has to hide the other. Command2 and Command1 lie below the frame, at 7272, and
  // belong to the window: hiding Frame1 does not hide them.
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).back(kPage).flat(),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(kStrip).border(kStrip),
      picture(Image7, "Image7", 720, 10080, 960, 960)
          .picture(menu_art::tile(QColor(40, 120, 200), "<", 60)).center().cursor(hand),
      label(Label1, "Label1", 0, 11100, 2400, 600).fore(kWhite).center().cursor(hand),

      title(Label15, "Label15", 2856, 120, 19600, 400).font(10).fore(kYellow),
      title(Label20, "Label20", 2856, 720, 5000, 300).fore(kWhite),
      list(List_EMETTITORI, "List_EMETTITORI", 2856, 1080, 5000, 4320).font(10),
      title(Label19, "Label19", 8160, 720, 14400, 300).fore(kWhite),
      flexGrid(MSFlexGrid1, "MSFlexGrid1", 8160, 1080, 14400, 10320),
      button(Command4, "Command4", 2856, 5700, 5000, 600),
      button(Command7, "Command7", 2856, 6420, 5000, 600),

      frame(Frame1, "Frame1", 2856, 5616, 5000, 1560).fore(kWhite),
      label(Label_MARCA, "Label_MARCA", 120, 180, 1800, 300, "Marca").fore(kWhite).in("Frame1"),
      combo(Combo_MARCA, "Combo_MARCA", 1980, 120, 2880, 360).font(10).in("Frame1"),
      label(Label_MODELLO, "Label_MODELLO", 120, 660, 1800, 300, "Modello").fore(kWhite).in("Frame1"),
      combo(Combo_MODELLO, "Combo_MODELLO", 1980, 600, 2880, 360).font(10).in("Frame1"),
      label(Label10, "Label10", 120, 1140, 1800, 300, "Tipo di funzione").fore(kWhite).in("Frame1"),
      combo(Combo_TIPO, "Combo_TIPO", 1980, 1080, 2880, 360).font(10).in("Frame1"),
      button(Command2, "Command2", 2856, 7272, 2400, 600).bold(),
      button(Command1, "Command1", 5456, 7272, 2400, 600),
  });

  events::onClick(List_EMETTITORI, [this] { List_EMETTITORI_Click(); });
  events::onClick(Command7, [this] { Command7_Click(); });
  events::onClick(Command4, [this] { Command4_Click(); });
  events::onClick(Combo_MARCA, [this] { Combo_MARCA_Click(); });
  events::onDropDown(Combo_MARCA, [this] { Combo_MARCA_DropDown(); });
  events::onClick(Combo_MODELLO, [this] { Combo_MODELLO_Click(); });
  events::onDropDown(Combo_MODELLO, [this] { Combo_MODELLO_DropDown(); });
  events::onClick(Combo_TIPO, [this] { Combo_TIPO_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(MSFlexGrid1, [this] { MSFlexGrid1_Click(); });
  events::onClick(Image7, [this] { Image7_Click(); });
  // The caption under the arrow shares the arrow's handler, so both leave the window the same way.
  events::onClick(Label1, [this] { Image7_Click(); });
}
