// The mode choice (the mode buttons Option1): the defaults each mode writes
// into the current link record and the mode flags; and the regulation
// sub-options (Option3) some modes offer, with their week codes and values.
#include <array>

#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/waits.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

constexpr uint32_t kBlack = 0;
constexpr uint32_t kChosen = 0x0040C0;
constexpr uint32_t kRegulationField = 0xC0FFFF;

// What a mode writes, as words applied left to right:
//   ON:n / OFF:n   LINK_ON / LINK_OFF = n
//   SA / SS        only switches on / only switches off
//   INV / PP       inverted / step by step
//   K:x            link kind TIPO_COLLEGAMENTO = x
//   L:x            the offered sub-option letters = x
//   W:x            week code LINK_SETTIMANA = x
//   AD             a direct analogue command
//   C2E            character 2 of the mode string for an event, never 3
//   M2             character 2 of the mode string for an analogue mode
//   FM:x           the Modbus function code = x
//   C1:x           character 1 of LINK_MODO = x
//   LA             the command point's letter becomes "A"
//   AV             an analogue link into a dimmer or RGB point
//   L65            L:AB on a module of type 65, else L:A
struct ModeRow {
  const char* keyword;
  const char* base;
  std::array<const char*, 10> buttons;  // 1 to 9; 0 unused
};

