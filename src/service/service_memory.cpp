// Module memory: reading and writing one memory cell of a module, reading
// all 256 cells one every tick (the dump), and showing every memory-cell
// answer that arrives. The requests go out without waiting; the answers are
// shown by DECODIFICA_RISPOSTA_EEPROM whenever they come.
#include <QTextCursor>

#include "buslink/funzioni_calcolo.h"
#include "buslink/transport.h"
#include "kit/dialogs.h"
#include "service/hex_fields.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

const QString kRead = QStringLiteral("LEGGI  TUTTA EEPROM");
const QString kStop = QStringLiteral("INTERROMPI   LETTURA EEPROM");
constexpr int kCells = 256;

// A cell or a value as two digits: "" is 00, "A" is 0A.
QString twoDigits(const QString& s) { return s.rightJustified(2, '0'); }

void tell(const QString& message) { dialogs::MsgBox(message, dialogs::vbExclamation, MSG[49]); }

}  // namespace

// The frame carries the address, the cell and the value in fixed places: a
// field of another length would shift the others and write a wrong value
// into the module, so such a request is refused with the field named.
std::optional<QString> SERVICE::memoryAddress(bool tellWhy) {
  const std::optional<QString> address = hex_fields::moduleAddress(Text1->text());
  if (!address && tellWhy) tell(LINGUE::frase(1640));  // an address of four hex digits
  return address;
}

std::optional<SERVICE::MemoryFields> SERVICE::memoryFields(bool withValue) {
  const std::optional<QString> address = memoryAddress(true);
  if (!address) return std::nullopt;
  const std::optional<QString> cell = hex_fields::digits(Text2->text(), 0, 2);
  if (!cell) {
    tell(LINGUE::frase(1642));
    return std::nullopt;
  }
  const std::optional<QString> value = hex_fields::digits(withValue ? Text3->text() : QString(), 0, 2);
  if (!value) {
    tell(LINGUE::frase(1643));
    return std::nullopt;
  }
  hex_fields::showSent(Text1, *address);
  hex_fields::showSent(Text2, *cell);
  if (withValue) hex_fields::showSent(Text3, *value);
  return MemoryFields{*address, *cell, *value};
}

void SERVICE::sendCellRequest(const QString& frame) {
  STRINGA_DA_INVIARE = frame;
  FUNZIONI_COMUNI::SPEDISCI_STRINGA();
}

// Backspace corrects every field, as in the other panels.
void SERVICE::Text1_KeyPress(int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii); }
void SERVICE::Text2_KeyPress(int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii); }
void SERVICE::Text3_KeyPress(int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii); }

// "LEGGI EEPROM"
void SERVICE::Command11_Click() {
  const std::optional<MemoryFields> f = memoryFields(false);
  if (!f) return;
  Text3->clear();
  Label18->clear();
  Label19->clear();
  sendCellRequest("(4" + f->address + twoDigits(f->cell) + "00]");
}

// "SCRIVI EEPROM": Text3 keeps the value written.
void SERVICE::Command14_Click() {
  const std::optional<MemoryFields> f = memoryFields(true);
  if (!f) return;
  Label18->clear();
  Label19->clear();
  sendCellRequest("(3" + f->address + twoDigits(f->cell) + twoDigits(f->value) + "]");
}

// The dump: a click starts it from cell 00 or stops it.
void SERVICE::Command15_Click() {
  if (Timer3->Enabled()) {
    Timer3->setEnabled(false);
    Command15->setText(kRead);
    return;
  }
  const std::optional<QString> address = memoryAddress(true);
  if (!address) return;
  hex_fields::showSent(Text1, *address);
  Text4->clear();
  Timer3->setEnabled(true);
  CELLA_IN_LETTURA = 0;
  Command15->setText(kStop);
}

// One cell a tick; the tick after cell FF ends the dump. The address is read
// afresh at every tick: one made invalid meanwhile ends the dump, told once.
void SERVICE::Timer3_Timer() {
  const auto end = [this] {
    Timer3->setEnabled(false);
    Command15->setText(kRead);
  };
  if (CELLA_IN_LETTURA >= kCells) return end();
  const std::optional<QString> address = memoryAddress(false);
  if (!address) {
    end();  // before the message, so that no tick comes while it is shown
    memoryAddress(true);
    return;
  }
  hex_fields::showSent(Text1, *address);
  Text3->clear();
  Label18->clear();
  Label19->clear();
  const QString cell = FUNZIONI_CALCOLO::DEC_A_HEX2(QString::number(CELLA_IN_LETTURA));
  Text2->setText(cell);
  sendCellRequest("(4" + *address + cell + "00]");
  ++CELLA_IN_LETTURA;
}

// Every memory-cell answer ("8" frame, "FE" code), whoever asked for it: a
// log line under the cell in Text2, the value in hex, decimal and bits; then
// the energy meters' reading of the same answer.
void SERVICE::DECODIFICA_RISPOSTA_EEPROM() {
  const QString frame = STRINGA_RICEVUTA;
  if (Mid(frame, 4, 1) != "8" || Mid(frame, 9, 2) != "FE") return;
  const QString value = Mid(frame, 11, 2);
  QTextCursor end(Text4->document());
  end.movePosition(QTextCursor::End);
  end.insertText("\n" + Text2->text() + "    " + value);
  Text3->setText(value);
  Label18->setText(QString::number(FUNZIONI_CALCOLO::HEX_A_DEC(Text3->text())));
  Label19->setText(FUNZIONI_CALCOLO::DEC_A_BIN(Label18->text()));
  DECODIFICA_RISPOSTA_ENERGIA();
}
