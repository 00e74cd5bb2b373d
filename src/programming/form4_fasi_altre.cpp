// The list of numbered points and the phases of the run that are not built
// yet (texts and cards, displays, input types, gestures, module and point
// parameters, input configuration, DALI channels, logic groups, radio,
// gateway channels, special links, presence and clones, security inputs,
// infrared). The run calls each in its place; until they are built they
// send nothing, so a run programs resets and links only.
#include "programming/form4.h"

void Form4::NUMERA_SCENARI() {}
void Form4::FASE_TESTI() {}
void Form4::FASE_CARD() {}
void Form4::FASE_DISPLAY() {}
void Form4::FASE_TIPOLOGIE_INGRESSI() {}
void Form4::FASE_GESTURE() {}
void Form4::FASE_PARAMETRI() {}
void Form4::FASE_PARAMETRI_SINGOLI() {}
void Form4::FASE_RECIPROCI() {}
void Form4::FASE_CODICI_TASTIERA() {}
void Form4::FASE_CONFIGURAZIONE_INGRESSI() {}
void Form4::FASE_CANALI_DALI() {}
void Form4::FASE_GESTURE_PER_TIPO() {}
void Form4::FASE_GRUPPI() {}
void Form4::FASE_RADIO() {}
void Form4::FASE_COLLEGAMENTI() {}
void Form4::FASE_COLLEGAMENTI_SPECIALI() {}
void Form4::FASE_PRESENZA_CLONE() {}
void Form4::FASE_INGRESSI_SICUREZZA() {}
void Form4::FASE_IR() {}
