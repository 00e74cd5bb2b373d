// The direct command panel (Frame5) and the string panel (Frame1): the
// frame builder and the free line in its top rows, the Modbus tester with
// its presets and its answer table below; and their events.
#include <utility>

#include "kit/layout.h"
#include "kit/text_limit.h"
#include "service/service.h"

// Makes the rows first, then sets the limits and events on the finished controls. The captions and
// the starting values are matched by index: box i of Text10 stands under label i.
void SERVICE::buildDirectCommand() {
  using namespace layout;
  const char* captions[8] = {"COD CENTRALINA", "OUT", "VALORE", "CH 3", "CH 4", "RAMPA", "TEMPO ON ", "TEMPO OFF"};
  const char* initial[8] = {"0000", "1", "1", "0", "0", "0", "0", "0"};
  std::vector<Row> rows;
  for (int i = 0; i < 8; ++i) {
    // The step of 1420 leaves 40 between captions 1380 wide; the last column, 7, starts at 10180.
    const double left = 240 + 1420 * i;
    rows.push_back(label(Label_COMANDO, i, left, 440, 1380, 260, captions[i]).in(Frame5));
    rows.push_back(textBox(Text10, i, left, 700, 1200, 400, initial[i]).font(11).in(Frame5));
  }
  rows.push_back(title(Label_MODO, "Label_MODO", 240, 1400, 2000, 260, "MODO").in(Frame5));
  const char* modes[4] = {"MESS  BREVE", "EVENTO  ON", "EVENTO  OFF", "CONSIDERA INVERTITO"};
  for (int i = 0; i < 4; ++i) rows.push_back(checkBox(Check9, i, 240 + 2500 * i, 1700, 2400, 330, modes[i]).in(Frame5));
  rows.push_back(button(Command10, "Command10", 240, 2400, 2000, 600, "OK").in(Frame5));
  // Text10's boxes exist only after this call, so the limits and the key handler must come below
  // it.
  build(this, rows);
  // The frame carries the module's address in four hex digits, then one
  // byte for each other box.
  Text10[0]->setMaxLength(4);
  text_limit::setForm(Text10[0], text_limit::Form::Hex);
  for (int i = 1; i < 8; ++i) {
    // Three characters are enough for 255 but would also take 999, so the length alone does not
    // keep the value within a byte.
    Text10[i]->setMaxLength(3);
    text_limit::setForm(Text10[i], text_limit::Form::Byte);
  }

  // The key is passed by reference, so the handler can change it as well as read it.
  events::onKeyPress(Text10, [this](int i, int& k) { Text10_KeyPress(i, k); });
  events::onClick(Command10, [this] { Command10_Click(); });
}

