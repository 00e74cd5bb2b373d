// The small pickers of the link editor: a gateway channel as command point
// (Combo1), the comparator's second source (Combo2), the show buttons of
// the two value fields, the rechargeable flags of the three times, and the
// message lists List1 (sent on ON) and List2 (sent on OFF, SMS modules)
// with their limits and the way they keep side by side.
//
// A message is ticked by selecting its row (the lists choose several rows
// at a time); the builders read the selection, and the kit reports each
// change of it as ItemCheck, before the Click of the same press.
#include "kit/dialogs.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00C000;
const char* const kRechargeable = "T Ricaricabile";
const char* const kNotRechargeable = "T non Ricaricabile";
// Gateway channels are listed in Combo2 with their row ID plus this.
constexpr qlonglong kChannelOffset = 1000000;
// Most messages one link may send, by module type.
constexpr int kSmsMessages = 5;
constexpr int kMessages = 11;

MDIForm1& main() { return Forms::get<MDIForm1>(); }

int ticked(const QListWidget* list) { return int(list->selectedItems().size()); }

bool isTicked(const QListWidget* list, int row) {
  const QListWidgetItem* item = list->item(row);
  return item != nullptr && item->isSelected();
}

void untick(QListWidget* list, int row) {
  if (QListWidgetItem* item = list->item(row)) item->setSelected(false);
}

// The first row shown (-1 for an empty list).
int topRow(const QListWidget* list) {
  const QModelIndex i = list->indexAt(QPoint(1, 1));
  return i.isValid() ? i.row() : (list->count() > 0 ? 0 : -1);
}

}  // namespace

// ---------------------------------------------------------------- gateway channel and second source

void Form9::Combo1_Click() {
  LISTA_COMANDATI->clear();
  const int row = Combo1->currentIndex();
  if (row < 0) return;  // the list emptied: no channel chosen
  LINK_NOTEE_SCELTA = QString::number(events::itemData(Combo1, row));
  main().LEGGI_RIGA_ID_DI_COMANDO(values::Val(LINK_NOTEE_SCELTA));
  CODICE_TX = "FFFEFF";
  LINK_IN_TX = PUNTO_NUMERO_FILO;
  LINK_IDENTIFICATIVO_TX = CODICE_TX + "/" + LINK_IN_TX;
  Label26[0]->setText(LINK_IDENTIFICATIVO_TX);
  main().LEGGI_COLLEGAMENTI(LINK_IDENTIFICATIVO_TX);
  VERIFICA_COMPATIBILITA();
}

void Form9::Combo2_Click() {
  const int row = Combo2->currentIndex();
  if (TIPO_COLLEGAMENTO == "COMP" && row >= 0) {
    qlonglong source = events::itemData(Combo2, row);
    if (source > kChannelOffset) source -= kChannelOffset;
    LINK_NOTEE_SCELTA = QString::number(source);
  }
  SEGNA_MODIFICATO();
}

// ---------------------------------------------------------------- value fields

void Form9::Command1_Click() {
  setTag(Command1, Tag(Command1).isEmpty() ? QStringLiteral("1") : QString());
  Text9[0]->setVisible(Tag(Command1) == "1");
}

void Form9::Command4_Click() {
  setTag(Command4, Tag(Command4).isEmpty() ? QStringLiteral("1") : QString());
  Text9[1]->setVisible(Tag(Command4) == "1");
}

// ---------------------------------------------------------------- rechargeable times

void Form9::retrigger(QLabel* label, bool rechargeable) {
  colors::setForeColor(label, rechargeable ? kRed : kGreen);
  label->setText(rechargeable ? kRechargeable : kNotRechargeable);
}

// A red label turns green and the other way round. An older user module
// has one flag for its three times, so the other two follow; a module of
// the new generation keeps a flag per time.
void Form9::toggleRetrigger(QLabel* clicked) {
  retrigger(clicked, colors::foreColor(clicked) != kRed);
  if (PUNTO_NUO == "NUO") return;
  const bool rechargeable = clicked->text() != kNotRechargeable;
  for (QLabel* other : {static_cast<QLabel*>(Label13), static_cast<QLabel*>(Label15), static_cast<QLabel*>(Label16)})
    if (other != clicked) retrigger(other, rechargeable);
}

void Form9::Label13_Click() { toggleRetrigger(Label13); }
void Form9::Label15_Click() { toggleRetrigger(Label15); }
void Form9::Label16_Click() { toggleRetrigger(Label16); }

// ---------------------------------------------------------------- message lists

// Only a tick is checked: an untick (by the user, or by the rules below)
// can break no limit and needs no other row changed.
void Form9::List1_ItemCheck(int Item) {
  if (!isTicked(List1, Item)) return;
  if (TIPO_MODULO == "3E" && ticked(List1) > kSmsMessages) {
    dialogs::MsgBox("Massimo 5 messaggi quando ON ", dialogs::vbOKOnly, MSG[490]);
    return untick(List1, Item);
  }
  if ((TIPO_MODULO == "2E" || TIPO_MODULO == "04") && ticked(List1) > kMessages) {
    dialogs::MsgBox(MSG[490], dialogs::vbOKOnly, MSG[263]);
    return untick(List1, Item);
  }
  // Row 0 of a 2E module, "Annulla tutti i messaggi", goes alone.
  if (TIPO_MODULO == "2E") {
    if (Item == 0) {
      for (int r = 1; r < List1->count(); ++r) untick(List1, r);
    } else {
      untick(List1, 0);
    }
  }
}

void Form9::List2_ItemCheck(int Item) {
  if (!isTicked(List2, Item)) return;
  if (TIPO_MODULO == "3E" && ticked(List2) > kSmsMessages) {
    dialogs::MsgBox("Massimo 5 messaggi quando OFF ", dialogs::vbOKOnly, MSG[490]);
    untick(List2, Item);
  }
}

void Form9::alignList(const QListWidget* from, QListWidget* to) {
  aligningLists_ = true;
  const int top = topRow(from);
  if (QListWidgetItem* item = to->item(top)) to->scrollToItem(item, QAbstractItemView::PositionAtTop);
  const int current = from->currentRow();
  if (current < to->count() && current != to->currentRow()) to->setCurrentRow(current, QItemSelectionModel::NoUpdate);
  aligningLists_ = false;
}

// The OFF column shows the rows of the ON column; row 0 ticked in one list
// is unticked in the other.
void Form9::List1_Click() {
  if (aligningLists_) return;
  if (TIPO_MODULO != "2E" && TIPO_MODULO != "1E") alignList(List1, List2);
  if (List1->currentRow() == 0 && List2->isVisible() && isTicked(List1, 0)) untick(List2, 0);
}

void Form9::List2_Click() {
  if (aligningLists_) return;
  alignList(List2, List1);
  if (List2->currentRow() == 0 && List2->isVisible() && isTicked(List2, 0)) untick(List1, 0);
}

void Form9::List1_MouseDown(int, int, double, double) {
  if (List2->isVisible()) List1_Click();
}

void Form9::List2_MouseDown(int, int, double, double) { List2_Click(); }

void Form9::List1_MouseMove(int, int, double, double) {
  if (List2->isVisible()) List1_Click();
}

void Form9::List2_MouseMove(int, int, double, double) { List2_Click(); }

void Form9::List1_Scroll() {
  if (!aligningLists_ && List2->isVisible()) alignList(List1, List2);
}

void Form9::List2_Scroll() {
  if (!aligningLists_) alignList(List2, List1);
}
