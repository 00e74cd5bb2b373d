// What an installer sees on a real X display when a box of the preferences
// refuses a text another program offers: copied there and pasted with
// Ctrl+V or the middle button, or dragged from its window with the real
// pointer. A tip under the box says, in Italian, what the box takes, and
// the box keeps what it showed. A text the box takes comes in by the same
// roads, and a drop from the other program is taken every time. And what
// the installer does next: the tip lies over the next box, and a click
// there goes to that box. A box the installer cannot see (one that holds
// the focus out of sight) takes no paste and shows no tip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <functional>

#include "fixtures/help_window.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "kit/line_box.h"
#include "kit/paste_helpers.h"
#include "kit/waits.h"
#include "module_editor/moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

// The tip on the screen, if one is shown.
QLabel* shownTip() { return LineBox::shownTip(); }

void hideTip() {
  LineBox::hideTip();
  waits::serveEventsUntil([] { return !shownTip(); }, 2000);
}

// How many colours the screen shows at `at`, where `tip` lies.
qsizetype coloursShown(QLabel* tip, const QRect& at) {
  const QImage shown = tip->screen()->grabWindow(0, at.x(), at.y(), at.width(), at.height()).toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < shown.height(); y += 2)
    for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
  return colours.size();
}

// The tip an installer reads after a refusal at `box`: on the screen, just
// under the box, saying `says` in letters the screen shows.
void expectTip(QLineEdit* box, const QString& says) {
  QLabel* tip = nullptr;
  waits::serveEventsUntil([&tip] { return (tip = shownTip()) != nullptr; }, 20000);
  ASSERT_NE(tip, nullptr) << "no tip at the box";
  EXPECT_EQ(tip->text(), "Testo non accettato.\n" + says);
  const QRect at = tip->geometry();
  const QRect boxAt(box->mapToGlobal(QPoint(0, 0)), box->size());
  EXPECT_GE(at.top(), boxAt.bottom() - 2) << "under the box";
  EXPECT_LE(at.top() - boxAt.bottom(), 40) << "next to the box";
  EXPECT_LE(std::abs(at.left() - boxAt.left()), 40) << "next to the box";
  EXPECT_TRUE(tip->screen()->geometry().contains(at)) << "on the screen";
  // The screen shows letters there: the tip's colour and another, once the
  // X server has drawn what the program painted.
  qsizetype colours = 0;
  waits::serveEventsUntil([&] { return (colours = coloursShown(tip, at)) > 2; }, 20000);
  EXPECT_GT(colours, 2);
}

void expectNoTip() {
  waits::serveEventsFor(200);
  EXPECT_EQ(shownTip(), nullptr);
}

}  // namespace

TEST(RealDisplay, ARefusedPasteOrDropSaysAtTheBoxWhatItTakes) {
  ASSERT_TRUE(real_display::active());
  HELP& h = fixtures::showPreferences();
  ASSERT_TRUE(real_display::waitActive(&h));
  QLineEdit* address = h.Text3[HELP::kRigaIndirizzo];
  QLineEdit* port = h.Text3[HELP::kRigaPorta];
  QLineEdit* name = h.Text3[HELP::kRigaNomeClonati];

  {
    SCOPED_TRACE("Ctrl+V of an address with a letter");
    address->setText("192.168.1.20");
    paste_test::OtherProgram copied("192.168.1.1x");
    ASSERT_TRUE(real_display::click(address));
    hideTip();
    real_display::key("ctrl+a");
    real_display::key("ctrl+v");
    expectTip(address, "Qui si inserisce solo un indirizzo IPv4: quattro numeri da 0 a 255 separati da punti.");
    EXPECT_EQ(address->text(), "192.168.1.20");
  }
  {
    SCOPED_TRACE("Ctrl+V of an address copied from a terminal, with its line end");
    paste_test::OtherProgram copied("192.168.1.30\n");
    hideTip();
    real_display::key("ctrl+a");
    real_display::key("ctrl+v");
    EXPECT_TRUE(real_display::waitOn(address, [](QLineEdit& box) { return box.text() == "192.168.1.30"; }))
        << address->text().toStdString();
    expectNoTip();
  }
  {
    SCOPED_TRACE("the middle button, a name with an apostrophe selected in another program");
    name->setText("Zona");
    paste_test::OtherProgram selected("Camera dell'ospite", QClipboard::Selection);
    ASSERT_TRUE(real_display::click(name));
    hideTip();
    ASSERT_TRUE(real_display::clickHere(2));
    expectTip(name, "Qui si inseriscono solo lettere senza accento, cifre, spazi e i segni: , - . / _ \u00B0");
    EXPECT_EQ(name->text(), "Zona");
  }

  paste_test::DragSource other;
  {
    SCOPED_TRACE("a port with a blank in it, dragged from another program");
    port->setText("");
    hideTip();
    ASSERT_TRUE(other.dragTo(port, "80 80"));
    expectTip(port, "Qui si inserisce solo una porta: un numero da 1 a 65535.");
    EXPECT_EQ(port->text(), "");
  }
  {
    SCOPED_TRACE("a port, dragged with its line end");
    hideTip();
    ASSERT_TRUE(other.dragTo(port, "8080\r\n"));
    EXPECT_EQ(port->text(), "8080");
    expectNoTip();
  }
  // A short name dragged from another program is taken at every drop.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    name->setText("");
    ASSERT_TRUE(other.dragTo(name, "Tetto Sud"));
    EXPECT_EQ(name->text(), "Tetto Sud");
  }
  QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
  QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

