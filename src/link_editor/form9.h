#pragma once
// The link editor. For now it holds only the list of the links that drive
// the chosen user point (its commanders), which the link store fills.

#include <QListWidget>

#include "platform/form.h"

class Form9 : public Form {
  Q_OBJECT
 public:
  Form9();

  // One entry per link into the chosen user point: the event bracket and
  // the description as text, the link ID (qint64) as item data in
  // Qt::UserRole.
  QListWidget* LISTA_COMANDANTI = nullptr;

  // Refills the editor's lists; it comes with the link editor.
  void CARICA_COMBO() {}
};
