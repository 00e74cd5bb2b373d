// The climate window's controls and their events. The left strip holds the
// choice of a function; Frame21, shown once a function is chosen, holds the
// regulation diagram (Frame19) with the rows of the outputs, the point
// pickers below it, and at the lower right the note (Frame1), the event
// values of the outputs and the monitor and test panel (Frame2). The
// settings of the output selected (Frame3) open beside that output's row,
// over the right column: nothing that must stay usable meanwhile lies where
// they can open.
#include <QFontMetrics>
#include <QListWidget>
#include <vector>

#include "climate_lighting/z_clima.h"
#include "kit/layout.h"
#include "kit/text_limit.h"

KORVO_REGISTER_FORM(Z_CLIMA)

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kGrey = 0xC0C0C0, kGrid = 0xA0A0A0;
constexpr uint32_t kStrip = 0x805020, kSelector = 0xC1834A, kButton = 0x66503A;
constexpr uint32_t kRuler = 0xE0E0E0, kBand = 0xC0FFC0, kMonitor = 0x80FFFF;
constexpr uint32_t kHysteresis = 0xFFC080;

// Frame21's controls lie right of the strip; the diagram's top in it is
// where the controls beside the output rows are measured from.
constexpr double kPanelLeft = 1400;
constexpr double kDiagramTop = 80;
constexpr double kRightColumn = 16600;
// The lower right block, below the lowest place of Frame3 (beside the last
// output row): the note on top, then the event values of the outputs, one
// row each, and the test panel beside them.
constexpr double kLowerLeft = 12800, kLowerTop = 7460;
constexpr double kEventsTop = 8200;
constexpr double kTestsLeft = 17800;

}  // namespace

Z_CLIMA::Z_CLIMA() : Form("Z_CLIMA") {
  setCaption(QString::fromUtf8("Utilità Clima"));
  setWidth(22900);
  setHeight(12000);
  buildPanel();
  buildDiagram();
  buildPoints();
  buildOutputSettings();
  buildTests();
  buildSelector();
  bindEvents();
}

// Above Frame21: the strip with the selector, the save and close pictures,
// and the top band with the function chosen.
void Z_CLIMA::buildSelector() {
  using namespace layout;
  build(this, {
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 1296, 12000).fill(kStrip).border(kStrip),
      textBox(Textfocus, "Textfocus", 0, 0, 15, 15),
      // The selector in the top band, where the name of the function chosen
      // has the room to show whole, the band's caption after it.
      frame(Frame4, "Frame4", 40, 40, 1212, 360).flat().back(kSelector),
      title(Label8, "Label8", 60, 50, 1100, 260, "Seleziona").fore(kWhite).center().in("Frame4"),
      combo(Combo_PID, "Combo_PID", kPanelLeft, 50, 1116, 330),
      label(Image7, "Image7", 120, 1700, 1056, 600, "SALVA").bold().center().back(kButton).fore(kWhite)
          .cursor(Qt::PointingHandCursor).hidden(),
      label(Image9, 0, 120, 10900, 1056, 600, "ESCI").bold().center().back(kButton).fore(kWhite)
          .cursor(Qt::PointingHandCursor),
      label(Image9, 1, 22380, 60, 420, 300, "X").bold().center().back(kButton).fore(kWhite)
          .cursor(Qt::PointingHandCursor),
      title(Label26, "Label26", kPanelLeft + 1116 + 300, 70, 10000, 330).font(11).hidden(),
      label(Label1, "Label1", 13600, 90, 8000, 300),
      timer(Timer1, "Timer1", 500).enabled(),
      timer(Timer2, "Timer2", 1000),
      timer(Timer_focus, "Timer_focus", 100),
  });
}