// Collects the rows of all three areas and builds them in one call; the limits and events follow
// because they need the finished controls.
void SERVICE::buildStrings() {
  using namespace layout;
  const char* fieldCaptions[6] = {"START", "TIPO", "CODICE", "N", "N", "STOP"};
  const char* fields[6] = {"(", "8", "00B1", "00", "00", "]"};
  std::vector<Row> rows;
  for (int i = 0; i < 6; ++i) {
    const double left = 240 + 1100 * i;
    rows.push_back(label(Label_CAMPI, i, left, 420, 1000, 260, fieldCaptions[i]).in(Frame1));
    rows.push_back(textBox(Text22, i, left, 680, 1000, 400, fields[i]).font(11).in(Frame1));
  }
  rows.push_back(button(Command40, "Command40", 6960, 640, 2200, 480, "INVIA STRINGA").in(Frame1));
  rows.push_back(textBox(Text11, "Text11", 240, 1400, 6500, 400, "T").font(11).in(Frame1));
  rows.push_back(checkBox(Check6, "Check6", 6960, 1240, 2200, 300, "AGGIUNGI PARITA'").in(Frame1));
  rows.push_back(button(Command30, "Command30", 6960, 1560, 2200, 480, "INVIA STRINGA").in(Frame1));

  // The Modbus request fields, caption beside each.
  struct Field {
    // A reference to the window's own pointer, so that the build can store the new box in it. A
    // plain pointer here would leave Text16 to Text20 unset.
    QLineEdit*& box;
    const char* name;
    // The index in Label36, which differs from the row: the first row, Text20, uses caption 4.
    int caption;
    const char* text;
    const char* initial;
  };
  const Field modbus[5] = {
      {Text20, "Text20", 4, "COD CENTRALINA MODBUS", "8765"},
      {Text16, "Text16", 0, "INDIRIZZO DISPOSITIVO", "1"},
      {Text17, "Text17", 1, "LEGGI REGISTRO DI MEMORIA", "3"},
      {Text18, "Text18", 2, "INDIRIZZO DI PARTENZA  (0 = 40001)", "0"},
      {Text19, "Text19", 3, "QUANTI LEGGERE", "1"},
  };
  // The last row starts at 2400 + 4 * 440 = 4160 and its box ends at 4540, clear of the button at
  // 4660.
  for (int i = 0; i < 5; ++i) {
    const double top = 2400 + 440 * i;
    rows.push_back(label(Label36, modbus[i].caption, 240, top + 40, 3900, 300, modbus[i].text).in(Frame1));
    rows.push_back(textBox(modbus[i].box, modbus[i].name, 4200, top, 1200, 380, modbus[i].initial).font(11)
                       .in(Frame1));
  }
  rows.push_back(button(Command27, "Command27", 240, 4660, 2600, 520, "INVIA    MODBUS ").in(Frame1));
  // Indices 0 to 4 of Label36 belong to the request fields above, so this side of the panel takes
  // 5, 6 and 7.
  rows.push_back(label(Label36, 6, 6000, 2440, 800, 300, "ZONA").in(Frame1));
  rows.push_back(textBox(Text21, "Text21", 6800, 2400, 700, 380, "1").font(11).in(Frame1));
  rows.push_back(label(Label36, 5, 7700, 2440, 3400, 300, "LOCALE DELLA CASA").bold().in(Frame1));
  rows.push_back(title(Label36, 7, 6000, 2950, 3400, 300, "LEGGI  LO STATO").in(Frame1));
  const char* presets[7] = {"LEGGI    TEMP IMPOSTATA", "LEGGI   STATO MACCHINA", "LEGGI  VELOCITA VENTOLE",
                            "LEGGI   TEMP RILEVATA",   "ACCESA / SPENTA ?",      "ACCENDI     UNITA'",
                            "SPEGNI      UNITA'"};
  // Four buttons to a row: button 5 goes to column 1 of the second row, at 8000, 4000.
  for (int i = 0; i < 7; ++i)
    rows.push_back(button(Command28, i, 6000 + 2000 * (i % 4), 3300 + 700 * (i / 4), 1900, 620, presets[i])
                       .in(Frame1));

  // The answer table.
  rows.push_back(title(Label38, 0, 240, 5500, 3600, 300, "RISPOSTA DA MODBUS").in(Frame1));
  rows.push_back(label(Label37, 0, 4000, 5500, 12000, 300).bold().in(Frame1));
  // The index is the row number in each of these arrays, so Label39 starts at 2 and Label40 at 3.
  // Code that walks the rows must not expect the lower indices.
  for (int k = 1; k <= 5; ++k) {
    const double top = 5500 + 440 * k;
    rows.push_back(label(Label38, k, 240, top, 3700, 300, "RR").in(Frame1));
    rows.push_back(label(Label37, k, 4000, top, 1300, 300).bold().in(Frame1));
    if (k >= 3) rows.push_back(label(Label40, k, 5400, top, 1300, 300).in(Frame1));
    if (k >= 2) rows.push_back(label(Label39, k, 6800, top, 3200, 300, "Bit").in(Frame1));
  }
  build(this, rows);
  // The request carries the first 2 digits of the device and 5 of the start
  // and the quantity: each box takes that many digits. The function box
  // empties itself past one digit.
  using Digits = std::pair<QLineEdit*, int>;
  // The alias gives the braced list its element type, which could not be deduced from bare braces.
  // The box pointers are copied here, so this has to come after the build.
  for (const auto& [box, digits] : {Digits{Text16, 2}, Digits{Text18, 5}, Digits{Text19, 5}}) {
    box->setMaxLength(digits);
    text_limit::setForm(box, text_limit::Form::Digits);
  }
  // No length is set here: a limit of one would hold back the second digit before Text17_Change
  // could react to it.
  text_limit::setForm(Text17, text_limit::Form::Digits);

  // Attached last, so that filling in the starting texts does not run the change handlers.
  events::onChange(Text22, [this](int i) { Text22_Change(i); });
  events::onClick(Command40, [this] { Command40_Click(); });
  events::onClick(Command30, [this] { Command30_Click(); });
  events::onClick(Command27, [this] { Command27_Click(); });
  events::onClick(Command28, [this](int i) { Command28_Click(i); });
  events::onChange(Text17, [this] { Text17_Change(); });
  events::onKeyPress(Text17, [this](int& k) { Text17_KeyPress(k); });
  events::onChange(Text21, [this] { Text21_Change(); });
}

