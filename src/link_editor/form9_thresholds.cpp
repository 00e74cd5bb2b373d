// The threshold graph of an analogue link: the red marker sets the
// activation byte, the green one the deactivation byte. Both slide along
// the diagonal of Frame14, one byte per PASSO_GRAFICO twips from byte 255
// at the top of Image3. Beside each marker its rule in words; a threshold
// at either end (252 or 8, or a stored value outside 9..251) is "never":
// the marker turns grey and the time panels it would need are hidden.
#include <algorithm>
#include <cmath>

#include "kit/layout.h"
#include "link_editor/form9.h"
#include "link_editor/unita.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00;
constexpr uint32_t kDarkRed = 0x0000C0, kDarkGreen = 0x00C000;
constexpr double kMarker = 272, kSmallMarker = 180, kShrink = 46;
constexpr int kFirstReachable = 9, kLastReachable = 251;

// Display scales in percent; before the screen is calibrated, 100 %.
double heightScale() { return SCALA_ALTEZZA > 0 ? SCALA_ALTEZZA : 100; }
double widthScale() { return SCALA_LARGHEZZA > 0 ? SCALA_LARGHEZZA : 100; }

bool reachable(double v) { return v >= kFirstReachable && v <= kLastReachable; }

// The unit the graph reads in: byte b reads (b - offset) x scala -
// correzione. The unit choice of Combo7 sets it (Combo7_Click); until then
// the graph reads bytes ("U").
struct UnitaGrafico {
  double scala = 1;
  int offset = 0;
  int correzione = 0;
  QString sigla = QStringLiteral("U");
};
UnitaGrafico unitaGrafico(const Form9& f) {
  return {f.SCALA_UNITA, f.OFFSET_UNITA, f.CORREZIONE_UNITA, f.SIGLA_UNITA};
}

// The reading of byte b in the graph's unit, with no fixed decimals;
// relative humidity is whole and held to what the sensor can tell (10..95).
QString lettura(const Form9& f, int b) {
  const UnitaGrafico u = unitaGrafico(f);
  const double v = (b - u.offset) * u.scala - u.correzione;
  if (u.sigla == "Hum Rel") return QString::number(std::clamp<int64_t>(int64_t(std::floor(v)), 10, 95));
  return QString::number(v, 'g', 15);
}

// A marker drawn at `to` twips (at 100 %), its corner moved by `shift` so
// that its centre stays.
void grow(Shape* marker, double to, double shift) {
  twips::setWidth(marker, to * widthScale() / 100);
  twips::setHeight(marker, to * heightScale() / 100);
  twips::setLeft(marker, twips::left(marker) + shift);
  twips::setTop(marker, twips::top(marker) + shift);
}


// Hit test of a marker at (x, y) in Frame14's twips, edges excluded.
bool hit(const Shape* marker, double x, double y) {
  const double t = std::round(twips::top(marker));
  const double b = std::round(twips::top(marker) + 270 * heightScale() / 100);
  const double l = std::round(twips::left(marker));
  const double r = std::round(twips::left(marker) + 270 * widthScale() / 100);
  return t < y && y < b && l < x && x < r;
}

}  // namespace

