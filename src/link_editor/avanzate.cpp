// The advanced settings window: opening over the link editor, the entry
// rules of the grid, the number base of the level boxes, the confirm that
// copies the grid into the channel arrays, and the connection box.
#include "link_editor/avanzate.h"

#include <algorithm>
#include <vector>

#include "buslink/seriale.h"
#include "link_editor/avanzate_geometria.h"
#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_progetto.h"
#include "shell/funzioni_comuni.h"
#include "system/values.h"

using namespace VARIABILI;
using namespace avanzate_geometria;

namespace {

// Times and steps (elements 1, 2, 4, 5) never go below 1 in decimal entry.
bool isTimeOrStep(int element) { return element == 1 || element == 2 || element == 4 || element == 5; }

// The value of a text read as hexadecimal: leading blanks skipped, then
// hexadecimal digits as far as they go (0 when there are none). Large
// values stop growing past 0xFFFFFF, far above any limit that reads them.
int64_t hexNumber(const QString& text) {
  int64_t v = 0;
  int i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].toUpper().unicode();
    int d = 0;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    else
      break;
    if (v <= 0xFFFFFF) v = v * 16 + d;
  }
  return v;
}

}  // namespace

// ---------------------------------------------------------------- the link editor's button

void Form9::Command5_Click() { Forms::get<AVANZATE>().Show(Form::vbModal); }

// ---------------------------------------------------------------- rows and channels

ControlArray<QLineEdit>& AVANZATE::row(int r) {
  if (r == 1) return Text2;
  if (r == 2) return Text3;
  return Text1;
}

std::array<QString, 11>& AVANZATE::channel(int r) {
  if (r == 1) return PARAMETRI_CANALE2;
  if (r == 2) return PARAMETRI_CANALE3;
  return PARAMETRI_CANALE1;
}

int AVANZATE::dimmerChannel() {
  if (LINK_OUT_RX == "1") return 1;
  if (LINK_OUT_RX == "2") return 2;
  if (LINK_OUT_RX == "3") return 3;
  return 0;
}

double AVANZATE::boxValue(const QLineEdit* box) const {
  return MODO_ESADECIMALE == -1 ? double(hexNumber(box->text())) : values::Val(box->text());
}

// ---------------------------------------------------------------- opening

void AVANZATE::Form_Load() {
  AVANZATE_APERTO = "SI";
  CAMPIONE_SCELTO = -1;
  setCaption("     AVANZATE      Projet  " + NOME_PROGETTO + "    moduli presenti  " + QString::number(NUM_MODULI));
  setHeight(kWindowHeight);
  setWidth(kWindowWidth);
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  IMPOSTA_TESTI();
  if (PORTA_PROGRAMMATORE == 0) Check3->show();
  const QString digit = values::Mid(LINK_IDENTIFICATIVO_RX, 8, 1);
  Label15->setText("Canale " + QString::number(digit.size() == 1 && digit[0].isDigit() ? digit.toInt() : 0) + "   " +
                   LINK_NOME_VOCALE);

  // A dimmer link shows its own channel in all three rows. The arrays are
  // only read here: closing without confirming leaves them as they were.
  const bool dimmer = TIPO_UTILIZZATORE == "DIMMER";
  const int own = dimmerChannel();
  auto source = [&](int r) -> const std::array<QString, 11>& {
    return dimmer && own > 0 ? channel(own - 1) : channel(r);
  };
  // The swatches and the preview follow the boxes as they are filled.
  CARICAMENTO_IN_CORSO = 0;
  for (int i = 0; i <= 7; ++i)
    for (int r = 0; r < 3; ++r) row(r)[i]->setText(source(r)[i]);

  // The flags of the first row's array; an unchecked box keeps its state.
  const auto& flags = source(0);
  if (values::Mid(flags[8], 4, 1) == "1") Check5->setChecked(true);
  if (values::Mid(flags[8], 5, 1) == "1") Check6->setChecked(true);
  if (values::Mid(flags[9], 8, 1) == "1") Check1->setChecked(true);
  if (values::Mid(flags[9], 2, 1) == "1") Check4->setChecked(true);

  if (TIPO_UTILIZZATORE == "RGB") {
    CARICA_EFFETTI();
    LINEE_RGB();
  }
  if (dimmer) {
    Picture1->hide();
    for (auto [i, selector] : Image1) selector->hide();
    for (int r = 0; r < 3; ++r) {
      const bool shown = r == own - 1;
      for (auto [e, box] : row(r)) twips::setTop(box, shown ? kDimmerRowTop : kHiddenRowTop);
    }
    for (auto [i, panel] : Shape18) twips::setHeight(panel, kPanelHeightDimmer);
    CANALE_SCELTO = int16_t(own > 0 ? own - 1 : 0);
    Shape5->BorderColor = 0xFFFFFF;
    Shape6->BorderColor = 0xFFFFFF;
    Shape5->update();
    Shape6->update();
    Frame2->hide();
    DISEGNA_RAMPE(CANALE_SCELTO);
  }
  Timer1->setEnabled(true);
}

