// The main page's controls and their events.
#include "shell/form3.h"

#include "kit/layout.h"
#include "kit/project_bound.h"
#include "kit/text_limit.h"
#include "shell/menu_art.h"

// Builds the main page's widgets and ties their events to the class's handlers, which do the work
// behind them. The constructor creates the menu first, then the boxes that open over it, then the
// bindings, which need the widget pointers the two builders fill in. Frame2, Frame3 and Frame5
// start hidden, and menu handlers show them. Most ways to an editor store a code and its type and
// then start Timer2, while Timer1 drives the bus scan and Timer4 ends the type query.
KORVO_REGISTER_FORM(Form3)

namespace {

// These values hold blue, green and red from the high byte down: kPage, 0x00402010, is blue 0x40,
// green 0x20, red 0x10, hence dark blue. The QColor constants further down take red, green, blue
// instead, so a value cannot be copied from one kind to the other unchanged.
constexpr uint32_t kWhite = 0x00FFFFFF, kGreen = 0x0000FF00;
// The page: dark blue, a lighter strip behind the row titles, bands between
// the rows; the boxes that open over the menu are light, with dark text.
constexpr uint32_t kPage = 0x00402010, kStrip = 0x00804020, kBand = 0x00A06030;
// The box text has the same value as kPage; changing one alone breaks the match between the page's
// ground and the text on the light boxes.
constexpr uint32_t kBox = 0x00F0E8E0, kBoxText = 0x00402010;

// The menu rows' colours, for their pictures.
const QColor kModuli(40, 120, 200), kCollega(40, 150, 90), kUtility(200, 130, 30), kStampa(120, 80, 170),
    kAzioni(190, 60, 60);

// A menu picture: a tile in its row's colour with a short symbol.
QPixmap tile(const QColor& rowColour, const char* symbol) { return menu_art::tile(rowColour, symbol, 60); }

}  // namespace

Form3::Form3() : Form("Form3") {
  setCaption("WINDOW 3       ");
  setWidth(kWidth);
  setHeight(kHeight);
  // The order matters: later widgets lie above earlier ones, so the boxes must come after the menu
  // they cover, and bindEvents uses pointers such as Text3 that are set only once buildBoxes has
  // run.
  buildMenu();
  buildBoxes();
  bindEvents();
  // Handed over last, when the widgets a reread may touch exist.
  Forms::rereadsProject(*this, [this] { rileggiProgetto(); });
}

