// The room a caption is given for its text when a window is calibrated or
// fitted to its screen (font_rule::giveRoom): a caption a few pixels wider
// than its label grows by what it lacks, away from the edge it keeps to, or
// on both sides when centred; the box it names moves aside whole. It grows
// only into room that is free (not over a neighbour, not past its
// container's edge), only when it lacks up to a quarter of its width, and
// once: calibrated or fitted again, it lies where it lay, and its place
// and size read back as laid out.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <functional>

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/layout.h"
#include "shared/variabili.h"
#include "shell/funzioni_comuni.h"

namespace {

constexpr double kTwips = 15;  // to a pixel at 100 %
const QString kText = QStringLiteral("Intervallo avviso presenza");

// A small window of captions and what lies beside them.
class Captions : public Form {
 public:
  Captions() : Form("Captions") {
    setWidth(9000);
    setHeight(3000);
    using namespace layout;
    build(this, {
        frame(Frame1, "Frame1", 0, 0, 9000, 3000).flat(),
        label(Label1, "Label1", 300, 300, 3000, 300, kText).in("Frame1"),
        label(Label2, "Label2", 6000, 300, 1500, 300, "Vicino").in("Frame1"),
        textBox(Text1, "Text1", 6000, 300, 1500, 300).in("Frame1"),
        label(Label3, "Label3", 6000, 1200, 1500, 300, "Vicino").in("Frame1"),
    });
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Label3)})
      w->hide();
  }
  Frame* Frame1 = nullptr;
  QLabel* Label1 = nullptr;  // the caption
  QLabel* Label2 = nullptr;  // a neighbour on its row
  QLineEdit* Text1 = nullptr;  // the box it names
  QLabel* Label3 = nullptr;  // what lies after the box
};

// The width in pixels at which the caption lacks `lack` pixels.
int widthLacking(const QLabel* caption, int lack) {
  return int(std::ceil(QFontMetricsF(caption->font(), caption).horizontalAdvance(caption->text()))) - lack;
}

// The window calibrated as the start window's calibration does, at its own
// size.
void calibrate(Captions& w) {
  VARIABILI::SCALA_LARGHEZZA = 100;
  VARIABILI::SCALA_ALTEZZA = 100;
  VARIABILI::LARGHEZZA_FINESTRA = 9000;
  VARIABILI::ALTEZZA_FINESTRA = 3000;
  FUNZIONI_COMUNI::RIDIMENSIONA_FORM(w);
}

QRectF twipsOf(const QWidget* c) { return {twips::left(c), twips::top(c), twips::width(c), twips::height(c)}; }

struct Case {
  const char* name;
  // Lays out the caption (and what lies beside it) for the case, in pixels.
  std::function<void(Captions&)> lay;
  // Where the caption and the box lie once given room, from where they were
  // laid out.
  std::function<QRect(const QRect&)> caption;
  std::function<QRect(const QRect&)> box = [](const QRect& r) { return r; };
};

const Case kCases[] = {
    {"free room on its right: it grows there by what it lacks",
     [](Captions& w) { twips::move(w.Label1, 300, 300, widthLacking(w.Label1, 3) * kTwips, 300); },
     [](const QRect& r) { return r.adjusted(0, 0, 3, 0); }},
    {"centred: it grows by half on each side",
     [](Captions& w) {
       w.Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
       // A centred caption keeps a quarter of its line's height to each side.
       const int pad = int(std::ceil(QFontMetricsF(w.Label1->font(), w.Label1).height() / 2));
       twips::move(w.Label1, 300, 300, (widthLacking(w.Label1, 4) + pad) * kTwips, 300);
     },
     [](const QRect& r) { return r.adjusted(-2, 0, 2, 0); }},
    {"against its right edge: it grows to the left",
     [](Captions& w) {
       w.Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
       twips::move(w.Label1, 300, 300, widthLacking(w.Label1, 3) * kTwips, 300);
     },
     [](const QRect& r) { return r.adjusted(-3, 0, 0, 0); }},
    {"a neighbour a pixel away: it keeps its place",
     [](Captions& w) {
       twips::move(w.Label1, 300, 300, widthLacking(w.Label1, 3) * kTwips, 300);
       twips::move(w.Label2, 300 + (widthLacking(w.Label1, 3) + 1) * kTwips, 300, 1500, 300);
       w.Label2->show();
     },
     [](const QRect& r) { return r; }},
    {"its frame's edge a pixel away: it keeps its place",
     [](Captions& w) {
       twips::move(w.Label1, 9000 - (widthLacking(w.Label1, 3) + 1) * kTwips, 300, widthLacking(w.Label1, 3) * kTwips,
                   300);
     },
     [](const QRect& r) { return r; }},
    {"lacking more than a quarter of its width: it keeps its place",
     [](Captions& w) {
       const int wide = widthLacking(w.Label1, 0);
       twips::move(w.Label1, 300, 300, (wide - wide / 4 - 2) * kTwips, 300);
     },
     [](const QRect& r) { return r; }},
    {"the box it names beside it: the box moves aside whole",
     [](Captions& w) {
       const int wide = widthLacking(w.Label1, 3);
       twips::move(w.Label1, 300, 300, wide * kTwips, 300);
       twips::move(w.Text1, 300 + (wide + 1) * kTwips, 280, 1500, 340);
       w.Text1->show();
     },
     [](const QRect& r) { return r.adjusted(0, 0, 3, 0); }, [](const QRect& r) { return r.translated(3, 0); }},
    {"the box it names with no room after it: neither moves",
     [](Captions& w) {
       const int wide = widthLacking(w.Label1, 3);
       twips::move(w.Label1, 300, 300, wide * kTwips, 300);
       twips::move(w.Text1, 300 + (wide + 1) * kTwips, 280, 1500, 340);
       twips::move(w.Label3, 300 + (wide + 1) * kTwips + 1500 + kTwips, 280, 1500, 300);
       w.Text1->show();
       w.Label3->show();
     },
     [](const QRect& r) { return r; }},
};

}  // namespace

TEST(FontRule, ACaptionGrowsOnlyIntoFreeRoomAndOnlyOnce) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Captions w;
    c.lay(w);
    const QRect caption = w.Label1->geometry(), box = w.Text1->geometry();
    const QRectF captionTwips = twipsOf(w.Label1), boxTwips = twipsOf(w.Text1);
    calibrate(w);
    const QRect given = c.caption(caption), moved = c.box(box);
    EXPECT_EQ(w.Label1->geometry(), given);
    EXPECT_EQ(w.Text1->geometry(), moved);
    // Calibrated again, and fitted to a smaller screen and back: the
    // caption lies where it was given room, and reads back as laid out.
    calibrate(w);
    EXPECT_EQ(w.Label1->geometry(), given) << "calibrated again";
    EXPECT_EQ(w.Text1->geometry(), moved) << "calibrated again";
    twips::setScale(&w, 0.9);
    twips::setScale(&w, 1.0);
    EXPECT_EQ(w.Label1->geometry(), given) << "fitted again";
    EXPECT_EQ(w.Text1->geometry(), moved) << "fitted again";
    EXPECT_EQ(twipsOf(w.Label1), captionTwips);
    EXPECT_EQ(twipsOf(w.Text1), boxTwips);
  }
}
