// The notice dialog's controls and their events: the plain dialog, the
// preferences editor (Frame4) and the vocabulary editor (Frame1, Frame2,
// Frame3 with Frame5).
#include <QPainter>

#include "kit/layout.h"
#include "kit/text_limit.h"
#include "shell/funzioni_comuni.h"
#include "shell/help.h"
#include "shell/menu_art.h"
#include "wizards/zone.h"

KORVO_REGISTER_FORM(HELP)

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF, kYellow = 0x0000FFFF;

QPixmap background(int w, int h) {
  QPixmap pm(w, h);
  QPainter p(&pm);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(35, 60, 110));
  g.setColorAt(1, QColor(15, 25, 50));
  p.fillRect(pm.rect(), g);
  return pm;
}

// ---- preferences editor ----

// Row i: its switch area and text box at kRigaTop + i kPassoRiga, its label
// and pictures kScostoTesto lower.
constexpr double kRigaTop = 768, kScostoTesto = 48, kPassoRiga = 384;

// A switch picture: a green tick for yes, a red cross for no. Square and
// narrow enough for the no picture to lie inside its switch box's border
// (the box ends 276 twips past the no picture's left edge).
constexpr double kSwitchPicture = 240;
QPixmap switchPicture(bool yes) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(yes ? QColor(40, 150, 60) : QColor(170, 40, 40));
  p.drawRoundedRect(pm.rect().adjusted(1, 1, -1, -1), 3, 3);
  p.setPen(QPen(Qt::white, 2));
  if (yes) {
    p.drawLine(4, 8, 7, 12);
    p.drawLine(7, 12, 12, 4);
  } else {
    p.drawLine(4, 4, 12, 12);
    p.drawLine(12, 4, 4, 12);
  }
  return pm;
}

QPixmap savePicture() {
  QPixmap pm(24, 22);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(40, 90, 170));
  p.drawRect(3, 2, 18, 18);
  p.setBrush(Qt::white);
  p.drawRect(7, 3, 10, 6);
  return pm;
}

// ---- vocabulary editor ----

// Frame3 in three columns: the check boxes, the label beside the quantity
// command, the quantity list (its rows whole, without a scroll bar).
constexpr double kTopCategorie[] = {72, 348, 624, 900};
constexpr double kTopComandi[] = {1176, 1452, 1728, 2004, 2280, 2556, 2832, 3110};
constexpr double kLarghezzaCasella = 2350;

}  // namespace