// Frame21 and the controls of its right column.
void Z_CLIMA::buildPanel() {
  using namespace layout;
  build(this, {
      frame(Frame21, "Frame21", 0, 420, 22820, 11148).flat().back(kGrey).hidden(),
      checkBox(Check4, "Check4", kRightColumn, 100, 3000, 300, "SPEGNIBILE DA FLAG").in("Frame21"),
      checkBox(Check3, "Check3", kRightColumn + 3200, 100, 2800, 300, "Curva climatica").in("Frame21"),
      button(Command3, "Command3", kRightColumn, 480, 6100, 480).in("Frame21"),
      label(LabelMon, "LabelMon", kRightColumn, 1060, 6100, 330, " Attiva il monitor PID").bold().center()
          .back(kMonitor).cursor(Qt::PointingHandCursor).in("Frame21"),
  });
}

// Frame19: the curve over the deviation axis, the ruler, the live markers,
// one row per output below the axis and the curve controls at the bottom.
void Z_CLIMA::buildDiagram() {
  using namespace layout;
  build(this, {
      frame(Frame19, "Frame19", kPanelLeft, kDiagramTop, 15100, 7300).flat().back(kWhite).hidden().in("Frame21"),
      shape(Shape5, "Shape5", 0, 4440, 6300, 90).fill(kBand).border(kBand).in("Frame19"),
      label(Label23, "Label23", 100, 120, 14300, 330, "RIGHELLO").back(kRuler).cursor(Qt::SizeHorCursor).in("Frame19"),
      label(Label24, "Label24", 6390, 470, 900, 260).fore(kRed).in("Frame19"),
      title(Label11, "Label11", 200, 470, 3600, 280).fore(0x800000).hidden().in("Frame19"),
      title(Label12, "Label12", 6510, 740, 3000, 280).fore(0x008000).hidden().in("Frame19"),
      label(Label2, "Label2", 12600, 1500, 2000, 260).fore(0x800080).hidden().in("Frame19"),
      line(Line11, 0, 6630, 950, 6630, 4500).border(kGrid).in("Frame19"),
      line(Line16, 0, 0, 950, 0, 4500).border(kGrid).hidden().in("Frame19"),
      lines(Line30, "Line30", 513).border(0x0080FF).in("Frame19"),
      line(Line4, "Line4", 6630, 950, 6630, 4500).border(0x008000).hidden().in("Frame19"),
      line(Line5, "Line5", 0, 2700, 14364, 2700).border(0x800080).hidden().in("Frame19"),
      line(Line6, "Line6", 6630, 120, 6630, 4500).border(kRed).hidden().in("Frame19"),
      // Templates of the output rows (element 0, hidden).
      label(Label13, 0, 300, 0, 14000, 60).back(kRed).hidden().in("Frame19"),
      label(Label17, 0, 300, 0, 14000, 40).back(kHysteresis).hidden().in("Frame19"),
      line(Line1, 0, 0, 0, 0, 0).border(0x404040).hidden().in("Frame19"),
      line(Line3, 0, 0, 0, 0, 0).border(0x404040).hidden().in("Frame19"),
      line(Line17, 0, 0, 0, 0, 0).border(0x00C000).hidden().in("Frame19"),
      line(Line18, 0, 0, 0, 0, 0).border(kRed).hidden().in("Frame19"),
      line(Line19, 0, 0, 0, 0, 0).border(0xC00000).hidden().in("Frame19"),
      label(Label19, 0, 150, 0, 2000, 200).font(7).back(kWhite).hidden().in("Frame19"),
      label(Label6, 0, 0, 0, 1200, 400).font(7).hidden().in("Frame19"),
      label(Label7, 0, 0, 0, 1200, 400).font(7).hidden().in("Frame19"),
      textBox(Text9, 0, 14400, 0, 650, 230, "ON").font(7).center().hidden().in("Frame19"),
      // The curve controls.
      label(Label35, 1, 12300, 6560, 1000, 240, "ZOOM").in("Frame19"),
      combo(Combo1, "Combo1", 200, 6830, 2900, 330).in("Frame19"),
      title(Label15, "Label15", 3300, 6560, 2400, 240, "GAIN").center().in("Frame19"),
      slider(Slider2, "Slider2", 3300, 6830, 2400, 330).range(1, 21).in("Frame19"),
      title(Label5, "Label5", 5900, 6560, 2800, 240, "SHIFT").center().in("Frame19"),
      slider(Slider4, "Slider4", 5900, 6830, 2800, 330).range(0, 64).in("Frame19"),
      checkBox(Check2, "Check2", 8900, 6830, 900, 330, "Look").in("Frame19"),
      label(Label35, 0, 10000, 6560, 2000, 240, QString::fromUtf8("Unità di misura")).in("Frame19"),
      combo(Combo7, "Combo7", 10000, 6830, 2100, 330).in("Frame19"),
      list(List_zoom, "List_zoom", 12300, 6830, 1400, 270).in("Frame19"),
      label(Label16, "Label16", 13800, 6860, 1200, 280).in("Frame19"),
  });
  List_zoom->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  List_zoom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  // The event values of the outputs, one row per output (templates; the
  // rows are placed when their outputs are shown): the output's name, then
  // its event box and the two values after the words of their caption.
  build(this, {
      label(LabelUSCITA, 0, kLowerLeft, kEventsTop, 1900, 240).font(7).hidden().in("Frame21"),
      checkBox(Check1, 0, kLowerLeft + 1950, kEventsTop, 950, 240, "Evento").font(7).hidden().in("Frame21"),
      label(Label100, 0, kLowerLeft + 2950, kEventsTop, 1950, 240, " Off                 On").font(7).hidden()
          .in("Frame21"),
      textBox(Text22, 0, kLowerLeft + 3400, kEventsTop, 550, 240).font(7).hidden().in("Frame21"),
      textBox(Text33, 0, kLowerLeft + 4350, kEventsTop, 550, 240).font(7).hidden().in("Frame21"),
  });
  placeEventValues();
}

