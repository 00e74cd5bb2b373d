// The link editor's opening, its start-up layout, scaling, leaving, the
// linked name filters and the window-position timer.
#include "buslink/connection_status.h"
#include "kit/unsaved_edits.h"
#include "link_editor/form9.h"
#include "link_editor/unita.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"
#include "shell/funzioni_comuni.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kDark = 0xA0A0A0;   // (160, 160, 160)
constexpr uint32_t kPanel = 0xC0C0C0;  // (192, 192, 192)

}  // namespace

QString Form9::Tag(const QWidget* w) { return w->property("Tag").toString(); }
void Form9::setTag(QWidget* w, const QString& tag) { w->setProperty("Tag", tag); }

// ---------------------------------------------------------------- opening

void Form9::Form_Load() {
  setHeight(12000);
  setWidth(22900);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  LINK_EDITOR_APERTO = "SI";
  setHandoffHooks(true);
  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  for (QLineEdit* t : {Text8, Text14, Text15, Text16}) t->show();
  IMPOSTA_TESTI();
  Text8->setText(QString());
  Text16->setText(QString());
  FILTRO_CODICE_COMANDI.clear();
  TESTO_COMANDO_SCELTO.clear();
  LINK_NOME_VOCALE.clear();
  COLLEGAMENTO_MODIFICATO = "NO";
  NOME_MODO = "0";
  timesRechargeable();
  FILTRO_AUTOSELEZIONE = 0;
  AZZERA_PANNELLI();
  connection_status::show(Label25, 61, 62);
  setCaption("WINDOW 4  " + QStringLiteral("Project  ") + NOME_PROGETTO + "    moduli presenti  " +
             QString::number(NUM_MODULI));
  PASSO_GUIDA = "TUTTO";
}

void Form9::Form_Activate() {
  if (SCALA_ATTIVA == -1 && !scaled_) {
    scaled_ = true;
    FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
  }
}

void Form9::Form_Unload(int&) {
  scaled_ = false;
  setHandoffHooks(false);
  // The close box leaves like the leave button: the page comes back.
  LINK_EDITOR_APERTO.clear();
  FILTRI_COLLEGATI = 0;
  main_page::comeBack(*this);
}

// ---------------------------------------------------------------- start-up layout

