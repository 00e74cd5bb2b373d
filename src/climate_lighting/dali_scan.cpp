// The DALI window's lamp scan: the two frames that start it, the six-minute
// wait and the interface's answer with the number of lamps on the line.

#include "buslink/frame_fields.h"
#include "buslink/funzioni_calcolo.h"
#include "climate_lighting/dali.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "module_editor/output_commands.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr int kSecondsToWait = 360, kLampsShown = 32, kPoints = 64;
constexpr int kPauseMs = 500;

}  // namespace

void DALI::Command1_Click() {
  Frame1->hide();
  const auto declined = [this] {
    Frame1->show();
    return;
  };
  if (!output_test::programmerConnected()) return declined();
  if (dialogs::MsgBox("Tulli i corpi illuminanti devono essere collegatI e alimentati.", dialogs::vbYesNo,
                      MSG[263]) != dialogs::vbYes)
    return declined();
  if (dialogs::MsgBox("Attivando la scansione saranno rinumerati i corpi illuminanti vuoi continuare ?",
                      dialogs::vbYesNo, MSG[263]) != dialogs::vbYes)
    return declined();
  sendFrame("(3" + address() + "FF12]");
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPauseMs);
  if (handlers::closing(this)) return;  // closed during the pause: nothing more is sent
  sendFrame("(3" + address() + "FF11]");
  for (int n = 1; n <= kLampsShown; ++n) {
    if (Label2.exists(n)) Label2[n]->clear();
    setLamp(n, QString(), QString());
  }
  if (storeInterface()) storedLamps_ = shownLamps();  // the scan's lamps are stored as they come
  Label4->setText("Attendere scansione in corso ");
  Label4->show();
  Label5->show();
  SECONDI_SCANSIONE = 0;
  Timer1->setInterval(1000);
  Timer1->setEnabled(true);
  Command1->hide();
  DALI_IN_ATTESA = "SI";
}

void DALI::Timer1_Timer() {
  ++SECONDI_SCANSIONE;
  Label5->setText(QString::number(SECONDI_SCANSIONE));
  if (SECONDI_SCANSIONE < kSecondsToWait) return;
  // The wait stays armed: an answer that comes later is still applied.
  Label4->setText("ERRORE DI COMUNICAZIONE");
  Frame1->show();
  Command1->show();
  Timer1->setEnabled(false);
}

void DALI::RIC() {
  const QString& frame = STRINGA_RICEVUTA;
  if (values::Mid(frame, 4, 7) != "8" + address() + "FE") return;
  const auto count = FUNZIONI_CALCOLO::hexByteAt(frame, 11);
  if (!count) return;
  const int lamps = *count;
  // The record has rows for 64 points: lamps above them cannot be kept.
  const int kept = std::min(lamps, kPoints);
  // The lamps are numbered anew: a lamp under test is no longer the one its
  // label named.
  Timer2->setEnabled(false);
  Label2.unloadAbove(0);
  for (int n = 1; n <= kept; ++n) {
    showLampLabel(n, QString::number(n));
    setLamp(n, QString::number(n), QString());
  }
  DALI_IN_ATTESA.clear();
  if (storeInterface()) storedLamps_ = shownLamps();
  Label4->hide();
  Frame1->show();
  Command1->show();
  Timer1->setEnabled(false);
  if (lamps > kPoints)
    dialogs::MsgBox(LINGUE::frase(1623).arg(QString::number(lamps), QString::number(kPoints)),
                    dialogs::vbOKOnly + dialogs::vbInformation, LINGUE::text(49));
}
