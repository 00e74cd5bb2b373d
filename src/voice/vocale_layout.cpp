// The voice-command editor's controls and their events.
#include "kit/layout.h"
#include "kit/text_limit.h"
#include "shared/lingue.h"
#include "shell/menu_art.h"
#include "voice/vocale.h"

KORVO_REGISTER_FORM(VOCALE)

namespace {
constexpr uint32_t kSfondo = 0x00F0E8E0;
constexpr uint32_t kStriscia = 0x00805020;
constexpr uint32_t kBianco = 0x00FFFFFF;
// The grid column of the maximum ON time, in whole seconds: the voice link
// carries it in two bytes (column tempi keeps 10 characters).
constexpr int kTempoMax = 5, kCifreTempoMax = 5;
}  // namespace

VOCALE::VOCALE() : Form("VOCALE") {
  setWidth(22644);
  setHeight(11124);
  setCaption(LINGUE::frase(2104));  // "Controllo vocale"
  using namespace layout;
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22644, 11124).back(kSfondo).flat(),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 11124).fill(kStriscia).border(kStriscia).in("Frame21"),
      picture(Image7, "Image7", 600, 9360, 1200, 1200)
          .picture(menu_art::tile(QColor(0x20, 0x50, 0x80), "<", 80))
          .stretch()
          .cursor(Qt::PointingHandCursor)
          .in("Frame21"),
      // Two lines, with the room their letters take on a desktop that draws
      // the text larger.
      label(Label19, "Label19", 120, 10600, 2160, 500, "Vai a menu'    precedente").fore(kBianco).center().in("Frame21"),
      flexGrid(MSFlexGrid1, "MSFlexGrid1", 2904, 1104, 17810, 6828).in("Frame21"),
      label(Label1, 0, 2904, 10464, 2400, 300, "UTILIZZATORE").in("Frame21"),
      label(Label1, 1, 9504, 10464, 2400, 300, "NOME VOCALE").in("Frame21"),
      label(Label1, 2, 17904, 10464, 2400, 300, "TEMPO MAX").in("Frame21"),
      textBox(Text1, "Text1", 6000, 8880, 12012, 492).font(12).in("Frame21"),
      button(Command1, "Command1", 18192, 8880, 1284, 516, "INSERISCI").in("Frame21"),
  });

  // The box edits the cell marked in the grid: in the " T max " column it
  // takes what the link carries.
  text_limit::setCellForms(Text1, MSFlexGrid1, {{kTempoMax, text_limit::Form::TwoBytes, kCifreTempoMax}});

  events::onClick(MSFlexGrid1, [this] { MSFlexGrid1_Click(); });
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onChange(Text1, [this] { Text1_Change(); });
  events::onClick(Image7, [this] { Image7_Click(); });
}
