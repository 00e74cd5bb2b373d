// The shutter wizard's window: loading and activation, the navigation
// between phases, phase 1 (the candidates, their pages and the module
// editor hand-over), phase 2 (the order by drag and drop), phase 3 (the
// times), and closing. From phase 1 to the links of phase 4 the close box
// asks before it drops the modules chosen, their order and the times.
#include <cmath>

#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/unsaved_edits.h"
#include "link_editor/form9.h"
#include "module_editor/editor_by_type.h"
#include "module_editor/editor_lifecycle.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"
#include "system/values.h"
#include "wizards/display_scale.h"
#include "wizards/link_times.h"
#include "wizards/tapp.h"

using namespace VARIABILI;
using values::Mid;

namespace {

// The wizard is a state machine on FASE_CORRENTE: Command5 moves it one step and runPhase enters
// the phase it then names. Phase 1 loads one Check_T and one Label1 for each row of the candidate
// table, with the same index in all three; phase 2 copies the ticked ones into Label10, whose
// heights on the screen then decide the rows of ORDINE_MODULI. Phase 3 only uncovers the two time
// boxes, which phase 1 has filled. While elaborazioneInCorso is set, neither the navigation nor
// the ways of closing act.
MDIForm1& mainWindow() { return Forms::get<MDIForm1>(); }

// The top of row position n (from 1) and the lefts of the two columns, at
// the display scale.
double rowTop(int n) { return (500 + 285 * n) * wizards::heightScale() / 100; }
double scaledLeft(double left) { return left * wizards::widthScale() / 100; }
constexpr double kCodeColumn = 3000, kNameColumn = 4500, kOrderColumn = 3360;

QString tagOf(const QWidget* w) { return w->property("Tag").toString(); }
void setTag(QWidget* w, const QString& tag) { w->setProperty("Tag", tag); }

}  // namespace

bool TAPP::knownVariant() const { return TIPO_WIZARD == "TAPP" || TIPO_WIZARD == "TAPP_71"; }

// Cell (0, 0) holds the number of candidates as text; from row 1 on, column 0 is the module's code
// and column 1 its name. The reference is to the shared table itself, so a reload of the lists
// shows through it.
const TextArray<2>& TAPP::candidates() const {
  return TIPO_WIZARD == "TAPP_71" ? ELENCO_MODULI_TAPP_71 : ELENCO_MODULI_TAPP;
}

int TAPP::candidateCount() const { return int(values::ValInt(candidates()(0, 0))); }

// ---------------------------------------------------------------- lifecycle

void TAPP::Form_Load() {
  setHeight(12000);
  setWidth(22900);
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  setCaption(INTESTAZIONE_PROGETTO);
  AZZERA_CONTROLLI();
  mainWindow().ELENCO_MODULI_per_MACRO();
  // Phase 0 is the window before the first "Avanti": runPhase has no case for it.
  FASE_CORRENTE = 0;
  FASE_MASSIMA = 4;
}

void TAPP::Form_Activate() {
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  // The flags use -1 for true. The window is scaled once per opening, and Form_Unload clears
  // FINESTRA_SCALATA so that the next opening scales again.
  if (SCALA_ATTIVA != -1 || FINESTRA_SCALATA == -1) return;
  // The link editor's place, when it is open; reading it never opens it.
  if (Forms::isLoaded<Form9>()) {
    setLeft(Forms::get<Form9>().Left());
    setTop(Forms::get<Form9>().Top());
  }
  // Set before the resize, so that an activation arriving during it returns at the test above.
  FINESTRA_SCALATA = -1;
  FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
}

void TAPP::Form_QueryUnload(int& cancel, int) {
  // Phase 4 waits on the module editor with this window on the screen; its
  // procedure must finish before the window goes.
  if (elaborazioneInCorso) cancel = 1;
}

void TAPP::Form_Unload(int&) {
  FINESTRA_SCALATA = 0;
  main_page::comeBack(*this);
}

