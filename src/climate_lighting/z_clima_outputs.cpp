// The outputs of a function: adding one from the output picker with the
// default link values of its kind, and the settings of the selected one -
// the steps of its OFF, ON and LIMIT levels, the presets, the "R" flags of
// its times - and the event values beside each row. Nothing is stored here:
// the rows become links at the save.
#include "climate_lighting/z_clima.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Val;
using values::ValInt;

namespace {

constexpr uint32_t kFlagImpostato = 0xFF;
constexpr int kColonnaOff = 6, kColonnaOn = 5, kColonnaLimite = 21;

// Character `posizione` (from 1) of a flag text becomes `c`; a shorter text
// is first filled with "0", as a missing flag reads.
QString conCarattere(QString testo, int posizione, QChar c) {
  while (testo.size() < posizione) testo += '0';
  testo[posizione - 1] = c;
  return testo;
}

void setColonna(int r, int colonna, int valore) { COLLEGAMENTI_PID.set(QString::number(valore), r, colonna); }

bool dimmer(const QString& tipologia) { return tipologia == "DIMMER" || tipologia == "DIMMER_N"; }

}  // namespace

// ---- adding an output ----

void Z_CLIMA::Combo2_Click() {
  Slider4->setEnabled(false);
  Slider2->setEnabled(false);
  Combo1->setEnabled(false);
  Check2->setChecked(true);
  const int voce = Combo2->currentIndex();
  if (voce < 0) return;
  const QString testo = Combo2->currentText();
  const int64_t righe = ValInt(COLLEGAMENTI_PID(0, 0));
  // Names are compared: an output named like a listed one is refused.
  for (int i = 1; i <= std::min<int64_t>(righe, kRigheUscite); ++i)
    if (Label19[i]->text().trimmed().left(testo.size()) == testo) return;
  if (righe >= kRigheUscite) return;

  const int n = int(righe) + 1;
  const int64_t k = events::itemData(Combo2, voce);
  const auto u = [k](int colonna) { return ELENCO_USCITE_PID(k, colonna); };
  COLLEGAMENTI_PID.set(QString::number(n), 0, 0);
  const std::pair<int, QString> colonne[] = {
      {1, u(0)},        {2, u(1)},      {3, u(6) + "/" + u(2)}, {4, u(2)},         {5, "128"},
      {6, "128"},       {7, "000000001"}, {8, "00000000"},      {16, "11100000"}, {17, "001"},
      {18, "251"},      {19, "9"},      {20, u(4)},             {21, "251"}};
  for (const auto& [c, v] : colonne) COLLEGAMENTI_PID.set(v, n, c);
  for (int c = 10; c <= 15; ++c) COLLEGAMENTI_PID.set("0", n, c);

  AGGIORNA_SCHEMA(n, testo + "  " + u(6) + "/" + u(2));
  if (dimmer(u(3))) {
    colors::setBackColor(Label13[n], COLORE_ANALOGICO);
    Frame3->hide();
    Frame1->show();
    Label17[n]->hide();
    COLLEGAMENTI_PID.set("9", n, 6);
    COLLEGAMENTI_PID.set("251", n, 5);
    COLLEGAMENTI_PID.set("001000001", n, 7);
    COLLEGAMENTI_PID.set("00000010", n, 18);
  }
  nascondiSelezione(0);

  RIGA_UTILIZZATORE = n;
  Livelli l = livelli(n);
  preparaUscita(n);
  CALCOLA_TEMPI();
  MOSTRA_TEMPI();
  nascondiSelezione(n);

  LISTA_UTILIZZATORI->clear();
  for (int64_t r = 1; r <= n; ++r) LISTA_UTILIZZATORI->addItem(COLLEGAMENTI_PID(r, 2));
  MOSTRA_VALORI(l.off, l.on, l.limite);
  DISEGNA_CURVA();
  MOSTRA_TEMPI();
  for (int i = 1; i <= kRigheUscite; ++i) Text9[i]->setVisible(Label19[i]->isVisibleTo(Frame19));
}

// ---- levels of the selected output ----

void Z_CLIMA::aggancia() {
  const int r = rigaSelezionata();
  DISEGNA_CURVA();
  const size_t k = size_t(r);
  setColonna(r, kColonnaOff, VALORE_OFF[k]);
  setColonna(r, kColonnaOn, VALORE_ON[k]);
  setColonna(r, kColonnaLimite, VALORE_LIMITE[k]);
  MOSTRA_TEMPI();
}

// One press moves the level to the next value at which its place on the
// curve changes, keeping OFF <= ON <= LIMIT.
void Z_CLIMA::Command1_Click(int Index) {
  const int r = rigaSelezionata();
  if (r == 0 || Index < 0 || Index > 5) return;
  const int colonna = Index <= 1 ? kColonnaOff : Index <= 3 ? kColonnaOn : kColonnaLimite;
  const int passo = Index % 2 == 0 ? 1 : -1;
  const size_t k = size_t(r);
  QString* posizioni[] = {&DELTA_OFF[k], &DELTA_ON[k], &DELTA_LIMITE[k]};
  const int* valori[] = {&VALORE_OFF[k], &VALORE_ON[k], &VALORE_LIMITE[k]};
  const int quale = Index / 2;
  const QString prima = *posizioni[quale];

  for (int giro = 0; giro < 255; ++giro) {
    setColonna(r, colonna, int(ValInt(COLLEGAMENTI_PID(r, colonna))) + passo);
    Livelli l = livelli(r);
    if (l.on > l.limite) return setColonna(r, kColonnaLimite, l.on);
    if (l.on < l.off) return setColonna(r, kColonnaOff, l.on);
    Label1->setText(COLLEGAMENTI_PID(r, kColonnaLimite));
    if (l.limite > 251) return COLLEGAMENTI_PID.set("251", r, kColonnaLimite);
    l.off = std::clamp(l.off, 8, 251);
    l.on = std::clamp(l.on, 9, 251);
    l.limite = std::clamp(l.limite, 9, 251);
    setColonna(r, kColonnaOff, l.off);
    setColonna(r, kColonnaOn, l.on);
    setColonna(r, kColonnaLimite, l.limite);
    MOSTRA_VALORI(l.off, l.on, l.limite);
    if (*posizioni[quale] != prima) return aggancia();
    // The LIMIT at the curve's right end has nowhere to go.
    if (quale == 2 && prima == "255") return;
    const int valore = *valori[quale];
    if (valore < 9 || valore > 251) return aggancia();
  }
  aggancia();
}

