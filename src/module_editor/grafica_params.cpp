// The base-parameter rows of the module editor's options page: for the
// module's type, which rows exist, their descriptions, units with defaults,
// values, defaults and limits. One table row per parameter row; the few
// types that behave otherwise have their own step below the table.

#include <QLabel>
#include <optional>

#include "buslink/dati_dei_moduli.h"
#include "module_editor/grafica.h"
#include "module_editor/grafica_types.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "records/module_record_columns.h"
#include "shared/variabili.h"
#include "shared/variabili_records.h"

using namespace VARIABILI;
using grafica_types::is;

namespace {

constexpr int kRowsInFrame = 6;
constexpr int kOffsetRow = 6;  // the display's offset row, on Frame6

// Unit captions; each is followed by the row's default and " )".
const char* const kSec = "Sec.            (default =";
const char* const kSecWide = "Sec.                      (default =";
const char* const kMs = "mS.             (default =";
const char* const kVal = "Val.             (default =";
const char* const kValShort = "Val.            (default =";
const char* const kUnit = "Unit.            (default =";
const char* const kMode = "Mode.         (default =";
const char* const kTenths = "1/10 Sec.   (default =";
const char* const kSixteenths = "Sedicesimi di C°  (default =";
const char* const kBlank = "                (default =";

// How a row shows its setting.
enum class Shown {
  Number,    // the number of the setting's value part
  AsStored,  // the whole stored text
  Signed,    // magnitude, with the sign box ticked for a negative value
};

struct ParamRow {
  int setting;               // k of MODULO_SET(k)
  const char* unit;          // nullptr: the unit label is not written
  int byDefault;             // VALORI_DEFAULT of the row
  const char* whenEmpty;     // the box text for an empty setting
  int msg;                   // description from the text table, 0 none
  bool leader = true;        // dots up to the value box after the description
  const char* extra = "";    // text after the message (or the description itself)
  bool plainUnit = false;    // the unit text as it is, without the default
  Shown shown = Shown::Number;
};

struct TypeParams {
  const char* types;
  int visibleRows;  // rows the frame shows, 0: the frame keeps its height
  std::vector<ParamRow> rows;
  std::vector<int> zeroDefaults;               // further VALORI_DEFAULT set to 0
  std::vector<std::pair<int, int>> limits;     // VALORI_MASSIMI other than 255
};

const ParamRow kPresence{1, kSec, 0, "", 367};
const ParamRow kAnalogue{2, kSec, 0, "", 368};
const ParamRow kDebounce{3, kMs, 20, "20", 369};

const TypeParams kTypes[] = {
    {"05 14 16 17 1F 47 48 49 53", 3, {kPresence, kAnalogue, kDebounce}, {3, 4, 5}, {}},
    {"0B", 5,
     {kPresence, kAnalogue, kDebounce, {4, nullptr, 0, "", 370, false}, {5, nullptr, 0, "", 371, false}},
     {5}, {}},
    {"7B", 3, {kPresence, {2, kVal, 20, "", 556, false}, {3, kVal, 0, "", 555, false}}, {}, {{2, 20}}},
    {"1A 07 F4", 1, {{1, kSec, 0, "", 367, true, "", false, Shown::AsStored}}, {1, 2, 3, 4, 5}, {}},
    {"11 12 15 28", 5,
     {kPresence, kAnalogue, kDebounce, {4, kTenths, 10, "10", 372}, {5, kTenths, 10, "10", 373}}, {5}, {}},
    {"19", 0,
     {kPresence, {2, kUnit, 5, "5", 374}, {3, kUnit, 40, "40", 375}, {4, kUnit, 125, "125", 376},
      {5, kUnit, 200, "200", 377}, {6, kMode, 1, "1", 378}},
     {}, {}},
    {"24", 0,
     {{1, kValShort, 0, "", 379}, {2, kValShort, 0, "", 380}, {3, kValShort, 0, "", 381},
      {4, kValShort, 0, "", 382}, {5, kValShort, 0, "", 383}, {6, kSec, 0, "", 0, false}},
     {}, {}},
    {"4A", 4, {kPresence, {2, kSec, 0, "", 384}, kDebounce, {4, kUnit, 30, "30", 385}}, {4, 5}, {}},
    {"50", 2, {kPresence, {2, kSec, 50, "50", 137}}, {2, 3, 4, 5}, {}},
    {"52", 3,
     {{1, kSecWide, 0, "", 367}, {2, kSecWide, 50, "50", 137},
      {3, kSixteenths, 0, "", 288, true, "", false, Shown::Signed}},
     {3, 4, 5}, {{2, 120}}},
    {"34 35", 0, {}, {0, 1, 2, 3, 4, 5}, {}},
    {"70 71 73 75 0C", 1, {kPresence}, {}, {}},
    {"65 67 68 69 6A 6B", 1, {{1, kBlank, 40, "", 480, false, " da QWG"}}, {}, {}},
    {"2B", 4,
     {kPresence, {2, "(1 o 2 o 3)", 0, "", 0, false, "QUANTI PULSANTI ", true},
      {3, "(1 o 2)", 0, "", 0, false, "QUANTE TAPPARELLE", true},
      {4, "", 0, "", 0, false, "CANALE DI IMPOSTAZIONE", true}},
     {}, {}},
};

// Frame11 shows its first n rows at these heights.
int frameHeight(int rows) { return 582 + 322 * (rows - 1); }

QString leader() { return QStringLiteral(". ").repeated(42); }

QString description(const ParamRow& r) {
  QString text = (r.msg ? MSG[size_t(r.msg)] : QString()) + QString::fromUtf8(r.extra);
  return r.leader ? text + leader() : text;
}

// A description that runs on into a leader of dots stays on its label's
// one line, its dots cut at the label's edge at every size: wrapped, the
// dots went onto later lines and the caption was drawn condensed to keep
// them, narrower on a desktop that draws the text larger than at 100 %.
void describe(QLabel* label, const QString& text, bool leader) {
  label->setWordWrap(!leader);
  label->setText(text);
}

QString unitCaption(const char* unit, int byDefault) {
  return QString::fromUtf8(unit) + QString::number(byDefault) + " )";
}

// What a box shows for a stored setting: the number of its value part (a
// setting that is not a number shows 0), nothing for a single blank, the
// row's own text for an empty setting.
QString shownValue(const QString& stored, const ParamRow& r) {
  if (stored.isEmpty()) return QString::fromUtf8(r.whenEmpty);
  if (r.shown == Shown::AsStored) return stored;
  if (stored == " ") return QString();
  return QString::number(GRAFICA::settingNumber(stored));
}

// A signed offset: sign-and-magnitude, a number above 128 standing for
// -(number - 128). The magnitude goes into the value box, the sign into the check box.
void signedOffset(MODULI& m, int row, QCheckBox* sign) {
  const QString& stored = MODULO_SET[3];
  if (stored.isEmpty()) m.Text4[row]->setText("0");
  QString s;
  if (!stored.isEmpty() && stored != " ") {
    const int v = GRAFICA::settingNumber(stored);
    s = v > 128 ? "-" + QString::number(v - 128) : "+" + QString::number(v);
  }
  sign->setCheckState(Qt::Unchecked);
  m.Label42[row]->setText("+");
  m.Text4[row]->setText(s.mid(1));
  if (s.startsWith('-')) sign->setCheckState(Qt::Checked);
}

void writeRow(MODULI& m, int i, const ParamRow& r) {
  VALORI_DEFAULT[size_t(i)] = int16_t(r.byDefault);
  if (r.unit) m.Label41[i]->setText(r.plainUnit ? QString::fromUtf8(r.unit) : unitCaption(r.unit, r.byDefault));
  if (r.shown == Shown::Signed) return;  // after the descriptions, below
  m.Text4[i]->setText(shownValue(MODULO_SET[size_t(r.setting)], r));
}

// A row takes no more than the store keeps of its setting: a larger value
// would be stored smaller than the box shows it (the SET2 of the modules
// that store it shifted keeps 0 to 127).
void holdToWhatIsKept(int row, int setting) {
  const std::optional<int> kept =
      module_record::largestKeptSetting(CODICE_MODULO, setting, DATI_DEI_MODULI::codiceImpostazione(setting));
  if (kept && *kept < VALORI_MASSIMI[size_t(row)]) VALORI_MASSIMI[size_t(row)] = int16_t(*kept);
}

// The light sensor shows fewer rows for some input modes.
void lightSensor(MODULI& m) {
  if (ULTIMA_MODALITA_INGRESSO == "M") twips::setHeight(m.Frame11, frameHeight(1));
  if (ULTIMA_MODALITA_INGRESSO == "L") {
    m.Label4[1]->setText("Intervallo lettura dato  ");
    twips::setHeight(m.Frame11, frameHeight(1));
  }
}

// The display shows only its offset row, on its own page; its option byte
// is kept as the plain number of setting 5.
void display(MODULI& m) {
  VALORI_DEFAULT[kOffsetRow] = 0;
  m.Label41[kOffsetRow]->setText(unitCaption(kSixteenths, 0));
  VALORI_MASSIMI[kOffsetRow] = 120;
  signedOffset(m, kOffsetRow, m.Check6);
  if (!MODULO_SET[5].isEmpty()) MODULO_SET[5] = QString::number(GRAFICA::settingNumber(MODULO_SET[5]));
  describe(m.Label4[kOffsetRow], MSG[288] + leader(), true);
}

}  // namespace

