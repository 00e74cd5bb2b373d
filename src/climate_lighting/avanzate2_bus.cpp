// The constant-light window on the bus: the slider that sends the level,
// the status poll, and the regulator's sensor and power reports.
//
// The regulator takes its frames in three forms, all completed by the one
// checksum routine: the mode frames whole ("00", frame, NUL), the level
// frame from its start character on (no leading "00"), the status poll as
// its eleven characters from the start character to the end character
// (neither "00" nor NUL).
#include <algorithm>
#include <cmath>

#include "buslink/dati_dei_moduli.h"
#include "buslink/frame_fields.h"
#include "buslink/funzioni_calcolo.h"
#include "buslink/seriale.h"
#include "buslink/transport.h"
#include "climate_lighting/avanzate2.h"
#include "kit/handlers.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr int kPollMs = 1500, kPollAfterReportMs = 15, kPauseBeforeLevelMs = 400;
constexpr uint32_t kGrey = 0x808080, kRed = 255;
const QString kMaximum = QStringLiteral(
    "POTENZA LAMPADE AL MASSIMO \r\nLE LAMPADE NON SONO IN GRADO DI GENERARE\r\n IL FLUSSO LUMINOSO IMPOSTATO");
const QString kMinimum = QStringLiteral("POTENZA  MINIMA IMPOSTATA RAGGIUNTA");


}  // namespace

QString AVANZATE2::address() { return values::Left(CODICE_REGOLATORE, 4); }

int AVANZATE2::levelOf(int percent) {
  // The product with 2.55 falls on an exact half for 10, 30, 70 ...: the
  // half goes to the lower level (25, 76, 178).
  return static_cast<int>(std::ceil(percent * 2.55 - 0.5));
}

void AVANZATE2::sendWhole(const QString& bare) {
  STRINGA_DA_INVIARE = bare;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}

void AVANZATE2::sendFromThird(const QString& bare) {
  STRINGA_DA_INVIARE = bare;
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  STRINGA_DA_INVIARE = values::Mid(STRINGA_DA_INVIARE, 3);
  FUNZIONI_COMUNI::sendAsIs();
}

void AVANZATE2::sendPoll() {
  STRINGA_DA_INVIARE = "(B" + address() + "00]";
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  STRINGA_DA_INVIARE = values::Mid(STRINGA_DA_INVIARE, 3, 11);
  FUNZIONI_COMUNI::sendAsIs();
}

void AVANZATE2::Slider1_MouseDown(int, int, double X, double) {
  Timer2->setEnabled(false);
  Slider1->setValue(static_cast<int>(std::clamp<int64_t>(values::roundHalfEven((X - 180) / 56), 0, 100)));
}

void AVANZATE2::Slider1_MouseUp(int, int, double, double) {
  const int level = levelOf(Slider1->value());
  Label7->setText(QString::number(level));
  // Stored as the module editor stores a setting: the value and the
  // register of setting 4 of the regulator's type, which the programming
  // run sends as they stand.
  const QString type = TIPO_MODULO;
  TIPO_MODULO = values::Mid(CODICE_REGOLATORE, 5, 2);
  LIVELLO_IMPOSTATO = DATI_DEI_MODULI::CODICE_MESSAGGIO(QString::number(level), 4, 0, "M");
  TIPO_MODULO = type;
  if (!seriale::programmerReady(false)) return;
  sendWhole("(3" + address() + "6501]");
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPauseBeforeLevelMs);
  if (handlers::closing(this)) return;  // closed during the pause: nothing more is sent
  sendFromThird("(3" + address() + "13" + FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(level)) + "]");
  Timer2->setInterval(kPollMs);
  Timer2->setEnabled(true);
}

void AVANZATE2::Timer2_Timer() { sendPoll(); }

void AVANZATE2::Timer3_Timer() {
  Timer3->setEnabled(false);
  sendPoll();
}

void AVANZATE2::GRAFICA_PER_AVANZATE2() {
  const QString& frame = STRINGA_RICEVUTA;
  if (frame.size() < 13 || values::Mid(frame, 5, 4) != address()) return;
  const QString type = values::Mid(frame, 4, 1);
  if (type == "C") {
    const auto s = FUNZIONI_CALCOLO::hexByteAt(frame, 9);
    if (!s) return;
    Label6->setText(QString::number(*s));
    twips::setLeft(Shape3, twips::left(Shape2) + 30 + std::round(*s * 22.3));
  } else if (type == "8") {
    const auto p = FUNZIONI_CALCOLO::hexByteAt(frame, 11);
    if (!p) return;
    if (*p > 250) {
      Shape6->setFill(kRed);
      Label4->setText(kMaximum);
    }
    if (*p == 0) {
      twips::setWidth(Shape6B, 0);
      Shape6B->show();
      Label4->setText(kMinimum);
    }
    if (*p > 0 && *p < 250) {
      Shape6B->hide();
      Shape6->setFill(kGrey);
      Label4->setText(FIRST_TEXT);
    }
    twips::setLeft(Shape4, twips::left(Shape6) + 23 * *p);
    Timer3->setInterval(kPollAfterReportMs);
    Timer3->setEnabled(true);
  }
}
