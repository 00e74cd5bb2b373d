// The logic-group editor's behaviour: opening, the output labels, showing
// and storing a group, the rules between the boxes, O.K., and the close
// box, which leaves the groups as the opening found them.
#include <QSet>
#include <optional>

#include "kit/unsaved_edits.h"
#include "logic/associa.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

namespace {

constexpr int kOutputs = 24;
constexpr int kReacting = 8;
constexpr double kTabTop = 48, kChosenTabTop = 144;

// The types whose outputs get labels; the same set sets USCITA_SELEZIONATA.
bool labelledType(const QString& type) {
  static const QSet<QString> types{"11", "12", "15", "75", "71", "7B", "65", "0D", "73", "67", "70"};
  return types.contains(type);
}

bool hasGroupD(const QString& type) {
  static const QSet<QString> types{"75", "71", "7B", "73", "70"};
  return types.contains(type);
}

// How a type names its outputs: the first `relays` are relays (or lamps),
// the rest of outputs 1 to 8 virtual relays (or controls), 9 to 24 flags.
struct OutputKinds {
  int relays = 0;
  QString relay, virtualRelay, virtualReaction;
};

std::optional<OutputKinds> outputKinds(const QString& type) {
  const QString relay = QString::fromUtf8("Relè ");
  const QString virtualRelay = QString::fromUtf8("Relè virtuale ");
  if (type == "15" || type == "75") return OutputKinds{4, relay, virtualRelay, "Virtuale "};
  if (type == "70") return OutputKinds{5, relay, virtualRelay, "Virtuale "};
  if (type == "7B") return OutputKinds{6, "Spia ", "Controllo ", "Controllo "};
  if (type == "11" || type == "12" || type == "71" || type == "73")
    return OutputKinds{2, relay, virtualRelay, "Virtuale "};
  return std::nullopt;
}

// The name of output i as the module editor's name field holds it, typed
// or saved.
QString outputName(int i) {
  if (!Forms::isLoaded<MODULI>()) return QString();
  const MODULI& editor = Forms::get<MODULI>();
  return editor.Text1.exists(i) ? editor.Text1[i]->text() : QString();
}

bool flagAt(const QString& s, int position) { return position <= s.size() && s.at(position - 1) == '1'; }

}  // namespace

void ASSOCIA::Form_Load() {
  setWidth(22900);
  setHeight(12000);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  twips::setLeft(Frame6, 0);
  twips::setTop(Frame6, 0);
  Frame6->hide();
  setCaption("LOGIG SET   " + CODICE_MODULO);
  for (int g = 1; g <= 4; ++g) Option5[g]->setText(MSG[347 + g]);
  Label1->setText(MSG[352]);
  Label2->setText(MSG[437]);
  Label17->setText(MSG[438]);
  Label18->setText(MSG[436]);
  Label20->setText(MSG[439]);
  Label21->setText(MSG[440]);
  Option3[0]->setText(MSG[491]);
  Option3[1]->setText(MSG[492]);
  Frame8->setTitle(MSG[347]);
  loadOutputBoxes();
  for (int g = 1; g <= 4; ++g) atOpening[g] = {LOGICA_GRUPPI[g], LOGICA_AZIONE[g], LOGICA_NOME[g]};
  firstShown = atOpening;
  shownOnce.fill(false);
  // A tab change stores the group it leaves, so the boxes on show do not
  // tell every edit: the window tells them itself.
  unsaved_edits::keptBy(this, [this] { return groupsEdited(); });

  // Every opening starts from no group shown and loads group 1, whatever
  // the type: a group shown by an earlier opening must not receive the
  // boxes of this one.
  GRUPPO_LOGICO_CORRENTE = 0;
  if (labelledType(TIPO_MODULO)) USCITA_SELEZIONATA = 1;
  ETICHETTE_USCITE();
  Option5[4]->setVisible(hasGroupD(TIPO_MODULO));

  if (SCALA_ATTIVA == -1 && !SCALATO) {
    SCALATO = true;
    FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
  }
}

void ASSOCIA::loadOutputBoxes() {
  Check2[0]->hide();
  twips::setWidth(Check2[0], 270);
  for (int i = 1; i <= kOutputs; ++i) {
    QCheckBox* box = Check2.Load(i);
    twips::setLeft(box, 300);
    twips::setTop(box, 300 * i + 900);
    box->setChecked(false);
    box->show();
  }
  twips::setWidth(Check2[0], 7500);
  for (int i = kOutputs + 1; i <= 2 * kOutputs; ++i) {
    QCheckBox* box = Check2.Load(i);
    twips::setLeft(box, 600);
    twips::setTop(box, 300 * (i - kOutputs) + 900);
    box->setChecked(false);
    box->show();
  }
}

void ASSOCIA::ETICHETTE_USCITE() {
  Frame6->show();
  for (int i = 1; i <= kOutputs; ++i)
    if (outputName(i).isEmpty()) Check2[i]->setEnabled(false);

  if (const auto kinds = outputKinds(TIPO_MODULO)) {
    for (int i = 1; i <= kOutputs; ++i) {
      const QString name = outputName(i);
      const QString number = QString::number(i) + " " + name;
      QString prefix = i <= kinds->relays ? kinds->relay : i <= kReacting ? kinds->virtualRelay : "Flag ";
      Check2[i + kOutputs]->setText(prefix + number);
      if (name.isEmpty()) Check2[i + kOutputs]->setEnabled(false);
      if (i > kReacting) continue;
      prefix = i <= kinds->relays ? kinds->relay : kinds->virtualReaction;
      Check3[i + kReacting]->setText(prefix + number);
      if (name.isEmpty()) {
        Check3[i]->setEnabled(false);
        Check3[i + kReacting]->setEnabled(false);
      }
    }
  }
  Option5[1]->setChecked(true);
}

