// The module editor's lists by module type: the input-mode lists of the
// eight input rows (the standard list, the special lists of the sensors,
// radio, touch pads and displays, the card and code lists of the card
// reader and the keypad), the output functions of the output rows, and the
// stored special mode shown on the options controls.

#include <QSignalBlocker>

#include "buslink/funzioni_calcolo.h"
#include "kit/events.h"
#include "module_editor/grafica.h"
#include "module_editor/grafica_types.h"
#include "module_editor/moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;
using grafica_types::is;

namespace {

constexpr int kRows = 8;

// An entry of a list: its text from the text table, or a fixed text when
// msg is 0.
struct Entry {
  int msg;
  const char* letter;
  const char* fixedText = "";
  QString text() const { return msg ? MSG[size_t(msg)] : QString::fromUtf8(fixedText); }
};

// The standard lists. An entry with onlyFor is offered only to those types.
struct StandardEntry {
  int msg;
  const char* letter;
  const char* onlyFor = nullptr;
};
const StandardEntry kNewGeneration[] = {
    {72, "P"}, {73, "p"}, {76, "T"}, {86, "n"}, {88, "Q"}, {70, "I"},          {71, "i"},
    {77, "A"}, {87, "D"}, {79, "B"}, {83, "U"}, {80, "b"}, {75, "F", "75 71 73"},
};
const StandardEntry kOlderModules[] = {
    {72, "P"}, {73, "p"}, {76, "T"}, {74, "V"}, {70, "I"}, {71, "i"},
    {77, "A"}, {78, "N"}, {79, "B"}, {83, "U"}, {80, "b"}, {75, "F", "11 12 15 47 49"},
};

// How the input-mode lists of a type are filled.
enum class InputLists { Standard, Special, Cards, Codes, Displays };
struct InputListRule {
  const char* types;
  InputLists kind;
  std::vector<Entry> entries;  // the special list
};
const InputListRule kInputListRules[] = {
    {"05 07 0B 0D 11 12 14 15 16 17 1F 24 28 47 48 49 4A 53 65 67 68 69 6A 6B 70 71 73 75 7B F4",
     InputLists::Standard, {}},
    {"19", InputLists::Special, {{165, "L"}, {163, "M"}, {164, "K"}}},
    {"1A", InputLists::Cards, {}},
    {"0C", InputLists::Codes, {}},
    {"50 52", InputLists::Special, {{160, "J"}, {161, "W"}, {162, "X"}}},
    {"34", InputLists::Special, {{0, "R", "Pulsante radio"}}},
    // The touch pads' letters are lower case: they are not the displays'.
    {"2A 3A", InputLists::Special, {{72, "g"}, {76, "h"}}},
    {"99 2B", InputLists::Displays, {{72, "P"}, {76, "T"}, {86, "n"}, {88, "Q"}}},
};

void fill(QComboBox* box, const std::vector<Entry>& entries) {
  events::clearItems(box);
  for (const Entry& e : entries) events::addItem(box, e.text(), GRAFICA::modeItemValue(e.letter));
}

// Shows entry 0 as the list's text. This only labels the list: it is not a
// choice, so the list's click handler is not run.
void showFirstEntry(QComboBox* box) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(0);
}

// The card list (type 1A) or the code list (type 0C) of input row i: a
// heading, then the codes the input keeps. Entries carry no item value.
void codeList(MODULI& m, int i, const QString& prompt, const QString& heading, const QStringList& codes) {
  constexpr double kLeft = 17300, kWidth = 2076;
  m.Text9[i]->setText(prompt);
  QComboBox* box = m.Combo1[i];
  events::clearItems(box);
  events::addItem(box, heading);
  showFirstEntry(box);
  twips::setLeft(box, kLeft);
  twips::setWidth(box, kWidth);
  for (const QString& code : codes) events::addItem(box, code);
}

// Output functions appended to output rows `first` to `last`.
struct OutputRule {
  const char* types;
  int first, last;
  std::vector<std::pair<Entry, int>> entries;  // with their item values
};
const OutputRule kOutputRules[] = {
    // Shutter directions on the first four relays.
    {"11 12 15 71 73 75", 1, 4, {{{0, "", "Nessuna"}, 100}, {{0, "", "Sale/apre"}, 2}, {{0, "", "Scende/chiude"}, 3}}},
    // The dimmer function on outputs 5 to 8.
    {"05 11 12 15 28", 5, 8, {{{0, "", "Nessuna"}, 200}, {{65, ""}, 1}}},
    {"0B 0D 16 17 24", 5, 8, {{{0, ""}, 200}, {{65, ""}, 1}}},
};

// The option buttons of a stored special mode: their captions (the text
// table's when msg is set) and the letter that selects each.
struct ModeOption {
  int msg;
  const char* caption;
  const char* letter;
};

void showOptions(MODULI& m, std::initializer_list<ModeOption> options, const QString& stored) {
  QRadioButton* buttons[] = {m.Option1, m.Option2, m.Option3, m.Option4};
  int i = 0;
  for (const ModeOption& o : options) {
    QRadioButton* b = buttons[i++];
    b->setText(o.msg ? MSG[size_t(o.msg)] : QString::fromUtf8(o.caption));
    b->show();
    if (stored == o.letter) b->setChecked(true);
  }
}