namespace {

// The refused box and the box under it, in a window opened for the case.
struct NextBox {
  const char* window;
  std::function<std::pair<QLineEdit*, QLineEdit*>()> open;
  QString refusedHolds, nextHolds;
  QString pasted;  // refused by the first box
};

// The zone editor's name and number; the module editor's names of two
// inputs, one under the other.
std::pair<QLineEdit*, QLineEdit*> zoneEditor() {
  Zone& w = Forms::get<Zone>();
  w.Show();
  EXPECT_TRUE(real_display::waitActive(&w));
  return {w.Text1, w.Text2};
}

std::pair<QLineEdit*, QLineEdit*> moduleEditor() {
  record_builder::newModule("003011", 16);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
  CODICE_MODULO = "003011";
  TIPO_MODULO = "11";
  MODULI& w = Forms::get<MODULI>();
  w.Show();
  EXPECT_TRUE(real_display::waitActive(&w));
  return {w.Text2[2], w.Text2[3]};
}

}  // namespace

// A paste refused with the keyboard, the tip over the next box, and the
// installer's next step with the real pointer: a click on the next box
// where the tip lies, and a key typed. The click reaches that box, the key
// lands there, the refused box keeps its text and the tip goes. Or the next
// key typed at once: it goes to the refused box, as the focus stayed there,
// and the tip goes.
TEST(RealDisplay, AClickOnTheBoxUnderARefusalTipReachesIt) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  const NextBox cases[] = {
      {"zone editor", zoneEditor, "Sala", "", "Sala'1"},
      {"module editor", moduleEditor, "Ingresso 2", "Ingresso 3", "Ingresso 2%"},
  };
  for (const NextBox& c : cases) {
    SCOPED_TRACE(c.window);
    const auto boxes = c.open();
    QLineEdit* refusing = boxes.first;
    QLineEdit* next = boxes.second;
    refusing->setText(c.refusedHolds);
    next->setText(c.nextHolds);
    paste_test::OtherProgram copied(c.pasted);
    ASSERT_TRUE(real_display::click(refusing));
    real_display::key("End");
    real_display::key("ctrl+v");
    QLabel* tip = nullptr;
    ASSERT_TRUE(fixtures::waitFor([&tip] { return (tip = shownTip()) != nullptr; })) << "no tip";
    EXPECT_TRUE(tip->text().startsWith("Testo non accettato.\n"));
    EXPECT_EQ(refusing->text(), c.refusedHolds);

    // The part of the next box the tip covers, clicked there.
    const QRect nextAt(next->mapToGlobal(QPoint(0, 0)), next->size());
    const QRect covered = tip->geometry() & nextAt;
    ASSERT_FALSE(covered.isEmpty()) << "the tip lies over the next box";
    ASSERT_TRUE(real_display::click(next, next->mapFromGlobal(covered.center())));
    EXPECT_TRUE(real_display::waitOn(next, [](QLineEdit& box) { return box.hasFocus(); })) << "the click reached the next box";
    EXPECT_EQ(shownTip(), nullptr);
    real_display::type("9");
    EXPECT_TRUE(real_display::waitOn(next, [&c](QLineEdit& box) { return box.text().size() == c.nextHolds.size() + 1; }));
    EXPECT_EQ(QString(next->text()).remove('9'), c.nextHolds) << next->text().toStdString();
    EXPECT_EQ(refusing->text(), c.refusedHolds);

    // Refused again, and the next key typed at once: the tip goes with it.
    ASSERT_TRUE(real_display::click(refusing));
    real_display::key("End");
    real_display::key("ctrl+v");
    ASSERT_TRUE(fixtures::waitFor([] { return shownTip() != nullptr; })) << "no tip";
    real_display::type("4");
    EXPECT_TRUE(fixtures::waitFor([] { return shownTip() == nullptr; }));
    EXPECT_EQ(refusing->text(), c.refusedHolds + "4");
  }
  QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

