#include "link_editor/form9.h"

#include "platform/controls.h"

KORVO_REGISTER_FORM(Form9)

Form9::Form9() : Form("Form9") {
  LISTA_COMANDANTI = makeControl<QListWidget>(this, "LISTA_COMANDANTI");
  Combo_UTILIZZATORI = makeControl<QComboBox>(this, "Combo_UTILIZZATORI");
  Combo_COMANDI = makeControl<QComboBox>(this, "Combo_COMANDI");
  Label5 = makeControl<QLabel>(this, "Label5");
  Label7 = makeControl<QLabel>(this, "Label7");
  Text8 = makeControl<QLineEdit>(this, "Text8");
  Text80 = makeControl<QLineEdit>(this, "Text80");
  Text16 = makeControl<QLineEdit>(this, "Text16");
  Text160 = makeControl<QLineEdit>(this, "Text160");
  Text17 = makeControl<QLineEdit>(this, "Text17");
  Text18 = makeControl<QLineEdit>(this, "Text18");
  List1 = makeControl<QListWidget>(this, "List1");
  List2 = makeControl<QListWidget>(this, "List2");
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  List2->setSelectionMode(QAbstractItemView::MultiSelection);
}
