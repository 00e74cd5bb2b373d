/*
 * Paints the menu's tiles, word buttons and close marks into new pixmaps, cleared to transparent
 * so that the area outside each shape shows what lies behind. Tiles and close marks scale with the
 * side s, while the button face is fixed at 120 by 44 pixels.
 */
#include "shell/menu_art.h"

#include <QLinearGradient>
#include <QPainter>

namespace menu_art {

QPixmap tile(const QColor& colour, const QString& symbol, int s) {
  QPixmap pm(s, s);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, s);
  g.setColorAt(0, colour.lighter(135));
  g.setColorAt(1, colour.darker(125));
  p.setBrush(g);
  p.setPen(QPen(colour.darker(170), 2));
  // The inset of 2 leaves room for the outer half of the 2 pixel outline.
  p.drawRoundedRect(QRectF(2, 2, s - 4, s - 4), s * 0.18, s * 0.18);
  QFont f = p.font();
  f.setBold(true);
  // Longer symbols get smaller letters: at s = 60, one character is 24 pixels high, two or three
  // 15, four or more 12.
  f.setPixelSize(symbol.size() > 3 ? s / 5 : symbol.size() > 1 ? s / 4 : s * 2 / 5);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(pm.rect(), Qt::AlignCenter, symbol);
  return pm;
}

QPixmap buttonFace(const QColor& colour, const QString& word) {
  QPixmap pm(120, 44);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(1, 1, 118, 42), 8, 8);
  QFont f = p.font();
  f.setBold(true);
  f.setPointSizeF(10);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(pm.rect(), Qt::AlignCenter, word);
  return pm;
}

QPixmap closeMark(int s) {
  QPixmap pm(s, s);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 50, 40));
  p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(QPointF(s * 0.3, s * 0.3), QPointF(s * 0.7, s * 0.7));
  p.drawLine(QPointF(s * 0.7, s * 0.3), QPointF(s * 0.3, s * 0.7));
  return pm;
}

}  // namespace menu_art
