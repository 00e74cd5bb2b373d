// The link editor's controls and their events. The panels are made at the
// top left of their containers; the start-up layout (IMPOSTA_TESTI, run by
// the load) brings each to its working place and hides the ones a link has
// not asked for yet.
#include <QFontMetricsF>
#include <QPainter>
#include <vector>

#include "kit/layout.h"
#include "kit/text_limit.h"
#include "link_editor/form9.h"
#include "shell/menu_art.h"

KORVO_REGISTER_FORM(Form9)

namespace {

constexpr uint32_t kStrip = 0xC1834A;     // the left strip
constexpr uint32_t kQuarter = 0xD8D8D8;   // behind the panels and the lists
constexpr uint32_t kQuarterLine = 0x808080;
constexpr uint32_t kTitle = 0x602000;     // titles over the lists
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGroupFill = 0xC0C0C0, kGroupBorder = 0xB06F2D;  // (45, 111, 176)
// Panel sizes of the two upper slots.
constexpr double kPanelWidth = 9780, kPanelHeight = 4788;
// The lists of the two sides: the command side below the left panels, the
// user side below the right ones, 10152 twips apart.
constexpr double kCommandLeft = 2700, kUserLeft = 12852, kListWidth = 9700;
// The name filters' captions: room for the longest of the languages
// ("Filtrar   (nombre)") on a window drawn smaller to fit a small screen.
constexpr double kNameCaption = 1800;
// The captions under the point lists: above the message lists, which open
// 670 twips below the top of the user-point list.
constexpr double kCaptionTop = 6370;

// A lamp of the flash panel: a round light of the given colour.
QPixmap lamp(const QColor& colour) {
  QPixmap pm(20, 20);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(Qt::black);
  p.drawEllipse(2, 2, 16, 16);
  return pm;
}

// The four fields of a time: hours, minutes, seconds, tenths, 700 twips
// apart, with their caption above them.
constexpr double kTimeFieldLeft = 3200, kTimeFieldStep = 700, kTimeFieldWidth = 650;
constexpr double kTimeCaptionTop = 50, kTimeCaptionHeight = 180, kTimeFieldTop = 270;
const char* const kTimeCaption = "---h---------m---------s--------d";

// The caption of the time fields puts its h, m and s above the middle of
// their fields (d a little to the left, as it always stood): every character
// takes a tenth of the step between fields. A fixed-pitch font, its spacing
// a share of its own advance, so the scaled window keeps the letters over
// their fields.
void alignTimeCaption(QLabel* caption) {
  QFont f = caption->font();
  f.setFamily("Monospace");
  f.setStyleHint(QFont::TypeWriter);
  const double advance = QFontMetricsF(f).horizontalAdvance('-');
  const double wanted = kTimeFieldStep / 10 / twips::kPerPixel;
  if (advance > 0) f.setLetterSpacing(QFont::PercentageSpacing, 100 * wanted / advance);
  caption->setFont(f);
  caption->setWordWrap(false);
}

}  // namespace

Form9::Form9() : Form("Form9") {
  setWidth(22900);
  setHeight(12000);
  buildPointLists();
  buildAutoselect();
  buildPanels();
  buildParameterRows();
  buildSubEditors();
  bindEvents();
  // Threshold graph, value rows, filters and times.
  buildThresholdGraph();
  bindValueEvents();
  // The link description and the link lists.
  buildDescription();
  bindListEvents();
  bindHandoffEvents();
  bindPickerEvents();
}