// The display's option byte (setting 5): box k shows bit k - 1; bit 7 is
// not shown.
void displayOptions(MODULI& m) {
  const QString bits = FUNZIONI_CALCOLO::DEC_A_BIN(MODULO_SET[5]);
  for (int k = 1; k <= 7; ++k)
    m.Check5[k]->setCheckState(bits.mid(8 - k, 1) == "1" ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

namespace GRAFICA {

int modeItemValue(const QString& letter) { return letter.isEmpty() ? 0 : letter.at(0).unicode(); }

QString modeLetter(int itemValue) { return itemValue > 0 ? QString(QChar(itemValue)) : QString(); }

std::vector<InputMode> standardInputModes(bool newGeneration, const QString& type) {
  std::vector<InputMode> modes;
  auto add = [&](const auto& table) {
    for (const StandardEntry& e : table)
      if (!e.onlyFor || grafica_types::listed(e.onlyFor, type))
        modes.push_back({MSG[size_t(e.msg)], QString::fromLatin1(e.letter)});
  };
  if (newGeneration)
    add(kNewGeneration);
  else
    add(kOlderModules);
  return modes;
}

void COMBO_INGRESSI_STANDARD() {
  MODULI& m = Forms::get<MODULI>();
  const std::vector<InputMode> modes = standardInputModes(MODULO_NUO == "NUO", TIPO_MODULO);
  for (int i = 1; i <= kRows; ++i) {
    events::clearItems(m.Combo1[i]);
    for (const InputMode& mode : modes) events::addItem(m.Combo1[i], mode.text, modeItemValue(mode.letter));
  }
}

QStringList cardCodes(const QString& pointText) {
  QStringList codes;
  for (int j = 0; j < 10; ++j) {
    const QString slice = pointText.mid(6 * j, 6);
    if (!slice.isEmpty()) codes << slice;
  }
  return codes;
}

QString keypadCode(const QString& pointText) { return pointText.left(4); }

void OPZIONI_COMBO_INGRESSI() {
  const InputListRule* rule = grafica_types::rowFor(kInputListRules);
  if (!rule) return;
  MODULI& m = Forms::get<MODULI>();
  switch (rule->kind) {
    case InputLists::Standard:
      COMBO_INGRESSI_STANDARD();
      return;
    case InputLists::Special:
      for (int i = 1; i <= kRows; ++i) fill(m.Combo1[i], rule->entries);
      // A probe has no fourth input; a radio command shows no list at all.
      if (is("50 52")) m.Combo1[4]->hide();
      if (is("34"))
        for (int i = 1; i <= kRows; ++i) m.Combo1[i]->hide();
      return;
    case InputLists::Cards:
      for (int i = 1; i <= kRows; ++i)
        codeList(m, i, QString::fromUtf8("n° CARD"), "Elenco card inserite", cardCodes(PUNTI_TESTO[size_t(i)]));
      return;
    case InputLists::Codes:
      for (int i = 1; i <= kRows; ++i) {
        const QString code = keypadCode(PUNTI_TESTO[size_t(i)]);
        codeList(m, i, "Codice", "Cod inserito", code.isEmpty() ? QStringList() : QStringList{code});
      }
      return;
    case InputLists::Displays:
      // Rows 1 to 7 are buttons; row 8 is the display's own sensor.
      for (int i = 1; i < kRows; ++i) fill(m.Combo1[i], rule->entries);
      fill(m.Combo1[kRows], {{160, "J"}});
      return;
  }
}

void OPZIONI_COMBO_USCITE() {
  MODULI& m = Forms::get<MODULI>();
  for (const OutputRule& rule : kOutputRules) {
    if (!is(rule.types)) continue;
    for (int i = rule.first; i <= rule.last; ++i) {
      for (const auto& [entry, item] : rule.entries) events::addItem(m.Combo2[i], entry.text(), item);
      m.Combo2[i]->show();
    }
  }
}

void LEGGI_MODALITA() {
  MODULI& m = Forms::get<MODULI>();
  if (is("05 24")) return;
  if (is("1F")) {
    m.Option1->setChecked(true);
  } else if (is("1A")) {
    showOptions(m,
                {{0, "LETTORE SLAVE  ( la prima parola del nik deve essere  SLAVE )", "S"},
                 {0, "MODO FARM", "F"},
                 {0, "ACCETTA TUTTE LE SCHEDE", "T"},
                 {0, "MODO GENERICO", "G"}},
                MODULO_MODO1);
  } else if (is("0C")) {
    showOptions(m, {{0, "Master", "I"}, {0, "Slave", "E"}}, MODULO_MODO1);
  } else if (is("16 17 53")) {
    showOptions(m, {{365, "", "DIMMER"}, {366, "", "RGB"}}, PUNTI_TIPOLOGIA[9] == "RGB" ? "RGB" : "DIMMER");
  } else if (is("34 35")) {
    showOptions(m,
                {{0, "U S A      C O D I C E    S I N C R O N I Z Z A T O  ", "sync"},
                 {0, "U S A      C O D I C E    V A R I A B I L E ", "1"}},
                MODULO_SET[4] == "1" ? "1" : "sync");
  } else if (is("99")) {
    displayOptions(m);
  }
}

}  // namespace GRAFICA
