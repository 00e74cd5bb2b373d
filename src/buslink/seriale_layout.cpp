// The connection window's controls and their events.
#include "buslink/seriale.h"

#include "kit/layout.h"
#include "kit/project_bound.h"
#include "kit/text_limit.h"

KORVO_REGISTER_FORM(SERIALE)

namespace {
// How long the window stays after a connection before it closes itself.
constexpr int kCloseDelayMs = 100;
}  // namespace

SERIALE::SERIALE() : Form("SERIALE") {
  Forms::keepsNoProject(*this);  // the programmer's port only
  setWidth(7800);
  setHeight(6300);
  using namespace layout;
  build(this, {
      label(Label4, "Label4", 240, 240, 4080, 3000, "ELENCO"),
      button(Command1, "Command1", 4440, 240, 3120, 600, "Aggiorna elenco porte seriali"),
      button(Command4, "Command4", 4440, 1000, 3120, 600),
      label(Label2, "Label2", 4440, 1720, 600, 360, "N"),
      label(Label1, "Label1", 240, 3360, 7320, 360),
      frame(Frame1, "Frame1", 240, 3840, 7320, 2160).hidden(),
      label(Label30, "Label30", 120, 420, 900, 300, "IP").in("Frame1"),
      textBox(Text1, "Text1", 1080, 360, 2400, 360).in("Frame1"),
      label(Label31, "Label31", 120, 900, 900, 300, "PORTA").in("Frame1"),
      textBox(Text2, "Text2", 1080, 840, 1200, 360, "10000").in("Frame1"),
      button(Command8, "Command8", 3720, 360, 1560, 480, "Connetti").in("Frame1"),
      button(Command9, "Command9", 5400, 360, 1560, 480, "CHIUDI ").in("Frame1"),
      label(Label32, "Label32", 120, 1440, 6840, 360).in("Frame1"),
      timer(Timer1, "Timer1", kCloseDelayMs),
  });
  // What the LAN link uses, as the preferences keep it: an IPv4 address
  // and a TCP port from 1 to 65535, typed, pasted or dropped.
  Text2->setMaxLength(5);
  text_limit::setForm(Text1, text_limit::Form::Address);
  text_limit::setForm(Text2, text_limit::Form::Port);

  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command4, [this] { Command4_Click(); });
  events::onClick(Command8, [this] { Command8_Click(); });
  events::onClick(Command9, [this] { Command9_Click(); });
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
}