void Form9::buildThresholdGraph() {
  using namespace layout;
  build(this, {
      frame(Frame14, "Frame14", 1512, 95, 4400, 3110).flat().in("Frame17"),
      textBox(Text5, "Text5", 1512, 3480, 1000, 300).in("Frame17"),
      textBox(Text6, "Text6", 4848, 3480, 1000, 300).in("Frame17"),
      label(Label35, "Label35", 5200, 4260, 1900, 300, "Unità di misura").right().in("Frame17"),
      label(LabelROSSA, "LabelROSSA", 264, 1500, 1240, 700).in("Frame17"),
      label(LabelVERDE, "LabelVERDE", 5760, 1500, 2800, 700).in("Frame17"),
      shape(Shape10, "Shape10", 264, 0, 4100, 260).fill(0xA0A0A0).border(0xA0A0A0).in("Frame14"),
      shape(Shape14, "Shape14", 264, 3105, 4100, 200).fill(0xA0A0A0).border(0xA0A0A0).in("Frame14"),
      shape(Shape4, "Shape4", 264, 0, 3850, 5000).fill(kDarkRed).border(kDarkRed).in("Frame14"),
      shape(Shape8, "Shape8", 264, 0, 3850, 5000).fill(kDarkGreen).border(kDarkGreen).in("Frame14"),
      shape(Shape19, "Shape19", 272, 0, 3840, 1).fill(0xA0A0A0).border(0xA0A0A0).in("Frame14").hidden(),
      line(Line1, "Line1", 264, 144, 264, 3105).in("Frame14"),
      line(Line4, "Line4", 264, 144, 164, 300).in("Frame14"),
      line(Line5, "Line5", 264, 144, 364, 300).in("Frame14"),
      line(Line2, "Line2", 240, 3105, 4000, 3105).in("Frame14"),
      line(Line3, "Line3", 3105, 264, 264, 3105).in("Frame14"),
      line(Line6, "Line6", 0, 0, 264, 0).border(kRed).in("Frame14"),
      line(Line7, "Line7", 3912, 0, 4112, 0).border(0x008000).in("Frame14"),
      shape(ShapeROSSO, "ShapeROSSO", 0, 0, kMarker, kMarker).fill(kRed).in("Frame14"),
      shape(ShapeVERDE, "ShapeVERDE", 0, 0, kMarker, kMarker).fill(kGreen).in("Frame14"),
      picture(Image3, "Image3", 0, 300, 4032, 2805).in("Frame14"),
  });
  // The hit area lies over the drawing; the markers are drawn on it.
  Image3->raise();
  Line3->raise();
  ShapeROSSO->raise();
  ShapeVERDE->raise();
  ShapeROSSO->setAttribute(Qt::WA_TransparentForMouseEvents);
  ShapeVERDE->setAttribute(Qt::WA_TransparentForMouseEvents);
  Line3->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Form9::SCEGLI_UNITA_SOGLIE() {
  const QString letter = LETTERA_INGRESSO_TX;
  int row = 0;
  if (letter == "J") row = 2;
  else if (letter == "W") row = 3;
  else if (letter == "X") row = 4;
  else if (letter == "b") row = 5;
  else if (letter == "U") row = 7;
  Combo7->setCurrentIndex(-1);
  Combo7->setCurrentIndex(row);
}

// The threshold unit chosen in Combo7 (also when chosen from code): its row
// becomes the current unit, the stored reading interval goes into Text13 and
// both markers are placed at the stored thresholds.
void Form9::Combo7_Click() {
  const UNITA::Unita* u = UNITA::cercaUnita(UNITA::unitaSoglie(), Combo7->currentText());
  if (Combo7->currentText().isEmpty() || !u) return;
  SCALA_UNITA = u->scala;
  OFFSET_UNITA = u->offset;
  CORREZIONE_UNITA = u->correzione;
  SIGLA_UNITA = u->sigla;
  Text13->setText(LINK_ORA);
  SOGLIA_ATTIVAZIONE = int(values::Val(LINK_ON));
  SOGLIA_DISATTIVAZIONE = int(values::Val(LINK_OFF));
  PosizionaMarcatori();
}

// Both markers at their thresholds, as the unit choice places them.
void Form9::PosizionaMarcatori() {
  ROSSO_PRESO = -1;
  VERDE_PRESO = 0;
  AGGIORNA_SOGLIE(255 - SOGLIA_ATTIVAZIONE);
  ROSSO_PRESO = 0;
  VERDE_PRESO = -1;
  AGGIORNA_SOGLIE(255 - SOGLIA_DISATTIVAZIONE);
  VERDE_PRESO = 0;
}

// Places one marker (and its line, band and label) at step p.
void Form9::placeMarker(Shape* marker, Line* line, double p) {
  const double y = p * PASSO_GRAFICO + twips::top(Image3);
  line->Y1 = line->Y2 = y;
  line->update();
  twips::setTop(marker, y - twips::height(marker) / 2);
  twips::setLeft(marker, twips::width(marker) / 2 + 31 * widthScale() -
                             (widthScale() / heightScale()) * twips::top(marker));
}

void Form9::AGGIORNA_SOGLIE(double p) {
  PASSO_GRAFICO = heightScale() * 11 / 100;
  const double v = 255 - p;
  const QString unit = SIGLA_UNITA;
  const QString a = lettura(*this, SOGLIA_ATTIVAZIONE), d = lettura(*this, SOGLIA_DISATTIVAZIONE);
  const bool normal = SOGLIA_DISATTIVAZIONE <= SOGLIA_ATTIVAZIONE;
  const QString r = QString(normal ? "Attiva se maggiore di " : "Attiva se minore di ") + "\r\n" + a + "  " + unit;
  const QString g = QString(normal ? "Disattiva se minore di " : "Disattiva se maggiore di ") + "\r\n" + d + "  " + unit;
  Shape4->setFill(normal ? kDarkRed : kDarkGreen);
  Shape8->setFill(normal ? kDarkGreen : kDarkRed);
  Shape19->setVisible(!normal);
  if (ROSSO_ATTIVO == -1) LabelROSSA->setText(r);
  if (VERDE_ATTIVO == -1) LabelVERDE->setText(g);
  const bool lamp = TIPO_UTILIZZATORE == "SPIA";

  if (ROSSO_PRESO == -1) {
    placeMarker(ShapeROSSO, Line6, p);
    twips::setTop(LabelROSSA, Line6->Y1 - 200);
    twips::setTop(Shape4, Line6->Y1 + 20 - 50 * heightScale());
    writeValue(Text5, a);
    if (!reachable(v)) {
      ShapeROSSO->setFill(kGrey);
      LabelROSSA->setText("Questo punto di comando NON ATTIVA ");
      ROSSO_ATTIVO = 0;
      for (Frame* f : {Frame1, Frame7, Frame12}) f->hide();
    } else {
      ShapeROSSO->setFill(kRed);
      LabelROSSA->setText(r);
      ROSSO_ATTIVO = -1;
      Shape4->show();
      if (!lamp)
        for (Frame* f : {Frame10, Frame1, Frame7}) f->show();
      if (TIPO_UTILIZZATORE == "RELE" || lamp) Frame12->show();
    }
  }
  if (VERDE_PRESO == -1) {
    placeMarker(ShapeVERDE, Line7, p);
    twips::setTop(LabelVERDE, Line7->Y1 - 200);
    twips::setTop(Shape8, Line7->Y1 - 20);
    writeValue(Text6, d);
    if (!reachable(v)) {
      ShapeVERDE->setFill(kGrey);
      LabelVERDE->setText("Questo punto di comando NON DISATTIVA");
      VERDE_ATTIVO = 0;
      Frame10->hide();
    } else {
      ShapeVERDE->setFill(kGreen);
      LabelVERDE->setText(g);
      VERDE_ATTIVO = -1;
      Shape8->show();
      if (!lamp) Frame10->show();
    }
  }
  twips::setTop(Shape19, Line7->Y1 + 20);
  twips::setHeight(Shape19, std::max(1.0, Line6->Y1 - Line7->Y1 + 40));
}

// The graph writes a value box without running its change handler; not
// while the box itself is moving the marker.
void Form9::writeValue(QLineEdit* box, const QString& text) {
  if (DIGITAZIONE_SOGLIE == -1) return;
  SCRITTURA_SOGLIE = -1;
  box->setText(text);
  SCRITTURA_SOGLIE = 0;
}

void Form9::Image3_MouseDown(int Button, int, double X, double Y) {
  Y += twips::top(Image3);
  ROSSO_PRESO = hit(ShapeROSSO, X, Y) ? -1 : 0;
  if (ROSSO_PRESO) ShapeROSSO->raise();
  VERDE_PRESO = hit(ShapeVERDE, X, Y) ? -1 : 0;
  if (VERDE_PRESO) ShapeVERDE->raise();
  if (ROSSO_PRESO && VERDE_PRESO) {
    // Overlapping markers: the red one moves.
    ShapeROSSO->raise();
    VERDE_PRESO = 0;
  }
  if (ROSSO_PRESO) grow(ShapeROSSO, kSmallMarker, kShrink);
  if (VERDE_PRESO) grow(ShapeVERDE, kSmallMarker, kShrink);
  if (Button == 1) TASTO_SU_GRAFICO = "SX";
  else if (Button == 2) TASTO_SU_GRAFICO = "DX";
}

void Form9::Image3_MouseMove(int, int, double, double Y) {
  if (TASTO_SU_GRAFICO.isEmpty()) return;
  PASSO_GRAFICO = heightScale() * 11 / 100;
  const double p = std::clamp(std::floor(Y / PASSO_GRAFICO), 0.0, 255.0);
  if (ROSSO_PRESO) SOGLIA_ATTIVAZIONE = std::clamp(255 - int(p), 8, 252);
  if (VERDE_PRESO) SOGLIA_DISATTIVAZIONE = std::clamp(255 - int(p), 8, 252);
  AGGIORNA_SOGLIE(p);
}

void Form9::Image3_MouseUp(int, int, double, double) {
  TASTO_SU_GRAFICO.clear();
  for (Shape* marker : {ShapeROSSO, ShapeVERDE})
    if (std::round(twips::width(marker)) == std::round(kSmallMarker * widthScale() / 100))
      grow(marker, kMarker, -kShrink);
}

// A value typed into Text5 / Text6 moves its marker.
void Form9::SogliaDigitata(QLineEdit* box, int& soglia, int& preso, Shape* marker) {
  const QString text = box->text();
  if (SCRITTURA_SOGLIE == -1 || text.isEmpty() || text.endsWith('.')) return;
  const UnitaGrafico u = unitaGrafico(*this);
  const double v = values::Val(text);
  if (u.sigla == "Hum Rel") {
    if (v > 95) return box->setText("95");
    if (v < 10) return box->setText("10");
  } else {
    const double highest = (255 - u.offset) * u.scala;
    if (v > highest) return box->setText(QString::number(highest, 'g', 15));
  }
  soglia = int(values::roundHalfEven((v + u.correzione) / u.scala + u.offset));
  preso = -1;
  DIGITAZIONE_SOGLIE = -1;
  grow(marker, kSmallMarker, kShrink);
  AGGIORNA_SOGLIE(255 - soglia);
  grow(marker, kMarker, -kShrink);
  preso = 0;
  DIGITAZIONE_SOGLIE = 0;
}
