#pragma once
// The link editor. Not built yet: it opens as a placeholder in the main
// page's place. It holds the pick-lists and lists that the link store fills,
// hidden.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "shell/placeholder.h"

class Form9 : public PlaceholderForm {
  Q_OBJECT
 public:
  Form9();

  // One entry per link into the chosen user point: the event bracket and
  // the description as text, the link ID (qint64) as item data in
  // Qt::UserRole.
  QListWidget* LISTA_COMANDANTI = nullptr;

  // ---- pick-lists (src/links/) ----
  // User points; row r of ELENCO_UTILIZZATORI belongs to item r.
  QComboBox* Combo_UTILIZZATORI = nullptr;
  // Command points; row r of ELENCO_COMANDI belongs to item r, group
  // headers carry item data 99999.
  QComboBox* Combo_COMANDI = nullptr;
  // Summary of the links of the chosen user point.
  QLabel* Label5 = nullptr;
  QLabel* Label7 = nullptr;
  // Filters: command points to look for / to leave out, user points to look
  // for / to leave out, module address of the user points and of the command
  // points.
  QLineEdit* Text8 = nullptr;
  QLineEdit* Text80 = nullptr;
  QLineEdit* Text16 = nullptr;
  QLineEdit* Text160 = nullptr;
  QLineEdit* Text17 = nullptr;
  QLineEdit* Text18 = nullptr;
  // Messages or channels of a message, SMS or DMX module (List2: the SMS
  // messages sent on OFF); several may be selected.
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;

  // ---- link lists by point (src/links/link_lists.cpp) ----
  // What the chosen command point drives: one entry per link, the link ID
  // (qint64) as item data in Qt::UserRole.
  QListWidget* LISTA_COMANDATI = nullptr;

  // ---- analogue source of a comparator link (src/links/analogue_sources.cpp) ----
  // Item data: the `ID` of the point's nick row.
  QComboBox* Combo2 = nullptr;

  // ---- flash panel (src/links/blink_view.cpp) ----
  // The lamps of the blink cycle, step n = Image6(n), 0 to 31; each shows
  // the picture of ImageALTO (a lit step) or ImageBASSO (a dark step).
  ControlArray<Image> Image6{"Image6"};
  Image* ImageALTO = nullptr;
  Image* ImageBASSO = nullptr;
  // The bar behind the lamps; its width follows the number of steps.
  Shape* Shape1 = nullptr;

  // Refills the editor's lists; it comes with the link editor.
  void CARICA_COMBO() {}
};