void AVANZATE::Form_Activate() {
  // Once per load: a modal window is activated again each time a window it
  // opened (the connection window) closes, and must not grow again.
  if (placed_) return;
  placed_ = true;
  setLeft(FINESTRA_LEFT);
  setTop(FINESTRA_TOP);
  if (SCALA_ATTIVA == -1) FUNZIONI_COMUNI::RIDIMENSIONA_FORM(*this);
}

void AVANZATE::Timer1_Timer() {
  if (SCALA_ATTIVA == 0 && Forms::isLoaded<Form9>()) {
    const Form9& editor = Forms::get<Form9>();
    setTop(editor.Top());
    setLeft(editor.Left());
  }
  Timer1->setEnabled(false);
  if (!isVisible()) show();
}

void AVANZATE::Form_Unload(int&) {
  AVANZATE_APERTO = "NO";
  placed_ = false;
}

// Layout and captions of a fresh window.
void AVANZATE::IMPOSTA_TESTI() {
  colors::setBackColor(this, 0x808080);
  colors::setBackColor(Frame2, 0x808080);
  colors::setBackColor(Frame4, 0x808080);
  twips::setTop(Frame4, 6288);
  twips::setLeft(Frame8, 0);
  twips::setTop(Frame8, 0);
  twips::setHeight(Frame8, kFrame8Height);
  for (Frame* chart : {Frame3, Frame1}) {
    twips::setHeight(chart, kChartHeight);
    twips::setWidth(chart, kChartWidth);
  }
  for (Shape* border : {Shape5, Shape6}) {
    twips::move(border, 24, 24, 2258, 1250);
    border->BorderWidth = 4;
    border->BorderColor = 0x0000FF;
    border->update();
  }
  CANALE_SCELTO = 0;
  Slider1->hide();
  Shape7->hide();
  Label1->hide();
  Label66->hide();
  Line2[0]->X2 = kLineEnd;
  Line2[0]->update();
  for (auto [i, selector] : Image1) selector->setFrameShape(QFrame::NoFrame);
  for (int r = 0; r < 3; ++r) row(r)[7]->hide();
  Check1->setText(MSG[399]);
  Check4->setText("LOOP");
  Check5->setText(MSG[397]);
  Check6->setText(MSG[398]);
  Label11->setText(MSG[400]);
  if (LINGUA != "ITA") {
    Label9->clear();
    Label10->clear();
  }
}

// ---------------------------------------------------------------- entry rules

QString AVANZATE::VALIDA_VALORE(const QString& text, int element) const {
  if (MODO_ESADECIMALE == -1) {
    const int64_t v = hexNumber(text);
    if (v > 255) return QStringLiteral("FF");
    if (v < 0) return QStringLiteral("00");
    return text;
  }
  const double v = values::Val(text);
  if (v > 255) return QStringLiteral("255");
  if (v < 0) return QStringLiteral("0");
  if (isTimeOrStep(element) && v < 1) return QStringLiteral("1");
  return text;
}

void AVANZATE::boxChanged(int r, int element) {
  QLineEdit* box = row(r)[element];
  const QString kept = VALIDA_VALORE(box->text(), element);
  if (kept != box->text()) {
    box->setText(kept);  // runs this handling again with the text kept
    return;
  }
  if (CARICAMENTO_IN_CORSO == -1) return;
  if (element == 0 || element == 3 || element == 6 || element == 7) AGGIORNA_CAMPIONE(element);
  DISEGNA_RAMPE(CANALE_SCELTO);
}

