// The output rows' levels and times, the output picker, the save and the
// close of the climate window. The loaders, the zoom, the sliders and the
// unit already call them by name; until the editing of outputs is built they
// leave the window as it is.
#include "climate_lighting/z_clima.h"

void Z_CLIMA::MOSTRA_VALORI(int&, int&, int&) {}
void Z_CLIMA::DISEGNA_CURVA() {}
void Z_CLIMA::MOSTRA_UTILIZZATORE(int&) {}
void Z_CLIMA::MOSTRA_TEMPI() {}
void Z_CLIMA::CALCOLA_TEMPI() {}
void Z_CLIMA::Text8_Change() {}
void Z_CLIMA::Image7_Click() {}
void Z_CLIMA::Image9_Click(int) {}
