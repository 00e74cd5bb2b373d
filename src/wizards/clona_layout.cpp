// The zone cloning window's controls and their events. Rows 1 to 20 of the
// sample panel and of the code panel are made at load from the hidden
// templates, element 0 of Label6, Label1, Label3 and Text1.
#include "kit/layout.h"
#include "kit/text_limit.h"
#include "shell/menu_art.h"
#include "wizards/clona.h"

KORVO_REGISTER_FORM(CLONA)

namespace {
constexpr uint32_t kPage = 0x00402010, kStrip = 0x00804020, kPanel = 0xF0E8E0;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr double kRowHeight = 240;
}  // namespace

CLONA::CLONA() : Form("CLONA") {
  setCaption("Window CLONA");
  setWidth(22900);
  setHeight(12000);
  // The window is maximized: on a screen of another shape than its layout
  // its background frame, scaled with it, ends short of the window's edge,
  // and what lies beyond is the page's colour too.
  colors::setBackColor(this, kPage);
  using namespace layout;
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).back(kPage).flat(),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(kStrip).border(kStrip),
      picture(Image9, "Image9", 22200, 120, 480, 480).picture(menu_art::closeMark(28)).center(),
      // The strip: its width shows the sample list, then the zones, then the run.
      frame(Frame4, "Frame4", 2600, 0, 6000, 860).back(kPanel).flat(),
      label(Label8, "Label8", 312, 40, 5400, 260, "Seleziona Clonabile").font(9).in("Frame4"),
      combo(Combo_TIPI, "Combo_TIPI", 312, 320, 5400, 400).font(9).in("Frame4"),
      label(Label7, "Label7", 7728, 40, 2900, 260, "Seleziona Zona Clone").font(9).in("Frame4"),
      combo(Combo4, "Combo4", 7728, 320, 2900, 400).font(9).in("Frame4"),
      button(Command1, "Command1", 10776, 300, 600, 440, "+").font(12).in("Frame4"),
      label(Label9, "Label9", 12096, 40, 2400, 260, "Crea Clone").font(9).in("Frame4"),
      button(Command2, "Command2", 12096, 300, 2400, 440, "Esegui").font(10).in("Frame4"),
      // The sample panel.
      frame(Frame1, "Frame1", 2600, 900, 9600, 6200, "Zona campione da clonare").back(kPanel).hidden(),
      label(Label4, "Label4", 400, 330, 1000, 240, "  n°  ").font(8).bold().in("Frame1"),
      label(Label5, "Label5", 1472, 330, 6000, 240, "                            nome").font(8).bold().in("Frame1"),
      label(Label2, "Label2", 7848, 330, 1200, 240, "    Tipo  ").font(8).bold().in("Frame1"),
      label(Label6, 0, 400, 500, 1000, kRowHeight).font(8).in("Frame1").hidden(),
      label(Label1, 0, 1472, 500, 6300, kRowHeight).font(8).in("Frame1").hidden(),
      label(Label3, 0, 7848, 500, 1200, kRowHeight).font(8).in("Frame1").hidden(),
      // The code panel.
      frame(Frame2, "Frame2", 12400, 900, 3000, 6200, "Zona  clone").back(kPanel).hidden(),
      textBox(Text1, 0, 600, 500, 1800, kRowHeight, "INSERISCI CODICE").font(8).in("Frame2").hidden(),
      // The zones that hold clones.
      label(Label10, "Label10", 15800, 900, 5000, 6000).fore(kYellow).font(10).hidden(),
  });

  events::onClick(Combo_TIPI, [this] { Combo_TIPI_Click(); });
  events::onClick(Combo4, [this] { Combo4_Click(); });
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onChange(Text1, [this](int i) { Text1_Change(i); });
  events::onClick(Text1, [this](int i) { Text1_Click(i); });
  events::onGotFocus(Text1, [this](int i) { Text1_GotFocus(i); });
  events::onKeyPress(Text1, [this](int i, int& key) { Text1_KeyPress(i, key); });
  // A module's code, pasted too: hex digits, eight at most (the invitation
  // shown in an empty row is longer, and stays whole).
  text_limit::setForm(Text1[0], text_limit::Form::Hex, 8);
  events::onClick(Image9, [this] { Image9_Click(); });
}
