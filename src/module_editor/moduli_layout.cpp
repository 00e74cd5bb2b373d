// The module editor's controls and their events. Places are the design
// ones; the base layout (moduli_pages.cpp) moves the page frames to their
// places when the window loads, and the type presentation shows the rows
// and pages the module has.
#include <QPainter>
#include <vector>

#include "kit/layout.h"
#include "kit/text_limit.h"
#include "module_editor/moduli.h"
#include "records/module_record_columns.h"

KORVO_REGISTER_FORM(MODULI)

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// The module text is kept in column MODO5, ten characters wide.
constexpr int kLongestModuleText = 10;
// A replacement code: the six-character module code and its two check
// characters.
constexpr int kReplacementCode = 8;
constexpr double kPanelRows = 8;
constexpr double kRowPitch = 560, kRowHeight = 520, kFirstRow = 300;
// Room for the longest row caption ("Visualizzazione dell' Impostazione t°").
constexpr double kCaptionWidth = 3900;
// The page bar: a button every 600 twips, the exit button at the bottom.
constexpr double kButtonWidth = 2100, kButtonHeight = 540, kExitTop = 10200;

// A page-bar button face: plain, or light blue for a highlighted one.
QPixmap buttonFace(const QColor& colour) {
  QPixmap pm(140, 36);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(1, 1, 138, 34), 8, 8);
  return pm;
}

const char* const kPageCaptions[] = {"", "SALVA", "ELIMINA MODULO", "SOSTITUISCI", "O P Z I O N I",
                                     "ASSOCIAZIONI", "VARIATORI", "FLAG", "IN e OUT", "ESCI"};

}  // namespace