// The background, the five menu rows and the status line. Rows are 1900
// twips apart; an entry's picture is 960 square, its caption 2400 wide
// below it; entries are 2700 apart.
void Form3::buildMenu() {
  using namespace layout;
  const Qt::CursorShape hand = Qt::PointingHandCursor;
  // The background first, so everything else lies above it.
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).back(kPage),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(kStrip).border(kStrip),
  });
  // Top to bottom, one title per row; the loop below indexes it with r, so its length and the
  // loop's limit of 5 must change together.
  static const char* const kRowTitles[] = {"MODULI", "COLLEGA", "UTILITY", "STAMPA", "AZIONI"};
  std::vector<Row> rows;
  // Each pass adds a band and its title. For r = 4 the band lies at 1440 + 7600 = 9040 and the
  // title at 2100 + 7600 = 9700. Pictures start 310 below their band, so a new row offset here
  // must be carried into the fixed coordinates of the entries too.
  for (int r = 0; r < 5; ++r) {
    rows.push_back(shape(Shape1, r, 24, 1440 + 1900 * r, 22644, 30).fill(kBand).border(kBand));
    rows.push_back(title(Label3, r, 240, 2100 + 1900 * r, 2000, 360, kRowTitles[r]).font(11).fore(kWhite));
  }
  build(this, rows);

  // Column c has its picture at 3920 + 2700c and its caption at 3200 + 2700c; the 720 between them
  // is (2400 - 960) / 2, which centres the picture over the caption. The fifth picture is thus at
  // 14720. Indices in Label1 and Image31 are not positions: Label1_Click and Image31_Click choose
  // the action by them, so renumbering an entry changes what it opens.
  build(this, {
      // Row MODULI.
      picture(Image3, "Image3", 3920, 1750, 960, 960).picture(tile(kModuli, "+")).center().cursor(hand),
      label(Label1, 0, 3200, 2760, 2400, 300).fore(kWhite).center(),
      picture(Image6, "Image6", 6620, 1750, 960, 960).picture(tile(kModuli, "Edit")).center().cursor(hand),
      label(Label1, 2, 5900, 2760, 2400, 300).fore(kWhite).center(),
      // Row COLLEGA.
      picture(Image7, "Image7", 3920, 3650, 960, 960).picture(tile(kCollega, "Link")).center().cursor(hand),
      label(Label1, 3, 3200, 4660, 2400, 300).fore(kWhite).center(),
      picture(ImageA5, "ImageA5", 6620, 3650, 960, 960).picture(tile(kCollega, "Scen")).center().cursor(hand),
      label(Label18, "Label18", 5900, 4660, 2400, 300).fore(kWhite).center(),
      picture(ImageA6, "ImageA6", 9320, 3650, 960, 960).picture(tile(kCollega, "Path")).center().cursor(hand),
      label(Label24, "Label24", 8600, 4660, 2400, 300).fore(kWhite).center(),
      picture(ImageA1, "ImageA1", 12020, 3650, 960, 960).picture(tile(kCollega, "T11")).center().cursor(hand),
      label(Label16, "Label16", 11300, 4660, 2400, 300).fore(kWhite).center(),
      picture(Image15, "Image15", 14720, 3650, 960, 960).picture(tile(kCollega, "T71")).center().cursor(hand),
      label(Label30, "Label30", 14000, 4660, 2400, 300).fore(kWhite).center(),
      picture(ImageA7, "ImageA7", 17420, 3650, 960, 960).picture(tile(kCollega, "°C")).center().cursor(hand),
      label(LabelA7, "LabelA7", 16700, 4660, 2400, 300, "Clima").fore(kWhite).center(),
      // Row UTILITY.
      picture(ImageA8, "ImageA8", 3920, 5550, 960, 960).picture(tile(kUtility, "Scan")).center().cursor(hand),
      label(LabelA8, "LabelA8", 3200, 6560, 2400, 300, "Scansione").fore(kWhite).center(),
      picture(ImageA4, "ImageA4", 6620, 5550, 960, 960).picture(tile(kUtility, "Mon")).center().cursor(hand),
      label(LabelA4, "LabelA4", 5900, 6560, 2400, 300, "Monitor linea").fore(kWhite).center(),
      picture(ImageA2, "ImageA2", 9320, 5550, 960, 960).picture(tile(kUtility, "IR")).center().cursor(hand),
      label(LabelA2, "LabelA2", 8600, 6560, 2400, 300, "IR Remote controll").fore(kWhite).center(),
      picture(ImageA9, "ImageA9", 12020, 5550, 960, 960).picture(tile(kUtility, "Clone")).center().cursor(hand),
      label(LabelA9, "LabelA9", 11300, 6560, 2400, 300, "Clona").fore(kWhite).center(),
      picture(Image16, "Image16", 14720, 5550, 960, 960).picture(tile(kUtility, "Voice")).center().cursor(hand),
      label(LabelA16, "LabelA16", 14000, 6560, 2400, 300, "Controllo vocale").fore(kWhite).center(),
      picture(Image11, "Image11", 17420, 5550, 960, 960).picture(tile(kUtility, "Pref")).center().cursor(hand),
      label(Label1, 5, 16700, 6560, 2400, 300).fore(kWhite).center(),
      picture(ImageA3, "ImageA3", 20120, 5550, 960, 960).picture(tile(kUtility, "IR+")).center().cursor(hand),
      label(LabelA3, "LabelA3", 19400, 6560, 2400, 300, "SNIFFA").fore(kWhite).center().hidden(),
      // Row STAMPA.
      picture(Image31, 1, 3920, 7450, 960, 960).picture(tile(kStampa, "Cmd")).center().cursor(hand),
      label(Label_F, 0, 3200, 8460, 2400, 300).fore(kWhite).center(),
      picture(Image31, 2, 6620, 7450, 960, 960).picture(tile(kStampa, "Out")).center().cursor(hand),
      label(Label15, "Label15", 5900, 8460, 2400, 300).fore(kWhite).center(),
      picture(Image31, 3, 9320, 7450, 960, 960).picture(tile(kStampa, "Mod")).center().cursor(hand),
      label(Label14, "Label14", 8600, 8460, 2400, 300).fore(kWhite).center(),
      picture(Image12, "Image12", 12020, 7450, 960, 960).picture(tile(kStampa, "Voc")).center().cursor(hand),
      label(Label_F, 1, 11300, 8460, 2400, 300, "Vocabolario").fore(kWhite).center(),
      // Row AZIONI.
      picture(Image1, "Image1", 3920, 9350, 960, 960).picture(tile(kAzioni, "Home")).center().cursor(hand),
      label(Label1, 6, 3200, 10360, 2400, 300).fore(kWhite).center(),
      picture(Image8, "Image8", 6620, 9350, 960, 960).picture(tile(kAzioni, "Prog")).center().cursor(hand),
      label(Label1, 4, 5900, 10360, 2400, 300).fore(kWhite).center(),
      // Kept on the page but never shown.
      picture(Image9, "Image9", 0, 0, 960, 960).hidden(),
      picture(ImageA10, "ImageA10", 0, 0, 960, 960).hidden(),
      picture(Image10, "Image10", 0, 0, 960, 960).hidden(),

      // Two lines high: the LAN link's status with its address is longer
      // than the strip is wide. With room above and below them at every
      // text size, down to the last row's band (9040).
      label(Label23, "Label23", 72, 8352, 2268, 600).fore(kGreen).center(),
  });
}

