// The module memory panel (Frame8): address, cell and value fields, the
// answer's decimal and bit readings, the log of answers, the read, write and
// dump buttons; and their events.
#include <QFontDatabase>

#include "kit/layout.h"
#include "service/service.h"

void SERVICE::buildMemory() {
  using namespace layout;
  build(this, {
      label(Label_CODICE, "Label_CODICE", 240, 400, 2000, 300, "COD CENTRALINA").in(Frame8),
      textBox(Text1, "Text1", 240, 720, 1600, 420, "2B2A").font(12).in(Frame8),
      label(Label_CELLA, "Label_CELLA", 2200, 400, 1600, 300, "CELLA (ESA)").in(Frame8),
      textBox(Text2, "Text2", 2200, 720, 1000, 420, "0").font(12).in(Frame8),
      label(Label_VALORE, "Label_VALORE", 3800, 400, 7600, 300,
            "VALORE         ESA              DEC                        BIT").in(Frame8),
      // The value fields under the words of the heading.
      textBox(Text3, "Text3", 4620, 720, 1000, 420).font(12).in(Frame8),
      label(Label18, "Label18", 5800, 760, 1000, 380).font(12).bold().center().in(Frame8),
      label(Label19, "Label19", 7045, 760, 2000, 380).font(12).bold().center().in(Frame8),
      button(Command11, "Command11", 240, 1440, 2400, 480, "LEGGI EEPROM").in(Frame8),
      button(Command14, "Command14", 2840, 1440, 2400, 480, "SCRIVI EEPROM").in(Frame8),
      button(Command15, "Command15", 5440, 1440, 3600, 480, "LEGGI  TUTTA EEPROM").in(Frame8),
      textBox(Text4, "Text4", 240, 2160, 11500, 6000).in(Frame8),
      timer(Timer3, "Timer3", 2000),
  });
  Text4->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  events::onKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
  events::onKeyPress(Text2, [this](int& k) { Text2_KeyPress(k); });
  events::onKeyPress(Text3, [this](int& k) { Text3_KeyPress(k); });
  events::onClick(Command11, [this] { Command11_Click(); });
  events::onClick(Command14, [this] { Command14_Click(); });
  events::onClick(Command15, [this] { Command15_Click(); });
  events::onTimer(Timer3, [this] { Timer3_Timer(); });
}