// Both ways back to the menu ask, as the close box does, before they drop
// the choices of the phases not run yet.
void TAPP::Image7_Click() { Label19_Click(); }

void TAPP::Label19_Click() {
  // The running phase is tested first, so no question is asked when the answer could not be
  // followed.
  if (!elaborazioneInCorso && unsaved_edits::mayClose(this)) Unload();
}

void TAPP::Timer2_Timer() {
  // Stopped first, so the tick closes the window once. This way out does not ask, unlike
  // Label19_Click.
  Timer2->setEnabled(false);
  Unload();
}

void TAPP::AZZERA_CONTROLLI() {
  Image4->hide();
  Image5->hide();
  Command5[0]->setEnabled(false);
  Command5[1]->setEnabled(true);
  for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Label1[0]),
                     static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label4),
                     static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label193)})
    w->hide();
  Label6->clear();
  // Below the 12000 twips that Form_Load gives the window, so the template stays out of sight.
  twips::setTop(Label10[0], 20000);
  Label11->clear();
  NUM_CANDIDATI = 0;
}

// ---------------------------------------------------------------- navigation

void TAPP::Command5_Click(int Index) {
  if (elaborazioneInCorso) return;
  if (Index == 0) {
    // Back stops at 1, so phase 0 is not reached again.
    if (FASE_CORRENTE > 1) --FASE_CORRENTE;
    INDIETRO();
  } else {
    if (FASE_CORRENTE < FASE_MASSIMA) ++FASE_CORRENTE;
    AVANTI();
  }
}

void TAPP::AVANTI() { runPhase(); }
void TAPP::INDIETRO() { runPhase(); }

void TAPP::runPhase() {
  // Set before the phase runs: when phase 2 sends the user back, the nested call sets both buttons
  // for phase 1 and nothing here overwrites them afterwards.
  Command5[0]->setEnabled(FASE_CORRENTE >= 2);
  Command5[1]->setEnabled(FASE_CORRENTE < FASE_MASSIMA);
  if (!knownVariant()) return;
  switch (FASE_CORRENTE) {
    case 1: return FASE1_SELEZIONA_MODULI();
    case 2: return FASE2_ORDINA();
    case 3: return FASE3_TEMPI();
    case 4: return FASE4_ELABORA();
    default: return;
  }
}

// ---------------------------------------------------------------- phase 1

void TAPP::unloadRows() {
  // Element 0 of each array stays, as the template; the rows are numbered from 1 again by the next
  // Load calls.
  Check_T.unloadAbove(0);
  Label1.unloadAbove(0);
  Label10.unloadAbove(0);
}

