// Curve mode, season page, unit and test values of the climate window. The
// season row of the input-link table (1 for the FLAG23 page, 3 for the
// FLAG24 page) holds the shift (column 13), the gain (14) and the curve mode
// (15) of the page shown.
#include "climate_lighting/z_clima.h"
#include "shared/variabili_elenchi.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Val;

namespace {

// The six curve modes in the order of Combo1, with the gain a choice sets.
struct Modo {
  const char* codice;
  const char* guadagno;
};
constexpr Modo kModi[] = {{"01", "11"}, {"02", "01"}, {"04", "01"}, {"08", "11"}, {"16", "01"}, {"32", "01"}};

// The units of Combo7: shown value = (raw - offset) x fattore - shift.
struct Unita {
  const char* voce;
  double fattore;
  int offset;
  int shift;
  const char* sigla;
};
const Unita kUnita[] = {
    {"Valore del Byte", 1, 0, 0, "U"},   {"%", 0.414, 9, 0, "%"},
    {"C°amb", 0.25, 49, 0, "C°amb"},     {"C°ind", 0.5, 49, 0, "C°ind"},
    {"C°est", 1, 49, 0, "C°est"},        {"W a 220 v", 25, 9, 0, "W a 220V"},
    {"W a 380 v", 43, 9, 0, "W a 380V"}, {"% Hum Rel", 0.73242, 0, 38, "% Hum Rel"},
};

int indiceModo(const QString& codice) {
  for (int i = 0; i < 6; ++i)
    if (codice == kModi[i].codice) return i;
  return -1;
}

}  // namespace

void Z_CLIMA::MOSTRA_STAGIONE() {
  CARICAMENTO_COMBO = -1;
  const int r = rigaStagione();
  const int modo = indiceModo(associato(r, 15));
  if (modo >= 0) Combo1->setCurrentIndex(modo);
  Slider4->setValue(int(values::roundHalfEven(Val(associato(r, 13)) / 4)));
  Slider2->setValue(int(values::roundHalfEven(Val(associato(r, 14)))));
  colors::setBackColor(Frame19, STAGIONE == 0 ? 0xFFFFFF : 0xD0FFFF);
  CARICAMENTO_COMBO = 0;
}

void Z_CLIMA::Combo1_Click() {
  if (CARICAMENTO_COMBO == -1) return;
  for (int i = 1; i <= 512; ++i) Line30->setLineVisible(i, true);
  const int scelto = Combo1->currentIndex();
  if (scelto < 0 || scelto > 5) return;
  const Modo& m = kModi[scelto];
  MODO_CURVA = m.codice;
  const int r = rigaStagione();
  setAssociato(r, 15, m.codice);
  setAssociato(r, 13, "128");
  setAssociato(r, 14, m.guadagno);
  CARICAMENTO_COMBO = -1;
  Slider4->setValue(32);
  Slider2->setValue(int(Val(m.guadagno)));
  CARICAMENTO_COMBO = 0;
  MOSTRA_STAGIONE();
  Slider4_Scroll();
  Timer_focus->setEnabled(true);
}

void Z_CLIMA::Check2_Click() {
  const bool libero = !Check2->isChecked();
  Slider4->setEnabled(libero);
  Slider2->setEnabled(libero);
  Combo1->setEnabled(libero);
}

void Z_CLIMA::Command3_Click() {
  if (STAGIONE == -1) {
    STAGIONE = 0;
    Command3->setText("Valido con FLAG23 attivo  (estate)    Premi per cambiare");
    LISTA_ATTIVATORI[0]->show();
    LISTA_ATTIVATORI[1]->hide();
  } else {
    STAGIONE = -1;
    Command3->setText("Valido con FLAG24 attivo  (inverno)    Premi per cambiare");
    LISTA_ATTIVATORI[0]->hide();
    LISTA_ATTIVATORI[1]->show();
  }
  MOSTRA_STAGIONE();
  // MODO_CURVA stays the FLAG23 page's: only the curve of the page is built.
  if (!costruisciCurva(associato(rigaStagione(), 15))) DISEGNA_SEGMENTI_CURVA();
  RIDISEGNA_USCITE();
}

void Z_CLIMA::Combo7_Click() {
  const QString voce = Combo7->currentText();
  if (voce.isEmpty()) return;
  for (const Unita& u : kUnita) {
    if (voce != QString::fromUtf8(u.voce)) continue;
    FATTORE_SCALA = u.fattore;
    OFFSET_SCALA = u.offset;
    SHIFT_SCALA = u.shift;
    UNITA = QString::fromUtf8(u.sigla);
  }
  // Before any report the set-point stays "none" (0) in every unit.
  VALORE_RIFERIMENTO = GREZZO_RIFERIMENTO == 0 ? 0.0f : float(inUnita(GREZZO_RIFERIMENTO));
  Label11->setText(GREZZO_RIFERIMENTO > 8 ? conUnita(VALORE_RIFERIMENTO, 7) : QStringLiteral("Non pervenuto"));
  Label12->setText(GREZZO_MISURA > 8 ? conUnita(inUnita(GREZZO_MISURA), 15) : QStringLiteral("Non pervenuto"));
  // A locked set-point test value shows a fixed set-point as it is stored.
  for (int i = 0; i <= 1; ++i)
    if (!Text6[i]->isReadOnly()) Text6[i]->setText(values::displayNumber(inUnita(VALORI_TEST[size_t(i)]), 15));
  Text16[1]->setText(RIFERIMENTO_LETTO == 0 ? QString() : values::displayNumber(inUnita(RIFERIMENTO_LETTO), 15));
  RIDISEGNA_USCITE();
}

void Z_CLIMA::Command4_Click(int Index) {
  int& v = VALORI_TEST[size_t(Index)];
  if (v > 9) --v;
  Text6[Index]->setText(values::displayNumber(inUnita(v), 15));
}

void Z_CLIMA::Command5_Click(int Index) {
  int& v = VALORI_TEST[size_t(Index)];
  if (v < 251) ++v;
  Text6[Index]->setText(values::displayNumber(inUnita(v), 15));
}

void Z_CLIMA::RIDISEGNA_USCITE() {
  const int selezionata = RIGA_UTILIZZATORE;
  for (int k = 1; k <= righeMostrate(); ++k) {
    RIGA_UTILIZZATORE = k;
    int off = int(values::ValInt(COLLEGAMENTI_PID(k, 6))), on = int(values::ValInt(COLLEGAMENTI_PID(k, 5)));
    int limite = int(values::ValInt(COLLEGAMENTI_PID(k, 21)));
    MOSTRA_VALORI(off, on, limite);
    DISEGNA_CURVA();
  }
  RIGA_UTILIZZATORE = selezionata;
  if (!Frame3->isHidden()) MOSTRA_TEMPI();
}
