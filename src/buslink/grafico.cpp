// The received-byte graph's behaviour: loading (dots, line segments, graph
// mode on), plotting a byte, pause, drawing the stored samples, and graph
// mode off when the window closes.
#include "buslink/grafico.h"

#include <algorithm>

#include "buslink/bus_hooks.h"
#include "shared/variabili_bus.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr int kPunti = 512;      // dots of a sweep
constexpr int kSegmenti = 1000;  // segments of the line
constexpr double kPassoPunto = 30;
constexpr double kAltezzaPunto = 23;  // twips per unit of a dot's value
constexpr double kAltezzaLinea = 20;  // twips per unit of the line's value
constexpr double kMezzo = 3000;       // the middle reference line

void setLine(Line* l, double x1, double y1, double x2, double y2) {
  l->place(x1, y1, x2, y2);
  l->show();
}

// Segment i (1 to kSegmenti) of the line, made when it is first placed:
// hidden and unplaced, a segment shows nothing, and a thousand of them made
// at load would only weigh on the window.
Line* segmento(ControlArray<Line>& segmenti, int i) {
  if (i >= 1 && i <= kSegmenti && !segmenti.exists(i)) return segmenti.Load(i);
  return segmenti[i];
}

}  // namespace

void GRAFICO::Form_Load() {
  setCaption(QStringLiteral("Form11"));
  colors::setBackColor(this, 0xE0E0E0);
  Shape1.unloadAbove(0);
  for (int i = 1; i <= kPunti; ++i) {
    Shape* dot = Shape1.Load(i);
    twips::setTop(dot, kZero);
    twips::setLeft(dot, i * 60 - 300);
    dot->show();
  }
  // The segments are made when "DISEGNA" or a marker first places them.
  Line5.unloadAbove(0);
  CAMPIONI_GRAFICO.assign(CAMPIONI_GRAFICO.size(), QString());
  MODO_GRAFICO = "SI";
  bus_hooks::GRAFICO_GRAFICO_SERIALE = [this](int b) { GRAFICO_SERIALE(b); };
  bus_hooks::GRAFICO_Label1_Caption = [this](const QString& text) {
    Label1->setText(text);
    Label1->repaint();
  };
}

// Closing the graph gives the serial port back to the frame scanner: in
// graph mode no frame and no acknowledgment would be recognised, and every
// later bus action over the serial port would fail.
void GRAFICO::Form_Unload(int&) {
  MODO_GRAFICO.clear();
  bus_hooks::GRAFICO_GRAFICO_SERIALE = nullptr;
  bus_hooks::GRAFICO_Label1_Caption = nullptr;
}

void GRAFICO::GRAFICO_SERIALE(int value) {
  if (Command1->text() == "1") return;  // paused
  Label2->setText(QString::number(value));
  if (++punti_ > kPunti) {
    // A new sweep: the plot and the extremes start again.
    punti_ = 0;
    for (int i = 0; i <= kPunti; ++i) Shape1[i]->hide();
    massimo_ = 0;
    minimo_ = 255;
  }
  Shape* dot = Shape1[punti_];
  twips::setTop(dot, kZero - value * kAltezzaPunto);
  twips::setLeft(dot, punti_ * kPassoPunto - 300);
  dot->show();
  massimo_ = std::max(massimo_, value);
  minimo_ = std::min(minimo_, value);
  Label5->setText(QString::number(massimo_));
  Label6->setText(QString::number(minimo_));
  Label7->setText(QString::number(massimo_ - minimo_));
}

void GRAFICO::BOOO(int value) {
  if (++CONTATORE_GRAFICO > 500) CONTATORE_GRAFICO = 0;
  setLine(segmento(Line5, value), value * 20, kMezzo, value * 20 + 20, 2750);
}

// "RESET": pauses plotting, or resumes it. The extremes shown are reset; the
// running ones are kept and show again with the next byte.
void GRAFICO::Command1_Click() {
  Label5->setText(QStringLiteral("0"));
  Label6->setText(QStringLiteral("127"));
  Command1->setText(Command1->text() == "1" ? QString() : QStringLiteral("1"));
}

// "DISEGNA": joins the stored samples 1 to 512 in order, starting from the
// middle line; a sample not stored yet counts as 0.
void GRAFICO::Command3_Click() {
  double y = kMezzo;
  for (int i = 1; i <= kPunti; ++i) {
    const double fine = kZero - kAltezzaLinea * values::Val(CAMPIONI_GRAFICO[static_cast<size_t>(i)]);
    setLine(segmento(Line5, i), i * 60, y, i * 60 + 60, fine);
    y = fine;
  }
}

void GRAFICO::Command4_Click() { GRAFICO_SERIALE(0); }