// The background, the left strip and the two point lists with their filters.
void Form9::buildPointLists() {
  using namespace layout;
  const Qt::CursorShape hand = Qt::PointingHandCursor;
  const QPixmap confirm = menu_art::buttonFace(QColor(40, 150, 90), "CONFERMA");
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).flat(),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(kStrip).border(kStrip),
      shape(Shape1A, "Shape1A", 0, 0, 9996, 5004).fill(kQuarter).border(kQuarterLine),
      shape(Shape1B, "Shape1B", 0, 0, 9996, 5004).fill(kQuarter).border(kQuarterLine),
      shape(Shape1C, "Shape1C", 0, 0, 9996, 5004).fill(kQuarter).border(kQuarterLine),
      shape(Shape1D, "Shape1D", 0, 0, 9996, 5004).fill(kQuarter).border(kQuarterLine),
      // The left strip.
      // Two lines: the LAN link's status is longer than the strip is wide.
      label(Label25, "Label25", 120, 80, 2200, 500).bold().fore(kWhite),
      label(LabelMon, "LabelMon", 120, 600, 2200, 300).fore(kWhite).cursor(hand),
      checkBox(Check11, "Check11", 60, 8700, 2320, 300, "ANALISI CONNESSIONI").font(7).fore(kWhite),
      shape(Shape24, "Shape24", 300, 9240, 1800, 620).fill(0x00FFFF).border(0x00FFFF).hidden(),
      picture(Image10, "Image10", 360, 9270, 1680, 560).picture(menu_art::buttonFace(QColor(40, 120, 200), "FILTRI")).stretch().cursor(hand),
      picture(Image9, "Image9", 360, 10900, 1680, 620).picture(menu_art::buttonFace(QColor(190, 60, 60), "ESCI")).stretch().cursor(hand),
      // The confirm button and its two pictures.
      picture(Image100, "Image100", 0, 0, 1800, 660).picture(confirm).stretch().hidden(),
      picture(Image4, "Image4", 0, 0, 1800, 660).picture(menu_art::buttonFace(QColor(240, 200, 40), "CONFERMA")).stretch().hidden(),
      picture(Image7, "Image7", 20700, 10900, 1800, 660).picture(confirm).stretch().cursor(hand),
      // Takes the focus unseen.
      textBox(Text7, "Text7", 0, -600, 600, 300),

      // ---- command side ----
      title(Label17, "Label17", kCommandLeft, 5660, 5000, 300).font(10).fore(kTitle),
      label(Label26, 0, kCommandLeft + 5000, 5670, 4700, 300).bold().right(),
      combo(Combo_COMANDI, "Combo_COMANDI", kCommandLeft, 5990, kListWidth, 360),
      textBox(Text14, "Text14", kCommandLeft, 7060, kNameCaption, 300).back(kQuarter),
      textBox(Text8, "Text8", kCommandLeft + kNameCaption + 20, 7060, 3100 - kNameCaption, 300),
      textBox(Text140, "Text140", kCommandLeft + 3200, 7060, 1500, 300, "Escludi (nome)").back(kQuarter),
      textBox(Text80, "Text80", kCommandLeft + 4720, 7060, 1600, 300),
      textBox(Text19, "Text19", kCommandLeft + 6400, 7060, 1700, 300).back(kQuarter),
      textBox(Text18, "Text18", kCommandLeft + 8120, 7060, 1580, 300),
      label(Label6, "Label6", kCommandLeft, kCaptionTop, kListWidth, 280).bold(),
      list(LISTA_COMANDATI, "LISTA_COMANDATI", kCommandLeft, 7460, kListWidth, 3000),
      frame(Frame2, "Frame2", 0, 0, 7100, 408).flat().back(0x80FFFF),
      label(Label12, "Label12", 120, 60, 3800, 300).in("Frame2"),
      combo(Combo1, "Combo1", 4000, 30, 3000, 340).in("Frame2"),

      // ---- user side ----
      title(Label18, "Label18", kUserLeft, 5660, 5200, 300).font(10).fore(kTitle),
      label(Label26, 1, kUserLeft + 5200, 5670, 4500, 300).bold().right(),
      combo(Combo_UTILIZZATORI, "Combo_UTILIZZATORI", kUserLeft, 5990, kListWidth, 360),
      textBox(Text15, "Text15", kUserLeft, 7060, kNameCaption, 300).back(kQuarter),
      textBox(Text16, "Text16", kUserLeft + kNameCaption + 20, 7060, 3100 - kNameCaption, 300),
      textBox(Text150, "Text150", kUserLeft + 3200, 7060, 1500, 300, "Escludi (nome)").back(kQuarter),
      textBox(Text160, "Text160", kUserLeft + 4720, 7060, 1600, 300),
      textBox(Text20, "Text20", kUserLeft + 6400, 7060, 1700, 300).back(kQuarter),
      textBox(Text17, "Text17", kUserLeft + 8120, 7060, 1580, 300),
      label(Label5, "Label5", kUserLeft, kCaptionTop, kListWidth, 280),
      label(Label7, "Label7", kUserLeft + 7500, kCaptionTop, 2200, 280).bold(),
      list(LISTA_COMANDANTI, "LISTA_COMANDANTI", kUserLeft, 7460, kListWidth, 3000),
      list(List1, "List1", 0, 0, 0, 0).hidden(),
      list(List2, "List2", 0, 0, 0, 0).hidden(),
  });
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  List2->setSelectionMode(QAbstractItemView::MultiSelection);
  // The filters' caption boxes read as captions: no frame, not editable.
  for (QLineEdit* caption : {Text14, Text140, Text19, Text15, Text150, Text20}) {
    caption->setReadOnly(true);
    caption->setFrame(false);
    caption->setFocusPolicy(Qt::NoFocus);
  }
}