void AVANZATE::Text1_Change(int Index) { boxChanged(0, Index); }
void AVANZATE::Text2_Change(int Index) { boxChanged(1, Index); }
void AVANZATE::Text3_Change(int Index) { boxChanged(2, Index); }

void AVANZATE::boxKey(int& keyAscii) const {
  if (MODO_ESADECIMALE == -1)
    FUNZIONI_COMUNI::FILTRO_HEX(keyAscii);
  else
    FUNZIONI_COMUNI::FILTRO_NUMERI(keyAscii);
}

void AVANZATE::Text1_KeyPress(int, int& KeyAscii) { boxKey(KeyAscii); }
void AVANZATE::Text2_KeyPress(int, int& KeyAscii) { boxKey(KeyAscii); }
void AVANZATE::Text3_KeyPress(int, int& KeyAscii) { boxKey(KeyAscii); }

void AVANZATE::Text1_Click(int) { Slider1->hide(); }
void AVANZATE::Text2_Click(int) { Slider1->hide(); }
void AVANZATE::Text3_Click(int) { Slider1->hide(); }

// ---------------------------------------------------------------- number base

void AVANZATE::Check2_Click() {
  MODO_ESADECIMALE = Check2->isChecked() ? -1 : 0;
  CARICAMENTO_IN_CORSO = -1;
  for (int e : kSwatchElement) CONVERTI_BASE(e);
  CARICAMENTO_IN_CORSO = 0;
}

QString AVANZATE::levelText(int64_t level) const {
  if (MODO_ESADECIMALE != -1) return QString::number(level);
  const QString h = values::Hex(level);
  return h.size() == 1 ? " " + h : h;
}

void AVANZATE::CONVERTI_BASE(int element) {
  for (int r = 0; r < 3; ++r) {
    QLineEdit* box = row(r)[element];
    if (MODO_ESADECIMALE == -1)
      box->setText(levelText(values::roundHalfEven(values::Val(box->text()))));
    else
      box->setText(QString::number(hexNumber(box->text())));
  }
}

// ---------------------------------------------------------------- saving

// The decimal text the arrays keep for a box. In hexadecimal entry the
// levels and the times and steps (which the preview reads as hexadecimal
// too) hold hexadecimal text, while the link builders read the arrays as
// decimal: they are stored as their decimal value, times and steps at
// least 1. An empty level stays empty.
QString AVANZATE::storedText(const QLineEdit* box, int element) const {
  if (MODO_ESADECIMALE != -1) return box->text();
  const int64_t v = std::min<int64_t>(hexNumber(box->text()), 255);
  if (isTimeOrStep(element)) return QString::number(std::max<int64_t>(v, 1));
  return box->text().trimmed().isEmpty() ? QString() : QString::number(v);
}

void AVANZATE::Command4_Click() {
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i <= 7; ++i) channel(r)[i] = storedText(row(r)[i], i);

  std::vector<std::array<QString, 11>*> receivers;
  if (TIPO_UTILIZZATORE == "DIMMER") {
    if (const int own = dimmerChannel(); own > 0) receivers.push_back(&channel(own - 1));
  } else {
    receivers = {&PARAMETRI_CANALE1, &PARAMETRI_CANALE2, &PARAMETRI_CANALE3};
  }
  auto bit = [](const QCheckBox* box) { return box->isChecked() ? QChar('1') : QChar('0'); };
  for (auto* p : receivers) {
    // A flag string kept shorter than eight characters (edited outside the
    // program) is completed with "0", so every flag finds its place.
    for (int e : {8, 9})
      if ((*p)[e].size() < 8) (*p)[e] = (*p)[e].leftJustified(8, '0');
    (*p)[8][3] = bit(Check5);
    (*p)[8][4] = bit(Check6);
    (*p)[9][1] = bit(Check4);
    (*p)[9][7] = bit(Check1);
  }
  Unload();
}

// ---------------------------------------------------------------- connection

void AVANZATE::Check3_Click() {
  Forms::get<SERIALE>().Show(Form::vbModal);
  if (PORTA_PROGRAMMATORE != 0) Check3->hide();
}
