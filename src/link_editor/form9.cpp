/*
 * Builds the link editor window as a set of hidden, mostly zero-sized controls on top of a
 * placeholder form. The constructor hands the base class a function for the title, then creates
 * the pick lists, filters and flash panel parts, so the member pointers are set once it returns.
 */
#include "link_editor/form9.h"

#include <QPainter>
#include <vector>

#include "platform/layout.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_progetto.h"

KORVO_REGISTER_FORM(Form9)

namespace {
// Reads the shared project values at each call: project "Casa" with 12 modules gives "WINDOW 4
// Project  Casa    moduli presenti  12".
QString caption() {
  using namespace VARIABILI;
  return "WINDOW 4  " + QStringLiteral("Project  ") + NOME_PROGETTO + "    moduli presenti  " +
         QString::number(NUM_MODULI);
}

// A lamp of the flash panel: a round light of the given colour.
QPixmap lamp(const QColor& colour) {
  QPixmap pm(20, 20);
  // A new pixmap's pixels are undefined, so the corners outside the circle must be cleared first.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(Qt::black);
  p.drawEllipse(2, 2, 16, 16);
  return pm;
}
}  // namespace

Form9::Form9() : PlaceholderForm("Form9", caption) {
  // Hidden until the window is built around them.
  using namespace layout;
  build(this, {
      list(LISTA_COMANDANTI, "LISTA_COMANDANTI", 0, 0, 0, 0).hidden(),
      combo(Combo_UTILIZZATORI, "Combo_UTILIZZATORI", 0, 0, 0, 0).hidden(),
      combo(Combo_COMANDI, "Combo_COMANDI", 0, 0, 0, 0).hidden(),
      label(Label5, "Label5", 0, 0, 0, 0).hidden(),
      label(Label7, "Label7", 0, 0, 0, 0).hidden(),
      textBox(Text8, "Text8", 0, 0, 0, 0).hidden(),
      textBox(Text80, "Text80", 0, 0, 0, 0).hidden(),
      textBox(Text16, "Text16", 0, 0, 0, 0).hidden(),
      textBox(Text160, "Text160", 0, 0, 0, 0).hidden(),
      textBox(Text17, "Text17", 0, 0, 0, 0).hidden(),
      textBox(Text18, "Text18", 0, 0, 0, 0).hidden(),
      list(List1, "List1", 0, 0, 0, 0).hidden(),
      list(List2, "List2", 0, 0, 0, 0).hidden(),
      // Link lists by point, analogue sources and the flash panel.
      list(LISTA_COMANDATI, "LISTA_COMANDATI", 0, 0, 0, 0).hidden(),
      combo(Combo2, "Combo2", 0, 0, 0, 0).hidden(),
      shape(Shape1, "Shape1", 0, 0, 9756, 0).hidden(),
      picture(ImageALTO, "ImageALTO", 0, 0, 0, 0).picture(lamp(QColor(255, 220, 0))).hidden(),
      picture(ImageBASSO, "ImageBASSO", 0, 0, 0, 0).picture(lamp(QColor(60, 60, 60))).hidden(),
  });
  // Elements 0 to 31, one per blink step, start without a picture.
  std::vector<Row> lamps;
  for (int i = 0; i < 32; ++i) lamps.push_back(picture(Image6, i, 0, 0, 0, 0).hidden());
  build(this, lamps);
  // Each click toggles one row and keeps the others selected; both lists must already be built
  // here.
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  List2->setSelectionMode(QAbstractItemView::MultiSelection);
}