// The panels of the two upper slots and the condition panel.
void Form9::buildPanels() {
  using namespace layout;
  build(this, {
      // Right slot.
      frame(Frame4, "Frame4", 0, 0, kPanelWidth, kPanelHeight).flat(),
      shape(Shape16, "Shape16", 150, 0, 9480, 0).fill(kGroupFill).border(kGroupBorder).in("Frame4").hidden(),
      shape(Shape18, "Shape18", 150, 0, 9480, 0).fill(kGroupFill).border(kGroupBorder).in("Frame4").hidden(),
      title(Label27, 0, 300, 9000, 9000, 280).in("Frame4"),
      title(Label27, 1, 300, 9000, 9000, 280).in("Frame4"),
      frame(Frame6, "Frame6", 0, 0, kPanelWidth, kPanelHeight, "DESCRIZIONE").flat(),
      frame(Frame9, "Frame9", 0, 0, kPanelWidth, kPanelHeight).flat(),
      label(Label9, "Label9", 12744, 5330, kPanelWidth, 260).bold(),
      // Left slot.
      frame(Frame8, "Frame8", 0, 0, kPanelWidth, kPanelHeight).flat(),
      frame(Frame15, "Frame15", 0, 0, kPanelWidth, kPanelHeight).flat(),
      label(Label11, "Label11", 240, 300, 9300, 300).in("Frame15"),
      combo(Combo2, "Combo2", 240, 700, 6000, 360).in("Frame15"),
      frame(Frame17, "Frame17", 0, 0, kPanelWidth, kPanelHeight).flat(),
      combo(Combo7, "Combo7", 7200, 4200, 2400, 360).in("Frame17"),
      frame(Frame_eventi, "Frame_eventi", 0, 0, kPanelWidth, kPanelHeight).flat(),
      combo(Combo4, "Combo4", 240, 300, 2400, 360).in("Frame_eventi"),
      frame(Frame_gestur, "Frame_gestur", 0, 0, kPanelWidth, kPanelHeight).flat(),
      frame(Frame_lampeggio, "Frame_lampeggio", 0, 0, kPanelWidth, kPanelHeight).flat(),
      shape(Shape1, "Shape1", 0, 1100, 9756, 360).fill(0x404040).in("Frame_lampeggio"),
      shape(Shape2, "Shape2", 96, 1500, 240, 80).fill(0x0000FF).in("Frame_lampeggio"),
      picture(Image1, "Image1", 4500, 2200, 300, 300).picture(lamp(QColor(255, 220, 0))).in("Frame_lampeggio").hidden(),
      picture(ImageALTO, "ImageALTO", 0, 0, 0, 0).picture(lamp(QColor(255, 220, 0))).in("Frame_lampeggio").hidden(),
      picture(ImageBASSO, "ImageBASSO", 0, 0, 0, 0).picture(lamp(QColor(60, 60, 60))).in("Frame_lampeggio").hidden(),
      frame(Frame_condizioni, "Frame_condizioni", 0, 0, 10140, 10380).flat(),
      shape(Shape1E, "Shape1E", 0, 0, 9996, 10200).fill(kQuarter).border(kQuarterLine).in("Frame_condizioni"),
      frame(Frame13, "Frame13", 120, 1200, 9700, 8800).flat().in("Frame_condizioni"),
      frame(Frame18, "Frame18", 0, 0, 1770, 708).flat().in("Frame_condizioni"),
  });

  std::vector<Row> rows;
  // Modes 1 to 9, placed by DISPONI_OPZIONI.
  for (int i = 1; i <= 9; ++i) rows.push_back(option(Option1, i, 300, 600 + 300 * i, 9200, 285).in("Frame4").hidden());
  // Sub-options 0 to 17, placed by DISPONI_SOTTO_OPZIONI; regulation rows.
  static const char* const kSottoOpzioni[18] = {
      "VARIATORE PRIVATO",
      "VARIATORE CONDIVISO (disponibile sul BUS)",
      "VARIATORE NORMALE",
      "SET ACCESO                 (se ON)",
      "SET SPENTO                 (se ON)",
      "SET ACCESO                 (se ON)  (MUTO)",
      "SET SPENTO                 (se ON)  (MUTO)",
      "SET ACCESO                 (se OFF)",
      "SET SPENTO                (se OFF)",
      "SET ACCESO                 (se OFF)  (MUTO)",
      "SET SPENTO                (se OFF)  (MUTO)",
      "",
      "SET ACCESO E SPENTO MUTO",
      "SET ACCESO E SPENTO MUTO  (INVERTITO)",
      "Set ACCESO  e Set al valore MUTO",
      "Set SPENTO  e Set al valore  MUTO",
      "Set SPENTO",
      "COMANDO DA REMOTO (SORVEN) ",
  };
  for (int i = 0; i < 18; ++i)
    rows.push_back(option(Option3, i, 384, 300 + 240 * i, 5028, 285, QString::fromUtf8(kSottoOpzioni[i])).in("Frame8").hidden());
  for (int k = 0; k < 6; ++k) {
    rows.push_back(label(Label41, k, 5500, 300 + 400 * k, 3300, 300).in("Frame8").hidden());
    rows.push_back(textBox(Text12, k, 8880, 280 + 400 * k, 700, 300).in("Frame8").hidden());
    rows.push_back(label(Label2, k, 5500, 560 + 400 * k, 2000, 200).font(7).in("Frame8").hidden());
    rows.push_back(textBox(Text21, k, 8880, 580 + 400 * k, 700, 100).in("Frame8").hidden());
  }
  rows.push_back(slider(Slider6, "Slider6", 5500, 2800, 3300, 400).range(0, 255).in("Frame8"));
  rows.push_back(textBox(Text22, "Text22", 8880, 2800, 700, 300).in("Frame8"));
  rows.push_back(textBox(Text13, "Text13", 7200, 3700, 2400, 360).in("Frame17"));
  // The 44 gestures, four columns of eleven.
  for (int i = 0; i < 44; ++i)
    rows.push_back(option(Option2, i, 240 + 2380 * (i / 11), 300 + 380 * (i % 11), 2300, 300).in("Frame_gestur").hidden());
  // The lamps of the flash panel, 300 twips apart from 96.
  for (int i = 0; i < 32; ++i) rows.push_back(picture(Image6, i, 96 + 300 * i, 1150, 300, 300).in("Frame_lampeggio").hidden());
  build(this, rows);
}