void ASSOCIA::Option5_Click(int Index) {
  colourTabs(Index);
  if (GRUPPO_LOGICO_CORRENTE != 0) storeGroup(GRUPPO_LOGICO_CORRENTE);
  if (Index == GRUPPO_LOGICO_CORRENTE) return;
  GRUPPO_LOGICO_CORRENTE = static_cast<int16_t>(Index);
  showGroup(Index);
}

void ASSOCIA::colourTabs(int group) {
  const uint32_t colour = colors::backColor(Option5[group]);
  for (Shape* s : {Shape1, Shape3}) {
    s->BorderColor = colour;
    s->update();
  }
  Shape3->FillColor = colour;
  for (Line* l : {Line1, Line2, Line3}) {
    l->BorderColor = colour;
    l->update();
  }
  for (auto [g, tab] : Option5) twips::setTop(tab, g == group ? kChosenTabTop : kTabTop);
}

// The boxes of the group on show as O.K. stores them; a group in which no
// output takes part is not in use and keeps nothing.
ASSOCIA::Group ASSOCIA::shownGroup() const {
  QString members(2 * kOutputs, '0');
  for (int i = 1; i <= 2 * kOutputs; ++i)
    if (Check2[i]->isChecked()) members[i - 1] = '1';
  QString action(2 * kReacting + 1, '0');
  for (int i = 1; i <= 2 * kReacting; ++i)
    if (Check3[i]->isChecked()) action[i - 1] = '1';
  if (Option3[0]->isChecked()) action[2 * kReacting] = '1';
  if (!members.contains('1')) return {};
  return {members, action, Text5->text()};
}

void ASSOCIA::storeGroup(int group) {
  const Group shown = shownGroup();
  LOGICA_GRUPPI[group] = shown.members;
  LOGICA_AZIONE[group] = shown.action;
  LOGICA_NOME[group] = shown.name;
}

void ASSOCIA::showGroup(int group) {
  for (int i = 1; i <= 2 * kOutputs; ++i) Check2[i]->setChecked(flagAt(LOGICA_GRUPPI[group], i));
  for (int i = 1; i <= 2 * kReacting; ++i) Check3[i]->setChecked(flagAt(LOGICA_AZIONE[group], i));
  Option3[flagAt(LOGICA_AZIONE[group], 2 * kReacting + 1) ? 0 : 1]->setChecked(true);
  Text5->setText(LOGICA_NOME[group]);
  colors::setBackColor(Text5, colors::backColor(Option5[group]));
  // The rules between the boxes may show a stored group otherwise than its
  // texts read: it is edited only once it differs from its first showing.
  if (!shownOnce[group]) firstShown[group] = shownGroup();
  shownOnce[group] = true;
}

// Whether O.K. would now store other groups than those first shown.
bool ASSOCIA::groupsEdited() const {
  for (int g = 1; g <= 4; ++g) {
    const Group now = g == GRUPPO_LOGICO_CORRENTE ? shownGroup()
                                                  : Group{LOGICA_GRUPPI[g], LOGICA_AZIONE[g], LOGICA_NOME[g]};
    if (now != firstShown[g]) return true;
  }
  return false;
}

// The close box (its question answered "Sì", or nothing edited) leaves the
// groups as this opening found them, those a tab change stored included.
void ASSOCIA::Form_QueryUnload(int&, int unloadMode) {
  if (unloadMode != vbFormControlMenu) return;
  for (int g = 1; g <= 4; ++g) {
    LOGICA_GRUPPI[g] = atOpening[g].members;
    LOGICA_AZIONE[g] = atOpening[g].action;
    LOGICA_NOME[g] = atOpening[g].name;
  }
}

bool ASSOCIA::anyParticipant() const {
  for (int i = 1; i <= 2 * kOutputs; ++i)
    if (Check2[i]->isChecked()) return true;
  return false;
}

void ASSOCIA::Check2_Click(int Index) {
  if (Index < 1) return;
  if (Check2[Index]->isChecked()) Check2[Index > kOutputs ? Index - kOutputs : Index + kOutputs]->setChecked(false);
  // An output that takes part never reacts to its own group.
  for (int r = 1; r <= kReacting; ++r) {
    const bool takesPart = Check2[r]->isChecked() || Check2[r + kOutputs]->isChecked();
    for (QCheckBox* box : {Check3[r], Check3[r + kReacting]}) {
      box->setEnabled(!takesPart);
      if (takesPart) box->setChecked(false);
    }
  }
  if (anyParticipant()) return;
  for (auto [i, box] : Check3) box->setChecked(false);
  Text5->clear();
}

void ASSOCIA::Check3_Click(int Index) {
  if (!anyParticipant()) Check3[Index]->setChecked(false);
}

void ASSOCIA::Option3_Click(int Index) {
  Line4->setVisible(Index == 0);
  Line5->setVisible(Index == 1);
}

void ASSOCIA::Label35_Click() {
  SCALATO = false;
  if (GRUPPO_LOGICO_CORRENTE != 0) Option5_Click(GRUPPO_LOGICO_CORRENTE);
  bool present = false;
  for (int g = 1; g <= 4; ++g) present = present || LOGICA_GRUPPI[g].contains('1');
  LOGICA_PRESENTE = present ? "SI" : "";
  Unload();
}