MODULI::MODULI() : Form("MODULI") {
  setWidth(22900);
  setHeight(12000);
  const QPixmap plain = buttonFace(QColor(0x3A, 0x4A, 0x66));
  const QPixmap blue = buttonFace(QColor(0x34, 0xC7, 0xF8));
  using namespace layout;
  build(this, {
      frame(Frame21, "Frame21", 0, 420, 22820, 11580).flat().back(0xA0A0A0),
      shape(Shape_sinistra, "Shape_sinistra", 0, 420, 2400, 11580).fill(0xC1834A).border(0xC1834A),
      picture(azzurro, "azzurro", 0, 0, 2100, 540).picture(blue).stretch().hidden(),
      picture(alone, "alone", 0, 0, 2100, 540).picture(plain).stretch().hidden(),
      // Heading.
      label(Label7, "Label7", 2544, 80, 2400, 300).font(10).bold(),
      label(Label8, "Label8", 5100, 80, 6600, 300).font(10),
      label(Label13, "Label13", 11900, 100, 800, 300),
      textBox(Text24, "Text24", 12700, 60, 3800, 320),
      textBox(Text25, "Text25", 16700, 60, 3000, 320).hidden(),
      label(Label22, "Label22", 19900, 100, 2900, 300),
      // Takes the focus unseen.
      textBox(Text5, "Text5", 0, -600, 600, 300),
  });

  // ---- the page bar ----
  build(this, {frame(Frame_bottoni, "Frame_bottoni", 120, 552, 2300, 11000).flat().back(0xC1834A)});
  std::vector<Row> bar;
  for (int i = 1; i <= 9; ++i) {
    const double top = i == 9 ? kExitTop : 120 + 600 * (i - 1);
    bar.push_back(picture(BOTTONE, i, 100, top, kButtonWidth, kButtonHeight).picture(plain).stretch().in("Frame_bottoni"));
    // 7.5 points: the longest caption, "SOSTITUISCI MODULO", fits on one line.
    bar.push_back(label(Label2, i, 100, top + 150, kButtonWidth, 300, kPageCaptions[i]).font(7.5).center().bold().in("Frame_bottoni"));
    bar.push_back(picture(Image1, i, 100, top, kButtonWidth, kButtonHeight).in("Frame_bottoni"));
  }
  build(this, bar);

  // ---- inputs and outputs panels ----
  build(this, {
      frame(Frame1, "Frame1", 2544, 552, 20000, 4956, "INGRESSI").back(0xC0C0C0),
      frame(Frame2, "Frame2", 2544, 5712, 20000, 5292, "USCITE").back(0xC0C0C0),
  });
  std::vector<Row> panels;
  for (int i = 1; i <= kPanelRows; ++i) {
    const double top = kFirstRow + kRowPitch * (i - 1);
    panels.push_back(frame(Frame_ingressi, i, 120, top, 19700, kRowHeight).flat().in("Frame1"));
    panels.push_back(frame(Frame_out, i, 120, top, 19700, kRowHeight).flat().in("Frame2"));
  }
  build(this, panels);
  std::vector<Row> rows;
  for (int i = 1; i <= kPanelRows; ++i) {
    const QString in = QString("Frame_ingressi_%1").arg(i), out = QString("Frame_out_%1").arg(i);
    // The row's caption stands at its top left; the controls start right of it.
    const double x = kCaptionWidth;
    rows.push_back(textBox(Text2, i, x, 80, 3600, 340).in(in));
    rows.push_back(combo(Combo1, i, x + 3780, 80, 3400, 340).in(in));
    rows.push_back(picture(Image5, i, x + 7380, 80, 700, 340).stretch().in(in));
    rows.push_back(textBox(Text8, i, x + 8280, 80, 2600, 340).in(in));
    rows.push_back(button(Command1, i, x + 10980, 80, 400, 340, "+").in(in));
    rows.push_back(textBox(Text9, i, x + 11580, 80, 2000, 340, QString::fromUtf8("n° CARD")).hidden().in(in));
    rows.push_back(shape(Shape1, i, x + 13780, 130, 240, 240).fill(0x00C000).border(0x404040).in(in));
    rows.push_back(textBox(Text1, i, x, 80, 3600, 340).in(out));
    rows.push_back(combo(Combo2, i, x + 3780, 80, 3400, 340).in(out));
    rows.push_back(picture(Image8, i, x + 7380, 80, 700, 340).stretch().in(out));
    rows.push_back(textBox(Text8, i + 8, x + 8280, 80, 2600, 340).in(out));
    rows.push_back(button(Command1, i + 8, x + 10980, 80, 400, 340, "+").in(out));
  }
  // Parameter buttons and output names of the larger modules, shown by
  // their types.
  for (int i = 9; i <= 16; ++i) rows.push_back(picture(Image5, i, 0, 0, 700, 340).hidden().in("Frame1"));
  for (int i = 9; i <= 24; ++i) rows.push_back(textBox(Text1, i, 0, 0, 3600, 340).hidden().in("Frame2"));
  for (int i = 17; i <= 32; ++i) rows.push_back(textBox(Text8, i, 0, 0, 2600, 340).hidden().in("Frame2"));
  rows.push_back(slider(Slider4, "Slider4", 15500, 300, 4000, 400).range(0, 255).hidden().in("Frame2"));
  build(this, rows);

  // ---- pages ----
  build(this, {
      frame(Frame3, "Frame3", 2544, 5712, 20000, 5292, "FLAG").hidden(),
      frame(Frame16, "Frame16", 2544, 552, 20000, 4956, "VARIATORI").hidden(),
      frame(Frame4, "Frame4", 2544, 5712, 20000, 5292).hidden(),
      frame(Frame5, "Frame5", 4900, 1200, 12000, 4000).hidden(),
      label(Label3, "Label3", 300, 400, 11400, 600).in("Frame5"),
      textBox(Text3, "Text3", 4200, 1400, 3600, 480).font(14).center().in("Frame5"),
      label(Label15, "Label15", 9400, 3300, 2400, 400).bold().center().in("Frame5"),
      frame(Frame6, "Frame6", 2900, 800, 12000, 6000).hidden(),
      frame(Frame7, "Frame7", 2900, 800, 14000, 7200).hidden(),
      label(Label11, "Label11", 300, 300, 8000, 400).font(11).bold().in("Frame7"),
      frame(Frame11, "Frame11", 300, 800, 13400, 2412).flat().back(0x404040).in("Frame7"),
      frame(Frame8, "Frame8", 2544, 552, 20000, 4956).hidden(),
      frame(Frame14, "Frame14", 2544, 3508, 20000, 2000).hidden(),
      label(Label26, "Label26", 300, 300, 9000, 300).in("Frame14"),
      label(Label27, "Label27", 300, 750, 9000, 300).in("Frame14"),
      label(Label28, "Label28", 300, 1200, 9000, 300).in("Frame14"),
      frame(Frame9, "Frame9", 2900, 800, 9700, 5100).back(0xC0C0C0).hidden(),
      // A solid panel: it drops over the rows below its zone box.
      frame(Frame12, "Frame12", 16200, 1200, 5000, 900, "ZONA").back(0xE0E0E0).hidden(),
      combo(Combo4, "Combo4", 200, 360, 4600, 340).in("Frame12"),
  });
  std::vector<Row> pages;
  for (int i = 1; i <= 16; ++i)
    pages.push_back(checkBox(Check1, i, 400 + 4800 * ((i - 1) / 8), 400 + 560 * ((i - 1) % 8), 4000, 400,
                             QString("Flag %1").arg(i)).in("Frame3"));
  for (int i = 1; i <= 8; ++i)
    pages.push_back(frame(Frame_virtuali, i, 200 + 2450 * (i - 1), 400, 2350, 4300, QString("V%1").arg(i)).in("Frame16"));
  for (int i = 0; i <= 3; ++i) {
    pages.push_back(label(Label1, i, 200 + 4900 * i, 300, 4700, 300).bold().in("Frame4"));
    pages.push_back(frame(Frame_matematico, i, 200 + 4900 * i, 700, 4700, 4300).in("Frame4"));
  }
  build(this, pages);
  pages.clear();
  // A name box heads each virtual input; two math functions share a frame.
  for (int i = 1; i <= 8; ++i) {
    pages.push_back(textBox(Text6, i, 100, 300, 2150, 340).in(QString("Frame_virtuali_%1").arg(i)));
    pages.push_back(textBox(Text7, i, 200, 300 + 2000 * ((i - 1) % 2), 4300, 340)
                        .in(QString("Frame_matematico_%1").arg((i - 1) / 2)));
  }
  // The base parameters: rows 0 to 5, 324 apart, in a frame that shows the
  // first rows only; row 6 on the display's page.
  for (int i = 0; i <= 6; ++i) {
    const double top = i < 6 ? 264 + 324 * i : 3000;
    const QString in = i < 6 ? "Frame11" : "Frame6";
    // Light text on the dark parameter frame.
    const uint32_t text = i < 6 ? kWhite : 0;
    pages.push_back(label(Label4, i, 120, top + 30, 7000, 300).fore(text).in(in));
    pages.push_back(label(Label42, i, 7150, top + 30, 300, 300, "+").fore(text).in(in));
    pages.push_back(textBox(Text4, i, 7500, top, 1200, 300).in(in));
    pages.push_back(label(Label41, i, 8850, top + 30, 4400, 300).fore(text).in(in));
  }
  pages.push_back(option(Option1, "Option1", 300, 3500, 10000, 400, "CANALI SINGOLI").in("Frame7"));
  pages.push_back(option(Option2, "Option2", 300, 3950, 10000, 400, "CANALE   R G B").in("Frame7"));
  pages.push_back(option(Option3, "Option3", 300, 4400, 10000, 400, "ACCETTA TUTTE LE SCHEDE").in("Frame7"));
  pages.push_back(option(Option4, "Option4", 300, 4850, 10000, 400, "LETTORE GENERICO").in("Frame7"));
  pages.push_back(checkBox(Check2, "Check2", 300, 5400, 3000, 400, "Offset  negativo").in("Frame7"));
  static const char* const kDisplayOptions[] = {"",
                                                "Modalità solo badge",
                                                "Interno (altrimenti è esterno)",
                                                "Non disturbare invisibile",
                                                "In riassetto invisibile",
                                                "Modalità farm",
                                                "Modalità slave",
                                                "Non risponde a slave"};
  for (int k = 1; k <= 7; ++k)
    pages.push_back(checkBox(Check5, k, 300, 300 + 360 * (k - 1), 6000, 340, QString::fromUtf8(kDisplayOptions[k])).in("Frame6"));
  pages.push_back(checkBox(Check6, "Check6", 300, 3500, 3000, 400, "Offset  Negativo").in("Frame6"));
  pages.push_back(label(Label5, "Label5", 10200, 5400, 1300, 300, "O.K.").bold().center().back(0xE0E0E0).in("Frame6"));
  pages.push_back(label(Label9, "Label9", 12300, 6600, 1300, 300, "O.K.").bold().center().back(0xE0E0E0).in("Frame7"));
  // The interlock page: one box per output; the unit page: two sliders
  // with their values, units and defaults, and the unit list.
  pages.push_back(label(Label35, "Label35", 300, 300, 12000, 300,
                        "Prima di accendersi spegne quelli indicati (INTERBLOCCO)").bold().in("Frame8"));
  for (int i = 9; i <= 16; ++i)
    pages.push_back(checkBox(Check4, i, 600 + 6000 * ((i - 9) / 4), 800 + 440 * ((i - 9) % 4), 5600, 400).in("Frame8"));
  // Both pages may be shown together: the interlock boxes stay above the
  // unit page, which covers the lower part of this one.
  pages.push_back(label(Label36, 0, 18000, 2400, 1300, 300, "OK").bold().center().back(0xE0E0E0).in("Frame8"));
  for (int k = 0; k < 2; ++k) {
    const double top = 250 + 450 * k;
    QSlider*& s = k == 0 ? Slider2 : Slider3;
    pages.push_back(slider(s, k == 0 ? "Slider2" : "Slider3", 9400, top, 5000, 400).range(9, 251).in("Frame14"));
    pages.push_back(label(k == 0 ? Label19 : Label20, k == 0 ? "Label19" : "Label20", 14600, top + 50, 900, 300).right().in("Frame14"));
    pages.push_back(label(k == 0 ? Label24 : Label25, k == 0 ? "Label24" : "Label25", 15600, top + 50, 1500, 300, "UNIT").in("Frame14"));
    pages.push_back(label(k == 0 ? Label21 : Label23, k == 0 ? "Label21" : "Label23", 17200, top + 50, 2000, 300).in("Frame14"));
  }
  pages.push_back(combo(Combo3, "Combo3", 9400, 1150, 3500, 340).in("Frame14"));
  pages.push_back(label(Label36, 1, 18000, 1550, 1300, 300, "OK").bold().center().back(0xE0E0E0).in("Frame14"));
  // The per-input parameters: six rows 324 apart in the table frame, the
  // mask frame in front of it, the bit boxes and the step buttons below.
  pages.push_back(frame(Frame13, 0, 240, 408, 9156, 2196).flat().back(0xE0E0E0).in("Frame9"));
  for (int n = 1; n <= 6; ++n) {
    const double top = 264 + 324 * (n - 1);
    pages.push_back(label(Label17, n, 36, top + 12, 6000, 252).in("Frame13_0"));
    pages.push_back(textBox(Text10, n, 6072, top, 513, 288).in("Frame13_0"));
    pages.push_back(label(Label18, n, 6624, top + 12, 2496, 252).in("Frame13_0"));
  }
  pages.push_back(frame(Frame13, 1, 168, 408, 9276, 156).flat().back(0xC0C0C0).in("Frame9"));
  pages.push_back(label(Label12, "Label12", 432, 192, 8880, 432).bold().in("Frame9"));
  for (int i = 0; i <= 7; ++i)
    pages.push_back(checkBox(Check3, i, 576, 2640 + 204 * i, 9000, 204).hidden().in("Frame9"));
  pages.push_back(button(Command2, 0, 6888, 2664, 324, 264, "+").hidden().in("Frame9"));
  pages.push_back(button(Command2, 1, 5952, 2664, 324, 264, "-").hidden().in("Frame9"));
  pages.push_back(label(Label16, "Label16", 8000, 4560, 1300, 300, "O.K.").bold().center().back(0xE0E0E0).in("Frame9"));
  pages.push_back(label(LabelMon, "LabelMon", 100, 80, 2300, 300).fore(kWhite));
  pages.push_back(timer(Timer1, "Timer1", 20));
  pages.push_back(timer(Timer2, "Timer2", 1000));
  pages.push_back(timer(Timer3, "Timer3", 3000).enabled());
  pages.push_back(timer(Timer4, "Timer4", 1000));
  pages.push_back(timer(Timer6, "Timer6", 2000).enabled());
  build(this, pages);
  for (auto [i, l] : Label2) colors::setForeColor(l, kWhite);

  // ---- what each box takes: no more than the store keeps of it ----
  using module_record::kLongestModuleName, module_record::kLongestOutputName, module_record::kLongestPointName;
  Text24->setMaxLength(kLongestModuleName);
  Text25->setMaxLength(kLongestModuleText);
  for (auto [i, box] : Text2) box->setMaxLength(kLongestPointName);
  for (auto [i, box] : Text1) box->setMaxLength(kLongestOutputName);
  for (auto [i, box] : Text6) box->setMaxLength(kLongestPointName);
  for (auto [i, box] : Text7) box->setMaxLength(kLongestPointName);
  Text3->setMaxLength(kReplacementCode);
  text_limit::setForm(Text3, text_limit::Form::Hex);

  events::onClick(Image1, [this](int i) { Image1_Click(i); });
  events::onClick(Label2, [this](int i) { Image1_Click(i); });
  events::onClick(Check2, [this] { Check2_Click(); });
  events::onClick(Check6, [this] { Check6_Click(); });
  events::onClick(Check3, [this](int i) { Check3_Click(i); });
  events::onClick(Command1, [this](int i) { Command1_Click(i); });
  events::onClick(Command2, [this](int i) { Command2_Click(i); });
  events::onClick(Combo4, [this] { Combo4_Click(); });
  events::onKeyPress(Text4, [this](int i, int& key) { Text4_KeyPress(i, key); });
  events::onChange(Text4, [this](int i) { Text4_Change(i); });
  events::onKeyPress(Text10, [this](int i, int& key) { Text10_KeyPress(i, key); });
  events::onChange(Text10, [this](int i) { Text10_Change(i); });
  events::onClick(Label16, [this] { Label16_Click(); });
  events::onClick(Combo1, [this](int i) { Combo1_Click(i); });
  events::onDropDown(Combo1, [this](int i) { Combo1_DropDown(i); });
  events::onGotFocus(Combo1, [this](int i) { Combo1_GotFocus(i); });
  events::onClick(Combo2, [this](int i) { Combo2_Click(i); });
  events::onDropDown(Combo2, [this](int i) { Combo2_DropDown(i); });
  events::onClick(Image5, [this](int i) { Image5_Click(i); });
  events::onKeyPress(Text3, [this](int& key) { Text3_KeyPress(key); });
  events::onChange(Text3, [this] { Text3_Change(); });
  events::onClick(Label15, [this] { Label15_Click(); });
  events::onScroll(Slider4, [this] { Slider4_Scroll(); });
  events::onClick(Label9, [this] { Label9_Click(); });
  events::onClick(Label5, [this] { Label5_Click(); });
  events::onClick(Image8, [this](int i) { Image8_Click(i); });
  events::onClick(Combo3, [this] { Combo3_Click(); });
  events::onClick(Label36, [this](int i) { Label36_Click(i); });
  events::onClick(Slider2, [this] { Slider2_Click(); });
  events::onScroll(Slider2, [this] { Slider2_Scroll(); });
  events::onClick(Slider3, [this] { Slider3_Click(); });
  events::onScroll(Slider3, [this] { Slider3_Scroll(); });
  events::onChange(Text1, [this](int i) { Text1_Change(i); });
  events::onChange(Text2, [this](int i) { Text2_Change(i); });
  events::onGotFocus(Text1, [this](int i) { Text1_GotFocus(i); });
  events::onGotFocus(Text2, [this](int i) { Text2_GotFocus(i); });
  events::onLostFocus(Text1, [this](int i) { Text1_LostFocus(i); });
  events::onLostFocus(Text2, [this](int i) { Text2_LostFocus(i); });
  events::onKeyPress(Text1, [this](int i, int& key) { Text1_KeyPress(i, key); });
  events::onKeyPress(Text2, [this](int i, int& key) { Text2_KeyPress(i, key); });
  events::onKeyPress(Text24, [this](int& key) { Text24_KeyPress(key); });
  events::onDblClick(Text1, [this](int i) { Text1_DblClick(i); });
  events::onDblClick(Text2, [this](int i) { Text2_DblClick(i); });
  events::onClick(LabelMon, [this] { LabelMon_Click(); });
  events::onKeyPress(Text9, [this](int i, int& key) { Text9_KeyPress(i, key); });
  // Codes, pasted too: a card of six hex digits, a keypad code of four (the
  // prompt shown before the first key is longer, and stays whole).
  for (auto [i, box] : Text9) text_limit::setForm(box, text_limit::Form::Hex, 6);
  // The value boxes take digits, however what they hold changes their
  // typing (a box showing 255 or 0 is typed over).
  for (auto [i, box] : Text4) text_limit::setForm(box, text_limit::Form::Digits);
  for (auto [i, box] : Text10) text_limit::setForm(box, text_limit::Form::Digits);
  events::onChange(Text9, [this](int i) { Text9_Change(i); });
  events::onClick(Text8, [this](int i) { Text8_Click(i); });
  events::onMouseMove(Frame_bottoni, [this](int, int, double, double) { Frame_bottoni_MouseMove(); });
  events::onMouseMove(Frame1, [this](int, int, double, double) { Frame1_MouseMove(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
  events::onTimer(Timer3, [this] { Timer3_Timer(); });
  events::onTimer(Timer4, [this] { Timer4_Timer(); });
  events::onTimer(Timer6, [this] { Timer6_Timer(); });
}
