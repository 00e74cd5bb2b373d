// Controls that hold much and show it lightly: the lines of a curve painted
// by one control, and the entries of a combo box kept as text and item data.
#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>
#include <vector>

#include "kit/controls.h"
#include "kit/layout.h"

namespace {

// A line's ends in twips, its colour and whether it is shown.
struct Drawn {
  double x1, y1, x2, y2;
  uint32_t colour;
  bool shown;
};

// Lines that cross one another (the later one on top), a diagonal, one of
// no length, a hidden one, one outside the container and one that runs
// past its edge.
const Drawn kDrawn[] = {
    {150, 300, 4500, 300, 0x0000FF, true},    {1500, 0, 1500, 3000, 0x00FF00, true},
    {300, 2700, 4200, 600, 0xFF0000, true},   {2250, 1500, 2250, 1500, 0x00FFFF, true},
    {150, 1200, 4500, 1200, 0xFF00FF, false}, {6000, 2000, 9000, 2000, 0x000000, true},
    {3000, 2250, 9000, 2250, 0x808000, true}, {150, 300, 4500, 300, 0x008080, true},
};

struct Canvas {
  Frame frame;
  Canvas() {
    frame.setFlat(true);
    frame.resize(320, 220);
  }
  QImage picture() { return frame.grab().toImage(); }
};

}  // namespace

// One Lines control paints what a Line control for each line, each loaded
// over the one before, painted: the same pixels, also once the container
// grows and a line is moved.
TEST(Lines, PaintWhatOneLineControlEachPainted) {
  Canvas single, many;
  std::vector<Line*> lines;
  Lines* all = nullptr;
  layout::build(&single.frame, {layout::lines(all, "Curve", int(std::size(kDrawn))).border(0x0080FF)});
  ASSERT_EQ(all->count(), int(std::size(kDrawn)));
  for (int i = 0; i < all->count(); ++i) {
    EXPECT_FALSE(all->at(i).visible) << "a new line is hidden";
    EXPECT_EQ(all->at(i).BorderColor, 0x0080FFu);
  }
  for (size_t i = 0; i < std::size(kDrawn); ++i) {
    const Drawn& d = kDrawn[i];
    auto* l = new Line(&many.frame);
    l->place(d.x1, d.y1, d.x2, d.y2);
    l->BorderColor = d.colour;
    l->setVisible(d.shown);
    lines.push_back(l);
    all->place(int(i), d.x1, d.y1, d.x2, d.y2);
    all->setLineColor(int(i), d.colour);
    all->setLineVisible(int(i), d.shown);
  }
  single.frame.show();
  many.frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&single.frame));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&many.frame));
  const QImage drawn = single.picture();
  EXPECT_EQ(drawn, many.picture());
  // The line drawn last is on top; the hidden line leaves no trace.
  EXPECT_EQ(drawn.pixelColor(100, 20), QColor(0x80, 0x80, 0x00));
  for (int x = 0; x < drawn.width(); ++x) ASSERT_NE(drawn.pixelColor(x, 80), QColor(255, 0, 255)) << x;

  // The container grows: the lines still cover it; a line is moved and the
  // hidden one shown.
  for (Canvas* c : {&single, &many}) c->frame.resize(640, 300);
  lines[6]->place(3000, 4000, 9000, 4000);
  all->place(6, 3000, 4000, 9000, 4000);
  lines[4]->show();
  all->setLineVisible(4, true);
  QTest::qWait(20);
  EXPECT_EQ(all->size(), single.frame.size());
  EXPECT_EQ(single.picture(), many.picture());
  EXPECT_THROW(all->at(int(std::size(kDrawn))), std::out_of_range);
  EXPECT_THROW(all->place(-1, 0, 0, 0, 0), std::out_of_range);
}

// The entries of a combo box keep their text and item data through every
// change a window makes, and any other role given to an entry.
TEST(ComboBoxEntries, KeepTextAndItemDataThroughEveryChange) {
  ComboBox box;
  for (const auto& [text, data] : std::initializer_list<std::pair<const char*, qlonglong>>{
           {"Luce cucina", 101}, {"Luce sala", 102}, {"Tapparella", 103}})
    events::addItem(&box, text, data);
  box.insertItem(0, "---- intestazione ----", qlonglong(99999));
  box.addItem("Senza dato");
  ASSERT_EQ(box.count(), 5);
  EXPECT_EQ(box.itemText(0), "---- intestazione ----");
  EXPECT_EQ(events::itemData(&box, 0), 99999);
  EXPECT_EQ(box.itemText(2), "Luce sala");
  EXPECT_EQ(events::itemData(&box, 2), 102);
  EXPECT_FALSE(box.itemData(4).isValid());
  EXPECT_EQ(box.findText("Tapparella"), 3);
  EXPECT_EQ(box.findData(qlonglong(102)), 2);

  box.setCurrentIndex(2);
  box.setItemText(2, "Luce soggiorno");
  EXPECT_EQ(box.currentText(), "Luce soggiorno");
  EXPECT_EQ(events::itemData(&box, 2), 102);
  box.setItemData(3, QColor(Qt::red), Qt::ForegroundRole);
  EXPECT_EQ(box.itemData(3, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(events::itemData(&box, 3), 103);
  box.removeItem(1);
  EXPECT_EQ(box.currentText(), "Luce soggiorno");
  EXPECT_EQ(box.currentIndex(), 1);
  EXPECT_EQ(box.itemData(2, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

  // Typed into an editable box, an entry is added at the bottom.
  box.setEditable(true);
  box.setInsertPolicy(QComboBox::InsertAtBottom);
  box.lineEdit()->setText("Nuova voce");
  QTest::keyClick(box.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(box.itemText(box.count() - 1), "Nuova voce");

  events::clearItems(&box);
  EXPECT_EQ(box.count(), 0);
  EXPECT_EQ(box.currentIndex(), -1);
  events::addItem(&box, "Di nuovo", 7);
  EXPECT_EQ(box.itemText(0), "Di nuovo");
  EXPECT_EQ(events::itemData(&box, 0), 7);
}

