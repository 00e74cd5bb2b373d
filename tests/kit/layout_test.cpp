// The layout builder: a table makes the window's controls with their names,
// containers, twips geometry, captions, colours and visibility, assigns the
// members and array elements, and applies the shared styles (long captions
// of labels and buttons wrap).
#include <gtest/gtest.h>

#include <QImage>
#include <QStyleOptionButton>
#include <QTest>

#include "fixtures/ui.h"
#include "kit/layout.h"

namespace {

// A window declared as the windows of the program are: members grouped by
// frame, arrays, and a layout table.
struct Window : QWidget {
  // The members start null and are set by the build calls in the constructor. Qt's parent and
  // child ownership deletes the controls, so the struct frees none of them.
  Frame* Frame21 = nullptr;
  Shape* Shape_sinistra = nullptr;
  ClickLabel* Label23 = nullptr;
  // The text given to an array is the stem of its elements' object names: the element at index 1
  // is found as "Image31_1". Indexes may leave gaps, as 1 and 3 do here.
  ControlArray<Image> Image31{"Image31"};
  // Frame2: the code-entry box.
  Frame* Frame2 = nullptr;
  QLabel* Label12 = nullptr;
  QLineEdit* Text3 = nullptr;
  QTextEdit* RichTextBox1 = nullptr;
  // Declared by the plain Qt class although the table makes the kit's own Button; code that needs
  // the kit's class casts down with qobject_cast.
  ControlArray<QPushButton> Command2{"Command2"};
  QCheckBox* Check1 = nullptr;
  ControlArray<QRadioButton> Option1{"Option1"};
  QComboBox* Combo1 = nullptr;
  QListWidget* List1 = nullptr;
  Line* Line1 = nullptr;
  QSlider* Slider1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  Timer* Timer2 = nullptr;
  Timer* Timer3 = nullptr;
  ControlArray<QLabel> Label10{"Label10"};  // in Frame2, one per row

  Window() {
    using namespace layout;
    // In pixels, where the table is in twips at 15 to a pixel: 1000 x 700 is the 15000 x 10500 of
    // Frame21, which so fills the window.
    resize(1000, 700);
    // The order of rows matters: a row that names its container with in() must come after the row
    // that makes it, so Frame2 stands before its contents. A row without in() becomes a child of
    // the widget handed to build.
    build(this, {
        frame(Frame21, "Frame21", 0, 0, 15000, 10500).back(0x402010),
        shape(Shape_sinistra, "Shape_sinistra", 0, 0, 2400, 10500).fill(0x804020).border(0x804020),
        label(Label23, "Label23", 72, 8352, 2268, 240, "OFF_LINE").fore(0x00FF00).center(),
        picture(Image31, 1, 3000, 600, 960, 960).cursor(Qt::PointingHandCursor),
        picture(Image31, 3, 6000, 600, 960, 960),
        frame(Frame2, "Frame2", 4464, 408, 9600, 4400, "Codice").hidden(),
        title(Label12, "Label12", 240, 240, 8400, 300, "Inserisci il codice").in("Frame2").font(11),
        textBox(Text3, "Text3", 240, 700, 3000, 420.5).in("Frame2").back(0xC0FFFF).right(),
        textBox(RichTextBox1, "RichTextBox1", 240, 1200, 3000, 900, "riga").in("Frame2"),
        button(Command2, 0, 240, 2200, 1800, 500, "ESCI").in("Frame2"),
        button(Command2, 1, 2200, 2200, 1800, 500, "FERMA").in("Frame2").disabled(),
        checkBox(Check1, "Check1", 240, 2900, 2000, 300, "Ignora").in("Frame2").fore(0xFFFFFF),
        option(Option1, 0, 240, 3300, 2000, 300, "uno").in("Frame2"),
        option(Option1, 1, 2400, 3300, 2000, 300, "due").in("Frame2"),
        combo(Combo1, "Combo1", 4000, 700, 3000, 360).in("Frame2"),
        checkList(List1, "List1", 7200, 700, 2000, 2000).in("Frame2"),
        line(Line1, "Line1", 100, 200, 3000, 200).border(0x0000FF),
        slider(Slider1, "Slider1", 3000, 9000, 4000, 400).range(0, 255),
        vScroll(VScroll1, "VScroll1", 14000, 0, 255, 6000).range(0, 1000),
        timer(Timer2, "Timer2", 100),
        timer(Timer3, "Timer3", 1000).enabled(),
    });
    // Rows can also be gathered in a loop. Their tops are 816, 1200 and 1584 twips, for i of 0, 1
    // and 2.
    std::vector<Row> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(label(Label10, i, 96, 816 + 384 * i, 2508, 300));
    // Must follow the first build, since Frame2 is null until then. With Frame2 as the parent, the
    // rows need no in() and their places count from its corner.
    build(Frame2, rows);
  }
};

// Rows of pixels that hold the text colour (red here) within a rectangle.
std::pair<int, int> inkRows(QWidget* w, QRect within) {
  const QImage img = w->grab().toImage();
  // Both stay -1 when no row holds ink, so callers check the first value before they trust the
  // span.
  int first = -1, last = -1;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x) {
      const QColor c = img.pixelColor(x, y);
      // Strict enough to leave out the pale edges of smoothed letters: pure red (255, 0, 0)
      // counts, while red half blended into white, about (255, 128, 128), does not.
      if (c.red() > 140 && c.green() < 110 && c.blue() < 110) {
        if (first < 0) first = y;
        last = y;
        // Leaves only the inner loop: one pixel is enough for a row, and the scan goes on with the
        // next row.
        break;
      }
    }
  // The two rows bound the ink; blank rows between lines of text lie inside the span, which is how
  // a wrapped caption shows as taller than one line.
  return {first, last};
}

}  // namespace

