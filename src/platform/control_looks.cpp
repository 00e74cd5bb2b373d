// Round shapes, wrapped check box captions and grid columns that fit their
// headings or all their texts.
#include "platform/control_looks.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "platform/controls.h"
#include "platform/flex_grid.h"

namespace control_looks {

namespace {

// The kind and the mark are dynamic properties, which control arrays copy
// to the elements they load.
const char* const kRound = "roundShape";
const char* const kWrapped = "wrappedCaption";

QStyleOptionButton checkBoxOption(const QCheckBox* box) {
  QStyleOptionButton opt;
  opt.initFrom(box);
  opt.text = box->text();
  opt.icon = box->icon();
  opt.iconSize = box->iconSize();
  if (box->isDown()) opt.state |= QStyle::State_Sunken;
  if (box->testAttribute(Qt::WA_UnderMouse)) opt.state |= QStyle::State_MouseOver;
  switch (box->checkState()) {
    case Qt::Checked: opt.state |= QStyle::State_On; break;
    case Qt::PartiallyChecked: opt.state |= QStyle::State_NoChange; break;
    case Qt::Unchecked: opt.state |= QStyle::State_Off; break;
  }
  return opt;
}

// Paints a check box: its mark without text, then the caption wrapped
// beside it.
class WrappedCaption : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QCheckBox*>(watched);
    if (event->type() != QEvent::Paint || !box) return false;
    QStylePainter p(box);
    QStyleOptionButton opt = checkBoxOption(box);
    opt.text.clear();
    p.drawControl(QStyle::CE_CheckBox, opt);
    p.drawItemText(captionRect(box), kCaptionFlags, box->palette(), box->isEnabled(), box->text(),
                   box->foregroundRole());
    return true;
  }
};

}  // namespace

void setRound(Shape* shape) {
  shape->setProperty(kRound, true);
  shape->update();
}

bool isRound(const QWidget* shape) { return shape->property(kRound).toBool(); }

void wrapCaption(QCheckBox* box) {
  box->setProperty(kWrapped, true);
  box->installEventFilter(new WrappedCaption(box));
}

bool wrapsCaption(const QCheckBox* box) { return box->property(kWrapped).toBool(); }

QRect captionRect(const QCheckBox* box) {
  const QStyleOptionButton opt = checkBoxOption(box);
  return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box);
}

namespace {
// Widens each column whose text in rows [0, rows) is wider than the column.
void widenToRows(MSFlexGrid* grid, int rows) {
  const QFontMetrics metrics(grid->font());
  // The cell's text margin on each side, the grid line and a little air.
  const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1 + 4;
  for (int c = 0; c < grid->Cols(); ++c) {
    int needed = 0;
    for (int r = 0; r < rows && r < grid->Rows(); ++r)
      needed = std::max(needed, metrics.horizontalAdvance(grid->TextMatrix(r, c)) + margins);
    if (needed > grid->columnWidth(c)) grid->setColumnWidth(c, needed);
  }
}
}  // namespace

void widenToHeadings(MSFlexGrid* grid) { widenToRows(grid, grid->FixedRows()); }

void widenToTexts(MSFlexGrid* grid) { widenToRows(grid, grid->Rows()); }

}  // namespace control_looks