// The boxes that open over the menu: code entry, module finders, bus scan.
void Form3::buildBoxes() {
  using namespace layout;
  // Drawn once for both Image13 and Image14. Positions of widgets placed in a frame count from
  // that frame's corner: Image14 ends at 14400 + 360 = 14760, inside Frame3's 15000. Shape2 starts
  // with no width and grows by 52 per poll to 255 * 52 = 13260, so from 240 it ends at 13500,
  // within Frame5's 14000.
  const QPixmap close = menu_art::closeMark(20);
  build(this, {
      // Frame2: code entry.
      frame(Frame2, "Frame2", 4464, 408, 9600, 1400).back(kBox).hidden(),
      label(Label12, "Label12", 240, 240, 8400, 300).fore(kBoxText).in("Frame2"),
      textBox(Text3, "Text3", 240, 700, 3000, 420).font(12).in("Frame2"),
      picture(Image13, "Image13", 9000, 180, 360, 360).picture(close).center().cursor(Qt::PointingHandCursor)
          .in("Frame2"),

      // Frame3: module finders.
      frame(Frame3, "Frame3", 3288, 408, 15000, 1400).back(kBox).hidden(),
      title(Label19, "Label19", 240, 120, 4000, 300, "  C e r c a    m o d u l o").fore(kBoxText).in("Frame3"),
      label(Label13, "Label13", 240, 480, 4400, 280).fore(kBoxText).in("Frame3"),
      label(Label27, "Label27", 4920, 480, 4400, 280).fore(kBoxText).in("Frame3"),
      label(Label28, "Label28", 9600, 480, 4400, 280, "Per BASI").fore(kBoxText).in("Frame3"),
      combo(Combo1, "Combo1", 240, 800, 4400, 360).in("Frame3"),
      combo(Combo2, "Combo2", 4920, 800, 4400, 360).in("Frame3"),
      combo(Combo4, "Combo4", 9600, 800, 4400, 360).in("Frame3"),
      picture(Image14, "Image14", 14400, 180, 360, 360).picture(close).center().cursor(Qt::PointingHandCursor)
          .in("Frame3"),

      // Frame5: bus scan, with the module type query on its right.
      frame(Frame5, "Frame5", 10, 300, 14000, 8400).back(kBox).hidden(),
      label(Label20, "Label20", 240, 300, 4000, 300).fore(kBoxText).in("Frame5"),
      list(List1, "List1", 240, 640, 4000, 5600).in("Frame5"),
      label(Label2, "Label2", 240, 6300, 1200, 300).fore(kBoxText).in("Frame5"),
      label(Label21, "Label21", 4600, 300, 4400, 300).fore(kBoxText).in("Frame5"),
      list(List2, "List2", 4600, 640, 4000, 5600).in("Frame5"),
      textBox(Text1, "Text1", 9000, 640, 1500, 400).in("Frame5"),
      button(Command10, "Command10", 10700, 620, 1800, 440, "CERCA").in("Frame5"),
      label(Label32, "Label32", 9000, 1200, 4700, 300).fore(kBoxText).in("Frame5"),
      label(Label33, "Label33", 9000, 1600, 4700, 2400).fore(kBoxText).in("Frame5"),
      button(Command2, 0, 240, 7400, 1800, 500, "ESCI").in("Frame5"),
      button(Command2, 1, 2240, 7400, 1800, 500, "FERMA").in("Frame5"),
      button(Command2, 2, 4240, 7400, 1800, 500, "RIS").in("Frame5"),
      label(Label4, "Label4", 4600, 6300, 1200, 300).fore(kBoxText).in("Frame5"),
      label(Label11, "Label11", 9000, 4100, 4700, 300, "Moduli nel progetto ma non rilevati").fore(kBoxText)
          .in("Frame5"),
      list(List6, "List6", 9000, 4440, 4700, 1800).in("Frame5"),
      label(Label5, "Label5", 9000, 6300, 1200, 300).fore(kBoxText).in("Frame5"),
      label(Label9, "Label9", 240, 6650, 8400, 300).fore(kBoxText).in("Frame5"),
      shape(Shape2, "Shape2", 240, 7000, 0, 200).fill(kBand).border(kBand).in("Frame5"),
      label(Label22, "Label22", 6400, 7500, 1200, 300).fore(kBoxText).in("Frame5"),

      timer(Timer1, "Timer1", 0),
      timer(Timer2, "Timer2", 100),
      timer(Timer3, "Timer3", 1000).enabled(),
      timer(Timer4, "Timer4", 3000),
  });
}

