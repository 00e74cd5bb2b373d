// The room a control needs to show a text whole.
#include "kit/text_room.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "kit/controls.h"

namespace text_room {

double comboWidth(const QComboBox* box, const QString& text) {
  QStyleOptionComboBox opt;
  // initFrom fills in only what every widget has, so the combo box's own traits are set by hand
  // for the style.
  opt.initFrom(box);
  opt.editable = box->isEditable();
  opt.frame = box->hasFrame();
  opt.currentText = text;
  const QFontMetrics metrics(box->font());
  const QSize contents(metrics.horizontalAdvance(text), metrics.height());
  // The style adds frame and arrow to the bare text size in pixels; the box's own current text
  // plays no part.
  const QSize whole = box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, box);
  return whole.width() * twips::perPixel(box);
}

}  // namespace text_room
