// Captions with accented capitals on a real display ("É", "Ö", "Ó" of the
// French, German and Spanish texts): every kind of control of the window
// kit that shows a caption draws the accent whole above the capital, also
// where the control is tight for its font (a label of one line, a check box
// of a list, a button whose caption wraps onto two lines).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <functional>
#include <optional>

#include "fixtures/real_display.h"
#include "kit/flex_grid.h"
#include "kit/form.h"
#include "kit/layout.h"

namespace {

// A window holding the one control of a case.
class Sample : public Form {
 public:
  Sample() : Form("Accenti") {
    setWidth(9000);
    setHeight(4000);
  }
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;
  QCheckBox* Check1 = nullptr;
  QRadioButton* Option1 = nullptr;
  Frame* Frame1 = nullptr;
  QComboBox* Combo1 = nullptr;
  MSFlexGrid* Grid1 = nullptr;
};

struct Case {
  const char* kind;
  // Makes the control in the window and returns it.
  std::function<QWidget*(Sample&)> make;
  // Gives the control its caption.
  std::function<void(QWidget*, const QString&)> caption;
  // The accented caption and the same without accents.
  QString accented, plain;
};

void setText(QWidget* w, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
  if (auto* f = qobject_cast<QGroupBox*>(w)) f->setTitle(text);
  if (auto* g = qobject_cast<MSFlexGrid*>(w)) g->setTextMatrix(0, 0, text);
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    c->clear();
    c->addItem(text);
  }
}

// The control as the X server shows it.
QImage onScreen(QWidget* w) {
  w->repaint();
  QTest::qWait(150);
  const QPoint at = w->mapToGlobal(QPoint(0, 0));
  return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The first row where `shown` is darker than `blank` (the control without
// a caption): the top of the caption's ink. Only darker: a frame's border
// gives way to its title.
std::optional<int> topInk(const QImage& blank, const QImage& shown) {
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (qGray(shown.pixel(x, y)) < qGray(blank.pixel(x, y))) return y;
  return std::nullopt;
}

// How many rows of ink the accents of `accented` add above the capitals of
// `plain` in `font`, drawn on a free page.
int accentRows(const QFont& font, const QString& accented, const QString& plain) {
  const QFontMetrics m(font);
  auto top = [&](const QString& text) {
    QImage page(m.horizontalAdvance(text) + 20, m.height() * 3, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, m.height() * 2, text);
    p.end();
    QImage blank(page.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return topInk(blank, page).value_or(-1);
  };
  return top(plain) - top(accented);
}

// Words of the German, Spanish and French tables; "Ö" reaches highest, and
// it is on the first line of a caption that wraps.
const QString kAccented = QStringLiteral("LÖSCHEN MÓDULO ÉMETTEUR");
const QString kPlain = QStringLiteral("LOSCHEN MODULO EMETTEUR");

// Each kind at a size the windows give it, tight for the font where the
// kind centres its caption. Rows without a font keep the program's (9
// points).
const Case kCases[] = {
    {"label of the module editor's page bar (7.5 points, bold, centred)",
     [](Sample& s) {
       layout::build(&s, {layout::label(s.Label1, "Label1", 600, 600, 2100, 300).font(7.5).center().bold()});
       return s.Label1;
     },
     setText, QStringLiteral("MODUL LÖSCHEN"), QStringLiteral("MODUL LOSCHEN")},
    {"label",
     [](Sample& s) {
       layout::build(&s, {layout::label(s.Label1, "Label1", 600, 600, 6000, 300)});
       return s.Label1;
     },
     setText, kAccented, kPlain},
    {"title",
     [](Sample& s) {
       layout::build(&s, {layout::title(s.Label1, "Label1", 600, 600, 6000, 300)});
       return s.Label1;
     },
     setText, kAccented, kPlain},
    {"button whose caption wraps onto more lines than it has room for",
     [](Sample& s) {
       layout::build(&s, {layout::button(s.Command1, "Command1", 600, 600, 1300, 420)});
       return s.Command1;
     },
     setText, kAccented, kPlain},
    {"check box",
     [](Sample& s) {
       layout::build(&s, {layout::checkBox(s.Check1, "Check1", 600, 600, 4000, 240)});
       return s.Check1;
     },
     setText, kAccented, kPlain},
    {"option button",
     [](Sample& s) {
       layout::build(&s, {layout::option(s.Option1, "Option1", 600, 600, 4000, 240)});
       return s.Option1;
     },
     setText, kAccented, kPlain},
    {"frame title (7.5 points, bold)",
     [](Sample& s) {
       layout::build(&s, {layout::frame(s.Frame1, "Frame1", 600, 600, 6000, 1200).font(7.5).bold()});
       return s.Frame1;
     },
     setText, kAccented, kPlain},
    {"frame title",
     [](Sample& s) {
       layout::build(&s, {layout::frame(s.Frame1, "Frame1", 600, 600, 6000, 1200)});
       return s.Frame1;
     },
     setText, kAccented, kPlain},
    {"combo box",
     [](Sample& s) {
       layout::build(&s, {layout::combo(s.Combo1, "Combo1", 600, 600, 4000, 300)});
       return s.Combo1;
     },
     setText, kAccented, kPlain},
    {"grid heading",
     [](Sample& s) {
       layout::build(&s, {layout::flexGrid(s.Grid1, "Grid1", 600, 600, 6000, 1200)});
       s.Grid1->setColumnWidth(0, 300);
       return s.Grid1;
     },
     setText, kAccented, kPlain},
};


TEST(RealDisplay, EveryKindOfControlDrawsTheAccentOfACapitalWhole) {
  ASSERT_TRUE(real_display::active());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.kind);
    Sample window;
    QWidget* control = c.make(window);
    window.Show();
    ASSERT_TRUE(real_display::waitActive(&window));
    c.caption(control, QString());
    const QImage blank = onScreen(control);
    // The capitals without accents are placed as the accented ones: only a
    // caption with an accented capital is given room above it, and a "Ç"
    // at the end has its mark below the line, so the ink of the plain
    // capitals still starts at their own top.
    c.caption(control, c.plain + QStringLiteral(" Ç"));
    const std::optional<int> plainTop = topInk(blank, onScreen(control));
    c.caption(control, c.accented);
    const std::optional<int> accentedTop = topInk(blank, onScreen(control));
    ASSERT_TRUE(plainTop && accentedTop) << "no caption drawn";
    // The accents stand above the capitals by as many rows as on a free page.
    EXPECT_EQ(*plainTop - *accentedTop, accentRows(control->font(), c.accented, c.plain))
        << "capitals from row " << *plainTop << ", accents from row " << *accentedTop;
    window.Unload();
  }
}

}  // namespace
