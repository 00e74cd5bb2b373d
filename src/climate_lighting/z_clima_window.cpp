// Opening the climate window, choosing a function, the monitor switch and
// closing; the small helpers the other files of the window share.
#include <QString>
#include <algorithm>

#include "buslink/bus_hooks.h"
#include "buslink/seriale.h"
#include "climate_lighting/z_clima.h"
#include "kit/dialogs.h"
#include "kit/text_room.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shell/funzioni_comuni.h"
#include "shell/help.h"
#include "shell/main_page_return.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using values::Val;

namespace {

// Sets up the climate window and takes it through its states: opened with no function on show,
// loaded with the function picked in Combo_PID, monitored on request, closed. Form_Load creates
// the row controls before filling the pickers. Combo_PID_Click then resets the former function's
// values, checks the channel, reads the stored links and records what was loaded, so later edits
// can be told apart. The table ASSOCIATI_A_UTILIZZATORE, reached through associato and
// setAssociato, and the scale behind inUnita are shared with the season, save and test code.
constexpr int kNessunaDisponibile = -100;

// The enabling flag point of a channel: 23 for the two season channels
// 35 and 36, 17 to 22 for 37 to 42.
QString flagDelCanale(int canale) { return canale <= 36 ? QStringLiteral("23") : QString::number(canale - 20); }

}  // namespace

// ---- shared helpers ----

QString Z_CLIMA::associato(int64_t row, int64_t column) {
  // Rows differ in length and may be absent, so a missing cell reads as an empty string. Callers
  // rely on it: Command6_Click sends nothing when row 2 gives no source.
  if (row < 0 || column < 0 || row >= int64_t(ASSOCIATI_A_UTILIZZATORE.size())) return QString();
  const auto& r = ASSOCIATI_A_UTILIZZATORE[size_t(row)];
  return column < int64_t(r.size()) ? r[size_t(column)] : QString();
}

void Z_CLIMA::setAssociato(int64_t row, int64_t column, const QString& value) {
  if (row < 0 || column < 0) return;
  auto& t = ASSOCIATI_A_UTILIZZATORE;
  // Grows the table only as far as needed. Writing (3, 15) into a table of two rows leaves row 2
  // without fields and gives row 3 sixteen, the unwritten ones empty.
  if (row >= int64_t(t.size())) t.resize(size_t(row) + 1);
  // Taken after the resize, which may move the rows and leave an earlier reference dangling.
  auto& r = t[size_t(row)];
  if (column >= int64_t(r.size())) r.resize(size_t(column) + 1);
  r[size_t(column)] = value;
}

// -1 while nothing is chosen; callers test for a negative row before using it on ELENCO_PID.
int Z_CLIMA::rigaPid() const { return Combo_PID->currentIndex(); }

int Z_CLIMA::canale() const { return int(values::ValInt(ELENCO_PID(rigaPid(), 2))); }

// The shift is in the shown unit, so it comes off after the scaling. Raw 129 in "C°amb" gives (129
// - 49) x 0.25 - 0 = 20; raw 100 in "% Hum Rel" gives 73.242 - 38 = 35.242.
double Z_CLIMA::inUnita(double grezzo) const { return (grezzo - OFFSET_SCALA) * FATTORE_SCALA - SHIFT_SCALA; }

QString Z_CLIMA::conUnita(double valore, int cifre) const {
  return values::displayNumber(valore, cifre) + "  " + UNITA;
}

int Z_CLIMA::righeMostrate() const {
  // Cell (0, 0) holds the row count, which may exceed the rows the diagram can draw; the cap keeps
  // loops within the loaded controls.
  return int(std::min<int64_t>(values::ValInt(COLLEGAMENTI_PID(0, 0)), kRigheUscite));
}

// ---- opening ----

