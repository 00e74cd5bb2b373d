// The scenario and path wizard's window: loading and activation, phase 1
// (the stored wizards and the name), phase 2 (the rows of points, filter,
// exclusion and pages), the boxes of a row, and closing. Until SALVA the
// close box asks before it drops a typed name or the rows' choices.
#include <algorithm>

#include "kit/dialogs.h"
#include "kit/unsaved_edits.h"
#include "link_editor/form9.h"
#include "links/point_names.h"
#include "links/time_limits.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shell/funzioni_comuni.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"
#include "system/values.h"
#include "wizards/display_scale.h"
#include "wizards/link_times.h"
#include "wizards/scenari.h"

using namespace VARIABILI;

namespace {

MDIForm1& mainWindow() { return Forms::get<MDIForm1>(); }

int pointCount() { return static_cast<int>(values::ValInt(ELENCO_PUNTI_SCENARI(0, 0))); }

}  // namespace

bool SCENARI::isPath() const { return TIPO_WIZARD == "PERCORSI"; }
QString SCENARI::kindWord() const { return isPath() ? "percorso" : "scenario"; }

// ---------------------------------------------------------------- lifecycle

void SCENARI::Form_Load() {
  setWidth(22900);
  setHeight(12000);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  setCaption(INTESTAZIONE_PROGETTO);
  colors::setBackColor(Frame1, 0xC0C0C0);
  twips::move(Frame2, 3000, 440, 18300, 7000);
  twips::move(Text3, 5184, 8600, twips::width(Text3), twips::height(Text3));
  for (QWidget* button : {Command_AVANTI, Command_ANNULLA, Command_CANCELLA}) twips::setTop(button, 8600);
  twips::setWidth(Check2[0], 228);
  Check2[0]->setText(QString());
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  Command_AVANTI->setText("Avanti  >");
  // The filter and the exclusion choose the rows shown, nothing kept.
  unsaved_edits::notKept(Text8);
  unsaved_edits::notKept(Text1);
  ELENCA_SCENARI();
}

void SCENARI::Form_Activate() {
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  if (SCALA_ATTIVA != -1 || SCALATO) return;
  // The link editor's place, when it is open; reading it never opens it.
  if (Forms::isLoaded<Form9>()) {
    setLeft(Forms::get<Form9>().Left());
    setTop(Forms::get<Form9>().Top());
  }
  SCALATO = true;
  FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
}

void SCENARI::Form_Unload(int&) {
  SCALATO = false;
  main_page::comeBack(*this);
}

// Both ways back to the menu ask, as the close box does, before they drop
// a name typed or rows chosen and not saved.
void SCENARI::Image7_Click() { Label19_Click(); }

void SCENARI::Label19_Click() {
  if (unsaved_edits::mayClose(this)) Unload();
}

// ---------------------------------------------------------------- phase 1

void SCENARI::ELENCA_SCENARI() {
  FILTRO.clear();
  ESCLUSIONE.clear();
  INIZIALIZZA();
  SCARICA_RIGHE();
  Text5[0]->setText(isPath() ? "60" : "0");
  mainWindow().ELENCO_wizz();
  Frame2->show();
  const bool none = List1->count() == 0;
  const QString plural = isPath() ? "percorsi" : "scenari";
  const QString one = kindWord();
  if (none) {
    Label3->setText("Non ci sono " + plural + " presenti ");
    Label11->setText(" Immetti il nome che vuoi per creare un nuovo " + one + " ");
  } else {
    Label3->setText(QString::fromUtf8("Sono già presenti questi ") + plural);
    Label11->setText("Seleziona uno " + one + " esistente o Immetti il nome che vuoi per creare un nuovo " + one + " ");
  }
  Text3->show();
  Command_AVANTI->setText("AVANTI");
  unsaved_edits::kept(this);
}

void SCENARI::INIZIALIZZA() {
  QWidget* hidden[] = {Check2[0], Image4, Image5, Command_AVANTI, Command_ANNULLA, Command_CANCELLA, Text3,
                       Text4[0], Text5[0], Text6[0], Label4, Frame1, Frame2, Label12, Text14, Text8, Text2, Text1};
  for (QWidget* w : hidden) w->hide();
  for (auto [i, heading] : Label7) heading->hide();
  Text3->setProperty("Tag", QString());
  Text3->clear();
  Label11->clear();
  Label12->clear();
  NUMERO_RIGHE = 0;
}

