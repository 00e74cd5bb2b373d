// The per-type presentation dispatcher of the module editor, the check of
// the supported module types, the default points of a new module and the
// inputs panel's place and indicators.

#include "module_editor/grafica.h"

#include <functional>

#include "kit/dialogs.h"
#include "module_editor/editor_by_type.h"
#include "module_editor/grafica_types.h"
#include "module_editor/moduli.h"
#include "module_editor/punti_default.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;
using grafica_types::is;

namespace {

// The types the editor shows. 48 and 49 still have default points and base
// parameters, but the editor refuses them; 53 is shown in technician mode.
const char* const kSupported =
    "04 05 07 0B 0C 0D 11 12 14 15 16 17 19 1A 1E 1F 24 28 2A 2B 2E 34 35 3A 3E 47 4A 4E 50 52 65 67 68 "
    "69 6A 6B 70 71 73 75 7B 7C 99 F4";

void warnUnsupported() {
  dialogs::MsgBox(MSG[53], dialogs::vbOKOnly, MSG[49]);
  AVVISO_TIPO_MOSTRATO = -1;
}

void checkType() {
  if (GRAFICA::tipoSupportato(TIPO_MODULO)) return;
  if (TIPO_MODULO == "53") {
    // The LED driver is offered in technician mode only; outside it the
    // warning comes at every call.
    if (MODO_SERVICE != "SI") warnUnsupported();
    return;
  }
  if (AVVISO_TIPO_MOSTRATO != -1) warnUnsupported();
}

// The procedures of each aspect, in their order.
struct Aspect {
  const char* name;
  std::vector<void (*)()> steps;
};
const Aspect kAspects[] = {
    {"VALORIBASE", {GRAFICA::VALORI_BASE, GRAFICA::POSIZIONE_FRAME1, GRAFICA::NASCONDI_FRAME1}},
    {"DEFOULT_read", {GRAFICA::LEGGI_MODALITA}},
    {"GRAFICABASE",
     {GRAFICA::PULSANTI_PAGINE, GRAFICA::NASCONDI_LED_INGRESSI, GRAFICA::ETICHETTE_SENSORI, GRAFICA::GRAFICA_USCITE,
      GRAFICA::GRAFICA_RADIO, GRAFICA::NASCONDI_IMAGE5, GRAFICA::NASCONDI_IMAGE8, GRAFICA::DESCRIZIONE_MODULO,
      GRAFICA::GRAFICA_LETTORE_BADGE, GRAFICA::CAMPI_CODICE}},
    {"OPZIONICOMBO_in", {GRAFICA::OPZIONI_COMBO_INGRESSI}},
    {"OPZIONICOMBO_out", {GRAFICA::OPZIONI_COMBO_USCITE}},
};

// Default points by type: the inputs' letter and the outputs' kind, or the
// sixty-four-point layout of the new generation.
enum class Layout { Base8, Extended, New64 };
struct DefaultPoints {
  const char* types;
  Layout layout;
  const char* letter;
  const char* outputs;
};
const DefaultPoints kDefaultPoints[] = {
    {"05 16 17 53", Layout::Extended, "P", "DIMMER"},
    {"11 12 15", Layout::Extended, "P", "RELE"},
    {"1A 28 48 49 F4", Layout::Extended, "P", "RELE"},
    {"0B", Layout::Extended, "P", "SPIA"},
    {"0D 24", Layout::Extended, "P", "B_LUCE"},
    {"19", Layout::Extended, "K", "REGOLATORE"},
    {"1F", Layout::Extended, "P", "MODULATORE"},
    {"07", Layout::Extended, "P", "IR"},
    {"4A", Layout::Extended, "P", "RELE_RADIO"},
    {"14 47 2A", Layout::Base8, "P", ""},
    {"50 52", Layout::Base8, "J", ""},
    {"34", Layout::Base8, "R", ""},
    {"65 67 68 69 6A 6B", Layout::New64, "", "DIMMER_N"},
    {"0C 2B 3A 70 71 73 75 7B 99", Layout::New64, "", "RELE"},
};

const DefaultPoints* defaultPointsOf(const QString& type) {
  for (const DefaultPoints& d : kDefaultPoints)
    if (grafica_types::listed(d.types, type)) return &d;
  return nullptr;
}

}  // namespace

namespace GRAFICA {

QStringList tipiSupportati() { return QString::fromLatin1(kSupported).split(' ', Qt::SkipEmptyParts); }

bool tipoSupportato(const QString& type) { return grafica_types::listed(kSupported, type); }

bool tipoSenzaPunti(const QString& type) {
  return tipoSupportato(type) && editor_by_type::editorFor(type) == editor_by_type::Editor::General &&
         !defaultPointsOf(type);
}

void GRAFICA_MODULO(const QString& aspect) {
  for (const Aspect& a : kAspects) {
    if (aspect != QLatin1String(a.name)) continue;
    for (void (*step)() : a.steps) step();
    break;
  }
  checkType();
}

void IMPOSTA_PUNTI_DEFAULT() {
  const DefaultPoints* d = defaultPointsOf(TIPO_MODULO);
  if (!d && tipoSenzaPunti(TIPO_MODULO)) {
    // The module is its settings alone; the point count of the module
    // read before must not reach its store.
    NUM_PUNTI_MODULO = 0;
    return;
  }
  if (!d) {
    // A type the editor has no layout for: the record still holds the
    // module read before, whose point count a save would write under an
    // empty code.
    if (AVVISO_TIPO_MOSTRATO != -1) warnUnsupported();
    return;
  }
  QString outputs = QString::fromLatin1(d->outputs);
  if (d->layout == Layout::New64) {
    FUNZIONI_COMUNI::PUNTI_NUOVI_64(outputs);
    return;
  }
  QString kind = "INPUT", letter = QString::fromLatin1(d->letter);
  FUNZIONI_COMUNI::PUNTI_BASE_8(kind, letter);
  if (d->layout == Layout::Extended) FUNZIONI_COMUNI::PUNTI_ESTESI_16_32(outputs);
}

void POSIZIONE_FRAME1() {
  if (is("19")) twips::setTop(Forms::get<MODULI>().Frame1, 3000);
  // Far below the window's visible area: the dimmers show no inputs panel.
  if (is("65 67 68 69 6A 6B")) twips::setTop(Forms::get<MODULI>().Frame1, 40000);
}

void NASCONDI_FRAME1() {
  if (is("50 52")) Forms::get<MODULI>().Frame1->hide();
}

void NASCONDI_LED_INGRESSI() {
  if (!is("1A 0C 2A 4A 34 19 50 52 99 3A")) return;
  MODULI& m = Forms::get<MODULI>();
  for (int i = 1; i <= 8; ++i) m.Shape1[i]->hide();
}

}  // namespace GRAFICA
