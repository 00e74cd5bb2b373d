#include "buslink/connection_status.h"

#include <QLabel>

#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "system/values.h"

using namespace VARIABILI;

namespace connection_status {

namespace {
// PORTA_PROGRAMMATORE of the LAN link.
constexpr int kLan = 100;
}  // namespace

QString text(int onLine, int offLine) {
  if (PORTA_PROGRAMMATORE == 0) return MSG[size_t(offLine)];
  if (PORTA_PROGRAMMATORE != kLan) return MSG[size_t(onLine)] + values::Str(PORTA_PROGRAMMATORE);
  // The LAN link has no port number: it is named with its address. Frames
  // go over it only while MODO_LAN says so.
  if (MODO_LAN != "SI") return MSG[size_t(offLine)];
  return QStringLiteral("ON_LINE  LAN ") + INDIRIZZO_LAN.trimmed();
}

QString update() {
  STATO_CONNESSIONE = text();
  return STATO_CONNESSIONE;
}

void show(QLabel* label, int onLine, int offLine) {
  const QString t = text(onLine, offLine);
  if (label->text() != t) label->setText(t);
}

}  // namespace connection_status