TEST(Layout, TheTableMakesTheControlsWithTheirNamesPlacesAndLooks) {
  Window w;
  const struct {
    QObject* control;
    const char* name;
    QObject* parent;
  } made[] = {
      {w.Frame21, "Frame21", &w},      {w.Label23, "Label23", &w},         {w.Image31[1], "Image31_1", &w},
      {w.Image31[3], "Image31_3", &w}, {w.Label12, "Label12", w.Frame2},   {w.Text3, "Text3", w.Frame2},
      {w.Command2[1], "Command2_1", w.Frame2}, {w.Option1[1], "Option1_1", w.Frame2},
      {w.Combo1, "Combo1", w.Frame2},  {w.Line1, "Line1", &w},            {w.Timer2, "Timer2", &w},
      {w.Label10[2], "Label10_2", w.Frame2},
  };
  for (const auto& m : made) {
    // An assertion that ends the test, because the next lines dereference the pointer.
    ASSERT_NE(m.control, nullptr) << m.name;
    EXPECT_EQ(m.control->objectName(), m.name);
    EXPECT_EQ(m.control->parent(), m.parent) << m.name;
    // findChild searches the whole tree below the window, so it also reaches controls nested in
    // Frame2.
    EXPECT_EQ(w.findChild<QObject*>(m.name), m.control) << m.name;
  }
  EXPECT_FALSE(w.Image31.exists(2));
  EXPECT_TRUE(controlsOf(&w).contains(w.Text3)) << "window scaling sees the controls";

  // Twips geometry, relative to the frame inside one.
  EXPECT_EQ(twips::left(w.Label23), 72);
  EXPECT_EQ(twips::top(w.Label23), 8352);
  EXPECT_EQ(twips::width(w.Label23), 2268);
  // The fraction must survive: 420.5 twips are 28.03 pixels, and a height worked back from 28
  // whole pixels would read 420.
  EXPECT_EQ(twips::height(w.Text3), 420.5);
  // Places round to the nearest pixel: 240 / 15 is 16, and 700 / 15 is 46.67, which becomes 47.
  EXPECT_EQ(w.Text3->pos(), QPoint(16, 47));
  EXPECT_EQ(twips::top(w.Label10[2]), 816 + 2 * 384);
  EXPECT_EQ(w.Line1->X2, 3000);
  EXPECT_EQ(w.Line1->BorderColor, 0x0000FFu);

  // Captions, colours, fonts, alignment.
  EXPECT_EQ(w.Label23->text(), "OFF_LINE");
  EXPECT_EQ(colors::foreColor(w.Label23), 0x00FF00u);
  // Tests the one flag, since an alignment can carry a vertical flag beside the horizontal one.
  EXPECT_TRUE(w.Label23->alignment() & Qt::AlignHCenter);
  EXPECT_EQ(w.Frame2->title(), "Codice");
  EXPECT_EQ(w.Label12->text(), "Inserisci il codice");
  EXPECT_TRUE(w.Label12->font().bold()) << "a title";
  EXPECT_EQ(twips::fontSize(w.Label12), 11);
  EXPECT_EQ(colors::backColor(w.Text3), 0xC0FFFFu);
  EXPECT_TRUE(w.Text3->alignment() & Qt::AlignRight);
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "riga");
  EXPECT_EQ(w.Command2[0]->text(), "ESCI");
  EXPECT_EQ(colors::foreColor(w.Check1), 0xFFFFFFu);
  EXPECT_EQ(w.Option1[1]->text(), "due");
  EXPECT_EQ(w.Shape_sinistra->FillColor, 0x804020u);
  EXPECT_TRUE(w.Shape_sinistra->filled);
  EXPECT_EQ(w.Image31[1]->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(w.Slider1->maximum(), 255);
  EXPECT_EQ(w.VScroll1->orientation(), Qt::Vertical);

  // The kit's own controls stand behind the plain Qt members.
  EXPECT_NE(qobject_cast<Button*>(w.Command2[0]), nullptr);
  EXPECT_NE(qobject_cast<ComboBox*>(w.Combo1), nullptr);
  EXPECT_NE(qobject_cast<CheckBox*>(w.Check1), nullptr);
  EXPECT_NE(qobject_cast<OptionButton*>(w.Option1[0]), nullptr);
  events::addItem(w.List1, "uno");
  EXPECT_TRUE(w.List1->item(0)->flags() & Qt::ItemIsUserCheckable) << "a check list";

  // Visibility and enabled state; timers.
  w.show();
  // Meaningful only after show(): until the window is shown, isVisible() is false for its children
  // whether or not their rows hide them.
  EXPECT_FALSE(w.Frame2->isVisible());
  EXPECT_TRUE(w.Label23->isVisible());
  EXPECT_FALSE(w.Command2[1]->isEnabled());
  EXPECT_EQ(w.Timer2->Interval(), 100);
  EXPECT_FALSE(w.Timer2->Enabled());
  EXPECT_TRUE(w.Timer3->isActive());
}

