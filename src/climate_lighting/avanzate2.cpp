// The constant-light window's load, activation, OK and closing.
#include <algorithm>

#include "buslink/bus_hooks.h"
#include "climate_lighting/avanzate2.h"
#include "kit/dialogs.h"
#include "module_editor/grafica.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

const QString kRegulatorType = QStringLiteral("19");

}  // namespace

// The window reads the regulator's record and writes it back on OK, and the
// register of setting 4 depends on the module's type: a code that names no
// module, or a module of another type, would store a stray record or a
// setting the module cannot take.
bool AVANZATE2::regulatorInProject() {
  const QString& code = CODICE_REGOLATORE;
  if (code.size() != 6 || values::Mid(code, 5, 2) != kRegulatorType) return false;
  MDIForm1& main = Forms::get<MDIForm1>();
  if (main.CN.Scalar("SELECT Codice FROM attive WHERE Codice = ?", {code}).isEmpty()) return false;
  main.LEGGI_MODULO(code);
  return STATO_MODULO != "NUOVO_MODULO";
}

void AVANZATE2::Form_Load() {
  if (!regulatorInProject()) {
    dialogs::MsgBox(LINGUE::frase(1621).arg(CODICE_REGOLATORE), dialogs::vbOKOnly + dialogs::vbExclamation,
                    LINGUE::text(49));
    Unload();
    return;
  }
  AVANZATE2_APERTO = -1;
  bus_hooks::AVANZATE2_GRAFICA_PER_AVANZATE2 = [this] { GRAFICA_PER_AVANZATE2(); };
  setHeight(12000);
  setWidth(22900);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  Label4->setText(FIRST_TEXT);
  showStoredSetPoint();
  Shape6B->hide();
  twips::setTop(Shape6B, twips::top(Shape6));
  twips::setLeft(Shape6B, twips::left(Shape6));
}

// The stored setting 4 (read by regulatorInProject): its value part on the
// 0..255 scale gives the slider's percentage.
void AVANZATE2::showStoredSetPoint() {
  LIVELLO_IMPOSTATO = MODULO_SET[4];
  const int level = GRAFICA::settingNumber(LIVELLO_IMPOSTATO);
  Slider1->setValue(static_cast<int>(std::clamp<int64_t>(values::roundHalfEven(level / 2.55), 0, 100)));
  Label7->setText(LIVELLO_IMPOSTATO.isEmpty() ? QString() : QString::number(level));
}

void AVANZATE2::Form_Activate() {
  // Once per load: the window is activated again each time the connection
  // window, shown from a slider release, closes, and must not grow again.
  if (rescaled_) return;
  rescaled_ = true;
  if (SCALA_ATTIVA == -1) FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
}

bool AVANZATE2::storeSetPoint() {
  const QString failure = LINGUE::frase(1814).arg(CODICE_REGOLATORE);
  return shell::inOneTransaction(failure, [this](MDIForm1& main) {
    // The record read at load may have been replaced by another read since.
    main.LEGGI_MODULO(CODICE_REGOLATORE);
    MODULO_SET[4] = LIVELLO_IMPOSTATO;
    CODICE_MODULO = CODICE_REGOLATORE;
    main.AGGIUNGI_MODIFICA_MODULO(CODICE_MODULO, QString());
  });
}

void AVANZATE2::Label1_Click() {
  Timer2->setEnabled(false);
  if (!storeSetPoint()) return;  // said; the window stays open to try again
  AVANZATE2_APERTO = 0;
  if (PORTA_PROGRAMMATORE != 0) sendWhole("(3" + address() + "6581]");
  Unload();
}

// Closed with OK or otherwise: no more polls, no more frames routed here.
void AVANZATE2::stopListening() {
  Timer2->setEnabled(false);
  Timer3->setEnabled(false);
  AVANZATE2_APERTO = 0;
  bus_hooks::AVANZATE2_GRAFICA_PER_AVANZATE2 = nullptr;
}

void AVANZATE2::Form_Unload(int&) {
  stopListening();
  rescaled_ = false;
}