HELP::HELP() : Form("HELP") {
  setWindowFlag(Qt::FramelessWindowHint);
  setWidth(5880);
  setHeight(3272);
  // The dark end of the background picture, behind a dialog a caller made
  // larger than the picture.
  colors::setBackColor(this, 0x0032190F);
  using namespace layout;

  // ---- the plain dialog ----
  build(this, {
      // The background picture covers the whole dialog, edge to edge.
      picture(Image1, "Image1", 0, 0, 5880, 3272).picture(background(392, 218)).stretch(),
      label(Label1, "Label1", 120, 456, 5532, 1716).fore(kWhite),
      label(Label2, "Label2", 168, 96, 5268, 300).fore(kYellow).hidden(),
      button(Command1, "Command1", 216, 2592, 1524, 444).hidden(),
      button(Command2, "Command2", 4080, 2592, 1716, 444).hidden(),
      button(Command3, "Command3", 4512, 4896, 1356, 468).hidden(),
      textBox(Text1, "Text1", 96, 4872, 4092, 540),
      picture(Image_CHIUDI, "Image_CHIUDI", 5480, 48, 372, 324).picture(menu_art::closeMark(22)).center(),
      picture(Image5, "Image5", 120, 456, 900, 900).hidden(),
      picture(Image6, "Image6", 120, 456, 900, 900).hidden(),
      timer(Timer1, "Timer1", 1000),
  });

  // ---- Frame4: preferences editor ----
  build(this, {
      frame(Frame4, "Frame4", 30, 30, 7284, 6588).flat().back(0x00402010).hidden(),
      picture(Image3, "Image3", 0, 0, 7260, 324).in("Frame4").back(0x00804020),
      label(Label11, "Label11", 120, 36, 4000, 260, "PREFERENZE").in("Frame4").fore(kWhite),
      label(Label12, "Label12", 5808, 456, 1200, 260, "Utilizza").in("Frame4").fore(kWhite),
      // Left of the dialog's close picture, which lies at the right edge over
      // the title band: both must stay within reach.
      picture(Image2, "Image2", 6912 - 384, 0, 372, 324).in("Frame4").picture(savePicture()).center(),
  });
  const QPixmap si = switchPicture(true), no = switchPicture(false);
  std::vector<Row> rows;
  for (int i = 0; i < kRighePreferenze; ++i) {
    const double top = kRigaTop + kPassoRiga * i, textTop = top + kScostoTesto;
    rows.push_back(label(Label10, i, 96, textTop, 2508, 300).in("Frame4").fore(kWhite));
    rows.push_back(textBox(Text3, i, 2688, top, 2868, 300).in("Frame4"));
    rows.push_back(shape(Shape2, i, 5808, top, 732, 324).in("Frame4").border(kWhite));
    rows.push_back(picture(Image7, i, 5880, textTop, kSwitchPicture, kSwitchPicture).in("Frame4").picture(si));
    rows.push_back(picture(Image8, i, 6264, textTop, kSwitchPicture, kSwitchPicture).in("Frame4").picture(no));
    rows.push_back(textBox(Text4, i, 8000, top, 600, 300).hidden());
  }
  build(this, rows);
  // The LAN programmer's address and port, as the connection window takes
  // them: an IPv4 address, a port from 1 to 65535.
  text_limit::setForm(Text3[kRigaIndirizzo], text_limit::Form::Address);
  text_limit::setForm(Text3[kRigaPorta], text_limit::Form::Port);
  // The name proposed for a new zone goes into the zone editor's name box:
  // it takes what that box takes.
  Text3[kRigaNomeClonati]->setMaxLength(Zone::kLongestName);
  events::onKeyPress(Text3[kRigaNomeClonati], [](int& key) { FUNZIONI_COMUNI::FILTRO_NOME(key); });
  // A press on a row's label belongs to the editor, which flips the row's
  // switch (the switch areas, being shapes, let it through themselves).
  for (auto [i, label] : Label10) label->setAttribute(Qt::WA_TransparentForMouseEvents);

  // ---- vocabulary editor ----
  build(this, {
      // Frame2: the word list. Frame1 and Frame2 are opaque: the input box of
      // the plain dialog lies below them in the editor's taller window.
      frame(Frame2, "Frame2", 50, 384, 4600, 8000).flat().back(kSfondoVocabolario).hidden(),
      label(Label8, "Label8", 120, 120, 1800, 300, "Nomi   presenti").in("Frame2").fore(kWhite),
      label(Label9, "Label9", 2000, 120, 2480, 300, "Aggiungi nuovo vocabolo").in("Frame2").fore(kWhite).right(),
      list(List3, "List3", 120, 480, 4360, 7400).in("Frame2"),
      // Frame1: the chosen word
      frame(Frame1, "Frame1", 4650, 384, 10500, 1780).flat().back(kSfondoVocabolario).hidden(),
      label(Label6, "Label6", 120, 120, 4000, 300, "Nel progetto corrente rappresenta un").in("Frame1").fore(kWhite),
      label(Label3, "Label3", 4200, 120, 6000, 300).in("Frame1").fore(kWhite),
      label(Label4, "Label4", 120, 520, 10000, 300).in("Frame1").fore(kWhite),
      label(Label5, "Label5", 120, 860, 10000, 300).in("Frame1").fore(kWhite),
      textBox(Text2, "Text2", 120, 1250, 4000, 400).in("Frame1"),
      button(Command5, "Command5", 4400, 1250, 1800, 420, "SALVA").in("Frame1"),
      button(Command6, "Command6", 4400, 1250, 1800, 420, "SALVA NUOVO").in("Frame1"),
      button(Command4, "Command4", 6300, 1250, 3300, 420, "ELIMINA PERSONALIZZAZIONE").in("Frame1"),
      // Frame3: the classification (captions from the text table)
      frame(Frame3, "Frame3", 4650, 2200, 5780, 3450).flat().hidden(),
      checkBox(LUOGO_CBOX, "LUOGO_CBOX", 240, kTopCategorie[0], kLarghezzaCasella, 260).in("Frame3").fore(kWhite),
      checkBox(OGGETTO_CBOX, "OGGETTO_CBOX", 240, kTopCategorie[1], kLarghezzaCasella, 260).in("Frame3").fore(kWhite),
      checkBox(VARIANTE_CBOX, "VARIANTE_CBOX", 240, kTopCategorie[2], kLarghezzaCasella, 260).in("Frame3").fore(kWhite),
      checkBox(IGNORA_CBOX, "IGNORA_CBOX", 240, kTopCategorie[3], kLarghezzaCasella, 260).in("Frame3").fore(kWhite),
  });
  std::vector<Row> comandi;
  for (int k = 0; k < 8; ++k)
    comandi.push_back(checkBox(COMANDO_CBOX, k, 240, kTopComandi[k], kLarghezzaCasella, 260).in("Frame3").fore(kWhite));
  build(this, comandi);
  build(this, {
      label(Label7, "Label7", 2620, kTopComandi[4], 1330, 260, "- AGISCE SU -").in("Frame3").fore(kWhite).hidden(),
      frame(Frame5, "Frame5", 3980, 1176, 1740, 1900).in("Frame3").flat().hidden(),
      list(List1, "List1", 60, 60, 1620, 1780).in("Frame5"),
  });

  // ---- events: the plain dialog ----
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onClick(Image_CHIUDI, [this] { Image_CHIUDI_Click(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  events::onMouseDown(Image1, [this](int button, int, double x, double y) { Image1_MouseDown(button, x, y); });
  events::onMouseMove(Image1, [this](int, int, double x, double y) { Image1_MouseMove(x, y); });
  events::onMouseUp(Image1, [this](int, int, double, double) { Image1_MouseUp(); });
  // ---- events: preferences editor ----
  events::onChange(Text3, [this](int i) { Text3_Change(i); });
  events::onClick(Image7, [this](int i) { Image7_Click(i); });
  events::onClick(Image8, [this](int i) { Image8_Click(i); });
  events::onMouseDown(Frame4, [this](int, int, double, double y) { Frame4_MouseDown(y); });
  events::onClick(Image2, [this] { Image2_Click(); });
  // ---- events: vocabulary editor ----
  events::onClick(Label9, [this] { Label9_Click(); });
  events::onMouseDown(List3, [this](int, int, double, double) { List3_MouseDown(); });
  events::onMouseUp(List3, [this](int, int, double, double) { List3_MouseUp(); });
  events::onClick(Command4, [this] { Command4_Click(); });
  events::onClick(Command5, [this] { Command5_Click(); });
  events::onClick(Command6, [this] { Command6_Click(); });
  events::onClick(LUOGO_CBOX, [this] { LUOGO_CBOX_Click(); });
  events::onClick(OGGETTO_CBOX, [this] { OGGETTO_CBOX_Click(); });
  events::onClick(VARIANTE_CBOX, [this] { VARIANTE_CBOX_Click(); });
  events::onClick(IGNORA_CBOX, [this] { IGNORA_CBOX_Click(); });
  events::onClick(COMANDO_CBOX, [this](int k) { COMANDO_CBOX_Click(k); });
}
