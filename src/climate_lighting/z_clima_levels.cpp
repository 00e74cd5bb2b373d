// The levels of an output on the regulation curve: where its OFF, ON and
// LIMIT levels lie on the curve (MOSTRA_VALORI), its markers and bands
// (DISEGNA_CURVA), selecting an output by its bars, and the mouse over the
// diagram: the value readout and the drag of a marker along the curve.
//
// Geometry: curve index p lies at X = ORIGINE_X + (p x PASSO_X - ORIGINE_X)
// x FATTORE_ZOOM, its level at Y = BASE_Y - CURVA(p) x 14.
#include <QFrame>
#include <algorithm>
#include <cmath>

#include "climate_lighting/z_clima.h"
#include "link_editor/unita.h"
#include "links/point_names.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "system/values.h"

using namespace VARIABILI;
using values::ValInt;

namespace {

constexpr uint32_t kRosso = 0xFF, kSenzaSpegnimento = 0x80C0FF, kBlu = 0xFF0000;
constexpr double kFineVisibile = 14364;
constexpr int kNessuno = 0, kMarcatoreOff = 1, kMarcatoreOn = 2, kMarcatoreLimite = 3;

// The side of the ON band: the season reverses the side of a mode.
QString verso(const QString& modo, int stagione) {
  const bool diretto = modo == "01" || modo == "02" || modo == "04";
  const bool inverso = modo == "08" || modo == "16" || modo == "32";
  if (!diretto && !inverso) return QString();
  return (diretto == (stagione == 0)) ? QStringLiteral("A_DX") : QStringLiteral("A_SX");
}

// The last index 1 to 510 where `vale` holds, and the first; 0 when none.
struct Trovati {
  int primo = 0, ultimo = 0;
};
template <class Test>
Trovati cerca(const std::vector<float>& curva, Test vale) {
  Trovati t;
  for (int x = 1; x <= 510; ++x) {
    if (!vale(curva[size_t(x)])) continue;
    if (t.primo == 0) t.primo = x;
    t.ultimo = x;
  }
  return t;
}

// Where an OFF or ON level lies: the last index at that level (the first
// when the last is the curve's end); without one, the last index short of
// it on the band's side.
int posizioneLivello(const std::vector<float>& curva, int livello, const QString& verso) {
  const float v = float(livello);
  const Trovati uguali = cerca(curva, [v](float c) { return c == v; });
  int p = uguali.ultimo >= 510 ? uguali.primo : uguali.ultimo;
  if (p != 0) return p;
  if (verso == "A_DX") return cerca(curva, [v](float c) { return c < v; }).ultimo;
  if (verso == "A_SX") return cerca(curva, [v](float c) { return c > v; }).ultimo;
  return 0;
}

// Where the LIMIT lies: on a flat stretch toward the left band its first
// index.
int posizioneLimite(const std::vector<float>& curva, int livello, const QString& verso) {
  const float v = float(livello);
  const Trovati uguali = cerca(curva, [v](float c) { return c == v; });
  if (uguali.ultimo != 0) {
    if (verso == "A_SX" && curva[size_t(uguali.primo)] == curva[size_t(uguali.ultimo)]) return uguali.primo;
    return uguali.ultimo;
  }
  if (verso == "A_DX") return cerca(curva, [v](float c) { return c < v; }).ultimo;
  if (verso == "A_SX") {
    const Trovati sopra = cerca(curva, [v](float c) { return c > v; });
    return curva[size_t(sopra.primo)] == curva[size_t(sopra.ultimo)] ? sopra.primo : sopra.ultimo;
  }
  return 0;
}

}  // namespace

static double xIndice(const Z_CLIMA& w, int p) {
  return w.ORIGINE_X + (p * w.PASSO_X - w.ORIGINE_X) * w.FATTORE_ZOOM;
}

static double yIndice(const Z_CLIMA& w, int p) { return w.BASE_Y - w.CURVA[size_t(p)] * 14; }

int Z_CLIMA::rigaSelezionata() const {
  return RIGA_UTILIZZATORE >= 1 && RIGA_UTILIZZATORE <= kRigheUscite ? RIGA_UTILIZZATORE : 0;
}

Z_CLIMA::Livelli Z_CLIMA::livelli(int r) {
  return {int(ValInt(COLLEGAMENTI_PID(r, 6))), int(ValInt(COLLEGAMENTI_PID(r, 5))),
          int(ValInt(COLLEGAMENTI_PID(r, 21)))};
}

