// The bus monitor: the decoder of input events (columns, value bar, history
// slots, names from the project and the spoken sentence), its sender and
// event filters with their blinking fields, its stop, reset, extend and
// reduce controls; and the recorder buttons of the history panel.
#include <algorithm>

#include "buslink/funzioni_calcolo.h"
#include "service/service.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_service.h"
#include "shared/variabili_voce.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

constexpr uint32_t kRed = 0x0000FF, kYellow = 0x00FFFF, kGreen = 0x00FF00;
// The largest value, 255, makes a bar of 13260 twips, which is less than the 13900 of Frame100's
// width.
constexpr double kBarPerUnit = 52;  // twips of the value bar per unit of value

// Kind of an event and the number derived from its event number; an empty
// kind for the numbers that are not shown.
struct EventKind {
  QString kind;
  int number = 0;
};

// The number also picks the name column in namesOf, so the offsets must stay in step with it.
// Events 1 and 9 both give 1 and share a point's name; flag events 133 to 148 give 9 to 24 and
// continue after relay number 8. Events outside the ranges, such as 25, give an empty kind.
EventKind kindOf(int event) {
  if (event >= 1 && event <= 8) return {"BASE", event};
  if (event >= 9 && event <= 15) return {"TENUTO", event - 8};
  if (event >= 16 && event <= 24) return {"EVENTO", event - 16};
  if (event >= 26 && event <= 33) return {"GRUPPI", event};
  if (event >= 133 && event <= 148) return {"EVENTO_FLAG", event - 124};
  if (event >= 149 && event <= 156) return {"VARIATORE", event - 124};
  if (event >= 159 && event <= 166) return {"PID", event - 124};
  return {};
}

// The names the project gives the sender and its point: the last module row
// whose address matches wins.
struct Names {
  QString module, point, output, letter;
};

Names namesOf(const QString& address, int number) {
  Names n;
  // The row count is kept in cell (0, 0, 0). It is capped at the array's upper bound so that a
  // larger count cannot lead outside the array.
  const int64_t count =
      std::min<int64_t>(values::ValInt(ELENCO_MODULI_PROGETTO(0, 0, 0)), ELENCO_MODULI_PROGETTO.UBound(0));
  for (int64_t k = 1; k <= count; ++k) {
    if (ELENCO_MODULI_PROGETTO(k, 0, 0).left(4) != address) continue;
    n.module = ELENCO_MODULI_PROGETTO(k, 1, 0);
    // Input names start after column 5 and output names after column 13; the input's letter is in
    // the same column as its name, one plane further. Number 3 reads columns 8 and 16. With no
    // matching row all four names stay empty.
    n.point = ELENCO_MODULI_PROGETTO(k, number + 5, 0);
    n.output = ELENCO_MODULI_PROGETTO(k, number + 13, 0);
    n.letter = ELENCO_MODULI_PROGETTO(k, number + 5, 1);
  }
  return n;
}

// A probe's reading from its raw value, by the letter of its input; false
// for the letters that are no probe.
struct Probe {
  QString prefix;
  double value = 0;
  bool humidity = false;
};

// The temperature letters count from 49 as zero: raw 129 under J is (129 - 49) * 0.25 = 20
// degrees, as is raw 89 under W. Humidity is kept between 10 and 95: raw 128 gives 56, raw 40
// would be negative and gives 10. For other letters p is left unchanged.
bool probeReading(const QString& letter, int raw, Probe& p) {
  if (letter == "J") p = {MSG[160], (raw - 49) * 0.25};
  else if (letter == "W") p = {MSG[161], (raw - 49) * 0.5};
  else if (letter == "X") p = {MSG[162], double(raw - 49)};
  else if (letter == "B") p = {MSG[166], (raw - 49) * 0.25};
  else if (letter == "U")
    p = {MSG[83], double(std::clamp<int64_t>(values::roundDown(raw * 0.73242 - 37.7), 10, 95)), true};
  else
    return false;
  return true;
}

// The sender spelled out: "12AF" gives "1 2 A F".
QString spelled(const QString& address) {
  QStringList chars;
  for (QChar c : address) chars << QString(c);
  return chars.join(' ');
}