void TAPP::FASE1_SELEZIONA_MODULI() {
  const int count = candidateCount();
  if (count == 0) {
    if (TIPO_WIZARD == "TAPP") {
      dialogs::MsgBox(MSG[326] + "\r\n" + MSG[327], dialogs::vbOKOnly, MSG[263]);
    } else {
      dialogs::MsgBox(QString::fromUtf8("Non ci sono moduli TZ71 in questo progetto\r\n"
                                        "I' utility tapparelle è applicabile solo ai moduli TZ71"),
                      dialogs::vbOKOnly, "          A V V I S O ");
    }
    // The closing is left to Timer2, so that it happens after this call has returned and not in
    // the middle of the click that led here.
    Timer2->setInterval(100);
    Timer2->setEnabled(true);
    return;
  }
  AZZERA_CONTROLLI();
  Command5[0]->show();
  Command5[1]->show();
  Command5[0]->setEnabled(FASE_CORRENTE >= 2);
  NUM_CANDIDATI = 0;
  // Coming back from phase 2, this also removes the order labels made there.
  unloadRows();
  PAGINA_PRIMA_RIGA = 1;
  const TextArray<2>& list = candidates();
  for (int i = 1; i <= count; ++i) {
    ++NUM_CANDIDATI;
    QCheckBox* box = Check_T.Load(i);
    ClickLabel* code = Label1.Load(i);
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(code)}) {
      twips::setLeft(w, 1000);
      twips::setTop(w, 10000);
    }
    code->raise();
    const QString name = list(i, 1);
    // " ?" marks a module without a name; Check_T_Click compares the text with it to refuse the
    // tick, so the two must stay alike.
    box->setText(name.isEmpty() ? " ?" : name);
    setTag(box, list(i, 0));
    // The prefix is five characters long, which is why Label1_Click reads the code from position
    // 6.
    code->setText("Cod  " + list(i, 0));
  }
  for (int n = 1; n <= kRighePerPagina && n <= NUM_CANDIDATI; ++n) placeCandidate(n, n);
  if (NUM_CANDIDATI > kRighePerPagina) {
    Image4->hide();
    Image5->show();
    PAGINA_NUM_RIGHE = kRighePerPagina;
    PAGINA_NUMERO = 1;
    // The first row of each page is remembered here for Image4_Click to go back to.
    PAGINA_INIZIO.set(1, 1);
    Label4->setText("Pagina  " + QString::number(PAGINA_NUMERO));
    Label4->show();
  }
  // Starting values for phase 3. Every run of phase 1 puts them back, whatever was typed before.
  Text1->setText("35");
  Text2->setText("1");
  Label11->setText("Fase 1  -- Seleziona i moduli che desideri inserire in questa utility poi seleziona "
                   "''Avanti''  ");
  // Last, so that the rows and times just filled in are the state the close question compares
  // with.
  unsaved_edits::kept(this);
}

// Here row is the index of the controls and position their place on the page. At a scale of 100,
// position 2 lies at 500 + 285 * 2 = 1070 twips, whichever row is put there.
void TAPP::placeCandidate(int row, int position) {
  const double top = rowTop(position);
  twips::setTop(Label1[row], top);
  twips::setLeft(Label1[row], scaledLeft(kCodeColumn));
  twips::setTop(Check_T[row], top);
  twips::setLeft(Check_T[row], scaledLeft(kNameColumn));
  Label1[row]->show();
  Check_T[row]->show();
}

void TAPP::Check_T_Click(int Index) {
  if (Index < 1) return;
  QCheckBox* box = Check_T[Index];
  if (box->text() != " ?" || !box->isChecked()) return;
  dialogs::MsgBox(MSG[325], dialogs::vbOKOnly);
  // If this raises the click again, the handler returns at once, since the box is no longer
  // ticked.
  box->setChecked(false);
}

void TAPP::Label1_Click(int Index) {
  if (Index < 1) return;
  const QString code = Mid(Label1[Index]->text(), 6);
  if (code.isEmpty()) return;
  CODICE_MODULO = code;
  // Characters 5 and 6 of the code are the type: 01200B gives 0B.
  TIPO_MODULO_SCELTO = Mid(code, 5, 2);
  TIPO_MODULO = TIPO_MODULO_SCELTO;
  ATTESA_EDITOR_MODULO = "SI";
  Hide();
  editor_lifecycle::waitForEditor(&editor_by_type::open(TIPO_MODULO));
  // The window may have begun to close during the wait; it must then be neither shown nor
  // refilled.
  if (handlers::closing(this)) return;
  Show();
  refreshCandidates();
}

// After the module editor: the names again, or the whole phase when the
// editor changed which modules are candidates (a module deleted or given
// another code there).
void TAPP::refreshCandidates() {
  mainWindow().ELENCO_MODULI_per_MACRO();
  const TextArray<2>& list = candidates();
  // The counts are compared first, so the loop stays within the rows loaded. When the codes agree
  // row by row, only the texts change and the ticks survive.
  bool same = candidateCount() == NUM_CANDIDATI;
  for (int i = 1; same && i <= NUM_CANDIDATI; ++i) same = tagOf(Check_T[i]) == list(i, 0);
  if (!same) return FASE1_SELEZIONA_MODULI();
  for (int i = 1; i <= NUM_CANDIDATI; ++i) {
    const QString name = list(i, 1);
    Check_T[i]->setText(name.isEmpty() ? " ?" : name);
  }
}