// Lays out three meters side by side. The arrays are indexed by meter plus a multiple of 3, so
// meter 1 has bars 1, 4 and 7 and numbers 1, 4 and 7; a new meter would shift all of these.
void SERVICE::buildEnergy() {
  using namespace layout;
  std::vector<Row> rows;
  const char* meters[3] = {"FA01", "FA02", "FA03"};
  // Addresses of the window's pointers, so that the build can set Label26 to Label28 from inside
  // the loop.
  QLabel** headings[3] = {&Label26, &Label27, &Label28};
  const char* headingNames[3] = {"Label26", "Label27", "Label28"};
  for (int m = 0; m < 3; ++m) {
    const double left = 900 + 5000 * m;
    rows.push_back(textBox(Text13, m, left, 400, 1200, 400, meters[m]).font(11).in(Frame16));
    rows.push_back(label(*headings[m], headingNames[m], left, 1000, 3600, 300, "RETE              PANNELLO       ")
                       .in(Frame16));
    // The scale is one byte. A Qt progress bar ignores a value outside its range and keeps the one
    // it had.
    rows.push_back(progress(ProgressBar1, m, left + 200, 1400, 600, 3400).range(0, 255).in(Frame16));
    rows.push_back(progress(ProgressBar1, m + 3, left + 1800, 1400, 600, 3400).range(0, 255).in(Frame16));
    // Each number under or beside its bar, its unit after it.
    const double numbers[3][2] = {{left, 4950}, {left + 1600, 4950}, {left + 2800, 5500}};
    // For meter 1 left is 5900, so part 1 puts Label29[4] at 7500, 4950, below the second upright
    // bar, which ends at 4800.
    for (int part = 0; part < 3; ++part) {
      const double l = numbers[part][0], t = numbers[part][1];
      rows.push_back(label(Label29, m + 3 * part, l, t, 800, 300).bold().right().in(Frame16));
      rows.push_back(label(LabelKW, m + 3 * part, l + 850, t, 450, 300, "KW").bold().in(Frame16));
    }
    rows.push_back(progress(ProgressBar1, m + 6, left, 5500, 2600, 300).range(0, 255).in(Frame16));
  }
  rows.push_back(label(Label34, "Label34", 5900, 6500, 9000, 300, "CELLA EEPROM 01  SOGLIA RETE ").in(Frame16));
  rows.push_back(label(Label35, "Label35", 5900, 6900, 9000, 300,
                       " CELLA EEPROM 02  VALORE SOGLIA DI PRODUZIONE").in(Frame16));
  rows.push_back(textBox(Text15, "Text15", 144, 6400, 700, 300, "Text15").in(Frame16));
  // Bar 9 follows the nine bars of the meters and belongs to none of them.
  rows.push_back(progress(ProgressBar1, 9, 144, 6900, 4000, 300).range(0, 255).in(Frame16));
  build(this, rows);
  // Bars 0 to 5 are 600 wide and 3400 high, so they must fill upwards; 6 to 9 stay horizontal.
  for (int m = 0; m < 6; ++m) {
    ProgressBar1[m]->setOrientation(Qt::Vertical);
    ProgressBar1[m]->setTextVisible(false);
  }
  for (int m = 6; m <= 9; ++m) ProgressBar1[m]->setTextVisible(false);

  // Command25 and Timer6 are not made in this function, so they must exist before it runs.
  // NASCONDI_PANNELLI stops Timer6 at each change of panel.
  events::onClick(Command25, [this] { Command25_Click(); });
  events::onTimer(Timer6, [this] { Timer6_Timer(); });
  // Attached after the build, so the starting text "Text15" is not handled as an entry.
  events::onChange(Text15, [this] { Text15_Change(); });
}

void SERVICE::buildLan() {
  using namespace layout;
  // Label32 starts without text: its caption and colour arrive through the hook that Form_Load
  // sets. That hook uses the pointer directly, so this build has to come first.
  build(this, {
      label(Label_LAN, 0, 120, 300, 2000, 260, "IP").fore(0xFFFFFF).in(Frame14),
      textBox(Text7, "Text7", 120, 560, 2000, 360).in(Frame14),
      label(Label_LAN, 1, 120, 1000, 2000, 260, "PORTA").fore(0xFFFFFF).in(Frame14),
      textBox(Text8, "Text8", 120, 1260, 2000, 360).in(Frame14),
      button(Command22, "Command22", 120, 1760, 2000, 420, "Connetti").in(Frame14),
      button(Command23, "Command23", 120, 2260, 2000, 420, "CHIUDI ").in(Frame14),
      checkBox(Check7, "Check7", 60, 2780, 2160, 500, "Riconessione automatica").font(7).fore(0xFFFFFF).back(0x804020)
          .in(Frame14),
      label(Label32, "Label32", 120, 3400, 2000, 600).bold().center().in(Frame14),
  });
  // The programmer's address and port, as the connection window takes them:
  // an IPv4 address, a port from 1 to 65535.
  text_limit::setForm(Text7, text_limit::Form::Address);
  // Five digits also cover 65536 to 99999, so the port form is needed besides the length.
  Text8->setMaxLength(5);
  text_limit::setForm(Text8, text_limit::Form::Port);
  events::onClick(Command22, [this] { Command22_Click(); });
  events::onClick(Command23, [this] { Command23_Click(); });
  events::onClick(Check7, [this] { Check7_Click(); });
  // Check8 is not made here either; Form_Load shows it in technician mode together with Frame14.
  events::onClick(Check8, [this] { Check8_Click(); });
}