void Z_CLIMA::Form_Load() {
  CLIMA_APERTO = "SI";
  // The hook captures this window, so Form_Unload has to clear it before the window goes away.
  bus_hooks::Z_CLIMA_CONTROLLI = [this] { CONTROLLI(); };
  MONITOR_ATTIVO.clear();

  setHeight(12000);
  setWidth(22900);
  // Over the main page, as the other work windows open; the page keeps its
  // place (it is not moved to the corner of the screen for this window).
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);

  FUNZIONI_COMUNI::POSIZIONA_SFONDO(*this);
  twips::setWidth(Shape_sinistra, 1296);
  twips::setTop(Frame21, 420);
  twips::setHeight(Frame21, 11148);
  colors::setBackColor(this, 0xC0C0C0);

  creaElementi();
  ORIGINE_X = 6630;
  BASE_Y = 4500;
  FATTORE_ZOOM = 1;
  PASSO_X = 26;

  // While this is -1 Combo1_Click returns at once. Without it, selecting the first mode below
  // could write that mode's defaults into the season row.
  CARICAMENTO_COMBO = -1;
  // The order must match kModi, which Combo1_Click indexes with the position chosen here.
  for (const char* modo : {"Modo = Delta LIn", "Modo = Delta Quadr", "Modo = Delta Radix", "Modo = Delta LIn inversa",
                           "Modo = Delta Quadr inversa", "Modo = Delta Radix inversa"})
    events::addItem(Combo1, modo);
  Combo1->setCurrentIndex(0);
  // Combo7_Click finds the unit by comparing these texts with kUnita, so both spellings must stay
  // identical; an unmatched text would leave the former scale in force.
  for (const char* unita : {"Valore del Byte", "%", "C°amb", "C°ind", "C°est", "W a 220 v", "W a 380 v", "% Hum Rel"})
    events::addItem(Combo7, QString::fromUtf8(unita));
  Combo7->setCurrentIndex(Combo7->findText(QString::fromUtf8("C°amb")));
  for (const char* zoom : {"Zoom x10", "Zoom x5", "Zoom x2", "Zoom x1"}) events::addItem(List_zoom, zoom);
  DISEGNA_SCALA();
  Timer_focus->setEnabled(true);

  CARICAMENTO_COMBO = 0;
  Label8->setText("Seleziona");
  LabelCOM->setText("PUNTO DI LETTURA");
  LabelIMP->setText(" PUNTO IMPOSTATORE");
  LabelUTIL->setText("PUNTO UTILIZZATORE");
  Label27[2]->setText(" ");
  for (int i = 0; i <= 2; ++i) {
    colors::setForeColor(Label18[i], 0xFF);
    Label18[i]->setText("R");
  }
  Label23->clear();

  MDIForm1& main = Forms::get<MDIForm1>();
  main.CARICA_PUNTI_TRASMITTENTI("Z_CLIMA");
  main.CARICA_PUNTI_TRASMITTENTI_ESTESI();
  main.EVENTI_SPECIALI();
  main.CARICA_LISTA_PID();
  main.CARICA_LISTA_OUT();

  // The same factor and offset as the "C°amb" entry of kUnita, the unit selected above.
  FATTORE_SCALA = 0.25;
  OFFSET_SCALA = 49;
  Text8_Change();

  // A hidden Frame21 means that no function is on show: closing then asks nothing about unsaved
  // edits.
  Frame21->hide();
  // Raw byte values, not values in the unit; Command4_Click and Command5_Click step them between 9
  // and 251.
  VALORI_TEST[0] = VALORI_TEST[1] = 129;
  Text6[0]->setText("129");
  Text6[1]->setText("129");
}

