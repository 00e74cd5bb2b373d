// The advanced settings window's colours: the four swatches of the level
// elements, the palette of an RGB point, the power slider and the live
// level frames that let the real output follow them.
#include <QCursor>
#include <QSerialPort>
#include <algorithm>
#include <cmath>

#include "buslink/funzioni_calcolo.h"
#include "kit/handlers.h"
#include "link_editor/avanzate.h"
#include "link_editor/avanzate_geometria.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using namespace avanzate_geometria;

namespace {

// A level of the slider: k x c / 100 without its fraction. The factor is a
// rounded quotient (-255 / 200 is not exact), so a level that is whole in
// exact arithmetic (255 at full power) must not come out one lower.
int scaled(double k, int c) { return int(std::floor(k * c / 100 + 1e-9)); }

uint32_t rgb(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

// The swatch index of a level element, -1 for the others.
int swatchOf(int element) {
  const auto it = std::find(kSwatchElement.begin(), kSwatchElement.end(), element);
  return it == kSwatchElement.end() ? -1 : int(it - kSwatchElement.begin());
}

}  // namespace

void AVANZATE::AGGIORNA_CAMPIONE(int element) {
  const int swatch = swatchOf(element);
  if (swatch < 0) return;
  auto level = [&](int r) { return int(std::clamp<int64_t>(values::roundHalfEven(boxValue(row(r)[element])), 0, 255)); };
  colors::setBackColor(Picture2[swatch], rgb(level(0), level(1), level(2)));
  if (element == 6 && TIPO_UTILIZZATORE == "RGB") colors::setBackColor(Picture2[3], colors::backColor(Picture2[2]));
}

void AVANZATE::Picture2_Click(int Index) {
  const bool rgbPoint = TIPO_UTILIZZATORE == "RGB";
  if (rgbPoint && Index == 3) return;  // the OFF swatch follows MIN
  CAMPIONE_SCELTO = int16_t(Index);
  const double left = twips::left(Picture2[Index]);
  twips::setLeft(Slider1, left + 100);
  if (!rgbPoint) {
    Slider1->show();
    Slider1->raise();
  } else {
    QCursor::setPos(QCursor::pos() - QPoint(0, 100));
    twips::setLeft(Picture1, left - 600);
    twips::setTop(Picture1, twips::top(Picture2[Index]) - 600);
    Picture1->show();
    Picture1->raise();
    Slider1->hide();
  }
  const uint32_t c = colors::backColor(Picture2[Index]);
  colors::setBackColor(Picture1, c);
  ROSSO_BASE = int16_t(c & 0xFF);
  VERDE_BASE = int16_t(c >> 8 & 0xFF);
  BLU_BASE = int16_t(c >> 16 & 0xFF);
  IMPOSTA_POTENZA(ROSSO_BASE, VERDE_BASE, BLU_BASE);
}

void AVANZATE::IMPOSTA_POTENZA(int16_t& R, int16_t& G, int16_t& B) {
  int m = std::max({R, G, B});
  if (m == 0) {
    R = G = B = 1;
    m = 1;
  }
  // From code: not a scroll, the boxes stay as they are.
  Slider1->setValue(int(values::roundHalfEven(-100.0 * m / 255)));
  FATTORE_POTENZA = -255.0 / m;
}

void AVANZATE::Picture1_MouseMove(int, int, double X, double Y) {
  const auto x = int16_t(values::roundHalfEven(X)), y = int16_t(values::roundHalfEven(Y));
  if (x == ULTIMA_X && y == ULTIMA_Y) return;
  ULTIMA_X = x;
  ULTIMA_Y = y;
  const auto c = paletteColour(X, Y);
  ROSSO_SCELTO = int16_t(c[0]);
  VERDE_SCELTO = int16_t(c[1]);
  BLU_SCELTO = int16_t(c[2]);
  colors::setBackColor(Picture1, rgb(c[0], c[1], c[2]));
  INVIA_COLORE(c[0], c[1], c[2]);
}

void AVANZATE::Picture1_Click() {
  ROSSO_BASE = ROSSO_SCELTO;
  VERDE_BASE = VERDE_SCELTO;
  BLU_BASE = BLU_SCELTO;
  IMPOSTA_POTENZA(ROSSO_BASE, VERDE_BASE, BLU_BASE);
  Picture1->hide();
  Slider1->show();
  Slider1->raise();
  if (CAMPIONE_SCELTO < 0) return;
  const int e = kSwatchElement[CAMPIONE_SCELTO];
  Text1[e]->setText(levelText(ROSSO_SCELTO));
  Text2[e]->setText(levelText(VERDE_SCELTO));
  Text3[e]->setText(levelText(BLU_SCELTO));
}

void AVANZATE::Slider1_Scroll() {
  const int v = Slider1->value();
  const double k = std::abs(v * FATTORE_POTENZA);
  Slider1->setToolTip("Power  " + QString::number(std::abs(v)) + "%");
  int r = 0, g = 0, b = 0;
  if (FAMIGLIA_UTILIZZATORE == 3) {
    r = scaled(k, ROSSO_BASE);
    g = scaled(k, VERDE_BASE);
    b = scaled(k, BLU_BASE);
    if (r > 255 || g > 255 || b > 255) return;
  } else if (FAMIGLIA_UTILIZZATORE == 1) {
    r = scaled(k, ROSSO_BASE);
    if (r > 255) return;
    g = b = r;
  }
  if (CAMPIONE_SCELTO < 0) return;
  colors::setBackColor(Picture2[CAMPIONE_SCELTO], rgb(r, g, b));
  const int e = kSwatchElement[CAMPIONE_SCELTO];
  Text1[e]->setText(levelText(r));
  Text2[e]->setText(levelText(g));
  Text3[e]->setText(levelText(b));
  INVIA_COLORE(r, g, b);
}

void AVANZATE::Frame8_Click() {
  Picture1->hide();
  if (CAMPIONE_SCELTO >= 0) {
    Slider1->show();
    Slider1->raise();
  }
}

// ---------------------------------------------------------------- live level frames

void AVANZATE::INVIA_COLORE(int R, int G, int B) {
  const bool open = Forms::get<MDIForm1>().MSComm1->isOpen();
  if (!open) return;
  if (FAMIGLIA_UTILIZZATORE == 3) {
    CANALE_LIVELLO = "1";
    INVIA_LIVELLO(R);
    CANALE_LIVELLO = "2";
    INVIA_LIVELLO(G);
    CANALE_LIVELLO = "3";
    INVIA_LIVELLO(B);
  } else if (FAMIGLIA_UTILIZZATORE == 1) {
    CANALE_LIVELLO = QString::number(values::ValInt(LINK_OUT_RX));
    INVIA_LIVELLO(R);
  }
}

// One frame "(" CK "3" address "0" channel level "]" NUL, written as it is
// to the serial port: the live preview waits for no acknowledgment and
// leaves the sender's acknowledgment flag alone.
void AVANZATE::INVIA_LIVELLO(int level) {
  FUNZIONI_CALCOLO::ATTENDI_MILLISECONDI(10);
  if (handlers::closing(this)) return;
  // Without the module's four-character address the frame would reach some
  // other module, or none: nothing is sent.
  const QString address = values::Left(LINK_IDENTIFICATIVO_RX, 4);
  if (address.size() != 4) return;
  const QString body = "3" + address + "0" + CANALE_LIVELLO + values::HexByte(std::clamp(level, 0, 255)) + "]";
  int sum = 1;
  for (QChar c : body) sum += c.unicode();
  STRINGA_DA_INVIARE = "(" + values::HexByte(sum % 256) + body + QChar(0);
  Forms::get<MDIForm1>().writeSerial(STRINGA_DA_INVIARE);
}
