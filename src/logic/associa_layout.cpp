// The logic-group editor's controls and their events. The participation
// boxes Check2(1..48) are made at load from the hidden template Check2(0).
#include "kit/layout.h"
#include "kit/text_limit.h"
#include "logic/associa.h"

KORVO_REGISTER_FORM(ASSOCIA)

namespace {
// A group's event name: the width of its column (NOME1 to NOME4 of
// logiche_HW).
constexpr int kLongestEventName = 16;
constexpr double kColumnLine = 8500;  // between the outputs and the reactions
constexpr double kReactionsLeft = 8800;
}  // namespace

ASSOCIA::ASSOCIA() : Form("ASSOCIA") {
  setWidth(22900);
  setHeight(12000);
  using namespace layout;
  std::vector<Row> rows{
      frame(Frame6, "Frame6", 0, 0, 22900, 12000).flat(),
      shape(Shape3, "Shape3", 0, 660, 22900, 100).in("Frame6"),
      shape(Shape1, "Shape1", 120, 760, 22640, 10700).in("Frame6"),
      line(Line1, "Line1", kColumnLine, 760, kColumnLine, 11460).in("Frame6"),
      line(Line2, "Line2", kColumnLine, 5700, 22760, 5700).in("Frame6"),
      line(Line3, "Line3", 120, 1140, kColumnLine, 1140).in("Frame6"),
      label(Label21, "Label21", 200, 840, 2400, 255).font(8).in("Frame6"),
      label(Label20, "Label20", 2700, 840, 3000, 255).font(8).in("Frame6"),
      checkBox(Check2, 0, 300, 900, 270, 285, "   ").font(8).hidden().in("Frame6"),
      title(Label1, "Label1", kReactionsLeft, 840, 7000, 300).in("Frame6"),
      label(Label2, "Label2", kReactionsLeft, 1200, 2400, 255).font(8).in("Frame6"),
      label(Label17, "Label17", kReactionsLeft + 2600, 1200, 3000, 255).font(8).in("Frame6"),
      label(Label18, "Label18", kReactionsLeft, 4200, 3000, 300).in("Frame6"),
      option(Option3, 0, kReactionsLeft + 200, 4560, 4400, 300).in("Frame6"),
      option(Option3, 1, kReactionsLeft + 200, 4920, 4400, 300).in("Frame6"),
      line(Line4, "Line4", kReactionsLeft + 4800, 4710, kReactionsLeft + 6000, 4710).in("Frame6"),
      line(Line5, "Line5", kReactionsLeft + 4800, 5070, kReactionsLeft + 6000, 5070).in("Frame6"),
      frame(Frame8, "Frame8", kReactionsLeft, 6000, 13700, 1200).in("Frame6"),
      textBox(Text5, "Text5", 240, 480, 13200, 450).font(11).in("Frame8"),
      label(Label35, "Label35", 20400, 10500, 1900, 600, "O .K .").font(14).bold().center().back(0xE0E0E0).in("Frame6"),
  };
  // The reaction boxes of outputs 1 to 8: switching on (no caption), then
  // switching off (the output's label).
  for (int k = 1; k <= 8; ++k) {
    const double top = 1500 + 300 * (k - 1);
    rows.push_back(checkBox(Check3, k, kReactionsLeft + 200, top, 270, 285).font(8).in("Frame6"));
    rows.push_back(checkBox(Check3, k + 8, kReactionsLeft + 600, top, 6000, 285, "   ").font(8).in("Frame6"));
  }
  // The tabs lie above the editing frame.
  const uint32_t tabColours[] = {0xC1834A, 0x0080FF, 0x80FFFF, 0x80FF80};
  for (int g = 1; g <= 4; ++g)
    rows.push_back(option(Option5, g, 2400 + 2100 * (g - 1), 48, 2000, 560).back(tabColours[g - 1]).font(8));
  build(this, rows);
  for (Line* l : {Line4, Line5}) l->BorderWidth = 3;
  Text5->setMaxLength(kLongestEventName);
  text_limit::setForm(Text5, text_limit::Form::Text);

  events::onClick(Option5, [this](int i) { Option5_Click(i); });
  events::onClick(Check2, [this](int i) { Check2_Click(i); });
  events::onClick(Check3, [this](int i) { Check3_Click(i); });
  events::onClick(Option3, [this](int i) { Option3_Click(i); });
  events::onClick(Label35, [this] { Label35_Click(); });
}