// One row per mode keyword of the option sets: the base values, then what
// each button adds.
const ModeRow kModes[] = {
    {"BISTABILE", "ON:251 OFF:9", {"", "", "PP", "OFF:8 SA", "ON:252 SS", "INV", "INV ON:252 SA", "INV OFF:8 SS"}},
    {"CARD", "ON:251 OFF:9",
     {"", "", "PP OFF:8", "OFF:8 SA", "INV OFF:8 SS", "INV", "INV ON:252 SA", "ON:252 SS", "PP INV OFF:9 ON:252"}},
    {"MONOSTABILE", "ON:251 OFF:8",
     {"", "OFF:9", "PP", "SA", "INV SS", "OFF:9 INV", "PP INV OFF:9 ON:252", "INV OFF:9 ON:252 SA"}},
    {"TENUTO_TANTO", "ON:251 OFF:8",
     {"", "SA", "INV SS", "PP", "OFF:9", "OFF:9 INV", "PP INV OFF:9 ON:252", "INV OFF:9 ON:252 SA"}},
    {"TENUTO_POCO", "ON:251 OFF:8", {"", "SA", "INV SS", "PP"}},
    {"IMPULSI", "ON:251 OFF:8", {"", "SA", "INV SS", "PP"}},
    {"EVENTO", "ON:251 OFF:9",
     {"", "", "OFF:8 SA", "ON:252 SS", "INV", "OFF:8 PP", "ON:252 INV SA", "OFF:8 INV SS", "ON:252 PP", "K:ANALgen"}},
    {"EVENTO2", "ON:251 OFF:9",
     {"", "", "OFF:8 SA", "ON:252 SS", "INV", "OFF:8 PP", "ON:252 INV SA", "OFF:8 INV SS", "AD LA"}},
    {"EVENTO3", "ON:251 OFF:9", {"", "", "", "OFF:8 SA C2E", "ON:252 SS C2E", "", "", "C2E"}},
    {"EVENTO_FLAGn", "ON:251 OFF:9",
     {"", "", "OFF:8 SA", "ON:252 SS", "INV", "OFF:8 PP", "ON:252 INV SA", "OFF:8 INV SS", "ON:252 PP"}},
    {"EVENTO_DI_LOGICA", "ON:251 OFF:9",
     {"", "", "OFF:8 SA", "ON:252 SS", "OFF:8 PP", "INV", "ON:252 INV SA", "OFF:8 INV SS"}},
    {"EVENTO_PRESENZA", "ON:251 OFF:9", {"", "OFF:8 SA", "ON:252 SS", "OFF:8 PP"}},
    {"MESSAGGI", "", {"", "", "SA", "SS", "INV", "SS INV", "SA INV"}},
    {"DALI_VARIA", "ON:251 OFF:9", {"", "K:STIMOLO_VARIATOREdelDIMMER_DALI L:A"}},
    {"DALI_SETTA", "ON:251 OFF:9",
     {"", "W:00001010 OFF:8 SA K:AZIONE_DALI", "W:00001010 ON:252 SS K:AZIONE_DALI"}},
    {"MONOSTABILE_PER_DIMMER_N", "ON:251 OFF:9",
     {"", "K:STIMOLO_VARIATOREdelDIMMER_N L65", "", "", "OFF:9 K:AZIONE_DIMMER_N", "PP OFF:8 K:AZIONE_DIMMER_N",
      "OFF:8 SA K:AZIONE_DIMMER_N", "INV ON:252 SS K:AZIONE_DIMMER_N"}},
    {"BISTABILE_PER_DIMMER_N", "ON:251 OFF:9",
     {"", "W:00000000 K:STIMOLO_VARIATOREdelDIMMER_N L:AB", "INV ON:251 SS K:AZIONE_DIMMER_N"}},
    {"INGR_VIRT_VAR1", "ON:251 OFF:9 K:STIMOLO_VARIATOREdelleNUOVE", {"", "L:CDEFG"}},
    {"INGR_VIRT_VAR2", "ON:251 OFF:9 K:STIMOLO_VARIATOREdelleNUOVE", {"", "L:DEFGHILM"}},
    {"INGR_VIRT_VAR3", "ON:10 OFF:9 K:STIMOLO_VARIATOREdelleNUOVE", {"", "L:QRST"}},
    {"INGR_VIRT_VAR4", "ON:10 OFF:9 K:STIMOLO_IMPOSTAZIONE", {"", "", "", "", "W:00001010"}},
    {"IR_daCOMANDO", "ON:251 OFF:9", {"", "", "OFF:8 SA", "ON:252 SS"}},
    {"IR_daEVENTO", "ON:251 OFF:9", {"", "C1:1", "OFF:8 SA C1:1", "ON:252 SS C1:1", "C1:0"}},
    {"MODBUS", "ON:251 OFF:9", {"", "SA", "SS"}},
    {"MODBUS_ANALOG", "ON:251 OFF:9", {"", "", "K:TRA_VALORI"}},
    {"MODBUS_ANALOG_06", "ON:251 OFF:9", {"", "", "", "FM:00000001", "FM:00000010", "K:TRA_VALORI"}},
    {"ANALOG_R_S", "ON:251 OFF:9",
     {"", "K:ANALscala", "K:COMP", "INV K:ANALscala", "INV K:COMP", "K:ANALscala SA", "K:ANALscala SS",
      "INV K:ANALscala SA", "INV K:ANALscala SS"}},
    {"ANALOG_R_G", "ON:251 OFF:9",
     {"", "K:ANALgen", "K:COMP", "INV K:ANALgen", "INV K:COMP", "K:ANALgen SA", "K:ANALgen SS", "INV K:ANALgen SA",
      "INV K:ANALgen SS"}},
    {"ANALOG_2", "ON:251 OFF:9 AD", {"", "", "M2"}},
    {"ANALOG_3", "ON:251 OFF:9", {}},
    {"ANALOG_4", "ON:251 OFF:9", {"", "K:ANALgen", "ON:10 AD"}},
    {"ANALOG_5", "ON:251 OFF:9 AD", {}},
    {"ANALOG_6", "ON:251 OFF:9", {"", "K:ANALgen", "K:COMP"}},
    {"ANALOG_7", "ON:251 OFF:9 AV", {}},
    {"ANALOG_8", "ON:251 OFF:9", {}},
    {"ANALOG_9_PER_DIMMER_N", "ON:251 OFF:9 AD K:ANALOGICOxDIMMER_N", {}},
    {"7F", "ON:251 OFF:8", {}},
    {"IMPOSTA_AL_VALORE", "ON:251 OFF:8", {}},
};

// The window variables a mode word may write.
struct ModeTargets {
  QString& lettere;
  QString& carattere2Evento;
  QString& funzioneModbus;
};

