// The module analysis panel (Frame2): the input, relay and flag rows with
// their names and lamps, the info box, the code box's caption, the five
// request buttons with the model and version labels, the short-message
// button and the warning; and their events.
#include "kit/control_looks.h"
#include "kit/layout.h"
#include "service/service.h"

namespace {
// The same greys AZZERA_FORME_ANALISI paints on a reset; keep both in step, or lamps would look
// different after the first address change.
constexpr uint32_t kLampGrey = 0xC0C0C0, kFlagGrey = 0xE5E5E5;
// Rows start under the frames' captions.
constexpr double kFirst = 440, kRow = 310, kFlagRow = 370;
}  // namespace

void SERVICE::buildAnalysis() {
  using namespace layout;
  // The frames come first because later rows name them as parent by string, such as "Frame33";
  // renaming one means changing those rows too.
  std::vector<Row> rows = {
      frame(Frame33, "Frame33", 120, 168, 6300, 2980, "IN").in(Frame2),
      frame(Frame4, "Frame4", 120, 3192, 6300, 3400, "OUT").in(Frame2),
      frame(Frame9, "Frame9", 6624, 192, 5200, 6440, "FLAG").in(Frame2),
      frame(Frame11, "Frame11", 120, 6768, 6300, 1560, "INFO").in(Frame2),
  };
  for (int k = 0; k < 8; ++k) {
    // The last row, k = 7, starts at 440 + 310 * 7 = 2610 and its 300-high labels end at 2910,
    // within Frame33's 2980.
    const double top = kFirst + kRow * k;
    rows.push_back(label(Label3, k, 240, top, 700, 300).bold().right().in("Frame33"));
    rows.push_back(label(Label4, k, 1100, top, 5000, 300, "Ingresso " + QString::number(k + 1)).in("Frame33"));
    // The marker spans 260 to 680 across, so it rings the lamp at 350 to 590. It stays hidden
    // until a logic answer shows it in the answer's own colour.
    rows.push_back(shape(ShapeLOGICA, k, 260, top - 30, 420, 290).border(0xC1834A).hidden().in("Frame4"));
    rows.push_back(shape(ShapeRELE, k, 350, top, 240, 240).fill(kLampGrey).border(0x808080).in("Frame4"));
    rows.push_back(label(Label2, k, 1100, top, 5000, 300, "Rele " + QString::number(k + 1)).in("Frame4"));
  }
  for (int k = 0; k < 16; ++k) {
    const double top = kFirst + kFlagRow * k;
    // Lamps 0 to 7 take the bits of BIT_PRIMO_BYTE, 8 to 15 those of BIT_SECONDO_BYTE.
    rows.push_back(shape(ShapeFLAG, k, 300, top, 240, 240).fill(kFlagGrey).border(0x808080).in("Frame9"));
    rows.push_back(label(Label5, k, 800, top, 4200, 300, "Flag " + QString::number(k + 1)).in("Frame9"));
  }
  const char* infoCaptions[4] = {"Modello", "", "Info", "Tipo reset"};
  for (int k = 0; k < 4; ++k) {
    // Index 1 gets no labels here, and the rows below close the gap: k = 2 lands at 780 and k = 3
    // at 1120.
    if (k == 1) continue;
    const double top = kFirst + 340 * (k == 0 ? 0 : k - 1);
    rows.push_back(label(Label21, k, 200, top, 1500, 300, infoCaptions[k]).in("Frame11"));
    rows.push_back(label(Label20, k, 1800, top, 4300, 300).bold().in("Frame11"));
  }
  // Index 17 lies outside the flag names 0 to 15, so the loops that rewrite those leave this
  // caption alone.
  rows.push_back(label(Label5, 17, 6504, 6720, 2000, 216, "COD CENTRALINA").in(Frame2));
  const char* requests[5] = {"VERIFICA MODELLO", "VERIFCA VERSIONE", "ANALIZZA IN /OUT", "ANALIZZA FLAG",
                             "ANALIZZA LOGICHE"};
  const double tops[5] = {6816, 7230, 7656, 8088, 8472};
  // The index selects the request in Command29_Click, so the order of the captions must follow its
  // cases.
  for (int i = 0; i < 5; ++i)
    rows.push_back(button(Command29, i, 9024, tops[i], 2772, 324, requests[i]).in(Frame2));
  // newGeneration compares this text to choose the request sequence, so it must hold the bare
  // model name.
  rows.push_back(label(Label41, 0, 12024, 6840, 2000, 300).bold().in(Frame2));
  rows.push_back(label(Label41, 1, 12024, 7248, 2000, 300).bold().in(Frame2));
  rows.push_back(button(Command52, "Command52", 6672, 7776, 2148, 444, "FAI MESSAGGIO BREVE").hidden().in(Frame2));
  rows.push_back(label(Label33, "Label33", 192, 8448, 8700, 500,
                       "Attenzione valido solo per TZ75-TZ73-TZ7B-TZ71  e con LIMITAZIONI per TZ15")
                     .fore(0x0000C0).in(Frame2));
  build(this, rows);
  for (auto [k, marker] : ShapeLOGICA) marker->BorderWidth = 3;
  // The relay and flag lamps are round.
  for (auto [k, lamp] : ShapeRELE) control_looks::setRound(lamp);
  for (auto [k, lamp] : ShapeFLAG) control_looks::setRound(lamp);

  events::onKeyPress(Text33, [this](int& k) { Text33_KeyPress(k); });
  // Connected after build because Text33_Change writes to the labels and lamps listed above.
  events::onChange(Text33, [this] { Text33_Change(); });
  events::onClick(Command29, [this](int i) { Command29_Click(i); });
  events::onClick(Command52, [this] { Command52_Click(); });
}
