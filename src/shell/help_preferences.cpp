// The preferences editor: the notice dialog HELP in the mode
// "MODALITA_PREFERENZE". Four rows of ELENCO_PREFERENZE, each a text and a
// yes/no switch; every edit goes to ELENCO_PREFERENZE at once, the save
// picture writes the project's table.

#include "kit/dialogs.h"
#include "kit/unsaved_edits.h"
#include "projectdb/database_message.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_preferenze.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {
// Height of the band, below the top of a row's switch area, that a press flips.
constexpr double kBandaSensibile = 250;

// The text and the yes/no value of every row the editor offers.
QStringList preferenzeMostrate() {
  QStringList valori;
  for (int i = 0; i < HELP::kRighePreferenze; ++i) valori << ELENCO_PREFERENZE[i][0] << ELENCO_PREFERENZE[i][1];
  return valori;
}
}  // namespace

void HELP::MODALITA_PREFERENZE() {
  MDIForm1& main = Forms::get<MDIForm1>();
  main.LEGGI_PREFERENZE();
  Label1->hide();
  Image5->hide();
  Image6->hide();
  Image1->clear();

  twips::setTop(Frame4, 30);
  twips::setLeft(Frame4, 30);
  Frame4->show();
  setWidth(twips::width(Frame4) + 60);
  setHeight(twips::height(Frame4) + 60);
  colors::setBackColor(this, 0x00000000);
  setAutoFillBackground(true);

  for (int i = 0; i < kRighePreferenze; ++i) {
    Text3[i]->setText("");  // its change handler empties the row's text value
    Text4[i]->setText("");
    Image7[i]->hide();
    Image8[i]->hide();
    Shape2[i]->hide();
    Text3[i]->hide();
    Text4[i]->hide();
  }
  const struct {
    const char* label;
    bool text;
  } offerte[] = {{"Nome dei clonati", true}, {"Autoincremento clonati", false}, {"Indirizzo IP", true}, {"Porta", true}};
  for (int i = 0; i < kRighePreferenze; ++i) {
    if (i < 4) {
      Label10[i]->setText(offerte[i].label);
      Shape2[i]->show();
      Text3[i]->setVisible(offerte[i].text);
    } else {
      Label10[i]->setText("");
    }
  }
  // Read again: emptying the boxes above emptied the text values.
  main.LEGGI_PREFERENZE();
  for (int i = 0; i < kRighePreferenze; ++i) {
    if (Shape2[i]->isHidden()) continue;
    Text3[i]->setText(ELENCO_PREFERENZE[i][0]);
    Text4[i]->setText(ELENCO_PREFERENZE[i][1]);
    if (ELENCO_PREFERENZE[i][1] == "SI")
      Image7[i]->show();
    else
      Image8[i]->show();
  }
  // Every edit goes to the preferences at once: they hold unsaved edits
  // while they differ from what the table gave.
  unsaved_edits::keptBy(this, [letti = preferenzeMostrate()] { return preferenzeMostrate() != letti; });
}

void HELP::Text3_Change(int i) { ELENCO_PREFERENZE[i][0] = Text3[i]->text(); }

void HELP::impostaInterruttore(int i, bool si) {
  Image7[i]->setVisible(si);
  Image8[i]->setVisible(!si);
  ELENCO_PREFERENZE[i][1] = si ? "SI" : "NO";
}

void HELP::Image7_Click(int i) { impostaInterruttore(i, false); }

void HELP::Image8_Click(int i) { impostaInterruttore(i, true); }

void HELP::Frame4_MouseDown(double y) {
  for (int i = 0; i < kRighePreferenze; ++i) {
    const double top = double(values::roundHalfEven(twips::top(Shape2[i])));
    if (y > top && y < top + kBandaSensibile) {
      if (!Shape2[i]->isHidden()) impostaInterruttore(i, !Image7[i]->isVisibleTo(Frame4));
      return;
    }
  }
}

void HELP::Image2_Click() {
  // The address box takes each beginning of an address as it is typed; only
  // a whole one (or none) reaches a programmer, so a beginning is not kept.
  QLineEdit* address = Text3[kRigaIndirizzo];
  if (!address->text().isEmpty() && !address->hasAcceptableInput()) {
    dialogs::MsgBox(LINGUE::frase(1632), dialogs::vbExclamation, "A T T E N Z I O N E");
    address->setFocus();
    return;
  }
  MDIForm1& main = Forms::get<MDIForm1>();
  try {
    main.SCRIVI_PREFERENZE();
  } catch (const db::Error& e) {
    // The editor stays open with the edits, so the user can try again.
    dialogs::MsgBox(db::userMessage(e, LINGUE::frase(1815), main.fileProgetto()),
                    dialogs::vbExclamation, "A T T E N Z I O N E");
    return;
  }
  preferenzeSalvate_ = true;
  Unload();
}