void applyWord(const QString& word, const ModeTargets& t) {
  const QString key = word.section(':', 0, 0);
  const QString value = word.section(':', 1);
  if (key == "ON") LINK_ON = value;
  else if (key == "OFF") LINK_OFF = value;
  else if (key == "SA") SOLO_ACCENDE = "SI";
  else if (key == "SS") SOLO_SPEGNE = "SI";
  else if (key == "INV") INVERTITO = "1";
  else if (key == "PP") PASSO_PASSO = "1";
  else if (key == "K") TIPO_COLLEGAMENTO = value;
  else if (key == "L") t.lettere = value;
  else if (key == "L65") t.lettere = TIPO_MODULO == "65" ? "AB" : "A";
  else if (key == "W") LINK_SETTIMANA = value;
  else if (key == "AD") COMANDO_ANALOGICO_DIRETTO = -1;
  else if (key == "C2E") t.carattere2Evento = "SI";
  else if (key == "M2") MODO_CARATTERE2 = "SI";
  else if (key == "FM") t.funzioneModbus = value;
  else if (key == "C1") {
    if (!LINK_MODO.isEmpty()) LINK_MODO[0] = value.at(0);
  } else if (key == "LA") LETTERA_INGRESSO_TX = "A";
  else if (key == "AV") {
    if (TIPO_UTILIZZATORE == "DIMMER" || TIPO_UTILIZZATORE == "RGB") ANALOGICO_VARIATORE = -1;
  }
}

void applyWords(const char* words, const ModeTargets& t) {
  for (const QString& w : QString::fromLatin1(words).split(' ', Qt::SkipEmptyParts)) applyWord(w, t);
}

// The sub-options in index order, letter k of "ABCDEFGHILMNOPQRST".
const char kLetters[] = "ABCDEFGHILMNOPQRST";

// What a sub-option sets: its week code (nullptr keeps it), "OFF8", "INV",
// "ON252" as in the mode words, and the regulation rows it shows: 6 all six,
// 1 the first as a set value, 0 none.
struct SubOption {
  const char* settimana;
  const char* words;
  int rows;
};

const SubOption kSubOptions[18] = {
    {"00000000", "", 6},           {"00001111", "", 6},           {"00000000", "", 6},
    {"00000011", "OFF:8", 1},      {"00000100", "OFF:8", 0},      {"00000101", "OFF:8", 1},
    {"00000110", "OFF:8", 0},      {"00000011", "INV ON:252", 1}, {"00000100", "INV ON:252", 0},
    {"00000101", "INV ON:252", 1}, {"00000110", "INV ON:252", 0}, {nullptr, "", 0},
    {"00001011", "", 0},           {"00001011", "INV", 0},        {"00000111", "", 0},
    {"00001000", "", 0},           {"00000110", "INV", 0},        {"00001010", "", 0},
};

}  // namespace

void Form9::setCharacter(QString& s, int position, QChar c) {
  if (position >= 1 && position <= s.size()) s[position - 1] = c;
}

// ---------------------------------------------------------------- mode choice

void Form9::Option1_Click(int Index) {
  for (QString* flag : {&MODO_CARATTERE2, &INVERTITO, &PASSO_PASSO, &SOLO_SPEGNE, &SOLO_ACCENDE, &CARATTERE2_EVENTO})
    flag->clear();
  STESSO_MODO = "NO";
  CODICE_FUNZIONE_MODBUS = "00000000";
  COMANDO_ANALOGICO_DIRETTO = 0;
  ANALOGICO_VARIATORE = 0;
  FAMIGLIA_UTILIZZATORE = 0;
  if (TIPO_UTILIZZATORE == "RGB") FAMIGLIA_UTILIZZATORE = 3;
  else if (TIPO_UTILIZZATORE == "DIMMER" || TIPO_UTILIZZATORE == "B_LUCE") FAMIGLIA_UTILIZZATORE = 1;
  else if (TIPO_UTILIZZATORE == "DIMMER_N") FAMIGLIA_UTILIZZATORE = 4;

  TIPO_COLLEGAMENTO = "NORM";
  NUMERO_MODO = QString::number(Index);
  COLLEGAMENTO_MODIFICATO = "NO";
  for (auto [i, mode] : Option1) colors::setForeColor(mode, kBlack);
  colors::setForeColor(Option1[Index], kChosen);

  // The stored mode number counts once: the first click consumes it.
  if (int(values::Val(Mid(LINK_MODO, 9, 1))) == Index) STESSO_MODO = "SI";
  setCharacter(LINK_MODO, 9, '0');
  waits::serveEventsFor(400);
  if (handlers::closing(this)) return;

  const ModeTargets targets{LETTERE_SOTTO_OPZIONI, CARATTERE2_EVENTO, CODICE_FUNZIONE_MODBUS};
  for (const ModeRow& row : kModes) {
    if (NOME_MODO != QLatin1String(row.keyword)) continue;
    applyWords(row.base, targets);
    if (Index >= 1 && Index <= 9 && row.buttons[size_t(Index)] != nullptr)
      applyWords(row.buttons[size_t(Index)], targets);
    break;
  }
  if (LETTERA_INGRESSO_TX == "J") {
    LINK_ON = "129";
    LINK_OFF = "129";
  } else if (LETTERA_INGRESSO_TX == "b") {
    LINK_ON = "9";
    LINK_OFF = "100";
  }

  if (STESSO_MODO != "SI") {
    for (QString* v : {&LINK_STGIU, &LINK_STSU, &LINK_TGIU, &LINK_TSU, &LINK_MODO_COL, &LINK_VACC}) v->clear();
    for (QString* t : {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2, &LINK_TEMPO_OFF1, &LINK_TEMPO_OFF2, &LINK_TEMPO_ASP1,
                       &LINK_TEMPO_ASP2})
      *t = "0";
  }
  if (LINK_SETTIMANA == "00000011") Text12[0]->setText("0");
  if (STESSO_MODO == "SI") MOSTRA_PARAMETRI_MODO();
  else LINK_MODO = "00000000";

  ABILITA_CONTROLLI_PER_TIPO();
  SEGNA_MODIFICATO();
  Label9->setText(QString::fromUtf8("Modalità :  ") + Option1[Index]->text());
  if (PASSO_PASSO == "1" && Combo_UTILIZZATORI->currentText() == "USA GRUPPO")
    dialogs::MsgBox(MSG[118], dialogs::vbOKOnly, MSG[117]);
  // An indicator of an older module without ON times gets its default
  // blink time.
  if (PUNTO_NUO.isEmpty() && TIPO_UTILIZZATORE == "SPIA" && LINK_TEMPO_ON1 == "0" && LINK_TEMPO_ON2 == "0")
    LINK_TEMPO_OFF2 = "255";
}

