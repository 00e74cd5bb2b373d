// The message-module editor's controls and their events. The opening moves
// the frames the module type needs to their places and hides the others.
#include <QPainter>
#include <vector>

#include "kit/layout.h"
#include "kit/text_limit.h"
#include "module_editor/form11.h"
#include "records/module_record_columns.h"
#include "shell/funzioni_comuni.h"

KORVO_REGISTER_FORM(Form11)

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr uint32_t kBackground = 0xA0A0A0, kStrip = 0xC1834A;
constexpr uint32_t kNameBox = 0xC0FFFF;  // the message name before it is typed into
constexpr uint32_t kPanel = 0x202020;     // the message text, as on a display panel
constexpr uint32_t kPanelText = 0x00FFFF;  // text drawn without a colour of its own
constexpr uint32_t kReplacement = 0xE0E8F0;
// The page bar: save and delete at the top, leave at the bottom.
constexpr double kBarLeft = 150, kBarWidth = 2100, kBarHeight = 540;
constexpr double kBarTops[] = {1200, 1900, 10200};
// A replacement code: the six-character module code and its two check
// characters.
constexpr int kReplacementCode = 8;
// The persistence goes before the mode letter in two digits.
constexpr int kPersistenceDigits = 2;
// The Modbus function code: a byte, at most three digits. The start
// address and the value empty themselves past five digits.
constexpr int kFunctionDigits = 3;

// A page-bar button face.
QPixmap buttonFace() {
  QPixmap pm(140, 36);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.setBrush(QColor(0x3A, 0x4A, 0x66));
  p.drawRoundedRect(QRectF(1, 1, 138, 34), 8, 8);
  return pm;
}

}  // namespace

