// The per-type presentation dispatcher of the module editor and the check
// of the supported module types. The aspects themselves are applied by the
// per-type procedures, which are not part of the program yet: an aspect
// changes nothing, the check always runs.

#include "module_editor/grafica.h"

#include <QStringList>

#include "platform/dialogs.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"

using namespace VARIABILI;

namespace {

bool supported(const QString& type) {
  static const QStringList kTypes{"04", "05", "07", "0B", "0C", "0D", "11", "12", "14", "15", "16",
                                  "17", "19", "1A", "1E", "1F", "24", "28", "2A", "2B", "2E", "34",
                                  "35", "3A", "3E", "47", "4A", "4E", "50", "52", "65", "67", "68",
                                  "69", "6A", "6B", "70", "71", "73", "75", "7B", "7C", "99", "F4"};
  return kTypes.contains(type);
}

void warnUnsupported() {
  dialogs::MsgBox(MSG[53], dialogs::vbOKOnly, MSG[49]);
  AVVISO_TIPO_MOSTRATO = -1;
}

}  // namespace

namespace GRAFICA {

void GRAFICA_MODULO(const QString&) {
  const QString& type = TIPO_MODULO;
  if (supported(type)) return;
  if (type == "53") {
    // The LED driver is offered in technician mode only.
    if (MODO_SERVICE != "SI") warnUnsupported();
    return;
  }
  if (AVVISO_TIPO_MOSTRATO != -1) warnUnsupported();
}

void IMPOSTA_PUNTI_DEFAULT() {}

}  // namespace GRAFICA
