// The programming window's controls and their events.
#include "programming/form4.h"

#include "kit/layout.h"
#include "kit/project_bound.h"
#include "kit/text_limit.h"
#include "shell/menu_art.h"

KORVO_REGISTER_FORM(Form4)

namespace {

// These values are 0x00BBGGRR, with red in the lowest byte: kRed is 0xFF, or 255. The page colour
// 0x00402010 therefore has blue 0x40, green 0x20 and red 0x10, which gives the dark blue.
constexpr uint32_t kWhite = 0x00FFFFFF, kGreen = 0x0000FF00, kRed = 0x000000FF;
// As the main page: dark blue, a lighter strip behind the launcher, light
// panels with dark text.
constexpr uint32_t kPage = 0x00402010, kStrip = 0x00804020;
// kBoxText repeats the value of kPage, so text on the light panels has the page's own dark blue; a
// change to one does not follow into the other.
constexpr uint32_t kBox = 0x00F0E8E0, kBoxText = 0x00402010, kBar = 0x00C08040;

// QColor takes red, green, blue, the reverse of the hex constants above: 190, 60, 60 is a red and
// 40, 120, 200 a blue.
const QColor kStart(190, 60, 60), kBack(40, 120, 200);

QPixmap tile(const QColor& colour, const char* symbol) { return menu_art::tile(colour, symbol, 60); }

}  // namespace

