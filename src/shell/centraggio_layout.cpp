// The calibration window's controls and their events.
#include "kit/layout.h"
#include "kit/project_bound.h"
#include "shell/centraggio.h"

KORVO_REGISTER_FORM(CENTRAGGIO)

CENTRAGGIO::CENTRAGGIO() : Form("CENTRAGGIO") {
  Forms::keepsNoProject(*this);
  setCaption("Form2");
  using namespace layout;
  // Timer1 is left without enabled() because Form_Activate starts it after setting the opening
  // size, so no tick records an earlier one.
  build(this, {
      button(Command1, "Command1", 1416, 960, 6804, 3132,
             "Con il mouse trascinare l'anglo in basso a destra fino alle dimensioni desiderate qundi premere "
             "questo bottone")
          .font(12)
          .bold(),
      timer(Timer1, "Timer1", 500),
  });

  events::onClick(Command1, [this] { Command1_Click(); });
  // Each tick overwrites the shared window sizes, so a close without calibration must restore
  // those Form_Load kept.
  events::onTimer(Timer1, [this] { Timer1_Timer(); });
}
