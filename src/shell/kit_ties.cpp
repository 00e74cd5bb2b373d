/*
 * Hands the kit a function that reads FINESTRA_LEFT and FINESTRA_TOP when called, not at
 * registration.
 */
#include "shell/kit_ties.h"

#include <QPointF>

#include "kit/form.h"
#include "shared/variabili.h"

namespace shell {

void tieKitToProgram() {
  Form::setUnplacedOrigin([] { return QPointF(VARIABILI::FINESTRA_LEFT, VARIABILI::FINESTRA_TOP); });
}

}  // namespace shell
