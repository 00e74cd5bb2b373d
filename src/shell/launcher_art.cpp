/*
 * Paints the launcher symbols and the flags into new pixmaps with QPainter and keeps no state
 * between calls. Symbol shapes are fractions of the side s, so they scale with it, while pen
 * widths stay fixed in pixels. Both folder symbols share one helper; the second differs in colour
 * and in the ring drawn over it.
 */
#include "shell/launcher_art.h"

#include <QPainter>
#include <QPainterPath>

namespace launcher_art {

namespace {

// The body is drawn after the tab and overlaps it, hiding the tab's lower edge. The outline uses
// whatever pen the caller has set.
void folder(QPainter& p, int s, const QColor& color) {
  p.setBrush(color);
  p.drawRect(int(s * 0.12), int(s * 0.25), int(s * 0.3), int(s * 0.12));
  p.drawRect(int(s * 0.12), int(s * 0.33), int(s * 0.76), int(s * 0.5));
}

}  // namespace

QPixmap picture(Picture which, int s) {
  QPixmap pm(s, s);
  // A new QPixmap starts with undefined pixels, so it is cleared before drawing.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 30, 30), 2));
  switch (which) {
    case Open:
      folder(p, s, QColor(240, 190, 60));
      break;
    case New:
      p.setBrush(Qt::white);
      p.drawRect(int(s * 0.22), int(s * 0.12), int(s * 0.56), int(s * 0.76));
      p.setPen(QPen(QColor(40, 140, 40), 5));
      p.drawLine(s / 2, int(s * 0.35), s / 2, int(s * 0.65));
      p.drawLine(int(s * 0.35), s / 2, int(s * 0.65), s / 2);
      break;
    case OpenOld:
      folder(p, s, QColor(170, 150, 120));
      p.setPen(QPen(QColor(90, 60, 30), 3));
      p.drawEllipse(QPointF(s * 0.5, s * 0.58), s * 0.14, s * 0.14);
      break;
    case Screen:
      p.setBrush(QColor(60, 110, 200));
      p.drawRect(int(s * 0.1), int(s * 0.15), int(s * 0.8), int(s * 0.55));
      p.drawRect(int(s * 0.4), int(s * 0.72), int(s * 0.2), int(s * 0.1));
      break;
    case Close:
      p.setBrush(QColor(200, 50, 40));
      p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.38, s * 0.38);
      p.setPen(QPen(Qt::white, 5));
      p.drawLine(int(s * 0.35), int(s * 0.35), int(s * 0.65), int(s * 0.65));
      p.drawLine(int(s * 0.65), int(s * 0.35), int(s * 0.35), int(s * 0.65));
      break;
  }
  return pm;
}

QPixmap flag(Flag which, int w, int h) {
  QPixmap pm(w, h);
  QPainter p(&pm);
  const QColor left = which == Italian ? QColor(0, 146, 70) : QColor(0, 85, 164);
  const QColor right = which == Italian ? QColor(206, 43, 55) : QColor(239, 65, 53);
  p.fillRect(0, 0, w / 3, h, left);
  // The middle band takes the remainder of the division: w = 32 gives 10, 12 and 10, leaving no
  // column unpainted.
  p.fillRect(w / 3, 0, w - 2 * (w / 3), h, Qt::white);
  p.fillRect(w - w / 3, 0, w / 3, h, right);
  p.setPen(Qt::black);
  // A one pixel outline reaches one pixel past the rectangle's size, hence the - 1.
  p.drawRect(0, 0, w - 1, h - 1);
  return pm;
}

}  // namespace launcher_art