// ---------------------------------------------------------------- sub-options

void Form9::ELENCA_SOTTO_OPZIONI() {
  const std::pair<int, const char*> defaults[] = {{3, "1"},         {0, "79 %"}, {1, "100  mSec"},
                                                  {2, "10    mSec"}, {4, "100 %"}, {5, "8 %"}};
  for (const auto& [row, value] : defaults) Label2[row]->setText(QString("default  ") + value);
  for (auto [i, sub] : Option3) {
    sub->hide();
    colors::setForeColor(sub, kBlack);
    sub->setAutoExclusive(false);
    sub->setChecked(false);
    sub->setAutoExclusive(true);
  }
  SOTTO_OPZIONE_DA_SCEGLIERE = "SI";
  // The stored sub-option is marked, not selected.
  const int stored = int(values::Val(Mid(LINK_MODO, 10, 2)));
  if (stored >= 1 && stored <= 18) colors::setForeColor(Option3[stored - 1], kChosen);
  Frame8->show();
  for (int k = 0; k < 18; ++k)
    if (LETTERE_SOTTO_OPZIONI.contains(QLatin1Char(kLetters[k]))) Option3[k]->show();
  DISPONI_SOTTO_OPZIONI();
  NASCONDI_RIGHE_REGOLAZIONE();
}

void Form9::NASCONDI_RIGHE_REGOLAZIONE() {
  for (int k = 0; k < 6; ++k) {
    colors::setBackColor(Text21[k], kRegulationField);
    for (QWidget* w : std::initializer_list<QWidget*>{Text21[k], Label41[k], Label2[k], Text12[k]}) w->hide();
  }
}

void Form9::Option3_Click(int Index) {
  NASCONDI_RIGHE_REGOLAZIONE();
  LINK_ON = "251";
  LINK_OFF = "9";
  if (LINK_MODO.size() > 9) setCharacter(LINK_MODO, 10, '0');
  SOTTO_OPZIONE_DA_SCEGLIERE = "NO";
  if (Index < 0 || Index > 17) return;
  const SubOption& sub = kSubOptions[Index];
  if (sub.settimana != nullptr) LINK_SETTIMANA = sub.settimana;
  QString unused;
  applyWords(sub.words, {LETTERE_SOTTO_OPZIONI, unused, unused});
  for (int k = 0; k < sub.rows; ++k)
    for (QWidget* w : std::initializer_list<QWidget*>{Text21[k], Text12[k], Label41[k], Label2[k]}) w->show();
  if (sub.rows == 6) Label41[0]->setText(MSG[475]);
  else if (sub.rows == 1) Label41[0]->setText(MSG[481]);
  NUMERO_SOTTO_OPZIONE = QString::number(Index + 1).rightJustified(2, '0');
}