// The controls are built first and the events connected afterwards, because the connections use
// the control members named in the table. Frame4, Frame1 and Frame2 occupy the same rectangle;
// only Frame4 starts visible, and apriPannelloCorsa hides it and shows Frame2 for a run.
Form4::Form4() : Form("Form4") {
  setWidth(22900);
  setHeight(12000);
  using namespace layout;
  // Marks the pictures and labels that act as buttons; each control given this cursor has a click
  // handler connected below.
  const Qt::CursorShape hand = Qt::PointingHandCursor;
  // Positions of controls placed with in() count from their frame's corner, not the window's. In
  // Frame2 the right edge is 15640 for Label1 (240 + 15400), Text2 (8040 + 7600) and Command1
  // (12840 + 2800), within the frame's 16000. Shape2 starts with width 0 because it is the
  // progress bar.
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).back(kPage).flat(),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(kStrip).border(kStrip),
      // The launcher in the strip.
      picture(Image1, "Image1", 720, 600, 960, 960).picture(tile(kStart, "Start")).center().cursor(hand),
      label(Label4, 0, 0, 1600, 2400, 300, "Start Tutto").fore(kWhite).center().cursor(hand),
      picture(Image2, "Image2", 720, 2300, 960, 960).picture(tile(kStart, "Pg")).center().cursor(hand),
      label(Label4, 1, 0, 3300, 2400, 300).fore(kWhite).center().cursor(hand),
      button(Command2, "Command2", 720, 4100, 960, 480, "IR"),
      checkBox(Check2, "Check2", 360, 4900, 1800, 360, "By Ethernet").fore(kWhite),
      label(LabelMon, "LabelMon", 120, 5600, 2160, 300, "Monitor di linea").fore(kWhite).center().cursor(hand),
      picture(Image4, "Image4", 720, 9300, 960, 960).picture(tile(kBack, "<")).center().cursor(hand),
      label(Label4, 3, 0, 10300, 2400, 600).fore(kWhite).center().cursor(hand),
      // Two lines high, for the LAN link's status with its address, within
      // the height the windows are calibrated to (11600: the window's inner
      // area), which cuts what lies lower.
      label(Label23, "Label23", 72, 10960, 2268, 600).fore(kGreen).center(),
      label(Label5, "Label5", 3000, 600, 3000, 300).fore(kWhite),
      combo(Combo_REGOLATORI, "Combo_REGOLATORI", 6200, 560, 3000, 360).hidden(),
      textBox(Text3, "Text3", 3000, 11400, 3000, 300).hidden(),
      // Idle.
      frame(Frame4, "Frame4", 3000, 1250, 16000, 6972).back(kBox).fore(kBoxText),
      label(Label9, "Label9", 480, 480, 15000, 600, "Selezionare un comando").font(16).fore(kBoxText).in("Frame4"),
      // One module and stop (technician mode).
      frame(Frame3, "Frame3", 3000, 8600, 9000, 1500).back(kBox).fore(kBoxText).hidden(),
      label(Label10, "Label10", 240, 300, 1500, 300, "SOLO UNA").fore(kBoxText).in("Frame3"),
      textBox(Text4, "Text4", 240, 700, 1500, 420).font(12).in("Frame3"),
      button(Command3, "Command3", 2040, 600, 2400, 600, "S T A R T").hidden().in("Frame3"),
      button(Command5, "Command5", 6240, 600, 2400, 600, "S T O P ").in("Frame3"),
      // Partial preview.
      frame(Frame1, "Frame1", 3000, 1250, 16000, 6972).back(kBox).fore(kBoxText).hidden(),
      label(Label8, "Label8", 240, 240, 15000, 400).font(12).bold().fore(kBoxText).in("Frame1"),
      textBox(Text5, "Text5", 240, 800, 11000, 5800).in("Frame1"),
      button(Command4, "Command4", 11700, 5900, 2400, 600, "PROSEGUI").hidden().in("Frame1"),
      // The run.
      frame(Frame2, "Frame2", 3000, 1250, 16000, 6972).back(kBox).fore(kBoxText).hidden(),
      label(Label1, "Label1", 240, 240, 15400, 420).font(14).bold().fore(kBoxText).in("Frame2"),
      label(Label22, "Label22", 240, 760, 15400, 420).font(12).bold().in("Frame2"),
      shape(Shape2, "Shape2", 240, 1300, 0, 240).fill(kBar).border(kBar).hidden().in("Frame2"),
      label(Label2, "Label2", 240, 1700, 5000, 300).fore(kBoxText).in("Frame2"),
      textBox(Text1, "Text1", 240, 2000, 7600, 3900).in("Frame2"),
      label(Label3, "Label3", 8040, 1700, 5000, 300).fore(kBoxText).in("Frame2"),
      label(Label11, "Label11", 13200, 1700, 1200, 300).bold().fore(kRed).in("Frame2"),
      textBox(Text2, "Text2", 8040, 2000, 7600, 3900).in("Frame2"),
      label(Label7, "Label7", 240, 6000, 900, 280, "INFO :").bold().fore(kBoxText).in("Frame2"),
      label(Label6, 0, 1200, 6000, 6600, 280).fore(kBoxText).in("Frame2"),
      label(Label6, 1, 1200, 6280, 6600, 280).fore(kBoxText).in("Frame2"),
      label(Label6, 2, 1200, 6560, 6600, 280).fore(kBoxText).in("Frame2"),
      button(Command1, "Command1", 12840, 6080, 2800, 600).hidden().in("Frame2"),
      timer(Timer2, "Timer2", 0),
  });

  events::onClick(Image1, [this] { Image1_Click(); });
  events::onClick(Image2, [this] { Image2_Click(); });
  events::onClick(Image4, [this] { Image4_Click(); });
  // One connection serves the whole label array and passes the index of the clicked label: 0, 1 or
  // 3, as the table creates no label 2.
  events::onClick(Label4, [this](int i) { Label4_Click(i); });
  // Command1 starts hidden, is hidden again by apriPannelloCorsa and is shown by mostraEsito once
  // a run has ended.
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onClick(Command4, [this] { Command4_Click(); });
  // This click can arrive while PROGRAMMA_IMPIANTO is still running, since mostraPreparazione
  // serves pending events. The run looks for BLOCCO_RICHIESTO equal to -1 and then throws
  // StopRequested, so the handler must not assume that the run has returned.
  events::onClick(Command5, [this] { Command5_Click(); });
  events::onClick(LabelMon, [this] { LabelMon_Click(); });
  events::onChange(Text4, [this] { Text4_Change(); });
  // The key is passed by reference, so the handler can change it.
  events::onKeyPress(Text4, [this](int& k) { Text4_KeyPress(k); });
  // A module's address: four hex digits, pasted too.
  Text4->setMaxLength(4);
  // The phases compare INDIRIZZO_MODULO_SINGOLO for exact equality with the first four characters
  // of a module code: "0051" matches "00512E", while "51" would match no row.
  text_limit::setForm(Text4, text_limit::Form::Hex);
  events::onTimer(Timer2, [this] { Timer2_Timer(); });
  Forms::rereadsProject(*this, [this] { rileggiProgetto(); });
}