// ---------------------------------------------------------------- pages

void TAPP::Image5_Click() {
  Image4->show();
  ++PAGINA_NUMERO;
  Label4->setText("Pagina  " + QString::number(PAGINA_NUMERO));
  // Steps by the rows of a full page: with 10 to a page, the start goes from 1 to 11.
  PAGINA_PRIMA_RIGA += PAGINA_NUM_RIGHE;
  if (PAGINA_PRIMA_RIGA == 0) PAGINA_PRIMA_RIGA = 1;
  MOSTRA_PAGINA();
}

void TAPP::Image4_Click() {
  PAGINA_NUMERO = std::max<int64_t>(1, PAGINA_NUMERO - 1);
  Label4->setText("Pagina  " + QString::number(PAGINA_NUMERO));
  PAGINA_PRIMA_RIGA = PAGINA_INIZIO[PAGINA_NUMERO];
  if (PAGINA_NUMERO == 1) PAGINA_PRIMA_RIGA = 1;
  Image4->setVisible(PAGINA_NUMERO != 1);
  MOSTRA_PAGINA();
}

void TAPP::MOSTRA_PAGINA() {
  for (int r = 1; r <= NUM_CANDIDATI; ++r) {
    Label1[r]->hide();
    Check_T[r]->hide();
  }
  bool more = false;
  int n = 0;
  for (int64_t r = PAGINA_PRIMA_RIGA; r >= 1 && r <= NUM_CANDIDATI; ++r) {
    // One row beyond the page proves that another follows. With 10 to a page and a start of 11, it
    // stops at r = 21 and stores 10 rows and start 11. The last page stores nothing, and needs
    // nothing, as going back leads only to pages that had a next one.
    if (++n > kRighePerPagina) {
      PAGINA_NUM_RIGHE = r - PAGINA_PRIMA_RIGA;
      PAGINA_INIZIO.set(PAGINA_NUMERO, PAGINA_PRIMA_RIGA);
      more = true;
      break;
    }
    placeCandidate(int(r), n);
  }
  Image5->setVisible(more);
}

// ---------------------------------------------------------------- phase 2

void TAPP::FASE2_ORDINA() {
  bool ticked = false;
  for (int i = 1; i <= candidateCount() && i <= NUM_CANDIDATI && !ticked; ++i) ticked = Check_T[i]->isChecked();
  if (!ticked) {
    dialogs::MsgBox(MSG[328], dialogs::vbOKOnly);
    // Goes back to phase 1, which loads its rows again.
    Command5_Click(0);
    return;
  }
  NUM_ORDINATI = 0;
  // Each entry, from phase 3 too, starts again from the candidates' order.
  Label10.unloadAbove(0);
  for (int i = 1; i <= NUM_CANDIDATI; ++i) {
    Label1[i]->hide();
    Check_T[i]->hide();
    if (!Check_T[i]->isChecked()) continue;
    ClickLabel* name = Label10.Load(++NUM_ORDINATI);
    twips::setLeft(name, scaledLeft(kOrderColumn));
    twips::setTop(name, rowTop(NUM_ORDINATI));
    name->setText(Check_T[i]->text());
    // The tag is the whole label text, so column 0 of ORDINE_MODULI carries the "Cod  " prefix as
    // well.
    setTag(name, Label1[i]->text());
    name->show();
  }
  // The candidate pages are gone with the candidates.
  for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(Label5), static_cast<QWidget*>(Image4), static_cast<QWidget*>(Image5),
                     static_cast<QWidget*>(Label4)})
    w->hide();
  // One element more than the labels, so that label j uses index j.
  piazzato.assign(size_t(NUM_ORDINATI) + 1, false);
  for (int j = 0; j <= NUM_ORDINATI; ++j) Label10[j]->raise();
  ORDINE_MODULI.ReDim({NUM_ORDINATI, 1});
  for (int i = 1; i <= NUM_ORDINATI; ++i) {
    ORDINE_MODULI.set(tagOf(Label10[i]), i, 0);
    ORDINE_MODULI.set(Label10[i]->text(), i, 1);
  }
  Label11->setText("Fase 2   -- Trascina con il mouse le etichette dei nomi disponendoli nell'ordine di "
                   "esecuzione desiderato  poi seleziona ''Avanti''  ");
}

