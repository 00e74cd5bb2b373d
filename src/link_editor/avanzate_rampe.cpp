// The ramp preview of the advanced settings window: two bar charts, one
// bar per step, for the rise from the start level to the on level and the
// fall from the on level, each with its total duration; a drag on a chart
// sets that ramp's time and step; the channel selectors, the LOOP flag and
// the time lines.
#include <algorithm>
#include <cmath>
#include <functional>

#include "link_editor/avanzate.h"
#include "link_editor/avanzate_geometria.h"
#include "records/module_record_columns.h"
#include "shared/variabili_elenchi.h"
#include "system/values.h"

using namespace VARIABILI;
using namespace avanzate_geometria;

namespace {

// Charts are 2300 twips wide for a whole ramp and 5 twips high per level.
constexpr double kRampWidth = 2300, kBottom = 1280;

constexpr uint32_t kChannelColour[] = {0x0000FF, 0x00FF00, 0xFF0000};

// The number of steps from 0 to `d` levels, `step` at a time; at least one.
int stepsOf(double d, int64_t step) {
  int n = 0;
  for (int64_t e = 0; e < d; e += step) ++n;
  return std::max(n, 1);
}

// " m'  s''": the duration of n steps of `time` x 10 ms.
QString duration(int n, double time) {
  const double t = n * time * 10;
  const double minutes = std::floor(t / 60000);
  const double seconds = (t - minutes * 60000) / 1000;
  return " " + module_record::numberText(minutes) + "'  " + module_record::numberText(seconds) + "''";
}

// Time and step of a drag at (x, y) twips of a chart: each 1 to 255.
int dragValue(double v) { return int(std::clamp(std::floor(v), 1.0, 255.0)); }

// The bars of one ramp: n bars side by side, each 1.2 times as wide as its
// place so they overlap a little (the last one exactly as wide), of the
// heights `height` gives.
void drawBars(ControlArray<Shape>& bars, int n, const std::function<double(int)>& height) {
  const double w = double(values::roundHalfEven(kRampWidth / n));
  bars.unloadAbove(0);
  for (int i = 1; i <= n; ++i) {
    Shape* bar = bars.Load(i);
    const double h = height(i);
    twips::move(bar, (i - 1) * w, kBottom - h, i == n ? w : 1.2 * w, h);
    bar->show();
  }
}

// A step below 1 (a hexadecimal 0, an emptied box) is drawn as 1: the count
// of steps would otherwise never reach the on level.
int64_t drawnStep(double step) {
  return std::max<int64_t>(values::roundHalfEven(std::min(step, 255.0)), 1);
}

}  // namespace

void AVANZATE::DISEGNA_RAMPE(int r) {
  ControlArray<QLineEdit>& shown = row(CANALE_SCELTO);
  ControlArray<QLineEdit>& drawn = row(r);
  const double riseTime = boxValue(shown[1]), fallTime = boxValue(shown[4]);
  startX5_ = int(values::roundHalfEven(boxValue(drawn[0]) * 5));
  onX5_ = int(values::roundHalfEven(boxValue(drawn[3]) * 5));
  offX5_ = int(values::roundHalfEven(boxValue(drawn[6]) * 5));
  DISEGNA_SALITA(boxValue(drawn[2]), riseTime);
  DISEGNA_DISCESA(boxValue(drawn[5]), fallTime);
}

void AVANZATE::DISEGNA_SALITA(double step, double time) {
  const int64_t s = drawnStep(step);
  if (LOOP_ATTIVO == -1) startX5_ = offX5_;  // a loop rises from the off level
  const int n = stepsOf((onX5_ - startX5_) / 5.0, s);
  const int start = startX5_, on = onX5_;
  drawBars(Shape3, n, [&](int i) { return double(std::min<int64_t>(i * s * 5 + start, on)); });
  Label12->setText(duration(n, time));
  Shape5->raise();
}

void AVANZATE::DISEGNA_DISCESA(double step, double time) {
  const int64_t s = drawnStep(step);
  const int n = stepsOf((onX5_ - offX5_) / 5.0, s);
  const int on = onX5_;
  drawBars(Shape4, n, [&](int i) { return double(std::max<int64_t>(on - i * s * 5, 0)); });
  Label13->setText(duration(n, time));
  Shape6->raise();
}

// ---------------------------------------------------------------- dragging on a chart

// Right gives longer step times, down larger steps. The values are written
// in the base the boxes are read in, so the preview and the save see what
// the drag set.
void AVANZATE::Frame3_MouseMove(int Button, int, double X, double Y) {
  if (Button != events::vbLeftButton) return;
  row(CANALE_SCELTO)[1]->setText(levelText(dragValue(X / 9)));
  row(CANALE_SCELTO)[2]->setText(levelText(dragValue(Y / 5)));
}

void AVANZATE::Frame1_MouseMove(int Button, int, double X, double Y) {
  if (Button != events::vbLeftButton) return;
  row(CANALE_SCELTO)[4]->setText(levelText(dragValue(X / 9)));
  row(CANALE_SCELTO)[5]->setText(levelText(dragValue(Y / 5)));
}

// ---------------------------------------------------------------- channels, LOOP, time lines

void AVANZATE::Image1_Click(int Index) {
  CANALE_SCELTO = int16_t(Index);
  for (Shape* border : {Shape5, Shape6}) {
    border->BorderColor = kChannelColour[std::clamp(Index, 0, 2)];
    border->update();
  }
  DISEGNA_RAMPE(Index);
}

void AVANZATE::Check4_Click() {
  LOOP_ATTIVO = Check4->isChecked() ? -1 : 0;
  const bool loop = LOOP_ATTIVO == -1;
  for (QWidget* mark : {static_cast<QWidget*>(Shape7), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label66)})
    mark->setVisible(loop);
  Line2[0]->X2 = loop ? kLineLoopEnd : kLineEnd;
  Line2[0]->update();
  if (CARICAMENTO_IN_CORSO != -1) DISEGNA_RAMPE(CANALE_SCELTO);
}

void AVANZATE::LINEE_RGB() {
  Line* base = Line2[0];
  base->BorderWidth = 3;
  for (int i = 2; i <= 4; ++i) {
    Line* l = Line2.exists(i) ? Line2[i] : Line2.Load(i);
    l->BorderColor = kChannelColour[i - 2];
    l->show();
    // In front of the time line, behind the swatches it runs through.
    l->stackUnder(Picture2[0]);
  }
  const double y = Line2[3]->Y1;
  for (auto [i, dy] : {std::pair{2, -80.0}, std::pair{4, 80.0}}) {
    Line2[i]->Y1 = y + dy;
    Line2[i]->Y2 = y + dy;
  }
  for (int i = 2; i <= 4; ++i) {
    Line2[i]->X2 = kLineEnd;
    Line2[i]->update();
  }
  base->hide();
}
