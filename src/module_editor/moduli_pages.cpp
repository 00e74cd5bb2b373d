// The module editor's base layout, its pages (one visible at a time, with
// the page bar), the pictures that mark points with customised settings,
// the rows of the per-input parameter page and the window's timers.

#include <cmath>

#include "buslink/funzioni_calcolo.h"
#include "logic/associa.h"
#include "module_editor/grafica.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/funzioni_comuni.h"

using namespace VARIABILI;

namespace {

constexpr uint32_t kGrey = 0xC0C0C0;
constexpr uint32_t kHighlight = 0xF8C734;
constexpr uint32_t kWhite = 0xFFFFFF;

struct Place {
  double left, top, width, height;  // a negative value keeps the design one
};

// The values are in twips. Only a negative one is skipped, so zero is applied as a real position
// or size.
void place(QWidget* w, const Place& p) {
  if (p.left >= 0) twips::setLeft(w, p.left);
  if (p.top >= 0) twips::setTop(w, p.top);
  if (p.width >= 0) twips::setWidth(w, p.width);
  if (p.height >= 0) twips::setHeight(w, p.height);
}

// The settings of point p, joined.
QString settingsOf(int p) {
  // The joined text is only tested for being empty or holding a '-', so the fields need no
  // separator.
  const auto i = size_t(p);
  return PUNTI_S1[i] + PUNTI_S2[i] + PUNTI_S3[i] + PUNTI_S4[i] + PUNTI_S5[i] + PUNTI_S6[i];
}

// Rounded to the nearest integer, a tie to the even one.
int roundHalfEven(double v) { return int(std::nearbyint(v)); }

}  // namespace

// ---------------------------------------------------------------- base layout

void MODULI::IMPOSTA_GRAFICA_BASE() {
  setHeight(12000);
  setWidth(22900);
  setCaption("WINDOW5     MODULI       " + INTESTAZIONE_PROGETTO);
  // The hidden state of these pictures is more than looks: DISPONI_PULSANTI_PAGINA reads it to
  // decide which rows of the page bar get a button.
  for (int i = 1; i <= 9; ++i) Image1[i]->setVisible(i == 1 || i == 9);
  for (QWidget* w : {static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2),
                     static_cast<QWidget*>(Option3), static_cast<QWidget*>(Option4),
                     static_cast<QWidget*>(Check2)})
    w->hide();
  if (TIPO_MODULO == "52") Check2->show();

  colors::setBackColor(Frame21, 0xA0A0A0);
  for (QWidget* f : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame3),
                     static_cast<QWidget*>(Frame4), static_cast<QWidget*>(Frame16)})
    colors::setBackColor(f, kGrey);
  colors::setBackColor(Frame_bottoni, 0xC1834A);
  // The three frames share one rectangle ending at 552 + 4956 = 5508. Frame14 ends there too (3508
  // + 2000) and covers its lower part, so the interlock and unit pages can be open together.
  for (Frame* f : {Frame1, Frame8, Frame16}) place(f, {2544, 552, 20000, 4956});
  place(Frame14, {2544, 3508, 20000, 2000});
  for (Frame* f : {Frame2, Frame3, Frame4}) place(f, {2544, 5712, 20000, 5292});
  place(Frame5, {4900, 1200, -1, -1});
  for (Frame* f : {Frame6, Frame7, Frame9}) place(f, {2900, 800, -1, -1});
  place(Frame12, {16200, -1, -1, -1});

  for (int i = 1; i <= 8; ++i) Combo2[i]->hide();
  for (int i = 9; i <= 16; ++i) Image5[i]->hide();
  NASCONDI_PAGINE();
  for (int i = 1; i <= 8; ++i) {
    Frame_out[i]->hide();
    Frame_ingressi[i]->hide();
    Frame_virtuali[i]->setVisible(i != 8);
  }
  for (int i = 1; i <= 6; ++i) Label17[i]->clear();

  Label11->setText(MSG[358]);
  Label13->setText(MSG[357]);
  Label26->setText(MSG[420]);
  Label27->setText(MSG[421]);
  Label28->setText(MSG[422]);
  for (int i = 0; i <= 4; ++i) Check3[i]->setText(MSG[size_t(523 + i)]);
  for (int i = 5; i <= 7; ++i) Check3[i]->setText(QString());

  Label7->setText(CODICE_MODULO + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(CODICE_MODULO));
  refreshConnectionCaption();
  GRAFICA::GRAFICA_MODULO("GRAFICABASE");
  LabelMon->setText(MSG[37]);
  Label3->setText(MSG[30]);
  // At -1 the page bar is not laid out and EVIDENZIA_PULSANTI does not bring up the main frames.
  if (AVVISO_TIPO_MOSTRATO == -1) return;
  DISPONI_PULSANTI_PAGINA();
  EVIDENZIA_PULSANTI();
}

void MODULI::DISPONI_PULSANTI_PAGINA() {
  // This must come before the loop, which gives a button only to pictures that are not hidden.
  if (MODULO_MODO4 == "BLOCCATO") Image1[6]->hide();
  double top = 120;
  for (int i = 1; i <= 8; ++i) {
    // isHidden tells whether the picture itself was hidden, even while its window is not on screen
    // yet. Visible rows close up without gaps: with only 1, 3 and 8 left, the buttons stand at
    // 120, 720 and 1320 and their labels 210 lower.
    if (!Image1[i]->isHidden()) {
      twips::setTop(Image1[i], top);
      twips::setTop(BOTTONE[i], top);
      twips::setTop(Label2[i], top + 210);
      BOTTONE[i]->show();
      Label2[i]->show();
      top += 600;
    } else {
      BOTTONE[i]->hide();
      Label2[i]->hide();
    }
  }
  Label2[1]->setText(MSG[54]);
  Label2[2]->setText(MSG[55]);
  Label2[3]->setText(MSG[56]);
  Label2[4]->setText(MSG[57]);
  Label2[5]->setText(MSG[58]);
  Label2[8]->setText("In  e  Out");
  Label2[9]->setText(MSG[44]);
}

