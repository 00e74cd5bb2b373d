// Programming an infrared emitter: still a stand-in that records the
// emitters it was asked to program.
#include "shell/mdiform1.h"

void MDIForm1::PROGRAMMA_IR(QString& FILTRO) { PROGRAMMI_IR_CHIESTI << FILTRO; }
