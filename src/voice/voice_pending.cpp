// Stand-ins for the voice command table and the speech output until their
// own files (voice_commands.cpp, parla.cpp) are part of the program: they do
// nothing, so that a programming run goes on without them. They are weak
// definitions: once the real ones are linked in, these give way, and this
// file can go.

#include "shell/mdiform1.h"

__attribute__((weak)) void MDIForm1::CANCELLA_ASSOCIAZIONI_VOCALI() {}
__attribute__((weak)) void MDIForm1::AGGIUNTE_ASSOCIAZIONI_VOCALI_NEW() {}
__attribute__((weak)) void MDIForm1::PARLA() {}
