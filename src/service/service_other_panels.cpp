// Where the panels whose contents are not on the window yet plug in: the
// module analysis, the indicator panel, the energy meters, the Modbus tester
// and the remote programmer link. The load, the hand-over of frames and the
// history refresh call these in their places; each does nothing until its
// panel is built, and then moves to that panel's own file.
#include "service/service.h"

// ---- load ----
// The indicator panel's header labels.
void SERVICE::PREPARA_INTESTAZIONE_SPIE() {}
// The indicator panel's table, grid lines and row slots.
void SERVICE::PREPARA_GRIGLIA_SPIE() {}
// The module analysis' shapes (and the code of the module analysed).
void SERVICE::AZZERA_FORME_ANALISI() {}
// The indicator panel's copy of the module list and its module choice.
void SERVICE::CARICA_MODULI_SPIE() {}

// ---- hand-over of a received frame ----
void SERVICE::DECODIFICA_RISPOSTA_ANALISI() {}
void SERVICE::AGGIORNA_CELLA_SPIA() {}
void SERVICE::DECODIFICA_RISPOSTA_MODBUS() {}
// The energy meters' half of a memory-cell answer.
void SERVICE::DECODIFICA_RISPOSTA_ENERGIA() {}
// The module analysis' status short message, later in the routing pass.
void SERVICE::SERVIS_DUE() {}

// ---- history refresh ----
// The remote programmer link's status, after every refresh.
void SERVICE::AGGIORNA_STATO_LAN() {}