// Brings every panel to its working place, hides the parameter panels and
// writes the captions. One fixed sequence, at 100 % scale; the window is
// scaled afterwards as a whole.
void Form9::IMPOSTA_TESTI() {
  colors::setBackColor(Frame21, kDark);
  // The message lists under the user-point list, List2 right-aligned on List1.
  const double comboLeft = twips::left(Combo_UTILIZZATORI), comboTop = twips::top(Combo_UTILIZZATORI);
  twips::move(List1, comboLeft, comboTop + 670, twips::width(Combo_UTILIZZATORI) - 35, 3450);
  twips::move(List2, twips::left(List1) + twips::width(List1) - 1500, comboTop + 670, 1500, 3450);
  List1->hide();
  List2->hide();

  twips::move(Shape1A, 2520, 408, 9996, 5004);
  twips::move(Shape1B, 12672, 408, 9996, 5004);
  twips::move(Shape1C, 2520, 5592, 9996, 5004);
  twips::move(Shape1D, 12672, 5592, 9996, 5004);
  twips::move(Shape1E, 48, 72, 9996, 10200);
  for (Frame* f : {Frame_gestur, Frame8, Frame15, Frame17, Frame_eventi, Frame_lampeggio}) {
    twips::move(f, 2616, 500, 9780, 4788);
    colors::setBackColor(f, kPanel);
  }
  for (Frame* f : {Frame4, Frame6, Frame9}) {
    twips::move(f, 12744, 500, 9780, 4788);
    colors::setBackColor(f, kPanel);
  }
  twips::setLeft(Frame2, 5232);
  twips::setTop(Frame2, 6572);
  twips::setHeight(Frame2, 408);
  const std::pair<Frame*, double> rows[] = {{Frame12, 2250}, {Frame11, 2800}, {Frame5, 3350}, {Frame16, 3900},
                                            {Frame19, 3900}, {Frame20, 3900}, {Frame22, 2900}};
  for (const auto& [row, top] : rows) {
    twips::setLeft(row, 336);
    twips::setTop(row, top);
  }
  twips::move(Frame_condizioni, 2472, 744, 10140, 10380);
  colors::setBackColor(Frame_condizioni, kDark);
  twips::move(Frame18, 24, 336, 1770, 708);
  colors::setBackColor(Frame18, kPanel);
  twips::setLeft(Frame_TIMER, 264);
  twips::setTop(Frame_TIMER, 160);
  colors::setBackColor(Frame_TIMER, kPanel);
  for (Frame* f : {Frame2, Frame_gestur, Frame4, Frame6, Frame8, Frame9, Frame12, Frame15, Frame16, Frame17,
                   Frame_eventi, Frame_condizioni, Frame_TIMER, Frame_lampeggio})
    f->hide();
  // The threshold graph's fixed parts come with the threshold panel.
  Shape16->hide();
  Shape18->hide();

  Label3->setText(MSG[128]);
  Label10->setText(MSG[129]);
  Label20->setText(MSG[130]);
  Label17->setText(MSG[100]);
  Label18->setText(MSG[101]);
  LabelMon->setText(MSG[37]);
  Text14->setText(MSG[356]);
  Text15->setText(MSG[356]);
  Text19->setText(MSG[355]);
  Text20->setText(MSG[355]);
  Label27[0]->setText(MSG[456]);
  Label27[1]->setText(MSG[457]);
  neutralSummaries();
  Label1D->setText("Personalizza");
  for (QLabel* l : {Label5, Label6, Label7, Label9, Label26[0], Label26[1]}) l->setText(QString());

  // The unit lists: the two differ in the order of "C°est" and "C°ind" and
  // in the last entry; the threshold panel selects by index.
  events::clearItems(Combo4);
  for (const UNITA::Unita& u : UNITA::unitaEventi()) events::addItem(Combo4, u.riga);
  Combo4->setCurrentIndex(0);
  events::clearItems(Combo7);
  for (const UNITA::Unita& u : UNITA::unitaSoglie()) events::addItem(Combo7, u.riga);
  Combo7->setCurrentIndex(0);
}

// ---------------------------------------------------------------- leaving, filters, position

void Form9::SALVA_POSIZIONE() {
  FINESTRA_LEFT = float(Left());
  FINESTRA_TOP = float(Top());
}

void Form9::Timer4_Timer() { SALVA_POSIZIONE(); }

// ESCI: a link composed and not confirmed is dropped only after the
// question the close box asks; "No" stays with it on screen.
void Form9::Image9_Click() {
  if (!unsaved_edits::mayClose(this)) return;
  Forms::get<Form3>().Show();
  FILTRI_COLLEGATI = 0;
  Shape24->hide();
  LINK_EDITOR_APERTO.clear();
  Unload();
}

void Form9::Image10_Click() {
  if (FILTRI_COLLEGATI == -1) {
    FILTRI_COLLEGATI = 0;
    Shape24->hide();
    Text16->setText(QString());
    Text8->setText(QString());
    FILTRO_CODICE_COMANDI.clear();
  } else {
    FILTRI_COLLEGATI = -1;
    Shape24->show();
  }
}

// The name filters: a change clears the link list of its side and rebuilds
// its pick list; linked, the command side's text goes to the user side too.
void Form9::Text8_Change() {
  LISTA_COMANDATI->clear();
  if (FILTRI_COLLEGATI == -1) Text16->setText(Text8->text());
  refillCommandPoints();
}

void Form9::Text16_Change() {
  LISTA_COMANDANTI->clear();
  Forms::get<MDIForm1>().CARICA_PUNTI_UTILIZZATORI();
}
