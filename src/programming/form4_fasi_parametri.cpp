// The phases of module and point settings: the input types of each module,
// the gesture setting of the touch pads, the customised module settings,
// the badge readers' variant and the keypads' slave role, the point
// parameters and reciprocal settings, and the keypads' access codes.
#include "buslink/funzioni_calcolo.h"
#include "module_editor/grafica.h"
#include "programming/form4.h"
#include "programming/variabili_programmazione.h"
#include "shared/variabili_bus.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr int kPrimoIndirizzoModulo = 81;
constexpr int kMargineTipologie = 500, kPausaDopoTipologie = 1000;
constexpr int kPausaParametro = 200, kPausaFineFase = 200;
constexpr int kPausaParametroPunto = 100;
constexpr int kCifreCodice = 6;
constexpr int kPuntiTastiera = 8;  // the keypad's code registers end at "FF"

bool touchPad(const QString& tipo) { return tipo == "2A" || tipo == "3A"; }

// Register and value of a badge reader's variant; none for a variant the
// readers do not have.
bool varianteBadge(const QString& modo, QString& registro, QString& valore) {
  struct Variante {
    const char* modo;
    const char* registro;
    const char* valore;
  };
  static const Variante varianti[] = {{"G", "33", "44"}, {"F", "33", "80"}, {"S", "20", "01"}, {"T", "3F", "01"}};
  for (const Variante& v : varianti)
    if (modo == QLatin1String(v.modo)) {
      registro = v.registro;
      valore = v.valore;
      return true;
    }
  return false;
}

// A setting ends with the two hex digits of its register; a text without
// them (a bare value such as "76.5", as older files can hold) would put the
// value's own characters where the register goes.
bool haRegistro(const QString& impostazione) {
  const QString registro = FUNZIONI_CALCOLO::BYTE_DA_CAMPO(impostazione);
  if (registro.size() != 2) return false;
  for (QChar c : registro)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

bool colonnaUsata(int colonna) {
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r)
    if (!ARRAY_PROGRAMMAZIONE(colonna, r).isEmpty()) return true;
  return false;
}

}  // namespace

void Form4::FASE_TIPOLOGIE_INGRESSI() {
  ENTRA_PROGRAMMAZIONE();
  CONTROLLA_quante(13);
  if (QUANTE_DA_INVIARE == 0) return;
  didascalia(" Tipologie ingressi ");
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
    if (parzialeLoEsclude(indirizzo) || singoloLoEsclude(indirizzo)) continue;
    if (FUNZIONI_CALCOLO::HEX_A_DEC(indirizzo) < kPrimoIndirizzoModulo) continue;
    if (touchPad(ARRAY_PROGRAMMAZIONE(1, r)) || ARRAY_PROGRAMMAZIONE(11, r) == "N") continue;
    const QString tipologie = ARRAY_PROGRAMMAZIONE(13, r);
    if (tipologie.isEmpty()) continue;
    RIPETI_INVIO = "SI";
    STRINGA_DA_INVIARE = "(2" + indirizzo + tipologie + "]";
    INVIA_STRINGA(kMargineTipologie, 0);
  }
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPausaDopoTipologie);
}

void Form4::FASE_GESTURE() {
  Label1->setText(" Set gesture ");
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
    if (!touchPad(ARRAY_PROGRAMMAZIONE(1, r))) continue;
    if (parzialeLoEsclude(indirizzo) || singoloLoEsclude(indirizzo)) continue;
    const QString gesto = ARRAY_PROGRAMMAZIONE(13, r).mid(11, 1);
    if (gesto == "0") continue;
    inviaRegistro(indirizzo, "1F", gesto.isEmpty() ? QStringLiteral("00") : "0" + gesto, 0, 0, false);
  }
}

