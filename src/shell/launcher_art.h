#pragma once
// The pictures of the start window, drawn at run time: launcher symbols and
// the language flags.

#include <QPixmap>

namespace launcher_art {

enum Picture { Open, New, OpenOld, Screen, Close };
enum Flag { Italian, French };

QPixmap picture(Picture which, int size);
QPixmap flag(Flag which, int width, int height);

}  // namespace launcher_art
