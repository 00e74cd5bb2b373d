// The condition editor: a grid of the user module's outputs, each with an ON
// and an OFF box; closing it turns the ticks into the condition string
// LINK_SOLO_SE (character i for output i: "1" must be ON, "2" must be OFF).
// Also the closing of the other sub-editors, shared by the three.
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

constexpr uint32_t kBlack = 0;
constexpr uint32_t kRed = 0x0000FF;
constexpr int kOutputs = 24;

const char* const kWithConditions = "Ci sono condizioni per eseguire il comando";

}  // namespace

void Form9::summary(QLabel* label, bool red, const QString& text) {
  colors::setForeColor(label, red ? kRed : kBlack);
  label->setText(text);
}

// Closes the sub-editors other than `keep` without storing their edits:
// their open marks emptied, their panels hidden.
void Form9::closeSubEditorsBut(QPushButton* keep) {
  const std::pair<QPushButton*, Frame*> editors[] = {
      {Command_condizioni, Frame_condizioni}, {Command_eventi, Frame_eventi}, {Command_lampeggia, Frame_lampeggio}};
  for (const auto& [button, panel] : editors)
    if (button != keep) setTag(button, QString());
  // A ticked plain flash switch runs its own handler.
  if (keep) Check9->setChecked(false);
  for (const auto& [button, panel] : editors)
    if (button != keep) panel->hide();
}

void Form9::Command_condizioni_Click() {
  closeSubEditorsBut(Command_condizioni);
  const bool opening = Tag(Command_condizioni).isEmpty();
  setTag(Command_condizioni, opening ? "1" : "");
  if (opening) {
    MOSTRA_GRIGLIA_CONDIZIONI();
    Frame_condizioni->show();
  } else {
    // Also for a new-generation module, whose options were hidden.
    CONDIZIONI_SOLO_SE_ATTIVE = Option100->isChecked() ? -1 : 0;
    QString conditions(kOutputs, '0');
    for (int i = 1; i <= kOutputs; ++i) {
      if (Check40.exists(i) && Check40[i]->isChecked()) conditions[i - 1] = '1';
      if (Check20.exists(i) && Check20[i]->isChecked()) conditions[i - 1] = '2';
    }
    LINK_SOLO_SE = conditions;
    Frame_condizioni->hide();
  }
  // Without conditions the label stays as the row handlers left it.
  if (values::Val(LINK_SOLO_SE) != 0) summary(Label1B, true, kWithConditions);
}

// Rebuilds the grid's 24 rows from the user module's output names and
// LINK_SOLO_SE. Reading the user module replaces the current module record.
void Form9::MOSTRA_GRIGLIA_CONDIZIONI() {
  Check20.unloadAbove(0);
  Check40.unloadAbove(0);
  Label8.unloadAbove(0);
  // An 8-character string covers outputs 1 to 8; anything shorter is
  // unusable and starts again without conditions.
  if (LINK_SOLO_SE.size() == 8) LINK_SOLO_SE += QString(16, '0');
  else if (LINK_SOLO_SE.size() < 8) LINK_SOLO_SE = QString(kOutputs, '0');

  CODICE_MODULO = CODICE_RX;
  Forms::get<MDIForm1>().LEGGI_MODULO(CODICE_RX);

  for (int i = 1; i <= kOutputs; ++i) {
    const double top = 708 + 350 * i;
    QCheckBox* on = Check40.Load(i);
    QCheckBox* off = Check20.Load(i);
    QLabel* name = Label8.Load(i);
    twips::setLeft(on, 120);
    twips::setLeft(off, 396);
    twips::setLeft(name, 650);
    for (QWidget* w : {static_cast<QWidget*>(on), static_cast<QWidget*>(off), static_cast<QWidget*>(name)})
      twips::setTop(w, top);
    name->raise();
    name->setText("- - - ");
    on->setEnabled(false);
    off->setEnabled(false);
  }

  const bool newGeneration = !PUNTO_NUO.isEmpty();
  for (int i = 1; i <= kOutputs; ++i) {
    const QString nick = PUNTI_NICK[i + 8];
    if (!nick.isEmpty()) {
      Label8[i]->setText(nick);
      Check40[i]->setEnabled(true);
      Check20[i]->setEnabled(true);
    }
    const QString c = Mid(LINK_SOLO_SE, i, 1);
    if (newGeneration) {
      Check40[i]->show();
      Check20[i]->show();
      Label8[i]->show();
      Frame18->hide();
      Check40[i]->setChecked(c == "1");
      Check20[i]->setChecked(c == "2");
    } else {
      // Older modules: eight outputs, the ON column only; the options say
      // whether the ticked outputs must be ON or OFF.
      if (i <= 8) {
        Check40[i]->show();
        Label8[i]->show();
      }
      Frame18->show();
      (CONDIZIONI_SOLO_SE_ATTIVE == -1 ? Option100 : Option200)->setChecked(true);
      Check40[i]->setChecked(c == "1");
    }
  }
}

void Form9::Check40_Click(int Index) {
  if (Check40[Index]->isChecked()) Check20[Index]->setChecked(false);
  conditionSummary();
}

void Form9::Check20_Click(int Index) {
  if (Check20[Index]->isChecked()) Check40[Index]->setChecked(false);
  conditionSummary();
}

void Form9::conditionSummary() {
  bool any = false;
  for (int i = 1; i <= kOutputs; ++i)
    any = any || (Check40.exists(i) && Check40[i]->isChecked()) || (Check20.exists(i) && Check20[i]->isChecked());
  if (any) summary(Label1B, true, kWithConditions);
  else summary(Label1B, false, "Nessuna condizione per eseguire il comando");
}