// The run-time elements: the rows of the outputs and the scale lines. The
// curve lies over the diagram's fixed parts and under the output rows made
// here.
void Z_CLIMA::creaElementi() {
  Line30->raise();
  // Rows count from 1 like those of COLLEGAMENTI_PID, whose row 0 holds the count, so table row k
  // is drawn by element k.
  for (int i = 1; i <= kRigheUscite; ++i) {
    Label13.Load(i);
    Label17.Load(i);
    Text9.Load(i);
    Label19.Load(i);
    Line1.Load(i);
    Line3.Load(i);
    Line17.Load(i);
    Line18.Load(i);
    Line19.Load(i);
    Label6.Load(i);
    Label7.Load(i);
    LabelUSCITA.Load(i);
    Check1.Load(i);
    Text22.Load(i);
    Text33.Load(i);
    Label100.Load(i);
  }
  for (int i = 1; i <= 25; ++i) {
    for (Line* l : {Line11.Load(i), Line16.Load(i)}) {
      l->BorderColor = 0xA0A0A0;
      l->show();
    }
  }
  // Both season lists occupy the same place, and Command3_Click shows one while hiding the other.
  twips::move(LISTA_ATTIVATORI[1], twips::left(LISTA_ATTIVATORI[0]), twips::top(LISTA_ATTIVATORI[0]),
              twips::width(LISTA_ATTIVATORI[0]), twips::height(LISTA_ATTIVATORI[0]));
  LISTA_ATTIVATORI[0]->show();
  LISTA_ATTIVATORI[1]->hide();
  Frame19->hide();
  Frame2->hide();
}

// ---- choosing a function ----

void Z_CLIMA::azzeraVisualizzazione() {
  for (QWidget* w : std::initializer_list<QWidget*>{Frame19, Frame21, Combo_impostatori, Combo_misuratori, Label26})
    w->hide();
  Text7->clear();
  Label27[1]->clear();
  Combo2->setCurrentIndex(-1);
  for (int i = 1; i <= kRigheUscite; ++i) {
    Label13[i]->hide();
    // LabelMon_Click reads this colour to leave out rows in COLORE_ANALOGICO; one left from the
    // former function would suppress the live value of its row.
    colors::setBackColor(Label13[i], 255);
    for (QWidget* w : std::initializer_list<QWidget*>{Label17[i], Label6[i], Label7[i], Label19[i], Line1[i], Line3[i],
                                                     LabelUSCITA[i], Text22[i], Text33[i], Label100[i]})
      w->hide();
    Check1[i]->hide();
    Check1[i]->setChecked(false);
  }
  Text16[0]->clear();
  Text16[1]->clear();
  // Undoes the lock set by Check2_Click, and the box is cleared below to agree with it.
  Slider4->setEnabled(true);
  Slider2->setEnabled(true);
  Combo1->setEnabled(true);
  Check2->setChecked(false);
}

// Also called by concludiSalvataggio, which returns the window to the choice of a function after a
// save or an erase.
void Z_CLIMA::Combo_PID_DropDown() {
  azzeraVisualizzazione();
  twips::setWidth(Combo_PID, 9000);
}

