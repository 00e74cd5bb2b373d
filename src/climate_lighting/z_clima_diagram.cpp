// The regulation diagram of the climate window: the curve table and its six
// builders, the curve drawn as 511 segments, the scale lines, the band of
// measurable values, the zoom, the gain and shift sliders, the ruler and the
// row of each output below the axis.
//
// Geometry (twips of Frame19): deviation d = measured - set-point raw value
// lies at X = ORIGINE_X + d x PASSO_X x FATTORE_ZOOM; output level L at
// Y = BASE_Y - L x 14; output row k at BASE_Y + 250 k.
#include <QFontMetrics>
#include <cmath>
#include <functional>

#include "climate_lighting/z_clima.h"
#include "link_editor/unita.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr double kFineVisibile = 14364;  // segments must end before this X
constexpr double kFineScala = 15000;     // scale lines beyond it are hidden
constexpr uint32_t kArancio = 0x80FF, kVerde = 0xFF00, kRosso = 255;

// The three terms of the curves, in single precision as the module computes.
float lineare(float a, float g) { return g * a * g / 16; }
float cubico(float a) { return a * a * a / 1024; }
float radice(float a) {
  if (a <= 0) return 0;
  int n = 1;
  while (float(n) * float(n) <= a) ++n;
  const float m = float(n - 1);
  return 30 * (m + (a - m * m) / (2 * m));
}

// A curve: the level for a deviation of size a on the side d <= 0
// (negativo) or d > 0, clamped to 9 .. 251 and truncated.
using Termine = std::function<float(float a, bool negativo)>;

}  // namespace

// Fills CURVA from the gain and shift and draws it.
static void riempiCurva(Z_CLIMA& w, const Termine& livello) {
  w.CURVA.assign(513, 0.0f);
  for (int i = 0; i <= 510; ++i) {
    const bool negativo = i <= 255;
    const float a = negativo ? float(255 - i) : float(i - 255);
    float v = livello(a, negativo);
    if (v < 9) v = 9;
    if (v > 251) v = 251;
    w.CURVA[size_t(i)] = std::floor(v);
  }
  w.DISEGNA_SEGMENTI_CURVA();
}

void Z_CLIMA::CURVA_LIN() {
  const float g = float(GUADAGNO), s = float(SPOSTAMENTO);
  riempiCurva(*this, [=](float a, bool neg) { return neg ? s - lineare(a, g) : s + lineare(a, g); });
}

void Z_CLIMA::CURVA_QUADR() {
  const float g = float(GUADAGNO), s = float(SPOSTAMENTO);
  riempiCurva(*this, [=](float a, bool neg) {
    const float t = lineare(a, g) + cubico(a);
    return neg ? s - t : s + t;
  });
}

void Z_CLIMA::CURVA_RADIX() {
  const float g = float(GUADAGNO), s = float(SPOSTAMENTO);
  riempiCurva(*this, [=](float a, bool neg) {
    const float t = radice(a) + lineare(a, g);
    return neg ? s - t : s + t;
  });
}

void Z_CLIMA::CURVA_LIN_INVERSA() {
  const float g = float(GUADAGNO), s = float(SPOSTAMENTO);
  riempiCurva(*this, [=](float a, bool neg) { return neg ? s + lineare(a, g) : s - lineare(a, g); });
}

void Z_CLIMA::CURVA_QUADR_INVERSA() {
  const float g = float(GUADAGNO), s = float(SPOSTAMENTO);
  riempiCurva(*this, [=](float a, bool neg) {
    const float t = lineare(a, g) + cubico(a);
    return neg ? s + t : s - t;
  });
}

void Z_CLIMA::CURVA_RADIX_INVERSA() {
  const float g = float(GUADAGNO), s = float(SPOSTAMENTO);
  riempiCurva(*this, [=](float a, bool neg) {
    const float t = radice(a) + lineare(a, g);
    return neg ? s + t : s - t;
  });
}