void SCENARI::List1_Click() {
  if (CARICAMENTO_IN_CORSO == -1) return;
  const int row = List1->currentRow();
  if (row < 0) return;
  const QString chosen = QString::number(events::itemData(List1, row));
  NUMERO_WIZARD = chosen;
  mainWindow().leggi_wizz(NUMERO_WIZARD);
  const QString name = List1->item(row)->text();
  Text3->setText(name);  // a change of the name makes a new wizard...
  Label12->setText("Nome scenario   " + name);
  NUMERO_WIZARD = chosen;  // ...but this one is the stored wizard
  Command_CANCELLA->show();
  unsaved_edits::kept(this);
}

void SCENARI::Text3_Change() {
  Text3->setProperty("Tag", QString());
  NUMERO_WIZARD = "0";
  // The delete button names the wizard chosen in the list, which a typed
  // name no longer is.
  Command_CANCELLA->hide();
  const bool named = !Text3->text().trimmed().isEmpty();
  Command_AVANTI->setVisible(named);
  Command_ANNULLA->setVisible(named);
}

void SCENARI::Command_AVANTI_Click() {
  Command_CANCELLA->hide();
  if (Text3->isVisible()) return FASE_USCITE();
  SALVA_SCENARIO();
}

void SCENARI::Command_ANNULLA_Click() { ELENCA_SCENARI(); }

// ---------------------------------------------------------------- phase 2

void SCENARI::FASE_USCITE() {
  Frame2->hide();
  if (!isPath()) Frame1->show();
  Text3->hide();
  Command_AVANTI->setText("SALVA");
  Label11->setText("Fase 2   -- Scegli le uscite da comandare");
  Label12->setText((isPath() ? "Nome percorso   " : "Nome scenario   ") + Text3->text());
  for (QWidget* w : {static_cast<QWidget*>(Label12), static_cast<QWidget*>(Text14), static_cast<QWidget*>(Text8),
                     static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text1)})
    w->show();
  for (auto [i, heading] : Label7) heading->show();
  mainWindow().ELENCO_MODULI_SCENARI();
  SCARICA_RIGHE();
  LEGGI_SCENARIO();
  PAGINA_NUMERO = 1;
  MOSTRA_PAGINA();
}

void SCENARI::SCARICA_RIGHE() {
  Check2.unloadAbove(0);
  Check3.unloadAbove(0);
  Text4.unloadAbove(0);
  Text5.unloadAbove(0);
  Text6.unloadAbove(0);
}

void SCENARI::LEGGI_SCENARIO() {
  Text6[0]->setText("240");
  NUMERO_RIGHE = 0;
  const QString filter = FILTRO.toLower();
  const QString exclusion = ESCLUSIONE.toLower();
  for (int i = 1; i <= pointCount(); ++i) {
    NUMERO_RIGHE = i;
    QWidget* row[] = {Check3.Load(i), Check2.Load(i), Text4.Load(i), Text5.Load(i), Text6.Load(i)};
    for (QWidget* w : row) {
      twips::setLeft(w, 1000);
      twips::setTop(w, 10000);
      w->setProperty("Tag", QString::number(i));
    }
    const QString name = ELENCO_PUNTI_SCENARI(i, 0);
    Check3[i]->setText(name);
    const QString lower = name.toLower();
    if ((!filter.isEmpty() && !lower.contains(filter)) || (!exclusion.isEmpty() && lower.contains(exclusion)))
      for (QWidget* w : row) w->setEnabled(false);
  }
  if (!NUMERO_WIZARD.isEmpty()) {
    fillingFromLinks = true;
    mainWindow().CERCA_LINK_NUMERO_WIZZ2(NUMERO_RIGHE);
    fillingFromLinks = false;
  }
  // The rows show the stored wizard; the name keeps what it was kept as.
  unsaved_edits::keptNew(this);
}

