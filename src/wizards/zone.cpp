// The zone editor's behaviour: the list, the proposals for a new zone, the
// refusal of a cloned zone and the save. What the panel shows when a zone
// is chosen (or a new one proposed) is what the close box compares with:
// it asks before it drops a name or number typed since.
#include <QSignalBlocker>

#include "kit/dialogs.h"
#include "kit/unsaved_edits.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_preferenze.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"
#include "shell/one_transaction.h"
#include "system/values.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kChosenMode = 0x00FFFF;  // yellow: the mode in use
constexpr uint32_t kButtonFace = 0xF0F0F0;

int64_t zoneCount() { return values::ValInt(ELENCO_ZONE(0, 0)); }

// The row of ELENCO_ZONE that holds zone `id`, 0 when none does.
int64_t zoneRow(int64_t id) {
  for (int64_t i = 1; i <= zoneCount(); ++i)
    if (values::ValInt(ELENCO_ZONE(i, 0)) == id) return i;
  return 0;
}

}  // namespace

void Zone::Form_Load() {
  setHeight(7600);
  setLeft(ZONE_LEFT);
  setTop(ZONE_TOP);
  twips::setLeft(Frame1, 240);
  twips::setTop(Frame1, 3864);
  Frame1->hide();
  Command1->setText("Aggiungi nuova zona");
  Command2->setText("Modifica zona");
  Command3->hide();
  const char* captions[] = {"Nome", "Numero", "Ris_1", "Ris_2"};
  for (int i = 0; i < 4; ++i) Label1[i]->setText(captions[i]);
  CARICA_LISTA_ZONE();
  List1->setCurrentRow(0);
  unsaved_edits::kept(this);
}

void Zone::Form_Unload(int&) { main_page::comeBack(*this); }

void Zone::CARICA_LISTA_ZONE() {
  List1->clear();
  shownRow_ = -1;
  events::addItem(List1, QString());
  for (int64_t i = 1; i <= zoneCount(); ++i)
    events::addItem(List1,
                    ELENCO_ZONE(i, 0) + "  " + ELENCO_ZONE(i, 1) + " " + ELENCO_ZONE(i, 2) + " " + ELENCO_ZONE(i, 4),
                    values::ValInt(ELENCO_ZONE(i, 0)));
}

void Zone::List1_Click() {
  const int r = List1->currentRow();
  if (r < 0) return;
  // The row chosen fills the panel again: a name or number typed for the
  // zone shown goes only after the close box's question. "No" keeps them
  // and puts the choice back on their zone, without choosing it again.
  if (!unsaved_edits::mayClose(this)) {
    const QSignalBlocker quiet(List1);
    List1->setCurrentRow(shownRow_);
    return;
  }
  shownRow_ = r;
  ZONA_SCELTA = 0;
  Frame1->show();
  if (r == 0) {
    proposeNewZone();
    unsaved_edits::kept(this);
    return;
  }
  // The item data names the zone; the clone mark is read from that zone.
  const int64_t id = events::itemData(List1, r);
  const int64_t row = zoneRow(id);
  if (ELENCO_ZONE(row, 4) == "*") {
    dialogs::MsgBox(QString::fromUtf8("Non è possibile modificare una zona già clonata"), dialogs::vbOKOnly,
                    "Attenzione");
    Frame1->hide();
    unsaved_edits::kept(this);
    return;
  }
  Text1->setText(ELENCO_ZONE(row, 1));
  Text2->setText(ELENCO_ZONE(row, 2));
  ZONA_SCELTA = id;
  unsaved_edits::kept(this);
}

// A new zone: the name and the number the preferences propose, if any. The
// number follows the last zone's; the first zone of a project is number 1.
void Zone::proposeNewZone() {
  Text1->clear();
  Text2->clear();
  if (ELENCO_PREFERENZE[0][1] == "SI") Text1->setText(ELENCO_PREFERENZE[0][0]);
  if (ELENCO_PREFERENZE[1][1] == "SI")
    Text2->setText(QString::number(values::ValInt(ELENCO_ZONE(zoneCount(), 2)) + 1));
}

// Both buttons empty the panel: a name or number typed there goes only
// after the question the close box asks.
void Zone::Command1_Click() {
  if (!unsaved_edits::mayClose(this)) return;
  unsaved_edits::forget(this);  // asked once: choosing the blank row asks no more
  if (List1->currentRow() != 0) {
    List1->setCurrentRow(0);
  } else {
    List1_Click();
  }
  colors::setBackColor(Command1, kChosenMode);
  colors::setBackColor(Command2, kButtonFace);
}

void Zone::Command2_Click() {
  if (!unsaved_edits::mayClose(this)) return;
  List1->setCurrentRow(-1);
  List1->clearSelection();
  shownRow_ = -1;
  colors::setBackColor(Command2, kChosenMode);
  colors::setBackColor(Command1, kButtonFace);
  // The panel is gone with what it showed: nothing of it can be saved now.
  Frame1->hide();
  unsaved_edits::kept(this);
}

void Zone::Text1_Change() { Command3->setVisible(!Text1->text().isEmpty()); }

void Zone::Command3_Click() {
  if (Text1->text().isEmpty()) return;
  const int64_t chosen = ZONA_SCELTA;
  const bool stored = shell::inOneTransaction(LINGUE::frase(1807), [chosen](MDIForm1& main) {
    if (chosen == 0) {
      main.Salva_zona();
    } else {
      main.Modifica_zona(chosen);
    }
  });
  if (!stored) return;
  MDIForm1& main = Forms::get<MDIForm1>();
  main.CARICA_ARRAY_ZONE();
  CARICA_LISTA_ZONE();
  Frame1->hide();
  Command3->hide();
  unsaved_edits::kept(this);
}
