// Speaking an announcement: in the background, one at a time.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/speech.h"

using namespace VARIABILI;
using namespace fixtures;

TEST(Parla, SpeaksUnlessEmptyOrAlreadySpeaking) {
  MDIForm1& main = mainWindow();
  Speech* voce = main.voce();
  ASSERT_NE(voce, nullptr);
  voce->takeSynthesized();

  FRASE_DA_PRONUNCIARE = "";
  main.PARLA();
  EXPECT_TRUE(voce->takeSynthesized().isEmpty());

  FRASE_DA_PRONUNCIARE = "Programmazione terminata";
  main.PARLA();
  EXPECT_FALSE(voce->takeSynthesized().isEmpty());
  EXPECT_EQ(FRASE_DA_PRONUNCIARE, "Programmazione terminata");

  // A sentence arriving while one plays is dropped, not queued.
  voce->setSpeaking(true);
  FRASE_DA_PRONUNCIARE = "Luce cucina";
  main.PARLA();
  voce->setSpeaking(false);
  EXPECT_TRUE(voce->takeSynthesized().isEmpty());
}