void Z_CLIMA::Option1_Click(int Index) {
  const int r = rigaSelezionata();
  if (r == 0) return;
  Livelli l = livelli(r);
  switch (Index) {
    case 0:
    case 1:
      if (Index == 0) {
        COLLEGAMENTI_PID.set("9", r, kColonnaOff);
        COLLEGAMENTI_PID.set("251", r, kColonnaOn);
      } else {
        COLLEGAMENTI_PID.set(COLLEGAMENTI_PID(r, kColonnaOff), r, kColonnaOn);
      }
      l = livelli(r);
      MOSTRA_VALORI(l.off, l.on, l.limite);
      DISEGNA_CURVA();
      MOSTRA_TEMPI();
      aggancia();
      break;
    case 2:
      COLLEGAMENTI_PID.set("9", r, kColonnaOff);
      // OFF climbs until it sits where the deviation is 0.
      for (int giro = 0; giro < 512; ++giro) {
        l = livelli(r);
        l.off = std::clamp(l.off + 1, 9, 251);
        l.on = std::clamp(l.on, 9, 251);
        setColonna(r, kColonnaOff, l.off);
        setColonna(r, kColonnaOn, l.on);
        MOSTRA_VALORI(l.off, l.on, l.limite);
        if (DELTA_OFF[size_t(r)] == "0") break;
      }
      aggancia();
      break;
    case 3:
      // An OFF below the curve's lowest level: the output is never switched off.
      COLLEGAMENTI_PID.set("8", r, kColonnaOff);
      l = livelli(r);
      MOSTRA_VALORI(l.off, l.on, l.limite);
      DISEGNA_CURVA();
      break;
    default:
      return;
  }
  MOSTRA_TEMPI();
  Timer2->setInterval(1000);
  Timer2->setEnabled(true);
}

// ---- flags and event values ----

void Z_CLIMA::Label18_Click(int Index) {
  const int r = rigaSelezionata();
  if (r == 0 || Index < 0 || Index > 2) return;
  const bool nuovo = PUNTO_NUO == "NUO";
  // The old generation has one flag for the three times: the labels move together.
  if (!nuovo) {
    const bool eraImpostato = Label18[Index]->text() == "R";
    for (int j = 0; j <= 2; ++j)
      if (j != Index) mostraFlag(j, !eraImpostato);
  }
  const bool impostato = colors::foreColor(Label18[Index]) != kFlagImpostato;
  mostraFlag(Index, impostato);
  const QChar flag = impostato ? '1' : '0';
  if (nuovo) COLLEGAMENTI_PID.set(conCarattere(COLLEGAMENTI_PID(r, 16), Index + 1, flag), r, 16);
  else COLLEGAMENTI_PID.set(conCarattere(COLLEGAMENTI_PID(r, 7), 7, flag), r, 7);
}

void Z_CLIMA::Check1_Click(int Index) {
  if (Index < 1 || Index > kRigheUscite) return;
  const bool evento = Check1[Index]->isChecked();
  QString modo = COLLEGAMENTI_PID(Index, 7);
  modo = conCarattere(conCarattere(modo, 4, evento ? '1' : '0'), 5, evento ? '1' : '0');
  COLLEGAMENTI_PID.set(modo, Index, 7);
  // The event values are offered for the new generation only.
  const bool mostra = evento && COLLEGAMENTI_PID(Index, 20) == "N";
  if (evento && !mostra) return;
  for (QWidget* w : std::initializer_list<QWidget*>{Text22[Index], Text33[Index], Label100[Index]})
    w->setVisible(mostra);
}

// The box's value goes to its column, at least 9 there; the box keeps what
// was typed unless it is above 251.
static void valoreEvento(QLineEdit* box, int riga, int colonna) {
  if (Val(box->text()) > 251) return box->setText("251");
  COLLEGAMENTI_PID.set(box->text(), riga, colonna);
  if (Val(COLLEGAMENTI_PID(riga, colonna)) < 9) COLLEGAMENTI_PID.set("9", riga, colonna);
}

void Z_CLIMA::Text22_Change(int Index) { valoreEvento(Text22[Index], Index, 19); }
void Z_CLIMA::Text33_Change(int Index) { valoreEvento(Text33[Index], Index, 18); }
void Z_CLIMA::Text22_KeyPress(int, int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(KeyAscii); }
void Z_CLIMA::Text33_KeyPress(int, int& KeyAscii) { FUNZIONI_COMUNI::FILTRO_NUMERI(KeyAscii); }
