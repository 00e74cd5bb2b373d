// Speaking the program's announcements. The voice plays in the background;
// one sentence at a time, a later one dropped rather than queued, so an
// announcement is never heard late.

#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/speech.h"

using namespace VARIABILI;

void MDIForm1::PARLA() {
  Speech* voce = this->voce();
  // Without speech the program goes on as if the sentence had been spoken.
  if (!voce || FRASE_DA_PRONUNCIARE.isEmpty()) return;
  if (voce->isSpeaking()) return;
  voce->speak(FRASE_DA_PRONUNCIARE);
}
