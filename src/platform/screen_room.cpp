/*
 * Takes the window's frame edges off its screen's available area, in twips; without a screen the
 * size is invalid.
 */
#include "platform/screen_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/controls.h"

namespace screen_room {

QSizeF of(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  QScreen* s = QGuiApplication::screenAt(frame.center());
  // The frame's centre may lie off every screen.
  if (!s) s = window.screen();
  if (!s) return {};
  const QSize edges = frame.size() - window.geometry().size();
  const QSize room = s->availableGeometry().size() - edges;
  return QSizeF(room.width() * twips::kPerPixel, room.height() * twips::kPerPixel);
}

}  // namespace screen_room