// The value boxes stand right after the words of their caption, whatever
// the font makes of its blanks: OFF after "Off", ON after "On".
void Z_CLIMA::placeEventValues() {
  const QFontMetrics metrics(Label100[0]->font());
  const QString caption = Label100[0]->text();
  const double k = twips::perPixel(Label100[0]);
  const double gap = 3 * k;
  const double left = twips::left(Label100[0]);
  const double afterOff = left + metrics.horizontalAdvance(caption.left(caption.indexOf("Off") + 3)) * k;
  const double afterOn = left + metrics.horizontalAdvance(caption) * k;
  twips::setLeft(Text22[0], afterOff + gap);
  twips::setLeft(Text33[0], afterOn + gap);
  twips::setWidth(Label100[0], afterOn + gap + twips::width(Text33[0]) - left);
}

// Below the diagram: the measuring point and the set-point source, the
// enabling points, the outputs. The first column is the widest: a fixed
// set-point shows as "QWG  230 ! Valore fisso 120     IN USO".
void Z_CLIMA::buildPoints() {
  using namespace layout;
  const double top = 7480, left = kPanelLeft;
  const double w1 = 4600, left2 = left + 4800, w2 = 3200, left3 = left + 8200, w3 = 3100;
  build(this, {
      title(LabelCOM, "LabelCOM", left, top, w1, 260, "PUNTO DI LETTURA").in("Frame21"),
      combo(Combo_misuratori, "Combo_misuratori", left, top + 290, w1, 330).hidden().in("Frame21"),
      list(LISTA_MISURATORI, "LISTA_MISURATORI", left, top + 660, w1, 330).in("Frame21"),
      label(Label40, 0, left, top + 1030, 1000, 260, "Codice").in("Frame21"),
      label(Label27, 1, left + 1050, top + 1030, w1 - 1050, 260).in("Frame21"),
      title(LabelIMP, "LabelIMP", left, top + 1450, w1, 260, " PUNTO IMPOSTATORE").in("Frame21"),
      combo(Combo_impostatori, "Combo_impostatori", left, top + 1740, w1, 330).hidden().in("Frame21"),
      list(LISTA_IMPOSTATORI, "LISTA_IMPOSTATORI", left, top + 2110, w1, 330).in("Frame21"),
      label(Label40, 1, left, top + 2500, 1000, 260, "Codice").in("Frame21"),
      textBox(Text7, "Text7", left + 1050, top + 2470, 2450, 330).in("Frame21"),
      label(Label25, 0, left, top + 2900, 1000, 260).hidden().in("Frame21"),
      label(Label27, 2, left + 1050, top + 2900, w1 - 1050, 260, " ").in("Frame21"),

      title(Label31, "Label31", left2, top, w2, 260, "FUNZIONE ATTIVATA DA").in("Frame21"),
      title(Label27, 3, left2, top + 3320, w2, 260, "NON ATTIVATA").fore(kRed).center().hidden().in("Frame21"),
      combo(Combo_COMANDI, "Combo_COMANDI", left2, top + 290, w2, 330).in("Frame21"),
      list(LISTA_ATTIVATORI, 0, left2, top + 660, w2, 2600).in("Frame21"),
      list(LISTA_ATTIVATORI, 1, left2, top + 660, w2, 2600).hidden().in("Frame21"),
      label(Label25, 1, left2, top + 3320, w2, 260).hidden().in("Frame21"),

      title(LabelUTIL, "LabelUTIL", left3, top, w3, 260, "PUNTO UTILIZZATORE").in("Frame21"),
      textBox(Text8, "Text8", left3, top + 290, 1000, 330).in("Frame21"),
      combo(Combo2, "Combo2", left3 + 1050, top + 290, w3 - 1050, 330).in("Frame21"),
      list(LISTA_UTILIZZATORI, "LISTA_UTILIZZATORI", left3, top + 660, w3, 2600).in("Frame21"),
      textBox(Text14, "Text14", left3, top + 3300, w3, 300).hidden().in("Frame21"),
      label(Label25, 2, left3, top + 3300, w3, 260).hidden().in("Frame21"),
      label(Label25, 3, left3, top + 3300, w3, 260).hidden().in("Frame21"),
  });
}