// The rows of Frame9: the three times, flash, conditions, events, advanced
// settings, the shared place of rows 16, 19 and 20, the switch-on value.
void Form9::buildParameterRows() {
  using namespace layout;
  build(Frame9, {
      frame(Frame_TIMER, "Frame_TIMER", 0, 0, 9200, 2080).flat(),
      frame(Frame1, "Frame1", 100, 20, 9000, 660).flat().in("Frame_TIMER"),
      frame(Frame7, "Frame7", 100, 700, 9000, 660).flat().in("Frame_TIMER"),
      frame(Frame10, "Frame10", 100, 1380, 9000, 660).flat().in("Frame_TIMER"),
      label(Label3, "Label3", 100, 280, 3000, 300).in("Frame1"),
      label(Label10, "Label10", 100, 280, 3000, 300).in("Frame7"),
      label(Label20, "Label20", 100, 280, 3000, 300).in("Frame10"),
      label(Label13, "Label13", 6300, 280, 2600, 300).in("Frame1").cursor(Qt::PointingHandCursor),
      label(Label15, "Label15", 6300, 280, 2600, 300).in("Frame7").cursor(Qt::PointingHandCursor),
      label(Label16, "Label16", 6300, 280, 2600, 300).in("Frame10").cursor(Qt::PointingHandCursor),
      frame(Frame12, "Frame12", 0, 0, 9100, 500).flat(),
      label(Label1A, "Label1A", 120, 120, 5000, 300).in("Frame12"),
      checkBox(Check9, "Check9", 5200, 100, 2000, 300, "Lampeggio").in("Frame12"),
      button(Command_lampeggia, "Command_lampeggia", 7400, 60, 1500, 380, "Edit").in("Frame12"),
      frame(Frame11, "Frame11", 0, 0, 9100, 500).flat(),
      label(Label1B, "Label1B", 120, 120, 7000, 300).in("Frame11"),
      button(Command_condizioni, "Command_condizioni", 7400, 60, 1500, 380, "Edit").in("Frame11"),
      frame(Frame5, "Frame5", 0, 0, 9100, 500).flat(),
      label(Label1C, "Label1C", 120, 120, 2800, 300).in("Frame5"),
      checkBox(Check6, "Check6", 3000, 100, 2100, 300, "Quando--->ON").in("Frame5"),
      checkBox(Check5, "Check5", 5150, 100, 2150, 300, "Quando--->OFF").in("Frame5"),
      button(Command_eventi, "Command_eventi", 7400, 60, 1500, 380, "Edit").in("Frame5"),
      frame(Frame16, "Frame16", 0, 0, 9100, 500).flat(),
      label(Label1D, "Label1D", 120, 120, 5000, 300).in("Frame16"),
      button(Command5, "Command5", 7400, 60, 1500, 380, "Edit").in("Frame16"),
      frame(Frame19, "Frame19", 0, 0, 9100, 500, "Non memorizza (USO INDUSTRIALE)").flat(),
      frame(Frame20, "Frame20", 0, 0, 9100, 500).flat(),
      checkBox(Check1, "Check1", 120, 100, 1200, 300, "6,7,8").in("Frame20"),
      label(Label30, "Label30", 1400, 120, 2000, 300, "VALIDO   dal valore").in("Frame20"),
      label(Label32, "Label32", 4300, 120, 1200, 300, "al valore").in("Frame20"),
      frame(Frame22, "Frame22", 0, 0, 9100, 900).flat(),
      label(Label33, "Label33", 120, 100, 4000, 300, "Specifica un valore di accensione").in("Frame22"),
      button(Command1, "Command1", 7400, 40, 1500, 380, "Edit").in("Frame22"),
      label(Label34, "Label34", 120, 500, 4000, 300, "Valore provvisorio (Per...Secondi)").in("Frame22").hidden(),
      label(Label29, "Label29", 5100, 500, 1000, 300, "Secondi").in("Frame22"),
      button(Command4, "Command4", 7400, 460, 1500, 380, "Edit").in("Frame22").hidden(),
  });
  std::vector<Row> times;
  static const char* const kTimeFrames[3] = {"Frame1", "Frame7", "Frame10"};
  // The caption's h (its fourth character) over the middle of the hours.
  const double captionLeft = kTimeFieldLeft + kTimeFieldWidth / 2 - 3.5 * kTimeFieldStep / 10;
  for (int i = 0; i < 3; ++i) {
    ControlArray<QLineEdit>* fields[] = {&Text1, &Text2, &Text3, &Text4};
    for (int k = 0; k < 4; ++k)
      times.push_back(textBox(*fields[k], i, kTimeFieldLeft + k * kTimeFieldStep, kTimeFieldTop, kTimeFieldWidth, 320,
                              "0")
                          .in(kTimeFrames[i]));
    times.push_back(label(Label_hmsd, i, captionLeft, kTimeCaptionTop, 3.4 * kTimeFieldStep, kTimeCaptionHeight,
                          kTimeCaption)
                        .font(7)
                        .in(kTimeFrames[i]));
  }
  times.push_back(textBox(Text10, 0, 3450, 80, 700, 320, "9").in("Frame20"));
  times.push_back(textBox(Text10, 1, 5550, 80, 700, 320, "251").in("Frame20"));
  times.push_back(textBox(Text9, 0, 4300, 80, 700, 320, "100").in("Frame22").hidden());
  times.push_back(textBox(Text9, 1, 4300, 480, 700, 320, "0").in("Frame22").hidden());
  build(this, times);
  for (auto [i, caption] : Label_hmsd) alignTimeCaption(caption);
  // The time fields take digits alone, typed, pasted or dropped: a sign or
  // a letter would code a negative or another time than the one shown.
  for (auto* fields : {&Text1, &Text2, &Text3, &Text4})
    for (auto [i, field] : *fields) text_limit::setForm(field, text_limit::Form::Digits);
  build(this, {
      timer(Timer1, "Timer1", 500),
      timer(Timer4, "Timer4", 1000).enabled(),
      timer(Timer100, "Timer100", 200).enabled(),
  });
}