bool Z_CLIMA::costruisciCurva(const QString& modo) {
  if (modo == "01") CURVA_LIN();
  else if (modo == "02") CURVA_QUADR();
  else if (modo == "04") CURVA_RADIX();
  else if (modo == "08") CURVA_LIN_INVERSA();
  else if (modo == "16") CURVA_QUADR_INVERSA();
  else if (modo == "32") CURVA_RADIX_INVERSA();
  else return false;
  return true;
}

void Z_CLIMA::DISEGNA_SEGMENTI_CURVA() {
  for (int k = 0; k < Line30->count(); ++k) {
    Line30->setLineVisible(k, false);
    Line30->setLineColor(k, kArancio);
  }
  FUORI_SCALA = 0;
  // The starts put the segment of index 255 (no deviation) on the zero line.
  double x0 = 0;
  if (FATTORE_ZOOM == 1) x0 = -14;
  else if (FATTORE_ZOOM == 2) x0 = -ORIGINE_X - PASSO_X;
  else if (FATTORE_ZOOM == 5) x0 = -4 * ORIGINE_X - 70;
  else if (FATTORE_ZOOM == 10) x0 = -9 * ORIGINE_X - 140;
  const double w = PASSO_X * FATTORE_ZOOM;
  for (int h = 0; h <= 510; ++h) {
    const double x1 = x0 + w;
    if (x0 >= 0 && x1 <= kFineVisibile) {
      const double y = BASE_Y - CURVA[size_t(h)] * 14;
      if (h > 255) Line30->setLineColor(h, kRosso);
      if (h == 255) Line30->setLineColor(h, kVerde);
      Line30->place(h, x0, y, x1, y);
      Line30->setLineVisible(h, true);
    }
    x0 = x1;
  }
}

void Z_CLIMA::DISEGNA_SCALA() {
  for (int i = 1; i <= 25; ++i) {
    const double passo = FATTORE_ZOOM * (PASSO_X * 10 * i);
    const double destra = ORIGINE_X + passo, sinistra = ORIGINE_X - passo;
    Line11[i]->place(destra, Line11[i]->Y1, destra, Line11[i]->Y2);
    Line11[i]->setVisible(destra <= kFineScala);
    Line16[i]->place(sinistra, Line16[i]->Y1, sinistra, Line16[i]->Y2);
    Line16[i]->show();
  }
}

void Z_CLIMA::POSIZIONA_INDICATORE(float b) {
  twips::setLeft(Shape5, ORIGINE_X - (b - 9) * 26 * FATTORE_ZOOM);
  twips::setWidth(Shape5, FATTORE_ZOOM * 6300);
}

// ---- zoom ----

int Z_CLIMA::zoomInCima() const { return List_zoom->verticalScrollBar()->value(); }

void Z_CLIMA::setZoomInCima(int index) { List_zoom->verticalScrollBar()->setValue(index); }

void Z_CLIMA::List_zoom_Scroll() {
  static const float fattori[] = {10, 5, 2, 1};
  const int cima = zoomInCima();
  if (cima >= 0 && cima <= 3) FATTORE_ZOOM = fattori[cima];
  DISEGNA_SCALA();
  DISEGNA_SEGMENTI_CURVA();
  if (!Line4->isHidden()) {
    const double x = (GREZZO_MISURA - GREZZO_RIFERIMENTO) * PASSO_X * FATTORE_ZOOM + ORIGINE_X;
    Line4->place(x, Line4->Y1, x, Line4->Y2);
    twips::setLeft(Label12, x - 120);
  }
  RIDISEGNA_USCITE();
  // A marker beyond the diagram: one zoom step out, down to "Zoom x1".
  if (FUORI_SCALA == -1 && cima < List_zoom->count() - 1) setZoomInCima(cima + 1);
}

void Z_CLIMA::List_zoom_Click() { List_zoom_Scroll(); }

