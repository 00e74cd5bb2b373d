// The symbols of the output diagram, drawn for the window: the contact, the
// reading, mode and condition boxes that span both branches of a row, and
// the three timers (a clock with the shape of the output in time). The
// middle of each box stays light, for the captions the row writes over it.
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "logic/plcscenari.h"

namespace plcscenari_art {

namespace {

const QColor kTratto(30, 40, 70);

QPixmap tela(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  return pm;
}

void penna(QPainter& p, double width = 1.6) {
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(kTratto, width);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
}

// A box across both branches, with its symbol drawn by `simbolo`: the main
// line enters on the left, the two branches (at 7/68 and 61/68 of its
// height) leave on the right.
QPixmap scatola(int w, int h, const QColor& fondo, const std::function<void(QPainter&)>& simbolo) {
  QPixmap pm = tela(w, h);
  QPainter p(&pm);
  penna(p);
  const double u = h * 7.3 / 68, l = h * 60.7 / 68;
  p.setBrush(fondo);
  p.drawRoundedRect(QRectF(w * 0.12, 1.5, w * 0.76, h - 3), 5, 5);
  p.drawLine(QPointF(0, h / 2.0), QPointF(w * 0.12, h / 2.0));
  p.drawLine(QPointF(w * 0.88, u), QPointF(w, u));
  p.drawLine(QPointF(w * 0.88, l), QPointF(w, l));
  simbolo(p);
  return pm;
}

// The clock of a timer, in the left part of its picture.
void orologio(QPainter& p, int h) {
  const double r = h * 0.28;
  const QPointF c(r + 3, h / 2.0);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(c, r, r);
  p.drawLine(c, c + QPointF(0, -r * 0.7));
  p.drawLine(c, c + QPointF(r * 0.55, 0));
}

// The output's shape in time along the bottom of a timer: low, high from
// `sale` to `scende` (fractions of the span), low again.
void forma(QPainter& p, int w, int h, double sale, double scende) {
  const double x0 = h * 0.75 + 4, x1 = w - 3.0, basso = h - 4.0, alto = h * 0.66;
  const double a = x0 + (x1 - x0) * sale, b = x0 + (x1 - x0) * scende;
  QPainterPath path(QPointF(x0, basso));
  path.lineTo(a, basso);
  path.lineTo(a, alto);
  path.lineTo(b, alto);
  path.lineTo(b, basso);
  path.lineTo(x1, basso);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

QPixmap timer(int w, int h, double sale, double scende) {
  QPixmap pm = tela(w, h);
  QPainter p(&pm);
  penna(p, 1.2);
  p.setBrush(QColor(255, 250, 225));
  p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 4, 4);
  orologio(p, h);
  penna(p, 1.6);
  p.setPen(QPen(QColor(190, 40, 30), 1.6));
  forma(p, w, h, sale, scende);
  return pm;
}

}  // namespace

QPixmap contatto(int w, int h) {
  QPixmap pm = tela(w, h);
  QPainter p(&pm);
  penna(p, 2);
  const double y = h / 2.0, a = w * 0.4, b = w * 0.6;
  p.drawLine(QPointF(0, y), QPointF(a, y));
  p.drawLine(QPointF(b, y), QPointF(w, y));
  p.drawLine(QPointF(a, h * 0.12), QPointF(a, h * 0.88));
  p.drawLine(QPointF(b, h * 0.12), QPointF(b, h * 0.88));
  return pm;
}

QPixmap valori(int w, int h) {
  // A small gauge at the top of the box.
  return scatola(w, h, QColor(225, 238, 255), [w, h](QPainter& p) {
    const QRectF arco(w * 0.32, h * 0.08, w * 0.36, h * 0.3);
    p.setBrush(Qt::NoBrush);
    p.drawArc(arco, 0, 180 * 16);
    p.drawLine(arco.center(), arco.center() + QPointF(w * 0.1, -h * 0.1));
  });
}

QPixmap modo(int w, int h) {
  // A switch in the middle, between the two captions.
  return scatola(w, h, QColor(255, 245, 200), [w, h](QPainter& p) {
    const double y = h / 2.0, a = w * 0.36, b = w * 0.64;
    p.setBrush(kTratto);
    p.drawEllipse(QPointF(a, y), 2, 2);
    p.drawEllipse(QPointF(b, y), 2, 2);
    p.drawLine(QPointF(a, y), QPointF(b - 2, y - h * 0.12));
  });
}

QPixmap condizioni(int w, int h) {
  // A decision: a diamond in the middle.
  return scatola(w, h, QColor(225, 245, 225), [w, h](QPainter& p) {
    const double x = w / 2.0, y = h / 2.0, r = w * 0.24;
    QPainterPath rombo(QPointF(x, y - r));
    rombo.lineTo(x + r, y);
    rombo.lineTo(x, y + r);
    rombo.lineTo(x - r, y);
    rombo.closeSubpath();
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(rombo);
  });
}

QPixmap timer1(int w, int h) { return timer(w, h, 0.45, 1.0); }
QPixmap timer3(int w, int h) { return timer(w, h, 0.35, 0.75); }
QPixmap timer4(int w, int h) { return timer(w, h, 0.05, 0.6); }

}  // namespace plcscenari_art
