/*
 * Appends the items in one model insertion, or one by one when the box's model is no
 * QStandardItemModel.
 */
#include "kit/list_filling.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "kit/events.h"

namespace events {

void addItems(QComboBox* box, const Items& items) {
  auto* model = qobject_cast<QStandardItemModel*>(box->model());
  if (!model) {
    for (const auto& [text, data] : items) addItem(box, text, data);
    return;
  }
  QList<QStandardItem*> rows;
  rows.reserve(qsizetype(items.size()));
  for (const auto& [text, data] : items) {
    // The item as QComboBox::addItem makes it.
    auto* item = new QStandardItem(text);
    item->setData(QVariant(data), Qt::UserRole);
    rows << item;
  }
  // Silences the box, not its model, whose rowsInserted the box still needs.
  const QSignalBlocker quiet(box);
  const int current = box->currentIndex();
  model->invisibleRootItem()->appendRows(rows);
  // An empty box selects row 0 on its first items; this restores -1.
  if (box->currentIndex() != current) box->setCurrentIndex(current);
}

}  // namespace events