// Frame1: the note. Frame3, the settings of the output selected, opens
// beside that output's row of the diagram (MOSTRA_TEMPI places it) and
// takes Frame1's turn while it is shown.
void Z_CLIMA::buildOutputSettings() {
  using namespace layout;
  build(this, {
      frame(Frame1, "Frame1", kLowerLeft, kLowerTop, 9900, 640).back(kGrey).in("Frame21"),
      title(Label4, "Label4", 120, 190, 800, 260, "NOTE ").in("Frame1"),
      textBox(Text10, "Text10", 950, 160, 8800, 330).in("Frame1"),
      frame(Frame3, "Frame3", 14952, 1860, 7800, 2940).back(kGrey).hidden().in("Frame21"),
      title(LabelSELEZIONE, "LabelSELEZIONE", 100, 150, 7600, 260, " PUNTO UTILIZZATORE").in("Frame3"),
  });
  std::vector<Row> rows;
  // The three levels: ON on the first line, OFF on the second, LIMIT on the
  // third, each with its caption and the deviation where the curve meets it.
  struct Livello {
    QLineEdit** box;
    const char* name;
    int minus, plus, caption, deviation;
    const char* text;
  };
  const Livello levels[] = {{&Text5, "Text5", 3, 2, 1, 4, "ON"},
                            {&Text44, "Text44", 1, 0, 2, 3, "OFF"},
                            {&Text45, "Text45", 5, 4, 7, 0, "LIMITE "}};
  for (int i = 0; i < 3; ++i) {
    const Livello& l = levels[i];
    const double y = 480 + 350 * i;
    rows.push_back(label(Label14, l.caption, 100, y + 30, 800, 260, l.text).in("Frame3"));
    rows.push_back(button(Command1, l.minus, 900, y, 380, 300, "-").in("Frame3"));
    rows.push_back(textBox(*l.box, l.name, 1310, y, 650, 300).center().in("Frame3"));
    rows.push_back(button(Command1, l.plus, 1990, y, 380, 300, "+").in("Frame3"));
    rows.push_back(label(Label14, l.deviation, 2450, y + 30, 1500, 260).in("Frame3"));
  }
  rows.push_back(label(Label14, 5, 4300, 450, 3300, 260).in("Frame3"));
  const char* presets[] = {"Su tutta la curva", "Senza isteresi", "All'equilibrio", "Solo ON"};
  for (int i = 0; i < 4; ++i)
    rows.push_back(option(Option1, i, 4400, 720 + 280 * i, 3300, 270, presets[i]).in("Frame3"));
  rows.push_back(label(Label14, 6, 1800, 1560, 3900, 260).in("Frame3"));
  // The time rows: 0 "Tempo max", 1 "Rit accensione", 2 "Rit spegnimento",
  // each with its "R" flag at the left.
  for (int r = 0; r < 3; ++r) {
    const double y = 1840 + 340 * r;
    rows.push_back(title(Label18, r, 100, y + 20, 420, 280, "R").fore(kRed).cursor(Qt::PointingHandCursor)
                       .in("Frame3"));
    rows.push_back(textBox(Text1, r, 2150, y, 600, 300).center().in("Frame3"));
    rows.push_back(textBox(Text2, r, 2800, y, 600, 300).center().in("Frame3"));
    rows.push_back(textBox(Text3, r, 3450, y, 600, 300).center().in("Frame3"));
    rows.push_back(textBox(Text4, r, 4100, y, 600, 300).center().in("Frame3"));
  }
  rows.push_back(label(Label3, 6, 550, 1880, 1550, 280, "Tempo max").in("Frame3"));
  rows.push_back(label(Label10, "Label10", 550, 2220, 1550, 280, "Rit accensione").in("Frame3"));
  rows.push_back(label(Label20, "Label20", 550, 2560, 1550, 280, "Rit spegnimento").in("Frame3"));
  build(this, rows);
  // The time boxes take digits alone, typed, pasted or dropped: a sign or a
  // letter would code a negative or another time than the one shown.
  for (auto* boxes : {&Text1, &Text2, &Text3, &Text4})
    for (auto [i, box] : *boxes) text_limit::setForm(box, text_limit::Form::Digits);
  // The levels are shown here and changed only by the steps, the presets
  // and the markers.
  for (QLineEdit* box : {Text5, Text44, Text45}) box->setReadOnly(true);
}