void Form4::FASE_PARAMETRI() {
  didascalia(" Personalizzazione parametri 1 ");
  // SET2 to SET7, one setting at a time over every module.
  for (int colonna = 4; colonna <= 9; ++colonna) {
    CONTROLLA_quante(colonna);
    if (QUANTE_DA_INVIARE == 0) continue;
    for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
      const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r), valore = ARRAY_PROGRAMMAZIONE(colonna, r);
      if (valore.isEmpty() || parzialeLoEsclude(indirizzo) || singoloLoEsclude(indirizzo)) continue;
      // An older project file may hold values in a radio device's settings:
      // they are no register of the device.
      if (GRAFICA::tipoSenzaImpostazioni(ARRAY_PROGRAMMAZIONE(1, r))) continue;
      if (!haRegistro(valore)) {
        annotaNonInviato(indirizzo, "impostazione SET" + QString::number(colonna - 2) + " \"" + valore +
                                        "\" senza codice di registro: nessun invio");
        continue;
      }
      inviaRegistro(indirizzo, FUNZIONI_CALCOLO::BYTE_DA_CAMPO(valore), FUNZIONI_CALCOLO::TRE_CIFRE_A_HEX2(valore), 0,
                    kPausaParametro, true);
    }
  }
  // Badge readers and keypads: every one of the run, also in a one-module run.
  CONTROLLA_quante(12);
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r), tipo = ARRAY_PROGRAMMAZIONE(1, r);
    const QString modo = ARRAY_PROGRAMMAZIONE(12, r);
    if (tipo != "1A" || parzialeLoEsclude(indirizzo)) continue;
    QString registro, valore;
    if (!varianteBadge(modo, registro, valore)) {
      annotaNonInviato(indirizzo, "lettore badge con MODO1 \"" + modo + "\" non previsto: nessun invio");
      continue;
    }
    inviaRegistro(indirizzo, registro, valore, 0, kPausaParametro, true);
  }
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
    if (ARRAY_PROGRAMMAZIONE(1, r) != "0C" || ARRAY_PROGRAMMAZIONE(12, r) != "E" || parzialeLoEsclude(indirizzo))
      continue;
    inviaRegistro(indirizzo, "7A", "01", 0, kPausaParametro, true);
  }
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(kPausaFineFase);
}

// ---- point settings ----

namespace {

// Register and value of a point setting: `reciproci` (eight bits, then the
// register) or one of S1 to S5 (three decimal digits, then the register).
QString registroPunto(const QString& valore) { return FUNZIONI_CALCOLO::BYTE_DA_CAMPO(valore); }
QString valorePunto(int colonna, const QString& valore) {
  return colonna == 10 ? FUNZIONI_CALCOLO::BIN_A_HEX_INVERTITO(valore.left(8))
                       : FUNZIONI_CALCOLO::TRE_CIFRE_A_HEX2(valore);
}

}  // namespace

void Form4::FASE_PARAMETRI_SINGOLI() {
  didascalia(" Parametri singoli ");
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
    if (ARRAY_PROGRAMMAZIONE(17, r) == "NUO" || parzialeLoEsclude(indirizzo) || singoloLoEsclude(indirizzo)) continue;
    for (int colonna = 10; colonna <= 15; ++colonna) {
      const QString valore = ARRAY_PROGRAMMAZIONE(colonna, r);
      if (valore.isEmpty()) continue;
      inviaRegistro(indirizzo, registroPunto(valore), valorePunto(colonna, valore), 0, kPausaParametroPunto, true);
    }
  }
}

void Form4::FASE_RECIPROCI() {
  didascalia(" Reciproci ");
  if (!colonnaUsata(10)) return;
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r), valore = ARRAY_PROGRAMMAZIONE(10, r);
    if (ARRAY_PROGRAMMAZIONE(17, r) != "NUO" || valore.isEmpty()) continue;
    if (parzialeLoEsclude(indirizzo) || singoloLoEsclude(indirizzo)) continue;
    inviaRegistro(indirizzo, registroPunto(valore), valorePunto(10, valore), 0, 0, true);
  }
}

// Every code goes out in every kind of run. A code's six characters fill
// six consecutive registers from "8A" + 16 x (point - 1).
void Form4::FASE_CODICI_TASTIERA() {
  CONTROLLA_quante(19);
  if (QUANTE_DA_INVIARE == 0) return;
  for (int64_t r = 1; r <= NUM_RIGHE_ARRAY; ++r) {
    const QString indirizzo = ARRAY_PROGRAMMAZIONE(0, r);
    const QString codice = ARRAY_PROGRAMMAZIONE(19, r).leftJustified(kCifreCodice, ' ', true);
    if (ARRAY_PROGRAMMAZIONE(19, r).isEmpty()) continue;
    const int punto = static_cast<int>(values::Val(ARRAY_PROGRAMMAZIONE(3, r)));
    if (punto > kPuntiTastiera) {
      annotaNonInviato(indirizzo, "codice tastiera del punto " + ARRAY_PROGRAMMAZIONE(3, r) + " oltre l'ottavo: nessun invio");
      continue;
    }
    const int base = 16 * (punto - 1);
    for (int k = 1; k <= kCifreCodice; ++k) {
      const QString registro = FUNZIONI_CALCOLO::SOMMA_HEX(base, QString::number(0x8A + k - 1, 16).toUpper());
      const QString cifra = codice.mid(k - 1, 1);
      const QString valore = k > 1 && cifra == " " ? QStringLiteral("0F") : FUNZIONI_CALCOLO::DEC_A_HEX2(cifra);
      inviaRegistro(indirizzo, registro, valore, 0, 0, false);
    }
  }
}
