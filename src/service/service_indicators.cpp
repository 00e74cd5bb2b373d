// The indicator panel: the window's copy of the module list, the selection
// of the modules shown, the build of the rows on screen, the input cells
// coloured by the input events, the input-name popup and the green mark of
// a row. The 500 row slots keep their state as data (IndicatorSlot); the
// widgets of the 25 screen rows show the slots of the rows shown.
#include "buslink/funzioni_calcolo.h"
#include "service/service.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_liste.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Mid;

namespace {

constexpr uint32_t kGreen = 0xC0FFC0, kLightRed = 0xC0C0FF, kMark = 0x80FF80;

struct Cells {
  int inputs, relays, flags;
};

// Cells shown for each type code.
Cells cellsOf(const QString& type) {
  static const QHash<QString, Cells> table = {
      {"05", {4, 8, 0}},  {"0B", {6, 0, 0}},  {"11", {4, 8, 16}}, {"12", {4, 8, 16}}, {"14", {6, 0, 0}},
      {"15", {4, 8, 16}}, {"16", {4, 3, 0}},  {"17", {4, 3, 0}},  {"1A", {8, 8, 0}},  {"2A", {8, 8, 0}},
      {"34", {3, 0, 0}},  {"3A", {8, 8, 0}},  {"50", {1, 0, 0}},  {"52", {1, 0, 0}},  {"71", {4, 8, 16}},
      {"73", {5, 8, 16}}, {"75", {4, 8, 16}}, {"7B", {6, 0, 16}},
  };
  return table.value(type, {0, 0, 0});
}

}  // namespace

// ---------------------------------------------------------------- set-up

void SERVICE::PREPARA_INTESTAZIONE_SPIE() {
  // The headers stand in the bar from the layout, at top 750.
}

void SERVICE::PREPARA_GRIGLIA_SPIE() {
  ELENCO_MODULI_SPIE.ReDim({1000, 70});
  PASSO_RIGA_SPIE = 300;
  slots_.assign(kSlots + 1, IndicatorSlot{});
  slotOnScreen_.fill(0);
  for (auto [k, line] : Line2) line->show();
  Shape1->lower();
}

// Every module of the project; the table grows past 1000 rows when needed,
// but only rows 1 to 500 have a slot.
void SERVICE::CARICA_MODULI_SPIE() {
  const int64_t n = ELENCO_MODULI_PROGETTO(0, 0, 0).toLongLong();
  ELENCO_MODULI_SPIE.ReDim({1000, 70});
  ELENCO_MODULI_SPIE.set(QString::number(n), 0, 0);
  for (int64_t row = 1; row <= n; ++row)
    for (int col = 0; col <= 70; ++col) ELENCO_MODULI_SPIE.set(ELENCO_MODULI_PROGETTO(row, col, 0), row, col);
  events::clearItems(Combo1);
  events::addItem(Combo1, QStringLiteral("Aggiungi modulo"));
  for (int64_t m = 1; m <= n; ++m) events::addItem(Combo1, ELENCO_MODULI_PROGETTO(m, 0, 0), m);
  Command13_Click();
}

void SERVICE::rileggiProgetto() {
  if (!handedOver_) return;
  // The project's list of modules is read with the page's lists, whichever
  // of the two windows rereads first; never by loading the page anew.
  if (Forms::isLoaded<Form3>()) Forms::get<MDIForm1>().ELENCO_MODULI();
  CARICA_MODULI_SPIE();
}

// ---------------------------------------------------------------- selection

void SERVICE::Command13_Click() {
  PRIMA_RIGA_SPIE = 0;
  const int64_t n = ELENCO_MODULI_SPIE(0, 0).toLongLong();
  for (int64_t i = 1; i <= n; ++i) ELENCO_MODULI_SPIE.set(QStringLiteral("V"), i, 2);
  COSTRUISCI_PANNELLO_SPIE();
}

void SERVICE::Command12_Click() {
  for (int64_t i = 1; i <= ELENCO_MODULI_SPIE.UBound(0); ++i) ELENCO_MODULI_SPIE.set(QString(), i, 2);
  COSTRUISCI_PANNELLO_SPIE();
}