// ---------------------------------------------------------------- pages

void MODULI::NASCONDI_PAGINE() {
  for (Frame* f : {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame8, Frame9, Frame12, Frame14,
                   Frame16, Frame_bottoni})
    f->hide();
  Label12->clear();
  // The level slider of a dimmer test is opened by testDimmerChannel, so a page change has to put
  // it away too.
  Slider4->hide();
}

void MODULI::EVIDENZIA_PULSANTI() {
  // This shows the main frames but hides no other page, so callers run NASCONDI_PAGINE first.
  Frame1->show();
  Frame2->show();
  Frame_bottoni->show();
  const bool newGeneration = MODULO_NUO == "NUO";
  for (int i = 1; i <= 8; ++i) {
    const QString s = settingsOf(i);
    // On a "NUO" module stored settings alone do not count as customised: the joined text must
    // contain a '-'. On other modules any stored text is enough.
    const bool customised = newGeneration ? s.contains('-') : !s.isEmpty();
    Image5[i]->setPixmap(customised ? azzurro->pixmap() : alone->pixmap());
  }
  for (int p = 9; p <= 16; ++p) {
    // Outputs are points 9 to 16, so output 3 is point 11 and picture Image8[3]. Its AND and
    // interlock settings count as well, and here any text marks the output, whatever the
    // generation.
    const QString s = settingsOf(p) + PUNTI_AND[size_t(p)] + PUNTI_RECIPROCI[size_t(p)];
    Image8[p - 8]->setPixmap(s.isEmpty() ? alone->pixmap() : azzurro->pixmap());
  }
  for (int i = 1; i <= 9; ++i) BOTTONE[i]->setPixmap(alone->pixmap());
}

void MODULI::PAGINA_PARAMETRI() {
  // Unlike the next two pages, this one hides nothing before it shows its frame.
  if (TIPO_MODULO == "99")
    Frame6->show();
  else
    Frame7->show();
}

void MODULI::PAGINA_FLAG() {
  NASCONDI_PAGINE();
  Frame_bottoni->show();
  Frame3->show();
}

void MODULI::PAGINA_VARIATORI_MATEMATICHE() {
  NASCONDI_PAGINE();
  Frame_bottoni->show();
  Frame16->show();
  Frame4->show();
  const QString& type = TIPO_MODULO;
  if (type == "65") {
    Frame_matematico[0]->hide();
    Frame_matematico[1]->hide();
    Label1[3]->hide();
  }
  if (type == "67" || type == "68" || type == "69" || type == "6A" || type == "6B") Frame4->hide();
}

// The logic-group editor edits the groups of the current module record;
// the page label then shows whether the module has any.
void MODULI::APRI_LOGICHE() {
  NASCONDI_PAGINE();
  // The modal call returns once the group editor is closed, so the pictures and LOGICA_PRESENTE
  // are read after the edits.
  Forms::get<ASSOCIA>().Show(vbModal);
  EVIDENZIA_PULSANTI();
  colors::setForeColor(Label2[5], LOGICA_PRESENTE == "SI" ? kHighlight : kWhite);
}

void MODULI::ALLINEA_RIGHE_PARAMETRI() {
  // The row pitch follows the width scale in percent: 100 gives 400, 75 gives 300.
  const int pitch = roundHalfEven(SCALA_LARGHEZZA / 100.0 * 400);
  int shown = 0;
  for (int n = 1; n <= 6; ++n) {
    QWidget* row[] = {Label17[n], Text10[n], Label18[n]};
    // An empty caption marks an unused row. The used ones move up: with captions only in rows 1
    // and 3 at scale 100, they stand at 200 and 600.
    const bool visible = !Label17[n]->text().isEmpty();
    for (QWidget* w : row) w->setVisible(visible);
    if (!visible) continue;
    for (QWidget* w : row) twips::setTop(w, 200 + shown * pitch);
    ++shown;
  }
}

// ---------------------------------------------------------------- timers

void MODULI::Timer1_Timer() {
  // Stopping the timer first makes this run once. After Unload no member of the window is touched.
  Timer1->setEnabled(false);
  rilasciato = true;
  Unload();
  FUNZIONI_COMUNI::TORNA_AI_COLLEGAMENTI();
}

void MODULI::Timer2_Timer() {
  Timer2->setEnabled(false);
  for (int i = 1; i <= 8; ++i) {
    // A default palette drops the colours set on the field, which then takes those of its
    // surroundings again.
    Text9[i]->setPalette(QPalette());
    Text9[i]->setEnabled(true);
    Text9[i]->setText(QString::fromUtf8("n° CARD"));
  }
}

void MODULI::Timer3_Timer() {
  // The timer keeps running, so each tick records where the window stands now.
  FINESTRA_LEFT = float(Left());
  FINESTRA_TOP = float(Top());
}

// One automatic save after a bus scan: a refused save must not come back
// every second with a new message box.
void MODULI::Timer4_Timer() {
  // The stop comes before the click because a message box runs its own event loop, in which a
  // running timer could fire again.
  Timer4->setEnabled(false);
  Image1_Click(1);
}

// Until the first tick sets this flag, Text2_LostFocus leaves the colour of an input's name field
// alone. Later ticks change nothing.
void MODULI::Timer6_Timer() { EDITOR_PRONTO = -1; }