void Z_CLIMA::MOSTRA_VALORI(int& off, int& on, int& limite) {
  const int r = rigaSelezionata();
  if (r == 0) return;
  VERSO_CURVA = verso(MODO_CURVA, STAGIONE);
  POSIZIONE_OFF = posizioneLivello(CURVA, off, VERSO_CURVA);
  POSIZIONE_ON = posizioneLivello(CURVA, on, VERSO_CURVA);
  POSIZIONE_LIMITE = posizioneLimite(CURVA, limite, VERSO_CURVA);

  const size_t k = size_t(r);
  DELTA_OFF[k] = QString::number(POSIZIONE_OFF - 255);
  DELTA_ON[k] = QString::number(POSIZIONE_ON - 255);
  DELTA_LIMITE[k] = QString::number(POSIZIONE_LIMITE - 255);
  VALORE_OFF[k] = int(CURVA[size_t(POSIZIONE_OFF)]);
  VALORE_ON[k] = int(CURVA[size_t(POSIZIONE_ON)]);
  VALORE_LIMITE[k] = int(CURVA[size_t(POSIZIONE_LIMITE)]);

  // A dimmer keeps its colour; an OFF of 8 is below the curve: never off.
  if (colors::backColor(Label13[r]) != COLORE_ANALOGICO) {
    uint32_t colore = kRosso;
    if (off == 8) {
      VALORE_OFF[k] = 8;
      colore = kSenzaSpegnimento;
    }
    colors::setBackColor(Label13[r], colore);
    colors::setBackColor(Label17[r], colore);
  }
  const QString ricevitore = "\r\n" + COLLEGAMENTI_PID(r, 3);
  Label6[r]->setText("Valore = " + QString::number(VALORE_OFF[k]) + ricevitore);
  Label7[r]->setText("Valore = " + QString::number(VALORE_ON[k]) + ricevitore);
}

void Z_CLIMA::DISEGNA_CURVA() {
  const int r = rigaSelezionata();
  if (r == 0) return;
  const double xOff = xIndice(*this, POSIZIONE_OFF), xOn = xIndice(*this, POSIZIONE_ON);
  const double xLimite = xIndice(*this, POSIZIONE_LIMITE);
  const double barra = twips::top(Label13[r]);
  Line17[r]->place(xOff, barra, xOff, yIndice(*this, POSIZIONE_OFF));
  Line18[r]->place(xOn, barra, xOn, yIndice(*this, POSIZIONE_ON));
  Line19[r]->place(xLimite, barra, xLimite, yIndice(*this, POSIZIONE_LIMITE));
  if (xOn > kFineVisibile) FUORI_SCALA = -1;

  QLabel* banda = Label13[r];
  QLabel* isteresi = Label17[r];
  if (colors::backColor(banda) == COLORE_ANALOGICO) {
    twips::setLeft(banda, std::min(xOff, xOn));
    twips::setWidth(banda, std::abs(xOn - xOff));
    return;
  }
  const double a = std::abs(xOn - xOff);
  if (VERSO_CURVA == "A_DX") {
    twips::setLeft(banda, xOn);
    twips::setWidth(banda, xLimite >= xOn ? xLimite - xOn : 22000);
    twips::setLeft(isteresi, xOn - a);
    twips::setWidth(isteresi, a);
  } else if (VERSO_CURVA == "A_SX") {
    const bool limitata = xLimite <= xOn;
    twips::setLeft(banda, limitata ? xLimite : 0);
    twips::setWidth(banda, limitata ? xOn - xLimite : xOn);
    twips::setLeft(isteresi, xOn);
    twips::setWidth(isteresi, a);
  }
  if (twips::width(banda) < 50 * FATTORE_ZOOM) twips::setWidth(banda, 50 * FATTORE_ZOOM);

  const auto etichetta = [this](QLabel* l, int posizione, double x) {
    l->raise();
    twips::setTop(l, yIndice(*this, posizione) - 500);
    twips::setLeft(l, std::clamp(x - 1350, 100.0, 13400.0));
  };
  etichetta(Label6[r], POSIZIONE_OFF, xOff);
  etichetta(Label7[r], POSIZIONE_ON, xOn);
}

// ---- selecting an output ----

void Z_CLIMA::nascondiSelezione(int tranne) {
  for (int i = 1; i <= kRigheUscite; ++i) {
    if (i == tranne) continue;
    for (QWidget* w : std::initializer_list<QWidget*>{Line17[i], Line18[i], Line19[i], Label6[i], Label7[i]})
      w->hide();
    Label13[i]->setFrameStyle(QFrame::NoFrame);
  }
}

void Z_CLIMA::mostraFlag(int j, bool impostato) {
  Label18[j]->setText(impostato ? "R" : "NR");
  colors::setForeColor(Label18[j], impostato ? 0xFF : 0xC000);
}