namespace GRAFICA {

bool tipoSenzaImpostazioni(const QString& type) {
  for (const TypeParams& t : kTypes)
    if (grafica_types::listed(t.types, type)) return t.rows.empty();
  return false;
}

void VALORI_BASE() {
  MODULI& m = Forms::get<MODULI>();
  m.riempimentoValoriBase = true;
  for (int i = 0; i < kRowsInFrame; ++i) {
    VALORI_MASSIMI[size_t(i)] = 255;
    m.Label42[i]->hide();
  }
  QString stored;
  for (int k = 1; k <= 6; ++k) stored += MODULO_SET[size_t(k)];
  IMPOSTAZIONI_PRESENTI = stored.isEmpty() ? 0 : -1;

  const TypeParams* t = grafica_types::rowFor(kTypes);
  // A type without setting values shows no value panel: its boxes would
  // stand there with no caption, and what they took would mean nothing to
  // the module.
  m.Frame11->setVisible(!tipoSenzaImpostazioni(TIPO_MODULO));
  if (t) {
    for (size_t i = 0; i < t->rows.size(); ++i) writeRow(m, int(i), t->rows[i]);
    for (size_t i = 0; i < t->rows.size(); ++i)
      if (t->rows[i].msg || *t->rows[i].extra) describe(m.Label4[int(i)], description(t->rows[i]), t->rows[i].leader);
    for (int i : t->zeroDefaults) VALORI_DEFAULT[size_t(i)] = 0;
    for (auto [i, limit] : t->limits) VALORI_MASSIMI[size_t(i)] = int16_t(limit);
    for (size_t i = 0; i < t->rows.size(); ++i) holdToWhatIsKept(int(i), t->rows[i].setting);
    if (t->visibleRows) twips::setHeight(m.Frame11, frameHeight(t->visibleRows));
  }
  if (is("19")) lightSensor(m);
  if (is("52")) {
    twips::setTop(m.Check2, 1850);
    twips::setLeft(m.Check2, 400);
    signedOffset(m, 2, m.Check2);
    m.Label42[2]->show();
  }
  if (is("99")) display(m);
  m.riempimentoValoriBase = false;
}

}  // namespace GRAFICA