void Form3::bindEvents() {
  using events::onClick;
  // Frame2 and Frame3 overlap, so this handler and Image6's each show one and hide the other.
  onClick(Image3, [this] { Image3_Click(); });
  onClick(Image6, [this] { Image6_Click(); });
  onClick(Image7, [this] { Image7_Click(); });
  onClick(ImageA5, [this] { ImageA5_Click(); });
  onClick(ImageA6, [this] { ImageA6_Click(); });
  onClick(ImageA1, [this] { ImageA1_Click(); });
  onClick(Image15, [this] { Image15_Click(); });
  onClick(ImageA7, [this] { ImageA7_Click(); });
  // Works as a switch on SCANSIONE_ATTIVA: empty starts a scan, set ends it and compares what was
  // found with the project.
  onClick(ImageA8, [this] { ImageA8_Click(); });
  onClick(ImageA4, [this] { ImageA4_Click(); });
  onClick(ImageA2, [this] { ImageA2_Click(); });
  onClick(ImageA9, [this] { ImageA9_Click(); });
  onClick(Image16, [this] { Image16_Click(); });
  onClick(Image11, [this] { Image11_Click(); });
  onClick(ImageA3, [this] { ImageA3_Click(); });
  // Widget arrays pass the index they were built with, here 1 to 3, and index 3 runs STAMPA_5.
  onClick(Image31, [this](int i) { Image31_Click(i); });
  onClick(Image12, [this] { Image12_Click(); });
  onClick(Image1, [this] { Image1_Click(); });
  onClick(Image8, [this] { Image8_Click(); });
  onClick(Label1, [this](int i) { Label1_Click(i); });

  onClick(Image13, [this] { Image13_Click(); });
  // A module code with its two check characters; an address of four hex
  // digits for the type query's frame.
  Text3->setMaxLength(8);
  // The key handler sees typed keys only, so Text3_Change still tests the whole text with
  // isHexCode before using it.
  text_limit::setForm(Text3, text_limit::Form::Hex);
  Text1->setMaxLength(4);
  // Command10_Click sends nothing unless exactly four hex digits are present.
  text_limit::setForm(Text1, text_limit::Form::Hex);
  events::onKeyPress(Text3, [this](int& k) { Text3_KeyPress(k); });
  // Length decides: four characters look for a project module at that address, five or fewer
  // otherwise do nothing, and from six on the code is taken. "0A124A" gives type "4A"; depending
  // on its address range it opens at once, is refused, or waits for the two check characters. The
  // empty text left by a clear has no effect.
  events::onChange(Text3, [this] { Text3_Change(); });

  onClick(Image14, [this] { Image14_Click(); });
  // Code that adds rows or steps through them sets RIEMPIMENTO_COMBO to -1 first; without it the
  // handler would take the change for a choice and start Timer2.
  onClick(Combo1, [this] { Combo1_Click(); });
  events::onDropDown(Combo1, [this] { Combo1_DropDown(); });
  // Rows carry the code as a number plus 16777216, whose leading 1 keeps the code's zeros: 0A124A
  // is stored as hex 10A124A. Data of 0 marks a header, which is deselected.
  onClick(Combo2, [this] { Combo2_Click(); });
  onClick(Combo4, [this] { Combo4_Click(); });

  // Index 0 stops the scan and closes the panel. Index 1 stops the polls but leaves
  // SCANSIONE_ATTIVA set, so the next click on ImageA8 compares the lists instead of starting
  // afresh.
  onClick(Command2, [this](int i) { Command2_Click(i); });
  events::onKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
  onClick(Command10, [this] { Command10_Click(); });

  // Polls indices 0 to 255, one per tick; the tick that finds 256 sends the leave broadcast and
  // compares. Index 10 goes out as "0A".
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  // CODICE_MODULO and TIPO_MODULO_SCELTO must be set before this timer starts, as its handler
  // reads both. The delay lets the click or change handler return before the page is unloaded.
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
  events::onTimer(Timer3, [this] { Timer3_Timer(); });
  // Closes the three-second wait that Command10_Click opens, by clearing ECO_RICEZIONE.
  events::onTimer(Timer4, [this] { Timer4_Timer(); });
}
