// The received-frame history panel (Frame12): four history windows with
// their class lists, the code filters of each window, the recorder buttons
// and the LAN link labels at its foot; and their events.
#include <QFontDatabase>

#include "kit/layout.h"
#include "service/service.h"

namespace {

constexpr uint32_t kGrey = 0x00C0C0C0;
constexpr double kWindowWidth = 6580, kWindowHeight = 3500;
constexpr double kLefts[3] = {120, 6860, 13600};
// Filter groups of windows 1 to 4, left to right under the windows.
constexpr double kFilterLefts[4] = {120, 5200, 10280, 15360};
constexpr double kFilterTop = 8150;

}  // namespace

void SERVICE::buildHistory() {
  using namespace layout;
  std::vector<Row> rows = {
      combo(Combo2, 0, kLefts[0], 260, 3600, 330).in(Frame12),
      combo(Combo2, 1, kLefts[1], 260, 3600, 330).in(Frame12),
      combo(Combo2, 2, kLefts[2], 260, 3600, 330).in(Frame12),
      combo(Combo2, 3, kLefts[0], 4150, 3600, 330).in(Frame12),
      control(RichTextBox1, "RichTextBox1", kLefts[0], 644, kWindowWidth, kWindowHeight).in(Frame12),
      control(RichTextBox2, "RichTextBox2", kLefts[1], 644, kWindowWidth, kWindowHeight).in(Frame12),
      control(RichTextBox3, "RichTextBox3", kLefts[2], 644, kWindowWidth, kWindowHeight).in(Frame12),
      control(RichTextBox4, "RichTextBox4", kLefts[0], 4500, kWindowWidth, kWindowHeight).in(Frame12),
      textBox(RichTextBox5, "RichTextBox5", kLefts[1], 4500, kWindowWidth, kWindowHeight).in(Frame12),
      button(Command26, "Command26", 13600, 4600, 1560, 480, "ATTIVA").in(Frame12),
      button(Command18, "Command18", 15360, 4600, 1560, 480, "CLEAR").in(Frame12),
      button(Command20, "Command20", 13600, 5200, 1560, 480, "PAUSA").in(Frame12),
      button(Command21, "Command21", 15360, 5200, 1560, 480, "PLAY").in(Frame12),
  };
  for (int w = 0; w < 4; ++w) {
    const double left = kFilterLefts[w];
    rows.push_back(textBox(Text14, w, left, kFilterTop, 2720, 300, "Filtra (codice,in,valore)").back(kGrey)
                       .in(Frame12));
    for (int r = 1; r <= 5; ++r) {
      const int index = 10 * w + 10 + r;
      const double top = kFilterTop + 20 + 330 * r;
      rows.push_back(textBox(Text80, index, left, top, 1200, 300).in(Frame12));
      rows.push_back(textBox(Text81, index, left + 1260, top, 700, 300).in(Frame12));
      rows.push_back(textBox(Text82, index, left + 2020, top, 700, 300).in(Frame12));
    }
    rows.push_back(button(Command19, w, left + 2820, kFilterTop + 350, 1900, 480, "Attiva i filtri").in(Frame12));
  }
  rows.push_back(label(Label25, 0, 120, 10400, 6000, 300).in(Frame12));
  rows.push_back(label(Label25, 2, 6300, 10400, 13000, 300).in(Frame12));
  rows.push_back(timer(Timer5, "Timer5", 300));
  build(this, rows);

  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int w = 0; w < 4; ++w) {
    historyWindow(w)->setFont(fixed);
    historyWindow(w)->setSource([this, w](int row) { return historyLine(w, row); });
  }
  RichTextBox5->setFont(fixed);
  RichTextBox5->setReadOnly(true);
  // The last chunk received from the LAN programmer stays on the foot's one
  // line: frames that come together, wrapped at a frame's end, showed their
  // second line cut by the label.
  Label25[2]->setWordWrap(false);
  RichTextBox5->setLineWrapMode(QTextEdit::NoWrap);
  for (auto [w, caption] : Text14) caption->setReadOnly(true);

  events::onClick(Combo2, [this](int i) { Combo2_Click(i); });
  events::onDropDown(Combo2, [this](int i) { Combo2_DropDown(i); });
  events::onTimer(Timer5, [this] { Timer5_Timer(); });
  events::onClick(Command26, [this] { Command26_Click(); });
  events::onClick(Command18, [this] { Command18_Click(); });
  events::onClick(Command20, [this] { Command20_Click(); });
  events::onClick(Command21, [this] { Command21_Click(); });
}