void SCENARI::MOSTRA_PAGINA() {
  NUMERO_PAGINE = NUMERO_RIGHE / kRighePerPagina + (NUMERO_RIGHE % kRighePerPagina != 0 ? 1 : 0);
  if (PAGINA_NUMERO < 1) PAGINA_NUMERO = 1;
  Image4->setVisible(PAGINA_NUMERO != 1);
  Image5->setVisible(NUMERO_PAGINE >= 2);
  for (int i = 1; i <= NUMERO_RIGHE; ++i)
    for (QWidget* w : {static_cast<QWidget*>(Check2[i]), static_cast<QWidget*>(Check3[i]),
                       static_cast<QWidget*>(Text4[i]), static_cast<QWidget*>(Text5[i]),
                       static_cast<QWidget*>(Text6[i])})
      w->hide();
  Label4->setText("Pagina  " + QString::number(PAGINA_NUMERO) + "/" + QString::number(NUMERO_PAGINE));
  Label4->show();

  const double ky = wizards::heightScale() / 100, kx = wizards::widthScale() / 100;
  const int first = static_cast<int>(PAGINA_NUMERO) * kRighePerPagina - (kRighePerPagina - 1);
  int k = 0;
  for (int l = first; l <= first + kRighePerPagina - 1 && l <= NUMERO_RIGHE; ++l) {
    if (!Check3[l]->isEnabled()) continue;
    ++k;
    const double top = (900 + 285 * k) * ky;
    const std::pair<QWidget*, double> placed[] = {
        {Check3[l], 3460}, {Check2[l], 3060}, {Text4[l], 12096}, {Text5[l], 13152}, {Text6[l], 14112}};
    for (const auto& [w, left] : placed) {
      twips::setTop(w, top);
      twips::setLeft(w, left * kx);
    }
    Check3[l]->show();
    Check2[l]->show();
    ABILITA_VALORI(l);
  }
}

void SCENARI::Image4_Click() {
  PAGINA_NUMERO = std::max<int64_t>(1, PAGINA_NUMERO - 1);
  MOSTRA_PAGINA();
}

void SCENARI::Image5_Click() {
  PAGINA_NUMERO = std::min<int64_t>(NUMERO_PAGINE, PAGINA_NUMERO + 1);
  MOSTRA_PAGINA();
}

// ---------------------------------------------------------------- the boxes of a row

void SCENARI::ABILITA_VALORI(int i) {
  if (isPath()) Check2[i]->hide();
  bool delay = false, level = false;
  if (Check3[i]->isChecked()) {
    const QString kind = ELENCO_PUNTI_SCENARI(i, 4);
    delay = kind == "RELE" || kind == "DIMMER" || kind == "DIMMER_N";
    level = kind == "DIMMER" || kind == "DIMMER_N";
  }
  Text4[i]->setVisible(delay);
  Text5[i]->setVisible(delay);
  Text6[i]->setVisible(level);
}

void SCENARI::Check2_Click(int Index) {
  if (Index < 1) return;
  if (Check2[Index]->isChecked()) Check3[Index]->setChecked(false);
  ABILITA_VALORI(Index);
}

void SCENARI::Check3_Click(int Index) {
  if (Index < 1) return;
  if (Check3[Index]->isChecked()) Check2[Index]->setChecked(false);
  ABILITA_VALORI(Index);
}

void SCENARI::Text4_Change(int Index) { stopTimeAtLongest(Index, Text4[Index]); }
void SCENARI::Text5_Change(int Index) { stopTimeAtLongest(Index, Text5[Index]); }

// "T Ritardo" and "T Max" count whole seconds in the base of the row's
// module. A stored link that held a longer time comes back at the longest
// without a message: the user did not type it.
void SCENARI::stopTimeAtLongest(int row, QLineEdit* box) {
  if (row < 1 || row > NUMERO_RIGHE) return;
  const QString base = links::timeBaseOfMark(ELENCO_PUNTI_SCENARI(row, 5));
  wizards::stopAtLongest(box, links::longestSeconds(base), fillingFromLinks);
}

void SCENARI::Text6_Change(int Index) {
  if (values::Val(Text6[Index]->text()) > 242) Text6[Index]->setText("242");
}

void SCENARI::Text1_Change() {
  ESCLUSIONE = Text1->text();
  SCARICA_RIGHE();
  LEGGI_SCENARIO();
  PAGINA_NUMERO = 1;
  MOSTRA_PAGINA();
}

void SCENARI::Text8_Change() {
  FILTRO = Text8->text();
  SCARICA_RIGHE();
  LEGGI_SCENARIO();
  PAGINA_NUMERO = 1;
  MOSTRA_PAGINA();
}