// Frame2: the memory reads and the test values, shown with the monitor, at
// the lower right beside the event values.
void Z_CLIMA::buildTests() {
  using namespace layout;
  build(this, {
      frame(Frame2, "Frame2", kTestsLeft, kEventsTop - 40, 4900, 2900).back(kGrey).hidden().in("Frame21"),
      title(Label9, 0, 120, 230, 4660, 260, "LETTURE DELLA EEPROM    ").in("Frame2"),
      button(Command2, 0, 120, 540, 1900, 400, " Stato PID").in("Frame2"),
      textBox(Text16, 0, 2150, 575, 2630, 330).in("Frame2"),
      button(Command2, 1, 120, 1000, 1900, 400, "Rif   salvato").in("Frame2"),
      textBox(Text16, 1, 2150, 1035, 2630, 330).in("Frame2"),
      title(Label9, 1, 120, 1560, 4660, 260, " INVIO VALORI  PER TEST").in("Frame2"),
      button(Command6, 0, 120, 1870, 1900, 400, "IMPOSTAZIONE").in("Frame2"),
      button(Command4, 0, 2150, 1905, 450, 330, "-").in("Frame2"),
      textBox(Text6, 0, 2650, 1905, 1530, 330).center().in("Frame2"),
      button(Command5, 0, 4230, 1905, 450, 330, "+").in("Frame2"),
      button(Command6, 1, 120, 2400, 1900, 400, "Simula sensore").in("Frame2"),
      button(Command4, 1, 2150, 2435, 450, 330, "-").in("Frame2"),
      textBox(Text6, 1, 2650, 2435, 1530, 330).center().in("Frame2"),
      button(Command5, 1, 4230, 2435, 450, 330, "+").in("Frame2"),
  });
}