void SERVICE::scheduleRebuild() {
  Timer1->setInterval(50);
  Timer1->setEnabled(true);
}

void SERVICE::Combo1_Click() {
  const QString code = Combo1->currentText();
  for (int64_t i = 1; i <= ELENCO_MODULI_SPIE.UBound(0); ++i)
    if (ELENCO_MODULI_SPIE(i, 0) == code) ELENCO_MODULI_SPIE.set(QStringLiteral("V"), i, 2);
  scheduleRebuild();
}

// Only the drag of the scroll box moves the grid, by bands of 200.
void SERVICE::VScroll1_Scroll() {
  Shape1->hide();
  Frame10->hide();
  PRIMA_RIGA_SPIE = static_cast<double>(VScroll1->value() / 200);
  if (PRIMA_RIGA_SPIE == ULTIMA_RIGA_SCORRIMENTO) return;
  ULTIMA_RIGA_SCORRIMENTO = PRIMA_RIGA_SPIE;
  scheduleRebuild();
}

void SERVICE::Timer1_Timer() {
  Timer1->setEnabled(false);
  COSTRUISCI_PANNELLO_SPIE();
}

// ---------------------------------------------------------------- build

void SERVICE::NASCONDI_CELLE_SPIE() {
  for (size_t i = 1; i < slots_.size(); ++i) {
    slots_[i].shown = false;
    for (IndicatorCell& c : slots_[i].cell) c.visible = false;
  }
}

void SERVICE::COSTRUISCI_PANNELLO_SPIE() {
  if (slots_.empty()) return;  // the load stopped before the panel was set up
  NASCONDI_CELLE_SPIE();
  slotOnScreen_.fill(0);
  double y = 0;
  int shown = 0;
  for (int i = std::max(1, static_cast<int>(PRIMA_RIGA_SPIE)); i <= kSlots && shown < kScreenRows; ++i) {
    if (ELENCO_MODULI_SPIE(i, 2) != "V") continue;
    y += PASSO_RIGA_SPIE;
    ++shown;
    const QString code = ELENCO_MODULI_SPIE(i, 0);
    IndicatorSlot& s = slots_[static_cast<size_t>(i)];
    s.code = " " + code.left(6) + "  TZ " + Mid(code, 5, 2);
    s.name = ELENCO_MODULI_SPIE(i, 1);
    s.top = y - 240;
    s.shown = true;
    const Cells c = cellsOf(Mid(code, 5, 2));
    for (int n = 1; n <= c.inputs; ++n) s.cell[static_cast<size_t>(n)].visible = true;
    for (int n = 9; n <= 8 + c.relays; ++n) s.cell[static_cast<size_t>(n)].visible = true;
    for (int n = 17; n <= 16 + c.flags; ++n) s.cell[static_cast<size_t>(n)].visible = true;
    slotOnScreen_[static_cast<size_t>(shown)] = i;
  }
  for (int r = 1; r <= kScreenRows; ++r) refreshScreenRow(r);
}

int SERVICE::screenRowOf(int slot) const {
  for (int r = 1; r <= kScreenRows; ++r)
    if (slotOnScreen_[static_cast<size_t>(r)] == slot) return r;
  return 0;
}

ClickLabel* SERVICE::spiaWidget(int slot, int cell) const {
  const int r = slot > 0 ? screenRowOf(slot) : 0;
  if (!r) return nullptr;
  return cell == 0 ? Label_COD[r] : LabelA[100 * r + cell];
}