bool allDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// Decodes STRINGA_RICEVUTA in stages: checks and filters, then bar, names, sentence, columns and
// history, and last the speech. A shown frame has 13 characters, with the sender at positions 5 to
// 8, the event at 9 and 10 and the value at 11 and 12, both in hex. Sender 12AF with 03 and FB is
// event 3 at value 251.
void SERVICE::DECODIFICA_MONITOR() {
  if (service_test::monitorFault) service_test::monitorFault();
  const QString frame = STRINGA_RICEVUTA;
  // Shown before the checks, so the raw frame appears even while the monitor is stopped or a
  // filter holds the event back.
  Label22->setText(frame);
  // The button's caption is the running state: STOP means the monitor is running.
  if (Command17->text() != "STOP" || frame.size() != 13) return;
  const QString code = Mid(frame, 9, 2);
  // FE is the answer to a memory-cell request, which DECODIFICA_RISPOSTA_EEPROM shows.
  if (Mid(frame, 4, 1) != "8" || code == "FF" || code == "FE" || code == "FC") return;
  MITTENTE_MONITOR = Mid(frame, 5, 4);
  const int event = FUNZIONI_CALCOLO::HEX_A_DEC(code);
  // The comparison is exact, so a field with fewer than four digits lets no sender through.
  if (Check4->isChecked() && Text5->text() != MITTENTE_MONITOR) return;
  // An empty or non-numeric event field lets nothing through.
  if (Check5->isChecked() && (!allDigits(Text6->text()) || Text6->text().toInt() != event)) return;

  // From here to the check of the kind, an event of no known kind still empties the sentence and
  // moves the bar, but reaches neither the columns nor the history.
  FRASE_DA_PRONUNCIARE.clear();
  const int raw = FUNZIONI_CALCOLO::HEX_A_DEC(Mid(frame, 11, 2));
  VALORE_MONITOR = QString::number(raw);
  twips::setWidth(Shape2, raw * kBarPerUnit);

  const EventKind kind = kindOf(event);
  if (kind.kind.isEmpty()) return;
  NUMERO_MONITOR = QString::number(kind.number);

  QString inputText = QString::number(event);
  // The raw value decides this text first; a probe replaces it further down, so a probe with raw
  // value 9 is not announced as released.
  QString spokenValue = "VALORE, " + VALORE_MONITOR;
  if (VALORE_MONITOR == "9") spokenValue = ", RILASCIATO";
  if (VALORE_MONITOR == "251") spokenValue = ", PREMUTO";

  const Names names = namesOf(Mid(frame, 5, 4), kind.number);
  // Kinds without a branch below, GRUPPI and PID, keep this and the plain event number.
  QString nameText = ". ";
  if (kind.kind == "BASE" || kind.kind == "TENUTO") {
    nameText = names.point + " . ";
    Probe probe;
    // Under T the kind tells a short press from a held one; under P both are a plain button.
    if (names.letter == "P" || (names.letter == "T" && kind.kind == "BASE")) {
      nameText = "PULSANTE " + nameText;
    } else if (names.letter == "T") {
      nameText = "TENUTO " + nameText;
    } else if (names.letter == "I") {
      nameText = "INTERUTTORE " + nameText;
    } else if (probeReading(names.letter, raw, probe)) {
      nameText = probe.prefix + nameText;
      // From here on the value is the reading and no longer the raw number, so the value column
      // and the test before speaking use it too. Under J, raw 85 becomes 9.
      VALORE_MONITOR = values::displayNumber(probe.value, 15);
      spokenValue = probe.humidity ? "UMIDITA', " + VALORE_MONITOR + "%" : "TEMPERATURA, , " + VALORE_MONITOR + " °";
    }
  } else if (kind.kind == "EVENTO") {
    nameText = "EVENTO " + names.output + ". ";
    inputText = "EVENTO di relé, " + NUMERO_MONITOR;
  } else if (kind.kind == "EVENTO_FLAG") {
    nameText = "EVENTO " + names.output + ". ";
    inputText = "EVENTO, di,, FLAG, " + NUMERO_MONITOR;
  } else if (kind.kind == "VARIATORE") {
    nameText = "EVENTO " + names.output + ". ";
    inputText = "VARIATORE , " + NUMERO_MONITOR;
  }
  const QString spokenModule = names.module.isEmpty() ? QString() : names.module + ". ";

  // The sentence, from the speak boxes of the five columns.
  const bool s1 = Check1[1]->isChecked(), s2 = Check1[2]->isChecked(), s3 = Check1[3]->isChecked(),
             s4 = Check1[4]->isChecked(), s5 = Check1[5]->isChecked();
  // Written straight into the shared sentence. A column ends with a comma when its partner follows
  // and with a full stop when it does not: sender 12AF and module CUCINA, both ticked, give
  // "Mittente, 1 2 A F, CUCINA. ".
  QString& sentence = FRASE_DA_PRONUNCIARE;
  if (s1 || s2) sentence = "Mittente, ";
  if (s1) sentence += spelled(MITTENTE_MONITOR);
  if (s1 || s2) sentence += s2 ? ", " : ". ";
  if (s2) sentence += spokenModule;
  if (s3 || s4) sentence += "Ingresso, ";
  if (s3) sentence += inputText;
  if (s3 || s4) sentence += s4 ? ", " : ". ";
  if (s4) sentence += nameText;
  if (s5) sentence += spokenValue;

  // Red marks that the sender filter is on.
  const uint32_t colour = Check4->isChecked() ? kRed : kYellow;
  for (auto [i, column] : Label1) colors::setForeColor(column, colour);
  Label1[0]->setText(MITTENTE_MONITOR);
  Label1[1]->setText(names.module);
  Label1[2]->setText(QString::number(event));
  Label1[3]->setText(nameText);
  Label1[4]->setText(VALORE_MONITOR);

  // Moves from the oldest slot down to the newest; in the other direction slot 0 would be copied
  // into every slot.
  for (int s = 19; s >= 1; --s) Label9[s]->setText(Label9[s - 1]->text());
  // The history keeps the hex digits of the frame, also for a probe whose column shows a converted
  // reading.
  Label9[0]->setText("8  " + Mid(frame, 5, 4) + "  " + code + "  " + Mid(frame, 11, 2));

  // A release (or a probe reading 9) is announced only with its value.
  if (!s5 && values::Val(VALORE_MONITOR) == 9 && kind.kind != "EVENTO") return;
  // Relay events pass the test above even at value 9. With no column ticked the sentence is empty
  // here.
  Forms::get<MDIForm1>().PARLA();
}