TEST(Layout, LongCaptionsOfLabelsAndButtonsWrap) {
  QWidget w;
  w.resize(400, 300);
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* plain = new QPushButton(&w);  // a Qt button, for comparison
  const QString caption = "Aggiorna elenco porte seriali";
  {
    using namespace layout;
    build(&w, {
        label(Label1, "Label1", 150, 150, 1500, 900, caption).fore(0x0000FF).back(0xFFFFFF),
        button(Command1, "Command1", 2400, 150, 1500, 900, caption).fore(0x0000FF),
    });
  }
  plain->setText(caption);
  // The same size as the kit's button and 100 pixels lower: Command1 covers y 10 to 70, so the two
  // do not overlap. Same size, caption and colour leave the wrapping as the difference to measure.
  plain->setGeometry(Command1->geometry().translated(0, 100));
  colors::setForeColor(plain, 0x0000FF);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

  // The yardstick for wrapping: the ink of one line spans less than the font's height, that of two
  // lines more.
  const int line = Label1->fontMetrics().height();
  const auto [labelTop, labelBottom] = inkRows(Label1, Label1->rect());
  ASSERT_GE(labelTop, 0) << "the label's text is drawn";
  EXPECT_GT(labelBottom - labelTop, line) << "on more than one line";
  EXPECT_LT(labelTop, line) << "from the top";

  // The rectangle is drawn in by 3 pixels on each side so that the button's border is not taken
  // for ink.
  const auto [top, bottom] = inkRows(Command1, Command1->rect().adjusted(3, 3, -3, -3));
  ASSERT_GE(top, 0) << "the button's caption is drawn";
  EXPECT_GT(bottom - top, line) << "the button's caption wraps";
  const auto [plainTop, plainBottom] = inkRows(plain, plain->rect().adjusted(3, 3, -3, -3));
  EXPECT_LT(plainBottom - plainTop, line) << "where a Qt button keeps one line";
}