void Z_CLIMA::bindEvents() {
  events::onDropDown(Combo_PID, [this] { Combo_PID_DropDown(); });
  events::onClick(Combo_PID, [this] { Combo_PID_Click(); });
  events::onDblClick(Label8, [this] { Label8_DblClick(); });
  events::onClick(LabelMon, [this] { LabelMon_Click(); });
  events::onClick(Image7, [this] { Image7_Click(); });
  events::onClick(Image9, [this](int i) { Image9_Click(i); });
  events::onClick(Combo_impostatori, [this] { Combo_impostatori_Click(); });
  events::onClick(Combo_misuratori, [this] { Combo_misuratori_Click(); });
  events::onChange(Text8, [this] { Text8_Change(); });
  events::onScroll(List_zoom, [this] { List_zoom_Scroll(); });
  events::onClick(List_zoom, [this] { List_zoom_Click(); });
  events::onScroll(Slider2, [this] { Slider2_Scroll(); });
  events::onChange(Slider2, [this] { Slider2_Change(); });
  events::onScroll(Slider4, [this] { Slider4_Scroll(); });
  events::onChange(Slider4, [this] { Slider4_Change(); });
  events::onMouseMove(Label23, [this](int, int, double x, double) { Label23_MouseMove(x); });
  events::onClick(Combo1, [this] { Combo1_Click(); });
  events::onClick(Check2, [this] { Check2_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onClick(Combo7, [this] { Combo7_Click(); });
  events::onClick(Command4, [this](int i) { Command4_Click(i); });
  events::onClick(Command5, [this](int i) { Command5_Click(i); });
  events::onClick(Command2, [this](int i) { Command2_Click(i); });
  events::onClick(Command6, [this](int i) { Command6_Click(i); });
  // Points, outputs and their settings.
  events::onClick(Combo_COMANDI, [this] { Combo_COMANDI_Click(); });
  events::onDblClick(LISTA_ATTIVATORI, [this](int i) { LISTA_ATTIVATORI_DblClick(i); });
  events::onDblClick(LISTA_UTILIZZATORI, [this] { LISTA_UTILIZZATORI_DblClick(); });
  events::onClick(LISTA_UTILIZZATORI, [this] { LISTA_UTILIZZATORI_Click(); });
  events::onClick(Combo2, [this] { Combo2_Click(); });
  events::onClick(Command1, [this](int i) { Command1_Click(i); });
  events::onClick(Option1, [this](int i) { Option1_Click(i); });
  events::onClick(Label18, [this](int i) { Label18_Click(i); });
  events::onClick(Check1, [this](int i) { Check1_Click(i); });
  events::onChange(Text22, [this](int i) { Text22_Change(i); });
  events::onChange(Text33, [this](int i) { Text33_Change(i); });
  events::onKeyPress(Text22, [this](int i, int& k) { Text22_KeyPress(i, k); });
  events::onKeyPress(Text33, [this](int i, int& k) { Text33_KeyPress(i, k); });
  auto seleziona = [this](int i, int, int, double, double) { MOSTRA_UTILIZZATORE(i); };
  events::onMouseDown(Label13, seleziona);
  events::onMouseDown(Label17, seleziona);
  events::onMouseDown(Label19, seleziona);
  events::onMouseMove(Frame19, [this](int b, int s, double x, double y) { Frame19_MouseMove(b, s, x, y); });
  events::onKeyPress(Text1, [this](int i, int& k) { Text1_KeyPress(i, k); });
  events::onKeyPress(Text2, [this](int i, int& k) { Text2_KeyPress(i, k); });
  events::onKeyPress(Text3, [this](int i, int& k) { Text3_KeyPress(i, k); });
  events::onKeyPress(Text4, [this](int i, int& k) { Text4_KeyPress(i, k); });
  events::onChange(Text1, [this](int i) { Text1_Change(i); });
  events::onChange(Text2, [this](int i) { Text2_Change(i); });
  events::onChange(Text3, [this](int i) { Text3_Change(i); });
  events::onChange(Text4, [this](int i) { Text4_Change(i); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
  events::onTimer(Timer_focus, [this] { Timer_focus_Timer(); });
}