// ---------------------------------------------------------------- filters

void SERVICE::filterBoxClicked(QCheckBox* box, QLineEdit* field, QLabel* column) {
  // History and columns are emptied at each change of a filter, so events admitted under the old
  // setting do not mix with the new ones.
  for (auto [s, slot] : Label9) slot->clear();
  for (auto [i, label] : Label1) label->clear();
  if (box->isChecked()) {
    field->show();
    column->hide();
    field->setFocus();
  } else {
    field->hide();
    column->show();
  }
  // isHidden gives the field's own state even while its panel is not on screen. The timer runs as
  // long as either field is shown, so removing one filter leaves the other blinking.
  if (!Text5->isHidden() || !Text6->isHidden()) {
    Timer4->setInterval(500);
    Timer4->setEnabled(true);
  } else {
    Timer4->setEnabled(false);
  }
}

void SERVICE::Check4_Click() { filterBoxClicked(Check4, Text5, Label1[0]); }
void SERVICE::Check5_Click() { filterBoxClicked(Check5, Text6, Label1[2]); }

void SERVICE::Text5_Change() {
  // A fifth character empties the field instead of being cut off; with the filter on, nothing
  // passes until a whole address is typed again.
  if (Text5->text().size() > 4) Text5->clear();
}

void SERVICE::Text5_KeyPress(int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_HEX_CANC(KeyAscii); }

void SERVICE::Text6_Change() {
  if (Text6->text().size() > 3) Text6->clear();
  // The event is typed in decimal and comes from two hex digits, so 255 is the highest: code 85 in
  // a frame is matched by typing 133.
  if (values::Val(Text6->text()) > 255) Text6->clear();
}

void SERVICE::Text6_KeyPress(int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(KeyAscii); }

void SERVICE::Timer4_Timer() {
  // Text5 alone decides the next colour for both fields, which keeps them blinking in step even
  // when it is hidden.
  const uint32_t next = colors::foreColor(Text5) == kGreen ? kYellow : kGreen;
  colors::setForeColor(Text5, next);
  colors::setForeColor(Text6, next);
}

// ---------------------------------------------------------------- buttons

void SERVICE::Command16_Click() {
  // Only the history slots are emptied; the columns keep the last event.
  for (auto [s, slot] : Label9) slot->clear();
}

// DECODIFICA_MONITOR compares this caption with STOP, so changing the word here alone would leave
// the monitor stopped.
void SERVICE::Command17_Click() { Command17->setText(Command17->text() == "STOP" ? "START" : "STOP"); }

// The height follows the state of the first option, not the index of the one clicked.
void SERVICE::Option1_Click(int) { twips::setHeight(Frame100, Option1[0]->isChecked() ? 7600 : 4140); }

// ---------------------------------------------------------------- recorder

void SERVICE::Command26_Click() { REGISTRA_STORICO = "SI"; }

void SERVICE::Command18_Click() {
  // Empties the lists and the four windows, but leaves Timer5 and REGISTRA_STORICO as they are.
  clearHistoryLists();
  for (int w = 0; w < 4; ++w) clearHistoryWindow(w);
}

void SERVICE::Command20_Click() { Timer5->setEnabled(false); }
void SERVICE::Command21_Click() { Timer5->setEnabled(true); }