// Shows on screen row r the state of the slot it holds (or nothing).
void SERVICE::refreshScreenRow(int r) {
  const int slot = slotOnScreen_[static_cast<size_t>(r)];
  ClickLabel* code = Label_COD[r];
  ClickLabel* name = Label7[r];
  if (!slot) {
    code->hide();
    name->hide();
    for (int n = 1; n <= 32; ++n) LabelA[100 * r + n]->hide();
    return;
  }
  const IndicatorSlot& s = slots_[static_cast<size_t>(slot)];
  for (QWidget* w : {static_cast<QWidget*>(code), static_cast<QWidget*>(name)}) {
    twips::setTop(w, s.top);
    w->setVisible(s.shown);
  }
  code->setText(s.code);
  colors::setBackColor(code, kMark);
  code->setAutoFillBackground(s.codeOpaque);
  name->setText(s.name);
  for (int n = 1; n <= 32; ++n) {
    const IndicatorCell& c = s.cell[static_cast<size_t>(n)];
    ClickLabel* w = LabelA[100 * r + n];
    twips::setTop(w, s.top);
    colors::setBackColor(w, c.back);
    w->setAutoFillBackground(false);  // painted by the cell's own painter (layout)
    w->setText(c.caption);
    w->setFrameStyle(c.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    w->setVisible(c.visible);
  }
}

// ---------------------------------------------------------------- input events

// A 13-character type "8" frame: input `event` (1..8) of every row whose
// code begins with the sender's address takes the value and its colour.
void SERVICE::AGGIORNA_CELLA_SPIA() {
  const QString f = STRINGA_RICEVUTA;
  if (f.size() != 13 || Mid(f, 4, 1) != "8" || slots_.empty()) return;
  const QString address = Mid(f, 5, 4);
  const int event = FUNZIONI_CALCOLO::HEX_A_DEC(Mid(f, 9, 2));
  const int value = FUNZIONI_CALCOLO::HEX_A_DEC(Mid(f, 11, 2));
  if (event < 1 || event > 8) return;
  const uint32_t colour = value == 9 ? kGreen : value > 9 ? kLightRed : 0;
  for (int i = 1; i <= kSlots; ++i) {
    if (ELENCO_MODULI_SPIE(i, 0).left(4) != address) continue;
    IndicatorCell& c = slots_[static_cast<size_t>(i)].cell[static_cast<size_t>(event)];
    c.back = colour;
    c.caption = QString::number(value);
    if (const int r = screenRowOf(i)) refreshScreenRow(r);
  }
}

// ---------------------------------------------------------------- clicks

void SERVICE::LabelA_Click(int cell, int slot) {
  if (cell >= 9) {
    int16_t row = static_cast<int16_t>(slot), point = static_cast<int16_t>(cell);
    MOSTRA_LINK_USCITA(row, point);
    twips::move(Shape1, cellLeft(cell) - 20, spia(slot).top - 20, 264, 264);
    return;
  }
  const QString name = ELENCO_MODULI_SPIE(slot, cell + 5);
  Label12->setText(name);
  Label12->adjustSize();
  twips::setTop(Label12, spia(slot).top);
  twips::setLeft(Label12, cellLeft(cell) + 350);
  if (name.isEmpty()) return;
  Label12->show();
  Label12->raise();
  slots_[static_cast<size_t>(slot)].cell[static_cast<size_t>(cell)].border = true;
  if (const int r = screenRowOf(slot)) refreshScreenRow(r);
  Timer2->setEnabled(false);  // a second click starts the 2500 ms again
  Timer2->setEnabled(true);
}

void SERVICE::Timer2_Timer() {
  Timer2->setEnabled(false);
  Label12->hide();
  const int64_t n = std::min<int64_t>(ELENCO_MODULI_SPIE(0, 0).toLongLong(), kSlots);
  for (int64_t i = 1; i <= n; ++i) {
    if (ELENCO_MODULI_SPIE(i, 2) != "V") continue;
    for (int c = 1; c <= 8; ++c) slots_[static_cast<size_t>(i)].cell[static_cast<size_t>(c)].border = false;
    if (const int r = screenRowOf(static_cast<int>(i))) refreshScreenRow(r);
  }
}

void SERVICE::Label_COD_Click(int slot) {
  IndicatorSlot& s = slots_.at(static_cast<size_t>(slot));
  s.codeOpaque = !s.codeOpaque;
  if (const int r = screenRowOf(slot)) refreshScreenRow(r);
}