Form11::Form11() : Form("Form11") {
  setCaption("Form11");
  setWidth(22900);
  setHeight(12000);
  using namespace layout;
  const QPixmap face = buttonFace();
  build(this, {
      frame(Frame21, "Frame21", 0, 0, 22820, 12000).flat().back(kBackground),
      shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 12000).fill(kStrip).border(kStrip),
      // Heading.
      title(Label8, "Label8", 2700, 150, 8000, 400, "MODELLO").font(12),
      title(Label16, "Label16", 10900, 150, 3400, 400, "S.N. =").font(12),
      label(Label9, "Label9", 14500, 180, 2600, 360, "NOME DEL MODULO"),
      textBox(Text4, "Text4", 17100, 100, 5400, 400),
      checkBox(Check1, "Check1", 2700, 800, 6400, 400, QString::fromUtf8("   VISUALIZZA n° MESSAGGI SUL PANNELLO")),
      // Opens the replacement frame: "SOSTITUISCI MODULO", as the module
      // editor's page bar names it (IMPOSTA_FINESTRA); under the name box,
      // as wide, so that the caption keeps to one line at any text size.
      button(Command2, "Command2", 17100, 700, 5400, 500),
  });

  // ---- the page bar ----
  std::vector<Row> bar;
  for (int i = 0; i <= 2; ++i)
    bar.push_back(picture(BOTTONE, i, kBarLeft, kBarTops[i], kBarWidth, kBarHeight).picture(face).stretch());
  bar.push_back(title(Label2, "Label2", kBarLeft, kBarTops[0] + 130, kBarWidth, 300, "SALVA").center().fore(kWhite));
  bar.push_back(title(Label11, "Label11", kBarLeft, kBarTops[1] + 130, kBarWidth, 300, "ELIMINA MODULO").center().fore(kWhite));
  bar.push_back(title(Label12, "Label12", kBarLeft, kBarTops[2] + 130, kBarWidth, 300, "ESCI").center().fore(kWhite));
  for (int i = 0; i <= 2; ++i)
    bar.push_back(picture(Image1, i, kBarLeft, kBarTops[i], kBarWidth, kBarHeight).cursor(Qt::PointingHandCursor));
  build(this, bar);

  // ---- Frame1: the message on screen ----
  build(this, {
      frame(Frame1, "Frame1", 2700, 1400, 19900, 5800).back(kBackground),
      combo(Combo1, "Combo1", 300, 400, 4600, 400).in("Frame1"),
      checkBox(Check2, "Check2", 5300, 400, 4600, 400, "  Testo del messaggio pubblicita").in("Frame1"),
      checkBox(Check3, "Check3", 10100, 400, 3200, 400, "  Ripeti testo").in("Frame1"),
      checkBox(Check4, "Check4", 13500, 400, 5200, 400, " Ripeti nome messaggio e numera").in("Frame1"),
      title(Label6, "Label6", 300, 1050, 6000, 300, "NOME DEL MESSAGGIO").in("Frame1"),
      textBox(Text1, "Text1", 300, 1380, 9000, 420).back(kNameBox).in("Frame1"),
      title(Label1, "Label1", 9800, 1050, 7000, 300, QString::fromUtf8("N° TELEFONICO (con prefisso internazionale)")).in("Frame1"),
      textBox(Text7, "Text7", 9800, 1380, 5000, 420, "+").in("Frame1"),
      title(Label3, "Label3", 300, 2050, 6000, 300, "TESTO DEL MESSAGGIO").in("Frame1"),
      textBox(RichTextBox1, "RichTextBox1", 300, 2380, 19300, 1700).font(16).bold().back(kPanel).fore(kPanelText).in("Frame1"),
      combo(Combo3, "Combo3", 300, 4400, 4200, 400).in("Frame1"),
      combo(Combo4, "Combo4", 4800, 4400, 4200, 400).in("Frame1"),
      textBox(Text6, "Text6", 9400, 4400, 3600, 400, "TEMPO DI PERSISTENZA").back(kBackground).in("Frame1"),
      textBox(Text5, "Text5", 13100, 4400, 900, 400, "10").center().in("Frame1"),
  });
  RichTextBox1->setAcceptRichText(false);
  Text6->setReadOnly(true);
  Text6->setFrame(false);

  // ---- Frame2: Modbus utility ----
  static const char* const kFields[] = {"INDIRIZZO INTERFACCIA", "TIPO COMANDO", "INDIRIZZO DI PARTENZA", "VALORE REGISTRO"};
  static const char* const kFieldTexts[] = {"01", "", "0000", "0000"};
  static const char* const kPresets[] = {
      "IMPOSTA TEMPERATURA (FUNZIONE 6 -REGISTRO-)", "IMPOSTA VELOCITA (FUNZIONE 6 -REGISTRO-)",
      "IMPOSTA MODO FUNZION.  (FUNZIONE 6 -REGISTRO-)", "ACCENSIONE (FUNZIONE1-COIL-)"};
  std::vector<Row> modbus{frame(Frame2, "Frame2", 2700, 7488, 19900, 3900, "MODBUS UTILITY").back(kBackground).hidden()};
  modbus.push_back(title(Label5, 0, 4300, 350, 1400, 300, "DEC").center().in("Frame2"));
  modbus.push_back(title(Label5, 1, 5900, 350, 1400, 300, "EXE").center().in("Frame2"));
  for (int i = 0; i <= 3; ++i) {
    const double top = 700 + 520 * i;
    modbus.push_back(label(Label4, i, 300, top + 40, 3900, 400, kFields[i]).in("Frame2"));
    modbus.push_back(textBox(Text9, i, 4300, top, 1400, 400, kFieldTexts[i]).center().in("Frame2"));
    modbus.push_back(textBox(Text10, i, 5900, top, 1400, 400).center().back(0xE0E0E0).in("Frame2"));
  }
  // The function marks all point at the function field.
  for (int i = 0; i <= 3; ++i)
    modbus.push_back(title(Label7, i, 7450, 1260, 800, 300, "<----").fore(0x0000C0).hidden().in("Frame2"));
  modbus.push_back(button(Command3, "Command3", 300, 2900, 3000, 600, "CREA STRINGA").in("Frame2"));
  modbus.push_back(label(Label4, 6, 4300, 3000, 3000, 400).font(12).bold().in("Frame2"));
  for (int i = 0; i <= 7; ++i)
    modbus.push_back(option(Option1, i, 8600 + 1700 * (i / 4), 500 + 520 * (i % 4), 1600, 400,
                            QStringLiteral("ZONA  %1").arg(i + 1)).in("Frame2"));
  for (int i = 0; i <= 3; ++i)
    modbus.push_back(button(Command4, i, 12300, 400 + 760 * i, 7300, 640, kPresets[i]).in("Frame2"));
  build(this, modbus);
  for (auto [i, t] : Text10) t->setReadOnly(true);

  // ---- Frame3: DMX channels; Frame5: replacement ----
  build(this, {
      frame(Frame3, "Frame3", 3120, 600, 13000, 1400, "Elenco canali DMX e nomi assegnati").back(kBackground).hidden(),
      combo(Combo2, "Combo2", 144, 432, 9000, 420).in("Frame3"),
      textBox(Text8, "Text8", 144, 432, 900, 420).hidden().in("Frame3"),
      textBox(Text2, "Text2", 1200, 432, 7900, 420).hidden().in("Frame3"),
      button(Command1, "Command1", 9400, 400, 2000, 500, "SALVA").hidden().in("Frame3"),
      frame(Frame5, "Frame5", 4900, 1600, 10400, 2800).back(kReplacement).hidden(),
      title(Label18, "Label18", 300, 300, 9800, 900,
            "SOSTITUZIONE  MODULO\nInserire  il numero seriale riportato sul  modulo").font(11).in("Frame5"),
      textBox(Text3, "Text3", 300, 1500, 3600, 500).font(14).in("Frame5"),
      button(Command5, "Command5", 7900, 1500, 2200, 500, "CHIUDI").in("Frame5"),
      timer(Timer1, "Timer1", 10),
  });
  colors::setForeColor(Label18, kBlack);

  // ---- what each box takes: no more than the store keeps of it ----
  using module_record::kLongestModuleName, module_record::kLongestPointName;
  Text4->setMaxLength(kLongestModuleName);
  Text1->setMaxLength(kLongestPointName);
  Text2->setMaxLength(kLongestPointName);
  // The SMS goes to the number as it is written.
  text_limit::setForm(Text7, text_limit::Form::Phone);
  Text3->setMaxLength(kReplacementCode);
  text_limit::setForm(Text3, text_limit::Form::Hex);
  Text5->setMaxLength(kPersistenceDigits);
  text_limit::setForm(Text5, text_limit::Form::Digits);
  for (auto [i, field] : Text9) text_limit::setForm(field, text_limit::Form::Digits);
  Text9[1]->setMaxLength(kFunctionDigits);

  events::onClick(Image1, [this](int i) { Image1_Click(i); });
  events::onClick(Combo1, [this] { Combo1_Click(); });
  events::onDropDown(Combo1, [this] { Combo1_DropDown(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
  events::onClick(Command2, [this] { Command2_Click(); });
  events::onClick(Command5, [this] { Command5_Click(); });
  events::onChange(Text3, [this] { Text3_Change(); });
  events::onKeyPress(Text3, [this](int& k) { Text3_KeyPress(k); });
  events::onKeyPress(Text4, [this](int& k) { Text4_KeyPress(k); });
  events::onChange(Text1, [this] { Text1_Change(); });
  events::onKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
  events::onClick(Combo2, [this] { Combo2_Click(); });
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onKeyPress(Text2, [this](int& k) { Text2_KeyPress(k); });
  events::onClick(Combo3, [this] { Combo3_Click(); });
  events::onChange(RichTextBox1, [this] { RichTextBox1_Change(); });
  events::onChange(Text7, [this] { Text7_Change(); });
  events::onChange(Text5, [this] { Text5_Change(); });
  events::onKeyPress(Text5, [this](int& k) { Text5_KeyPress(k); });
  events::onClick(Check2, [this] { Check2_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onClick(Command4, [this](int i) { Command4_Click(i); });
  events::onClick(Option1, [this](int i) { Option1_Click(i); });
  events::onClick(Text9, [this](int i) { Text9_Click(i); });
  events::onChange(Text9, [this](int i) { Text9_Change(i); });
  events::onKeyPress(Text9, [this](int i, int& k) { Text9_KeyPress(i, k); });
}
