#pragma once
// The pictures of the main page's menu, drawn at run time: a rounded tile in
// the colour of its menu row with a short symbol on it.

#include <QColor>
#include <QPixmap>
#include <QString>

namespace menu_art {

QPixmap tile(const QColor& colour, const QString& symbol, int size);
// A wide picture button: a rounded face of the colour with its word in
// white (no word: the face alone, for a caption laid over it).
QPixmap buttonFace(const QColor& colour, const QString& word = QString());
// The small close picture of the page's boxes.
QPixmap closeMark(int size);

}  // namespace menu_art