namespace {

// A point of `frame`'s own background, no control on it, nearest its middle.
QPoint emptyBackground(QWidget* frame) {
  const QRect inside = frame->rect().adjusted(6, 6, -6, -6);
  QPoint best(-1, -1);
  for (int y = inside.top(); y <= inside.bottom(); y += 2)
    for (int x = inside.left(); x <= inside.right(); x += 2) {
      const QPoint p(x, y);
      if (frame->childAt(p)) continue;
      if (best.x() < 0 || (p - inside.center()).manhattanLength() < (best - inside.center()).manhattanLength()) best = p;
    }
  return best;
}

}  // namespace

// The module editor keeps a box above its window's top edge to hold the
// focus out of sight; the pointer over the empty background of the INGRESSI
// frame gives it the focus. A text of two lines pasted then shows nothing
// (no tip at the screen's corner over the title bar) and changes nothing.
// The same text pasted into the name box the installer sees is refused
// there: the tip lies under that box, on the screen, below the title.
TEST(RealDisplay, APasteIntoTheBoxThatHoldsTheFocusUnseenShowsNothing) {
  ASSERT_TRUE(real_display::active());
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  QLineEdit* name = moduleEditor().first;
  MODULI& m = Forms::get<MODULI>();
  QLineEdit* unseen = m.Text5;
  ASSERT_FALSE(m.rect().intersects(QRect(unseen->mapTo(&m, QPoint(0, 0)), unseen->size())))
      << "the focus box lies outside the window";
  name->setText("Ingresso 2");
  const QString unseenHolds = unseen->text();
  paste_test::OtherProgram copied("Luce cucina\nLuce sala");

  ASSERT_TRUE(real_display::click(name));
  const QPoint background = emptyBackground(m.Frame1);
  ASSERT_GE(background.x(), 0) << "no empty background in the frame";
  ASSERT_TRUE(real_display::click(m.Frame1, background));
  ASSERT_TRUE(real_display::waitOn(unseen, [](QLineEdit& box) { return box.hasFocus(); })) << "the focus box took the focus";
  real_display::key("ctrl+v");
  waits::serveEventsFor(500);
  const QLabel* tip = shownTip();
  EXPECT_EQ(tip, nullptr) << "a tip at " << tip->geometry().x() << "," << tip->geometry().y();
  EXPECT_EQ(unseen->text(), unseenHolds);
  EXPECT_EQ(name->text(), "Ingresso 2");

  ASSERT_TRUE(real_display::click(name));
  real_display::key("End");
  real_display::key("ctrl+v");
  ASSERT_TRUE(fixtures::waitFor([&tip] { return (tip = shownTip()) != nullptr; })) << "no tip at the name box";
  EXPECT_TRUE(tip->text().startsWith("Testo non accettato.\n"));
  const QRect at = tip->geometry();
  const QRect nameAt(name->mapToGlobal(QPoint(0, 0)), name->size());
  EXPECT_GE(at.top(), nameAt.bottom() - 2) << "under the box";
  EXPECT_LE(std::abs(at.left() - nameAt.left()), 40) << "next to the box";
  EXPECT_GE(at.top(), m.mapToGlobal(QPoint(0, 0)).y()) << "below the window's title";
  EXPECT_TRUE(tip->screen()->availableGeometry().contains(at)) << "whole on the screen";
  EXPECT_EQ(name->text(), "Ingresso 2");
  QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}
