#pragma once
// Filling a combo box with many items at once (a large building's points,
// thousands of them): as events::addItem adds them one by one (no item
// selected, no click handler run, each item's ItemData kept in
// Qt::UserRole), but told to the box once, so that the list is filled in a
// moment and not one insertion at a time.

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class QComboBox;

namespace events {

using Items = std::vector<std::pair<QString, qlonglong>>;  // text and ItemData

// Appends `items` to the end of `box`'s list.
void addItems(QComboBox* box, const Items& items);

}  // namespace events