// The sub-editors: the condition grid's templates and headings, the event
// values and the unit lists, the flash editor's caption and presets.
void Form9::buildSubEditors() {
  using namespace layout;
  build(this, {
      // The options beside the headings take their captions' width; the
      // headings start after their panel (Frame18).
      label(Label210, "Label210", 1900, 120, 8100, 260, QString::fromUtf8("  Il comando agirà solo se queste uscite sono  ATTIVE")).bold().in("Frame_condizioni"),
      label(Label200, "Label200", 1900, 420, 8100, 260, QString::fromUtf8(" Il comando agirà solo se queste uscite sono  DISATTIVE")).bold().in("Frame_condizioni"),
      option(Option100, "Option100", 60, 80, 1650, 260, " solo se ATTIVE").font(7).in("Frame18"),
      option(Option200, "Option200", 60, 380, 1650, 260, "solo se  DISATTIVE").font(7).in("Frame18"),
      checkBox(Check40, 0, 120, 708, 260, 300).in("Frame_condizioni").hidden(),
      checkBox(Check20, 0, 396, 708, 260, 300).in("Frame_condizioni").hidden(),
      label(Label8, 0, 650, 708, 8000, 300).in("Frame_condizioni").hidden(),
      label(Label4, "Label4", 240, 60, 2400, 240, QString::fromUtf8("Unità di misura")).in("Frame_eventi"),
      label(Label31, "Label31", 3000, 60, 2400, 240, "Valore  generato").in("Frame_eventi"),
      label(Label1, "Label1", 96, 600, 9000, 300).bold().in("Frame_lampeggio"),
      button(Command2, "Command2", 96, 3000, 2400, 420, "LAMPEGGIO BASE").in("Frame_lampeggio"),
      button(Command3, "Command3", 2700, 3000, 1500, 420, "FISSO").in("Frame_lampeggio"),
  });
  build(this, {
      textBox(Text23A, "Text23A", 3000, 340, 1200, 320).in("Frame_eventi"),
      label(Label7A, "Label7A", 4300, 370, 2000, 280).in("Frame_eventi"),
      textBox(Text23B, "Text23B", 3000, 800, 1200, 320).in("Frame_eventi"),
      label(Label7B, "Label7B", 4300, 830, 2000, 280).in("Frame_eventi"),
  });
}

