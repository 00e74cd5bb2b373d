// The capture file analyser's controls and their events.
#include <QFontDatabase>

#include "kit/layout.h"
#include "service/form22.h"

KORVO_REGISTER_FORM(Form22)

Form22::Form22() : Form("Form22") {
  setWidth(15000);
  setHeight(10200);
  setCaption(QStringLiteral("Form22"));
  using namespace layout;
  // The four numbers are left, top, width and height. The three filter columns are 2600 wide with
  // gaps of 260: 240 + 2600 + 260 = 3100, then 5960. This call has to precede the lines below,
  // since Text1 and the buttons are null until then.
  build(this, {
      button(Command1, "Command1", 240, 240, 2000, 500, "CARICA"),
      button(Command2, "Command2", 2400, 240, 2000, 500, "ANALIZZA"),
      label(Label1, "Label1", 4700, 300, 2000, 300).bold(),
      label(Label2, "Label2", 6800, 300, 2000, 300),
      label(Label_FILTRA, "Label_FILTRA", 240, 900, 2600, 260, "Filtra   (nome)"),
      textBox(Text8, "Text8", 240, 1180, 2600, 360),
      label(Label_ESCLUDI, 0, 3100, 900, 2600, 260, "Escludi (nome)"),
      textBox(Text80, "Text80", 3100, 1180, 2600, 360),
      label(Label_ESCLUDI, 1, 5960, 900, 2600, 260, "Escludi (nome)"),
      textBox(Text3, "Text3", 5960, 1180, 2600, 360),
      checkBox(Check1, "Check1", 8900, 820, 3000, 300, "ESCLUDI MESS BREVE"),
      checkBox(Check2, "Check2", 8900, 1120, 3000, 300, "ESCLUDI RICHIESTA STATO"),
      checkBox(Check3, "Check3", 8900, 1420, 3000, 300, "ESCLUDI RISPOSTA"),
      textBox(Text1, "Text1", 240, 1900, 14400, 7800),
  });
  // With equal character widths, the names after 13-character frames and their five dots start in
  // the same column.
  Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Wrapping would spread a long line over several rows and break the one row per entry.
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);

  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command2, [this] { Command2_Click(); });
}
