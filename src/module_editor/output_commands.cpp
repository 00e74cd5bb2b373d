// The output test commands of the module editor: switching an output on or
// off, a direct output command, a point-value write (input simulation) and a
// dimmer level, all sent to the module being edited without waiting for an
// answer; and the way back to the links window when an editor closes.

#include <QLineEdit>
#include <QThread>

#include "buslink/funzioni_calcolo.h"
#include "buslink/seriale.h"
#include "buslink/transport.h"
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "module_editor/moduli.h"
#include "module_editor/output_commands.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

const QString kTitle = QStringLiteral("           Z e n t r a ");
// The background of a point field that is not under test.
constexpr uint32_t kNotUnderTest = 0xC0FFFF;

// The bus address: the first four characters of a module code.
QString addr4(const QString& code) { return code.left(4); }

// With no programmer connected, asks whether to connect and shows the
// connection window on Yes. Still not connected: the point's field (when
// the editor has it) turns back to the colour of a point not under test
// and the caller sends nothing.
bool connectedForTest(ControlArray<QLineEdit> MODULI::*fields, int n) {
  if (output_test::programmerConnected()) return true;
  if (Forms::isLoaded<MODULI>()) {
    const ControlArray<QLineEdit>& array = Forms::get<MODULI>().*fields;
    if (array.exists(n)) colors::setBackColor(array[n], kNotUnderTest);
  }
  return false;
}

void send(const QString& frame) {
  STRINGA_DA_INVIARE = frame;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}

QString hex2(int value) { return FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(value)); }

// Register "65" takes an output mask: bit n-1 chooses the output, bit 7
// set means off.
QString outputMask(int n, bool on) {
  if (n < 1 || n > 7) return {};
  return hex2((on ? 0 : 128) + (1 << (n - 1)));
}

bool newGenerationDimmer(const QString& type) {
  static const QStringList kTypes{"65", "67", "68", "69", "6A", "6B"};
  return kTypes.contains(type);
}

}  // namespace

namespace output_test {

bool programmerConnected() { return seriale::programmerReady(true, kTitle, dialogs::vbQuestion); }

}  // namespace output_test

namespace FUNZIONI_COMUNI {

void COMANDA_USCITA(int16_t& n, QString& stato) {
  const bool on = stato == "ON";
  if (on && !connectedForTest(&MODULI::Text1, n)) return;
  const QString mask = outputMask(n, on);
  // Outputs beyond the seventh have no mask: nothing to send.
  if (mask.isEmpty()) return;
  send("(3" + addr4(CODICE_MODULO) + "65" + mask + "]");
}

void INVIA_COMANDO_5(QString& uscita, QString& valore) {
  if (!connectedForTest(&MODULI::Text1, int(values::ValInt(uscita)))) return;
  send("(5" + addr4(CODICE_MODULO) + FUNZIONI_CALCOLO::DEC_A_HEX2(uscita) + FUNZIONI_CALCOLO::DEC_A_HEX2(valore) +
       QString(16, '0') + "]");
}

void INVIA_COMANDO_8(QString& punto, int16_t& valore) {
  if (!connectedForTest(&MODULI::Text2, int(values::ValInt(punto)))) return;
  send("(8" + addr4(CODICE_MODULO) + FUNZIONI_CALCOLO::DEC_A_HEX2(punto) + hex2(valore) + "]");
}

void INVIA_LIVELLO(const QVariant& livello, QString& canale) {
  // Serves no events: a slider dragged quickly sends at most one frame
  // every 20 ms.
  QThread::msleep(20);
  const QString frameType = newGenerationDimmer(TIPO_MODULO) ? "8" : "3";
  send("(" + frameType + addr4(CODICE_MODULO_IN_PROVA) + "0" + canale +
       FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(values::Val(livello.toString()))) + "]");
}

void TORNA_AI_COLLEGAMENTI() {
  if (LINK_EDITOR_APERTO != "SI") {
    Forms::get<Form3>().Show();
    return;
  }
  Form9& links = Forms::get<Form9>();
  links.setVisible(true);
  links.CARICA_COMBO();
  links.RICARICO_OGGETTI();
}

}  // namespace FUNZIONI_COMUNI