void Form9::bindEvents() {
  events::onClick(Image9, [this] { Image9_Click(); });
  events::onClick(Image10, [this] { Image10_Click(); });
  events::onClick(Image7, [this] { Image7_Click(); });
  events::onDropDown(Combo_COMANDI, [this] { Combo_COMANDI_DropDown(); });
  events::onDropDown(Combo_UTILIZZATORI, [this] { Combo_UTILIZZATORI_DropDown(); });
  events::onClick(Combo_COMANDI, [this] { Combo_COMANDI_Click(); });
  events::onClick(Combo_UTILIZZATORI, [this] { Combo_UTILIZZATORI_Click(); });
  events::onClick(Combo1, [this] { Combo1_Click(); });
  events::onClick(Combo2, [this] { Combo2_Click(); });
  events::onClick(Option1, [this](int i) { Option1_Click(i); });
  events::onClick(Option3, [this](int i) { Option3_Click(i); });
  events::onClick(Option2, [this](int i) { Option2_Click(i); });
  events::onChange(Text8, [this] { Text8_Change(); });
  events::onChange(Text16, [this] { Text16_Change(); });
  events::onChange(Text80, [this] { Text80_Change(); });
  events::onChange(Text160, [this] { Text16_Change(); });
  events::onChange(Text9, [this](int i) { Text9_Change(i); });
  // The sub-editors.
  events::onClick(Command_condizioni, [this] { Command_condizioni_Click(); });
  events::onClick(Check40, [this](int i) { Check40_Click(i); });
  events::onClick(Check20, [this](int i) { Check20_Click(i); });
  events::onClick(Command_eventi, [this] { Command_eventi_Click(); });
  events::onClick(Check6, [this] { Check6_Click(); });
  events::onClick(Check5, [this] { Check5_Click(); });
  events::onClick(Combo4, [this] { Combo4_Click(); });
  events::onChange(Text23A, [this] { Text23A_Change(); });
  events::onChange(Text23B, [this] { Text23B_Change(); });
  events::onLostFocus(Text23A, [this] { Text23A_LostFocus(); });
  events::onLostFocus(Text23B, [this] { Text23B_LostFocus(); });
  events::onKeyPress(Text23A, [this](int& key) { Text23A_KeyPress(key); });
  events::onKeyPress(Text23B, [this](int& key) { Text23B_KeyPress(key); });
  events::onClick(Combo7, [this] { Combo7_Click(); });
  events::onClick(Command_lampeggia, [this] { Command_lampeggia_Click(); });
  events::onClick(Image6, [this](int i) { Image6_Click(i); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onClick(Check9, [this] { Check9_Click(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  events::onTimer(Timer4, [this] { Timer4_Timer(); });
  events::onTimer(Timer100, [this] { Timer100_Timer(); });
  events::onClick(Command5, [this] { Command5_Click(); });
}

// Frame6, the description of a link: the text on a white sheet, the link's
// ID under it at the left, "Elimina" and "Chiudi" at the right.
void Form9::buildDescription() {
  using namespace layout;
  const Qt::CursorShape hand = Qt::PointingHandCursor;
  build(Frame6, {
      label(Label21, "Label21", 240, 360, 9300, 3240).font(10).back(kWhite),
      label(Label23, "Label23", 240, 3880, 3600, 320).bold().fore(kTitle),
      label(Label24, 0, 5400, 3800, 1900, 460, "Elimina").font(10).bold().fore(kWhite).back(0x3C3CBE).center().cursor(hand),
      label(Label24, 1, 7560, 3800, 1980, 460, "Chiudi").font(10).bold().fore(kWhite).back(0x808080).center().cursor(hand),
  });
  Label21->setMargin(6);
  for (auto [i, word] : Label24) word->setAlignment(Qt::AlignCenter);
}

void Form9::bindListEvents() {
  events::onClick(LISTA_COMANDANTI, [this] { LISTA_COMANDANTI_Click(); });
  events::onDblClick(LISTA_COMANDANTI, [this] { LISTA_COMANDANTI_DblClick(); });
  events::onClick(LISTA_COMANDATI, [this] { LISTA_COMANDATI_Click(); });
  events::onDblClick(LISTA_COMANDATI, [this] { LISTA_COMANDATI_DblClick(); });
  events::onClick(Label24, [this](int i) { Label24_Click(i); });
  events::onClick(LabelMon, [this] { LabelMon_Click(); });
}

// The autoselect boxes on the left strip, under the line monitor.
void Form9::buildAutoselect() {
  using namespace layout;
  build(this, {
      checkBox(Check3, "Check3", 120, 1080, 2200, 300, "AUTOSELECT").bold().fore(kWhite),
      checkBox(Check10, "Check10", 120, 1440, 2200, 300, "FILTRA").fore(kWhite),
  });
}

void Form9::bindHandoffEvents() {
  events::onClick(Check3, [this] { Check3_Click(); });
  events::onClick(Check10, [this] { Check10_Click(); });
  events::onClick(Label26, [this](int i) { Label26_Click(i); });
}

// The pickers, the value fields' buttons, the times' flags and the message
// lists (form9_pickers.cpp). Combo1 and Combo2 are bound with the pick lists.
void Form9::bindPickerEvents() {
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command4, [this] { Command4_Click(); });
  events::onClick(Label13, [this] { Label13_Click(); });
  events::onClick(Label15, [this] { Label15_Click(); });
  events::onClick(Label16, [this] { Label16_Click(); });
  events::onItemCheck(List1, [this](int item) { List1_ItemCheck(item); });
  events::onItemCheck(List2, [this](int item) { List2_ItemCheck(item); });
  events::onClick(List1, [this] { List1_Click(); });
  events::onClick(List2, [this] { List2_Click(); });
  events::onMouseDown(List1, [this](int b, int s, double x, double y) { List1_MouseDown(b, s, x, y); });
  events::onMouseDown(List2, [this](int b, int s, double x, double y) { List2_MouseDown(b, s, x, y); });
  events::onMouseMove(List1, [this](int b, int s, double x, double y) { List1_MouseMove(b, s, x, y); });
  events::onMouseMove(List2, [this](int b, int s, double x, double y) { List2_MouseMove(b, s, x, y); });
  events::onScroll(List1, [this] { List1_Scroll(); });
  events::onScroll(List2, [this] { List2_Scroll(); });
}