// ---- sliders ----

void Z_CLIMA::Slider2_Scroll() {
  GUADAGNO = Slider2->value();
  if (CARICAMENTO_COMBO == -1) return;
  const int r = rigaStagione();
  setAssociato(r, 14, QString::number(GUADAGNO));
  costruisciCurva(associato(r, 15));
  RIDISEGNA_USCITE();
  const int cima = zoomInCima();
  if (FUORI_SCALA == -1 && cima < List_zoom->count() - 1) setZoomInCima(cima + 1);
}

void Z_CLIMA::Slider2_Change() { Slider2_Scroll(); }

void Z_CLIMA::Slider4_Scroll() {
  SPOSTAMENTO = Slider4->value() * 4;
  if (CARICAMENTO_COMBO == -1) return;
  setAssociato(rigaStagione(), 13, QString::number(SPOSTAMENTO));
  Slider2_Scroll();
}

void Z_CLIMA::Slider4_Change() { Slider4_Scroll(); }

// ---- ruler ----

void Z_CLIMA::Label23_MouseMove(double X) {
  Line6->show();
  Label24->show();
  colors::setForeColor(Label24, kRosso);
  const double x = X + 100;
  Line6->place(x, Line6->Y1, x, Line6->Y2);
  twips::setLeft(Label24, x - 240);
  const int passi = int(values::roundDown((x - ORIGINE_X) / (PASSO_X * FATTORE_ZOOM)));
  const int valore = UNITA::valoreInUnita(passi + int(GREZZO_RIFERIMENTO), FATTORE_SCALA, OFFSET_SCALA, SHIFT_SCALA);
  QString suffisso = QString::fromUtf8(" C°");
  if (UNITA == "% Hum Rel") {
    suffisso = " %";
    if (valore > 95 || valore < 10) colors::setForeColor(Label24, 0x808080);
  }
  if (GREZZO_RIFERIMENTO != 0) Label24->setText(QString::number(valore) + suffisso);
  else Label24->clear();
}

// ---- output rows ----

// The event values of output k, in row k of their table under the output's
// name (shortened to the room it has; the whole name in its tip).
void Z_CLIMA::placeEventRow(int k, const QString& name) {
  constexpr double kRowStep = 300;
  const double top = twips::top(Check1[0]) + kRowStep * (k - 1);
  for (QWidget* c : std::initializer_list<QWidget*>{LabelUSCITA[k], Check1[k], Text22[k], Text33[k], Label100[k]})
    twips::setTop(c, top);
  QLabel* label = LabelUSCITA[k];
  label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->contentsRect().width()));
  label->setToolTip(name);
  label->show();
  Check1[k]->show();
}

void Z_CLIMA::AGGIORNA_SCHEMA(int k, const QString& nome) {
  const double y = BASE_Y + 250 * k;
  twips::setTop(Label13[k], y - 30);
  Label13[k]->show();
  twips::setTop(Label17[k], y + 55);
  Label17[k]->show();

  QLabel* etichetta = Label19[k];
  etichetta->setText(nome + " ");
  twips::setWidth(etichetta, (etichetta->fontMetrics().horizontalAdvance(etichetta->text()) + 6) * twips::perPixel(etichetta));
  twips::setTop(etichetta, y - 70);
  etichetta->show();
  etichetta->raise();

  twips::setTop(Text9[k], y - 50);
  placeEventRow(k, nome);
  Text22[k]->setText(COLLEGAMENTI_PID(k, 19));
  Text33[k]->setText(COLLEGAMENTI_PID(k, 18));

  const double yLinea = BASE_Y + 80 + 250 * k;
  Line1[k]->place(0, yLinea, twips::left(etichetta), yLinea);
  Line3[k]->place(twips::left(etichetta) + twips::width(etichetta), yLinea, kFineVisibile, yLinea);
  Line1[k]->show();
  Line3[k]->show();
}
