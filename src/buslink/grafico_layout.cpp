// The received-byte graph's controls and their events.
#include "buslink/grafico.h"

#include "kit/layout.h"
#include "kit/project_bound.h"

// Sets up the window in its constructor: the table creates the controls behind the member
// pointers, and only then can the click handlers be attached to the buttons.
KORVO_REGISTER_FORM(GRAFICO)

GRAFICO::GRAFICO() : Form("GRAFICO") {
  Forms::keepsNoProject(*this);  // raw bytes of the port, no project
  setWidth(15900);
  setHeight(7680);
  using namespace layout;
  // Line2 at 6000 and Line6 at 3000 must agree with kZero and kMezzo, from which the plotting code
  // computes heights. Shape1 and Line5 get only their template, element 0, here.
  build(this, {
      frame(Frame2, "Frame2", 240, 120, 15360, 6360).flat().back(0xE0E0E0),
      line(Line1, "Line1", 0, 0, 0, 6000).in("Frame2"),
      line(Line2, "Line2", 0, 6000, 14768, 6000).in("Frame2"),
      line(Line6, "Line6", 312, 3000, 15080, 3000).border(0x808080).in("Frame2"),
      line(Line5, 0, 0, 3000, 0, 3000).border(0xC00000).in("Frame2"),
      shape(Shape1, 0, -300, 6000, 48, 48).fill(0x0000FF).border(0x0000FF).hidden().in("Frame2"),
      button(Command1, "Command1", 240, 6720, 1500, 480, "RESET"),
      button(Command3, "Command3", 1920, 6720, 1500, 480, "DISEGNA"),
      button(Command4, "Command4", 3600, 6720, 1500, 480, "TEST"),
      label(Label1, "Label1", 5400, 6780, 1200, 360, "Label1"),
      label(Label2, "Label2", 6720, 6780, 1200, 360, "Label2"),
      label(Label5, "Label5", 9120, 6780, 900, 360, "0"),
      label(Label6, "Label6", 10920, 6780, 900, 360, "128"),
      label(Label7, "Label7", 12900, 6780, 1200, 360, "Label7"),
  });

  // The caption doubles as the pause state: "RESET" or empty plots, "1" makes GRAFICO_SERIALE
  // return at once.
  events::onClick(Command1, [this] { Command1_Click(); });
  events::onClick(Command3, [this] { Command3_Click(); });
  events::onClick(Command4, [this] { Command4_Click(); });
}
