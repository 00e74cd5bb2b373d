#pragma once
// The wizard fixtures' steps, as the user takes them in each window, for
// tests that walk several wizards (closing them, leaving them).

#include "wizards/clona_fixture.h"
#include "wizards/scenari_fixture.h"
#include "wizards/tapp_fixture.h"

namespace wizard_steps {

struct Scenario : scenari_fixture::Wizard {
  using Wizard::choose;
  using Wizard::module;
  using Wizard::newWizard;
  using Wizard::open;
  using Wizard::rowOf;
  using Wizard::save;
  using Wizard::tick;
};
// The relay module whose two named outputs the scenario steps tick.
inline void scenarioModule() { Scenario::module("012011", "RELE", {{9, "Luce sala"}, {10, "Luce cucina"}}); }

// Scenario "Sera" made and stored with "Luce sala" ticked, the wizard then
// back at its first menu.
inline void storeSera() {
  SCENARI& s = Scenario::open();
  Scenario::newWizard(s, "Sera");
  Scenario::tick(s.Check3[Scenario::rowOf(s, "Luce sala")]);
  Scenario::save(s);
  fixtures::click(s.Label19);
}

struct Shutter : tapp_fixture::Wizard {
  using Wizard::forward;
  using Wizard::module;
  using Wizard::open;
  using Wizard::tick;
  using Wizard::typeTime;
};
struct Clone : clona_fixture::Cloning {
  using Cloning::checked;
  using Cloning::module;
  using Cloning::open;
  using Cloning::type;
  using Cloning::zone;
};

}  // namespace wizard_steps
