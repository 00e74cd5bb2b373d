#pragma once
// The room a control needs to show a text whole, in twips, by the
// control's own font and style: for windows that size a control to what it
// shows.

#include <QComboBox>
#include <QString>

namespace text_room {

// The width of combo box `box` when it shows `text` whole (its frame and
// drop-down arrow included).
double comboWidth(const QComboBox* box, const QString& text);

}  // namespace text_room