// A frame's background is its own: the boxes, lists and buttons inside it
// keep theirs (a dark frame made the text in them unreadable), and a box
// given a colour of its own shows it. A check box's fore colour is its
// caption's: its check mark stays visible in the box.
TEST(Layout, AFramesBackColourStaysTheFrames) {
  QWidget w;
  w.resize(400, 300);
  Frame* Frame1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QListWidget* List1 = nullptr;
  QPushButton* Command1 = nullptr;
  QCheckBox* Check1 = nullptr;
  {
    using namespace layout;
    build(&w, {
        frame(Frame1, "Frame1", 0, 0, 6000, 4500).flat().back(0x402010).fore(0xFFFFFF),
        textBox(Text1, "Text1", 300, 300, 3000, 360).in("Frame1"),
        textBox(Text2, "Text2", 300, 900, 3000, 360).in("Frame1").back(0xC0FFFF),
        list(List1, "List1", 300, 1500, 3000, 1200).in("Frame1"),
        button(Command1, "Command1", 300, 3000, 1500, 500, "OK").in("Frame1"),
        checkBox(Check1, "Check1", 2400, 3000, 2000, 300, "Ignora").in("Frame1").fore(0xFFFFFF),
    });
  }
  // Checked before the picture is taken, so that there is a mark to look for.
  Check1->setChecked(true);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // The lowest byte is red: 0x402010 is red 16, green 32, blue 64, a dark blue.
  const QColor dark = colors::toQColor(0x402010);
  const QImage img = w.grab().toImage();
  // Samples 8 pixels from the right edge at mid height, clear of the border and of the short
  // captions. mapTo is needed because the controls sit inside Frame1 while the picture is in the
  // window's coordinates.
  auto colourIn = [&img, &w](QWidget* c) { return img.pixelColor(c->mapTo(&w, QPoint(c->width() - 8, c->height() / 2))); };
  auto near = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
  };
  // A point near the lower right corner that no control covers: the check box ends at about x 293,
  // y 220.
  EXPECT_TRUE(near(img.pixelColor(380, 280), dark)) << "the frame";
  EXPECT_GT(colourIn(Text1).lightness(), 200) << "a text box keeps its light background";
  EXPECT_TRUE(near(colourIn(Text2), colors::toQColor(0xC0FFFF))) << "a text box's own colour";
  EXPECT_GT(colourIn(List1).lightness(), 200);
  EXPECT_GT(colourIn(Command1).lightness(), 150);
  // The frame's fore colour is white; if it passed down to the box, typed text would be white on a
  // light background.
  EXPECT_LT(Text1->palette().color(QPalette::Text).lightness(), 100) << "typed text stays dark";

  QStyleOptionButton opt;
  opt.initFrom(Check1);
  // The indicator's rectangle less 3 pixels a side, which leaves out the box's outline: dark
  // pixels within it belong to the mark.
  const QRect mark = Check1->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, Check1).adjusted(3, 3, -3, -3);
  const QImage box = Check1->grab().toImage();
  int markInk = 0, captionInk = 0;
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x) {
      const int l = box.pixelColor(x, y).lightness();
      if (mark.contains(x, y) && l < 110) ++markInk;
      // Starts beyond the indicator's right edge, which lies 3 pixels past the shrunken rectangle,
      // so the light inside of the box is not counted as caption.
      if (x > mark.right() + 6 && l > 200) ++captionInk;
    }
  EXPECT_GT(markInk, 3) << "the check mark";
  EXPECT_GT(captionInk, 10) << "the white caption";
}

// A flat frame shows its own colour, exactly, from edge to edge (the
// window-sized frame most windows are built on, in a light and a dark
// colour); a frame with a border keeps the platform's border.
TEST(Layout, AFlatFrameShowsItsColourToItsEdgesAndAFramedOneItsBorder) {
  for (const uint32_t colour : {0x00F0E8E0u, 0x00402010u}) {
    QWidget w;
    w.resize(300, 200);
    Frame* Flat = nullptr;
    Frame* Framed = nullptr;
    {
      using namespace layout;
      // Framed has the same colour as the frame around it, so a pixel that differs at its edge can
      // only come from its border. It covers pixels 20 to 119 both ways, away from the points
      // sampled on Flat.
      build(&w, {
          frame(Flat, "Flat", 0, 0, 4500, 3000).flat().back(colour),
          frame(Framed, "Framed", 300, 300, 1500, 1500).back(colour).in("Flat"),
      });
    }
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QColor own = colors::toQColor(colour);
    const QImage flat = Flat->grab().toImage();
    const QImage framed = Framed->grab().toImage();
    const int right = flat.width() - 1, bottom = flat.height() - 1;
    // Corners, edges and inner points; (150, 8) lies near the top, where a framed group would draw
    // its border or title.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 100), QPoint(right, 100), QPoint(150, bottom), QPoint(150, 8),
                           QPoint(250, 100), QPoint(right, bottom)})
      EXPECT_EQ(flat.pixelColor(p).name(), own.name()) << "flat frame at " << p.x() << "," << p.y() << " on " << std::hex << colour;
    EXPECT_NE(framed.pixelColor(1, framed.height() / 2).name(), own.name()) << "a framed frame's border, on " << std::hex << colour;
  }
}

TEST(Layout, AMistakeInTheTableFailsLoudly) {
  QWidget w;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  ControlArray<QLabel> Label3{"Label3"};
  using namespace layout;
  // Caught by hand rather than with EXPECT_THROW because the message matters too: it must name
  // both the row and the missing container.
  try {
    build(&w, {label(Label1, "Label1", 0, 0, 100, 100).in("Frame9")});
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "layout row Label1: no container named Frame9 (it must come before the row)");
  }
  Frame* Frame1 = nullptr;
  // Here in() is given the pointer itself, still null, instead of a name. The whole expression
  // stands inside the macro, so it does not matter whether the row or build throws.
  EXPECT_THROW(build(&w, {label(Label2, "Label2", 0, 0, 100, 100).in(Frame1)}), std::invalid_argument)
      << "a container that is not made yet";
  // A repeated index is reported with another exception type than a missing container, so the two
  // mistakes can be told apart.
  EXPECT_THROW(build(&w, {label(Label3, 1, 0, 0, 100, 100), label(Label3, 1, 0, 0, 100, 100)}), std::out_of_range)
      << "an index used twice";
}