void Z_CLIMA::preparaUscita(int r) {
  QString* byte[] = {&LINK_TEMPO_ON1, &LINK_TEMPO_ON2, &LINK_TEMPO_OFF1,
                     &LINK_TEMPO_OFF2, &LINK_TEMPO_ASP1, &LINK_TEMPO_ASP2};
  for (int c = 0; c < 6; ++c) *byte[c] = QString::number(ValInt(COLLEGAMENTI_PID(r, 10 + c)));
  PUNTO_NUO = COLLEGAMENTI_PID(r, 20) == "N" ? QStringLiteral("NUO") : QString();
  const bool nuovo = PUNTO_NUO == "NUO";
  BASE_TEMPI = links::timeBaseOfMark(COLLEGAMENTI_PID(r, 20));
  for (int j = 0; j <= 2; ++j) {
    Text4[j]->setVisible(nuovo);
    // The new generation has a flag per time row, the old one flag for all.
    const QString flag = nuovo ? values::Mid(COLLEGAMENTI_PID(r, 16), j + 1, 1)
                               : values::Mid(COLLEGAMENTI_PID(r, 7), 7, 1);
    mostraFlag(j, flag == "1");
  }
}

void Z_CLIMA::MOSTRA_UTILIZZATORE(int& k) {
  if (k < 1 || k > kRigheUscite) return;
  if (colors::backColor(Label13[k]) == COLORE_ANALOGICO || k == RIGA_UTILIZZATORE) {
    RIGA_UTILIZZATORE = 0;
    Frame3->hide();
    Frame1->show();
    LabelSELEZIONE->setText("SELEZIONA UN PUNTO UTILIZZATORE");
  } else {
    RIGA_UTILIZZATORE = k;
    for (QWidget* w : std::initializer_list<QWidget*>{Line17[k], Line18[k], Line19[k], Label6[k], Label7[k]})
      w->show();
    Label13[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
    preparaUscita(k);
    CALCOLA_TEMPI();
    MOSTRA_TEMPI();
  }
  nascondiSelezione(RIGA_UTILIZZATORE);
}

// ---- the mouse over the diagram ----

// The curve index under X: within 10 x zoom of the zero line index 255.
static int indiceSotto(const Z_CLIMA& w, double X) {
  const double z = w.FATTORE_ZOOM;
  int x = 255;
  if (X <= w.ORIGINE_X - 10 * z)
    x = 255 - int(std::floor((std::floor((w.ORIGINE_X - X) / z) + 14) / w.PASSO_X));
  else if (X >= w.ORIGINE_X + 10 * z)
    x = 255 + int(std::floor((std::floor((X - w.ORIGINE_X) / z) + 14) / w.PASSO_X));
  return std::clamp(x, 1, 510);
}

void Z_CLIMA::Frame19_MouseMove(int Button, int, double X, double Y) {
  Line6->hide();
  Label24->hide();
  if (MONITOR_ATTIVO == "SI") {
    const double y = std::clamp(std::floor(Y), 984.0, 4380.0);
    const int livello = int(std::floor((4506 - y) / 14.05)) + 1;
    Label16->setText(QString::number(UNITA::valoreInUnita(livello, 0.25, 49, SHIFT_SCALA)));
  }
  const int r = rigaSelezionata();
  const bool sulDiagramma = Y < 4500;
  if (r != 0 && MARCATORE_TRASCINATO == kNessuno && sulDiagramma) {
    const Line* marcatori[] = {Line17[r], Line18[r], Line19[r]};
    for (int m = 0; m < 3; ++m)
      if (X > marcatori[m]->X2 - 50 && X < marcatori[m]->X2 + 50) MARCATORE_TRASCINATO = float(m + 1);
  }
  Frame19->setCursor(MARCATORE_TRASCINATO != kNessuno && sulDiagramma ? Qt::SizeAllCursor : Qt::ArrowCursor);
  const int x = indiceSotto(*this, X);
  if (Button != events::vbLeftButton) {
    MARCATORE_TRASCINATO = kNessuno;
    return;
  }
  if (r == 0 || colors::backColor(Label13[r]) == kBlu) return;

  const QString v = QString::number(std::clamp(int(CURVA[size_t(x)]), 9, 251));
  const int marcatore = int(MARCATORE_TRASCINATO);
  if (marcatore == kMarcatoreOff) COLLEGAMENTI_PID.set(v, r, 6);
  else if (marcatore == kMarcatoreOn) COLLEGAMENTI_PID.set(v, r, 5);
  else if (marcatore == kMarcatoreLimite) COLLEGAMENTI_PID.set(v, r, 21);

  // The order OFF <= ON <= LIMIT: a level dragged past another takes it
  // along; the markers follow at the next move.
  Livelli l = livelli(r);
  if (l.on < l.off) {
    COLLEGAMENTI_PID.set(QString::number(l.on), r, 6);
    return;
  }
  if (l.on > l.limite) {
    COLLEGAMENTI_PID.set(QString::number(l.on), r, 21);
    return;
  }
  if (marcatore == kNessuno) return;
  MOSTRA_VALORI(l.off, l.on, l.limite);
  DISEGNA_CURVA();
  MOSTRA_TEMPI();
}
