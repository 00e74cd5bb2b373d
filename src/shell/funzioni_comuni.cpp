/*
 * Scales and places the controls of a window, filters typed keys and pauses while events go on
 * being served. The scales and the window size come from the VARIABILI globals, which must be set
 * before a resize. Widths and fonts follow the horizontal scale, heights the vertical one. The key
 * filters take the code by reference and share inSet and nameKey, so a change to the name
 * characters alters both name filters and nomeSenzaBarraValido together.
 */
#include "shell/funzioni_comuni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <cmath>

#include "kit/controls.h"
#include "kit/font_rule.h"
#include "kit/waits.h"
#include "shared/variabili.h"
#include "system/values.h"

namespace FUNZIONI_COMUNI {

namespace {

// Image is ruled out first, since the casts below would accept it if it also is one of the listed
// classes.
bool hasFont(const QWidget* w) {
  if (qobject_cast<const Image*>(w)) return false;
  return qobject_cast<const QListWidget*>(w) || qobject_cast<const QLabel*>(w) ||
         qobject_cast<const QPushButton*>(w) || qobject_cast<const QRadioButton*>(w) ||
         qobject_cast<const QCheckBox*>(w) || qobject_cast<const QGroupBox*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

void scaleControl(QWidget* c, const values::DecimalFactor& kx, double ky) {
  using values::roundHalfEven;
  // Line and Lines are scaled by their end points and return early, so the position and size code
  // below never moves them a second time.
  if (auto* line = qobject_cast<Line*>(c)) {
    line->X1 = kx.times(double(roundHalfEven(line->X1)));
    line->X2 = kx.times(double(roundHalfEven(line->X2)));
    line->Y1 = double(roundHalfEven(line->Y1)) * ky;
    line->Y2 = double(roundHalfEven(line->Y2)) * ky;
    line->update();
    return;
  }
  if (auto* lines = qobject_cast<Lines*>(c)) {
    for (int i = 0; i < lines->count(); ++i) {
      const Lines::Segment& s = lines->at(i);
      lines->place(i, kx.times(double(roundHalfEven(s.X1))), double(roundHalfEven(s.Y1)) * ky,
                   kx.times(double(roundHalfEven(s.X2))), double(roundHalfEven(s.Y2)) * ky);
    }
    return;
  }
  const int64_t left = kx.timesRounded(roundHalfEven(twips::left(c)));
  // Rounded before and after scaling, ties going to the even number: a top of 101 at 0.5 gives
  // 50.5, stored as 50.
  const int64_t top = roundHalfEven(double(roundHalfEven(twips::top(c))) * ky);
  const double font = font_rule::calibrated(roundHalfEven(twips::fontSize(c)), kx, c->devicePixelRatioF());
  const int64_t width = kx.timesRounded(roundHalfEven(twips::width(c)));
  const int64_t height = roundHalfEven(double(roundHalfEven(twips::height(c))) * ky);
  // Read before the font is replaced, because the combo box branch needs the old size for its
  // ratio.
  const double fontBefore = twips::fontSize(c);
  if (hasFont(c)) twips::setFontSize(c, font);
  twips::setLeft(c, double(left));
  twips::setTop(c, double(top));
  twips::setWidth(c, double(width));
  // A combo box's height follows its font: kept as it was, a combo box
  // scaled down with its window would stand out of the row it lies in.
  if (!qobject_cast<QComboBox*>(c))
    twips::setHeight(c, double(height));
  else if (fontBefore > 0 && font > 0)
    twips::setHeight(c, twips::height(c) * font / fontBefore);
}

}  // namespace

// Scales are percentages, so 80 becomes 0.8. The current geometry is the input, so a second call
// compounds: a top of 1000 goes to 800, then about 640.
void RIDIMENSIONA_FORM(QWidget& window) {
  const values::DecimalFactor kx(VARIABILI::SCALA_LARGHEZZA / 100.0);
  const double ky = VARIABILI::SCALA_ALTEZZA / 100.0;
  twips::setSize(&window, double(float(VARIABILI::LARGHEZZA_FINESTRA)), VARIABILI::ALTEZZA_FINESTRA);
  for (QWidget* c : controlsOf(&window)) scaleControl(c, kx, ky);
  twips::calibrateFonts(&window, VARIABILI::SCALA_LARGHEZZA / 100.0);
  font_rule::giveRoom(&window);
}

void POSIZIONA_SFONDO(QWidget& window) {
  // findChild gives null when the window has no such child, and that part is then skipped.
  if (auto* frame = window.findChild<QWidget*>("Frame21")) {
    twips::setTop(frame, 0);
    twips::setLeft(frame, 0);
    twips::setWidth(frame, 22820);
    twips::setHeight(frame, 12000);
  }
  if (auto* strip = window.findChild<QWidget*>("Shape_sinistra")) {
    twips::setTop(strip, 0);
    twips::setLeft(strip, 0);
    twips::setHeight(strip, 12000);
    twips::setWidth(strip, 2400);
  }
}

namespace {

constexpr int kBackspace = 8, kCtrlC = 3, kEnter = 13, kCtrlV = 22, kBlank = 32, kDegree = 176;

// Codes outside 1 to 127 never match, which is why the degree sign (176) is compared separately in
// nameKey.
bool inSet(int key, const char* chars) {
  if (key <= 0 || key > 127) return false;
  for (const char* p = chars; *p; ++p)
    if (*p == key) return true;
  return false;
}

void hexFilter(int& key, bool backspace) {
  // Uppercased before the test, as the set holds capitals only: 'a' (97) becomes 'A' (65).
  if (key >= 'a' && key <= 'f') key -= 32;
  if (!(inSet(key, "0123456789ABCDEF") || (backspace && key == kBackspace))) key = 0;
}

const char* const kNameChars =
    "0123456789ABCDEFGHILMNOPQRSTUVWZXYKJabcdefghilmnopqrstuvwzxykj.,-_";

bool nameKey(int key) {
  return inSet(key, kNameChars) || key == kDegree || key == kBlank || key == kBackspace ||
         key == kCtrlC || key == kCtrlV;
}

}  // namespace

void FILTRO_NUMERI(int& k) {
  if (!(inSet(k, "0123456789") || k == kBackspace)) k = 0;
}

void FILTRO_NUMERI_SEGNO(int& k) {
  if (!(inSet(k, "0123456789-") || k == kBackspace)) k = 0;
}

void FILTRO_HEX(int& k) { hexFilter(k, false); }

void FILTRO_HEX_CANC(int& k) { hexFilter(k, true); }

void FILTRO_NOME(int& k) {
  if (!(nameKey(k) || k == '/')) k = 0;
}

void FILTRO_NOME_SENZA_BARRA(int& k) {
  if (!(nameKey(k) || k == kEnter)) k = 0;
}

// The key filter sees one character at a time and cannot notice "..", so the whole text is checked
// here: "v1.2" passes, "a..b" does not.
bool nomeSenzaBarraValido(const QString& name) {
  if (name.contains(QLatin1String(".."))) return false;
  for (const QChar c : name) {
    const int k = c.unicode();
    // The editing keys the filter also lets through are not characters of a name.
    if (k == kBackspace || k == kCtrlC || k == kCtrlV || !nameKey(k)) return false;
  }
  return true;
}

// 2.5 tenths become 250. Handlers may run during the wait, so callers should expect changed state
// afterwards.
void ATTENDI_DECIMI(double tenths) { waits::serveEventsFor(tenths * 100.0); }

}  // namespace FUNZIONI_COMUNI