// The chosen function's name shows whole: the selector is as wide as the
// name needs (at least its usual width), the top band's caption after it.
void Z_CLIMA::Combo_PID_Click() {
  twips::setWidth(Combo_PID, std::max(1116.0, text_room::comboWidth(Combo_PID, Combo_PID->currentText())));
  twips::setWidth(Frame4, 1212);
  twips::setLeft(Label26, twips::left(Combo_PID) + twips::width(Combo_PID) + 300);
  // Zero stands for "no report yet": Combo7_Click shows "Non pervenuto" for raw values up to 8.
  VALORE_RIFERIMENTO = GREZZO_RIFERIMENTO = GREZZO_MISURA = 0;
  RIFERIMENTO_LETTO = 0;
  LISTA_MISURATORI->clear();
  LISTA_IMPOSTATORI->clear();
  LISTA_UTILIZZATORI->clear();
  MONITOR_ATTIVO.clear();
  for (QWidget* w : std::initializer_list<QWidget*>{Label11, Label12, Label2, Line4, Line5, Frame2, Frame3, Line6})
    w->hide();
  for (int i = 1; i <= kRigheUscite; ++i) Text9[i]->hide();
  LabelMon->setText(" Attiva il monitor PID");
  // 513 entries make indices 1 to 512 usable, the numbering of the segments of Line30.
  CURVA.assign(513, 0.0f);
  Frame1->show();

  const int k = rigaPid();
  if (Combo_PID->currentText().isEmpty() || k < 0 || events::itemData(Combo_PID, k) == kNessunaDisponibile) return;
  const int c = canale();
  // Checked before flagDelCanale, whose subtraction is meaningful only in this range: 37 gives
  // flag 17 and 42 gives 22, but 43 would give 23, the flag of channels 35 and 36.
  if (c < 35 || c > 42) {
    azzeraVisualizzazione();
    dialogs::MsgBox(LINGUE::frase(1626).arg(Combo_PID->currentText(), ELENCO_PID(k, 2)), dialogs::vbOKOnly, MSG[49]);
    return;
  }
  Command3->setVisible(c <= 36);
  Text10->setText(ELENCO_PID(k, 7));
  FLAG_PID = flagDelCanale(c);

  // Back to the FLAG23 page, since the former function may have been left on the other one, and
  // above channel 36 the hidden button could not switch back.
  STAGIONE = 0;
  Command3->setText("Valido con FLAG23 attivo  (estate)    Premi per cambiare");
  LISTA_ATTIVATORI[0]->show();
  LISTA_ATTIVATORI[1]->hide();

  const QString codice = ELENCO_PID(k, 6);
  LINK_IDENTIFICATIVO_RX = codice + "/" + ELENCO_PID(k, 2);
  Label26->setText(Combo_PID->currentText() + "     " + values::Left(codice, 4) + "/" + ELENCO_PID(k, 2));
  Label26->show();

  Frame21->show();
  Forms::get<MDIForm1>().LEGGI_ASSOCIATI_A_UTILIZZATORE("Z_CLIMA");
  const QString n = associato(0, 0);
  if (Val(n) == 1) {
    // The baseline is taken on this early exit too; otherwise the new function would be compared
    // with the data of the former one.
    guardaModifiche();
    dialogs::MsgBox(QString(), dialogs::vbYesNo, "Manca un punto di comando !");
    return;
  }
  Combo_impostatori->show();
  Combo_misuratori->show();
  if (n == "0") CARICA_ANALOGICI();
  else CARICA_PID();
  // Must follow the loading, or the loaded values themselves would count as unsaved edits.
  guardaModifiche();
}

// ---- the monitor switch ----

void Z_CLIMA::LabelMon_Click() {
  // Picking a curve mode can create row 1 by writing columns 13 to 15, but column 1 stays empty,
  // so that alone does not pass for a stored link.
  if (associato(1, 1).isEmpty()) {
    help::timedNotice("Prima salvare la configurazione !", FINESTRA_LEFT + 3800, FINESTRA_TOP + 2600, 15, 800);
    return;
  }
  // The monitor shows what the installation reports whether or not a
  // programmer answers: the connection window is offered, not required.
  if (PORTA_PROGRAMMATORE == 0) seriale::programmerReady(false);
  const std::initializer_list<QWidget*> live{Label11, Label12, Line4, Line5, Label2};
  // Any non-empty value means the monitor is on, so this click switches it off.
  if (!MONITOR_ATTIVO.isEmpty()) {
    MONITOR_ATTIVO.clear();
    for (QWidget* w : live) w->hide();
    for (int i = 1; i <= kRigheUscite; ++i) Text9[i]->hide();
    Frame2->hide();
    LabelMon->setText(" Attiva il monitor PID");
    return;
  }
  MONITOR_ATTIVO = "SI";
  for (QWidget* w : live) w->show();
  // isVisibleTo asks whether the row would show within Frame19, even if the frame itself is hidden
  // at the moment; isVisible would then answer false for rows in use.
  for (int i = 1; i <= kRigheUscite; ++i)
    Text9[i]->setVisible(Label19[i]->isVisibleTo(Frame19) && colors::backColor(Label13[i]) != COLORE_ANALOGICO);
  Frame2->show();
  LabelMon->setText(" Disattiva Monitor PID ");
}

// ---- closing ----

void Z_CLIMA::Form_Unload(int&) {
  CLIMA_APERTO = "NO";
  bus_hooks::Z_CLIMA_CONTROLLI = nullptr;
  // Stopped so that no tick works on the window after it has closed.
  for (Timer* t : {Timer1, Timer2, Timer_focus}) t->setEnabled(false);
  main_page::comeBack(*this);
}