void TAPP::Label10_MouseDown(int Index, int Button, int, double, double Y) {
  if (Index < 1 || Button != events::vbLeftButton) return;
  // The distance from the label's top to the grip, brought to the display scale; the drop
  // subtracts it so the label does not jump to the pointer.
  SCOSTAMENTO_PRESA = int32_t(std::lround(Y * wizards::heightScale() / 100));
  events::beginDrag(Label10[Index]);
  // Image6 must lie above the labels to receive the drop wherever it falls; Image6_DragDrop raises
  // the labels again so they can be grabbed.
  Image6->raise();
}

void TAPP::Image6_DragDrop(QWidget* Source, double, double Y) {
  const int dragged = Label10.indexOf(Source);
  if (dragged >= 1) {
    twips::setTop(Label10[dragged], Y - SCOSTAMENTO_PRESA);
    std::vector<int> order;
    piazzato.assign(size_t(NUM_ORDINATI) + 1, false);
    // The template (element 0) is never one of the order.
    int remaining = 0;
    // The loop below places only visible labels, so only these are counted; counting a hidden one
    // would keep it from ending.
    for (int j = 1; j <= NUM_ORDINATI; ++j) remaining += Label10[j]->isVisible() ? 1 : 0;
    // Bands of 100 twips from the top, a band's labels by index, until
    // every label is placed however far down it lies.
    for (double t = 1; remaining > 0; t += 100) {
      // Labels in the same band follow their index. With tops 785, 1070 and 1355, dropping the
      // third at 900 places them at t = 801, 901 and 1101, in the order 1, 3, 2.
      for (int j = 1; j <= NUM_ORDINATI; ++j) {
        if (!Label10[j]->isVisible() || piazzato[size_t(j)] || twips::top(Label10[j]) >= t) continue;
        piazzato[size_t(j)] = true;
        order.push_back(j);
        --remaining;
      }
    }
    rebuildOrder(order);
  }
  piazzato.assign(size_t(NUM_ORDINATI) + 1, false);
  for (int j = 0; j <= NUM_ORDINATI; ++j) Label10[j]->raise();
}

// Label indices do not change: the labels are moved to even rows and the table is rewritten in the
// same pass. The order 1, 3, 2 puts label 3 in row 2.
void TAPP::rebuildOrder(const std::vector<int>& labels) {
  ORDINE_MODULI.ReDim({NUM_ORDINATI, 1});
  double p = std::lround(500 * wizards::heightScale() / 100);
  int k = 0;
  for (int j : labels) {
    p += std::lround(285 * wizards::heightScale() / 100);
    twips::setTop(Label10[j], p);
    twips::setLeft(Label10[j], scaledLeft(kOrderColumn));
    ++k;
    ORDINE_MODULI.set(tagOf(Label10[j]), k, 0);
    ORDINE_MODULI.set(Label10[j]->text(), k, 1);
  }
}

// ---------------------------------------------------------------- phase 3

void TAPP::FASE3_TEMPI() {
  // Phase 2 hides these boxes without emptying them, so times typed earlier are still there.
  for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(Label5)})
    w->show();
  Label11->setText("Fase 3   -- Imposta i tempi  desiderati poi seleziona ''Avanti''  ");
}

// The motor time fills one byte of its links, the delay step at most a
// minute; a longer time typed is refused.
void TAPP::Text1_Change() { wizards::stopAtLongest(Text1, 255); }

void TAPP::Text2_Change() { wizards::stopAtLongest(Text2, 60); }
