// The recorder and the received-frame history: frames and short messages
// from the programmer filed by class and shown in the four windows with
// their module address in red, the code filters, the class lists' drop-down
// and replay, pause and play, clear, and a new opening.
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <QTest>

#include "service/service_fixture.h"

using namespace VARIABILI;
using service_fixture::frame;

namespace {

// How long a test waits for a frame to show at the window's next refresh:
// the refresh runs every 300 ms (pinned by the window's own test), the rest
// is room for a busy machine that reads and refreshes late.
constexpr int kNextRefreshMs = 5000;

class ServiceHistory : public service_fixture::Service {
 protected:
  SERVICE& openHistory() {
    SERVICE& w = open();
    fixtures::click(w.Command6);
    fixtures::click(w.Command26);
    return w;
  }
  // The frames shown in a window: each line up to its two blanks.
  static QStringList shown(LineList* box) {
    QStringList out;
    for (int row = 0; row < box->rowCount(); ++row) out << box->line(row).text.section("  ", 0, 0);
    return out;
  }
  // The colour of character `n` (1-based) of line `line` of a window.
  static QColor colourAt(LineList* box, int line, int n) {
    for (const LineList::Run& run : box->line(line).runs)
      if (n - 1 >= run.start && n - 1 < run.start + run.length) return run.colour;
    return box->palette().color(QPalette::Text);
  }
  // The user opens a class list and chooses `entry`.
  static void choose(QComboBox* list, int entry) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(fixtures::waitFor([&] { return view->isVisible(); }));
    view->setCurrentIndex(list->model()->index(entry, 0));
    QTest::keyClick(view, Qt::Key_Return);
  }
};

}  // namespace

TEST_F(ServiceHistory, RecordedFramesAppearAtTheNextRefreshWithTheAddressInRed) {
  SERVICE& w = openHistory();
  EXPECT_EQ(REGISTRA_STORICO, "SI");
  QStringList classes;
  for (int i = 0; i < w.Combo2[0]->count(); ++i) classes << w.Combo2[0]->itemText(i);
  EXPECT_EQ(classes, (QStringList{"Messaggio normale", "Scrittura Eprom", "Richiesta stato", "Risposta stato",
                                  "Lettura Eprom", "Risposta Lettura Eprom", "6", "7", "Errori", "Messaggio breve"}));
  EXPECT_EQ(w.Combo2[0]->currentIndex(), 0);
  EXPECT_EQ(w.Combo2[1]->currentIndex(), 9);
  EXPECT_EQ(w.Combo2[2]->currentIndex(), 2);
  EXPECT_EQ(w.Combo2[3]->currentIndex(), 1);

  const QByteArray event = frame("812AF05FB");
  fake.sendPty(event + "(1A2B3C$");
  ASSERT_TRUE(fixtures::waitFor([&] { return w.RichTextBox2->rowCount() > 0; }, kNextRefreshMs));
  EXPECT_EQ(shown(w.RichTextBox1), QStringList{QString::fromLatin1(event)});
  EXPECT_EQ(shown(w.RichTextBox2), QStringList{"(1A2B3C$"});
  EXPECT_EQ(w.RichTextBox3->rowCount(), 0);
  const QColor red(255, 0, 0), text = w.RichTextBox1->palette().color(QPalette::Text);
  for (int n = 1; n <= 13; ++n)
    EXPECT_EQ(colourAt(w.RichTextBox1, 0, n), n >= 5 && n <= 8 ? red : text) << "frame character " << n;
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(colourAt(w.RichTextBox2, 0, n), n >= 4 && n <= 7 ? red : text) << "message character " << n;

  // "CLEAR": windows and lists empty; the counts go on.
  const int64_t before = STORICO_MESSAGGI_NORMALI.count;
  fixtures::click(w.Command18);
  for (LineList* box : {w.RichTextBox1, w.RichTextBox2, w.RichTextBox3, w.RichTextBox4}) EXPECT_EQ(box->rowCount(), 0);
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.at(0), "");
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.at(before), "");
  EXPECT_EQ(REGISTRA_STORICO, "SI");
  const QByteArray next = frame("83C0002FB");
  fake.sendPty(next);
  ASSERT_TRUE(fixtures::waitFor([&] { return w.RichTextBox1->rowCount() > 0; }, kNextRefreshMs));
  EXPECT_EQ(shown(w.RichTextBox1), QStringList{QString::fromLatin1(next)});
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.at(0), QString::number(before + 1));
}

TEST_F(ServiceHistory, CodeFiltersAndTheReplayOfAClassChosenAgain) {
  SERVICE& w = openHistory();
  const QByteArray a = frame("81A2B0101"), b = frame("80C010101"), c = frame("812AF0101");
  w.Text80[12]->setText("1A2B");
  w.Text80[14]->setText("0C01");
  fake.sendPty(a + b + c);
  ASSERT_TRUE(fixtures::waitFor([] { return STORICO_MESSAGGI_NORMALI.count == 3; }));
  ASSERT_TRUE(fixtures::waitFor([&] { return shown(w.RichTextBox1).size() == 2; }, kNextRefreshMs));
  waits::serveEventsFor(350);
  EXPECT_EQ(shown(w.RichTextBox1), (QStringList{QString::fromLatin1(a), QString::fromLatin1(b)}));

  // A code in lower case matches nothing; choosing the class again replays
  // the whole list under the new filter.
  w.Text80[12]->setText("1a2b");
  w.Text80[14]->clear();
  choose(w.Combo2[0], 0);
  EXPECT_EQ(w.RichTextBox1->rowCount(), 0);
  w.Text80[12]->setText("12AF");
  choose(w.Combo2[0], 0);
  EXPECT_EQ(shown(w.RichTextBox1), QStringList{QString::fromLatin1(c)});
  w.Text80[12]->clear();
  choose(w.Combo2[0], 0);
  EXPECT_EQ(shown(w.RichTextBox1).size(), 3);
}

TEST_F(ServiceHistory, ADropDownWithoutAChoiceAndPauseStopTheRefresh) {
  SERVICE& w = openHistory();
  const QByteArray a = frame("81A2B0101"), b = frame("80C010101");
  fake.sendPty(a);
  ASSERT_TRUE(fixtures::waitFor([&] { return shown(w.RichTextBox1).size() == 1; }, kNextRefreshMs));

  // Window 3's list opened and closed: it empties and no window follows.
  choose(w.Combo2[2], 0);
  ASSERT_EQ(shown(w.RichTextBox3).size(), 1);
  w.Combo2[2]->showPopup();
  w.Combo2[2]->hidePopup();
  EXPECT_FALSE(w.Timer5->Enabled());
  EXPECT_EQ(w.RichTextBox3->rowCount(), 0);
  fake.sendPty(b);
  ASSERT_TRUE(fixtures::waitFor([] { return STORICO_MESSAGGI_NORMALI.count == 2; }));
  waits::serveEventsFor(700);
  EXPECT_EQ(shown(w.RichTextBox1).size(), 1);
  // "PLAY" resumes it.
  fixtures::click(w.Command21);
  ASSERT_TRUE(fixtures::waitFor([&] { return shown(w.RichTextBox1).size() == 2; }, kNextRefreshMs));

  // "PAUSA" stops it; choosing a class starts it again.
  fixtures::click(w.Command20);
  EXPECT_FALSE(w.Timer5->Enabled());
  fake.sendPty(frame("812AF0101"));
  ASSERT_TRUE(fixtures::waitFor([] { return STORICO_MESSAGGI_NORMALI.count == 3; }));
  waits::serveEventsFor(700);
  EXPECT_EQ(shown(w.RichTextBox1).size(), 2);
  choose(w.Combo2[3], 1);
  EXPECT_TRUE(w.Timer5->Enabled());
  ASSERT_TRUE(fixtures::waitFor([&] { return shown(w.RichTextBox1).size() == 3; }, kNextRefreshMs));
}

TEST_F(ServiceHistory, ANewOpeningShowsEachWindowsHistoryOnce) {
  SERVICE& w = openHistory();
  fake.sendPty(frame("81A2B0101") + "(00AB$" + frame("8200AFE10"));
  ASSERT_TRUE(fixtures::waitFor([] { return STORICO_MESSAGGI_BREVI.count == 1 && STORICO_RISPOSTA_LETTURA_EPROM.count == 1; }));
  ASSERT_TRUE(fixtures::waitFor([&] { return w.RichTextBox2->rowCount() > 0; }, kNextRefreshMs));
  fixtures::click(w.Image9);
  waits::serveEventsFor(50);

  SERVICE& again = open();
  waits::serveEventsFor(700);  // refreshes after the opening add nothing twice
  EXPECT_EQ(shown(again.RichTextBox1).size(), 1);
  EXPECT_EQ(shown(again.RichTextBox2), QStringList{"(00AB$"});
  EXPECT_EQ(again.RichTextBox3->rowCount(), 0);
  EXPECT_EQ(again.RichTextBox4->rowCount(), 0);
  choose(again.Combo2[3], 5);
  EXPECT_EQ(shown(again.RichTextBox4).size(), 1);
}

// A service day on a busy bus: the windows follow their lists past the
// lists' bound and show the lines the lists hold, each as before, with no
// copy of their own that would outgrow the lists.
TEST_F(ServiceHistory, PastTheListsBoundTheWindowsShowWhatTheListsHold) {
  SERVICE& w = openHistory();
  // Window 4 follows the normal messages of module 1A2B.
  w.Text80[41]->setText("1A2B");
  choose(w.Combo2[3], 0);
  // Every third normal message comes from 1A2B; each line is numbered.
  auto line = [](int64_t i) {
    return QString("(008%1%2)  12:00:00\r\n").arg(i % 3 == 0 ? "1A2B" : "0C01").arg(i, 6, 16, QChar('0')).toUpper();
  };
  auto frameOf = [&](int64_t i) { return line(i).section("  ", 0, 0); };
  auto fileLines = [&](int64_t lines) {
    const int64_t first = STORICO_MESSAGGI_NORMALI.count + 1;
    for (int64_t i = first; i < first + lines; ++i) STORICO_MESSAGGI_NORMALI.file(line(i));
  };
  const HistoryList& list = STORICO_MESSAGGI_NORMALI;
  // What the windows must show: every line the list holds, and those of 1A2B.
  auto held = [&] { return static_cast<int>(list.count - list.firstHeld() + 1); };
  auto firstOf1A2B = [&] { return (list.firstHeld() + 2) / 3 * 3; };
  auto heldOf1A2B = [&] { return static_cast<int>(list.count / 3 - (list.firstHeld() - 1) / 3); };

  for (const int64_t more : {HistoryList::kMaxLines + 20000, int64_t{100000}}) {
    SCOPED_TRACE(more);
    fileLines(more);
    ASSERT_LT(held(), list.count);  // the list dropped its oldest lines
    ASSERT_TRUE(fixtures::waitFor([&] { return w.RichTextBox1->rowCount() == held(); }, 60000))
        << w.RichTextBox1->rowCount() << " lines shown, " << held() << " held";
    ASSERT_TRUE(fixtures::waitFor([&] { return w.RichTextBox4->rowCount() == heldOf1A2B(); }, 60000));
    const QStringList all = shown(w.RichTextBox1), only = shown(w.RichTextBox4);
    EXPECT_EQ(all.first(), frameOf(list.firstHeld()));
    EXPECT_EQ(all.last(), frameOf(list.count));
    EXPECT_EQ(only.first(), frameOf(firstOf1A2B()));
    EXPECT_EQ(only.last(), frameOf(list.count / 3 * 3));
    EXPECT_TRUE(std::all_of(only.begin(), only.end(), [](const QString& f) { return f.mid(4, 4) == "1A2B"; }));
    const int middle = held() / 2;
    EXPECT_EQ(w.RichTextBox1->line(middle).text, line(list.firstHeld() + middle).chopped(2));
    const QColor red(255, 0, 0), text = w.RichTextBox1->palette().color(QPalette::Text);
    for (int n = 1; n <= 20; ++n)
      EXPECT_EQ(colourAt(w.RichTextBox1, middle, n), n >= 5 && n <= 8 ? red : text) << "character " << n;
    // The window follows the end, and scrolls to any line.
    QScrollBar* bar = w.RichTextBox1->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(middle);
    EXPECT_EQ(w.RichTextBox1->firstRowInView(), middle);
    EXPECT_FALSE(w.RichTextBox1->grab().isNull());
  }

  // Choosing the class again replays the list from its first line held,
  // under window 1's filter.
  w.Text80[11]->setText("0C01");
  choose(w.Combo2[0], 0);
  const QStringList replayed = shown(w.RichTextBox1);
  EXPECT_EQ(replayed.size(), held() - heldOf1A2B());
  EXPECT_EQ(replayed.first(), frameOf(list.firstHeld() % 3 == 0 ? list.firstHeld() + 1 : list.firstHeld()));
}

TEST_F(ServiceHistory, AnErrorEntryRunsOnIntoTheFrameAfterIt) {
  SERVICE& w = openHistory();
  // What reception files for noise before a frame: the last frame and the
  // noise, then the frame that follows.
  STORICO_ERRORI.file("(00812AF0101)XY-");
  STORICO_ERRORI.file("(0083C000202)--12:00:00\r\n");
  STORICO_ERRORI.file("(00812AF0303)--12:00:01\r\n");
  choose(w.Combo2[2], 8);
  ASSERT_EQ(w.RichTextBox3->rowCount(), 2);
  EXPECT_EQ(w.RichTextBox3->line(0).text, "(00812AF0101)XY-(0083C000202)--12:00:00");
  EXPECT_EQ(w.RichTextBox3->line(1).text, "(00812AF0303)--12:00:01");
  const QColor red(255, 0, 0), text = w.RichTextBox3->palette().color(QPalette::Text);
  for (int n = 1; n <= 30; ++n)
    EXPECT_EQ(colourAt(w.RichTextBox3, 0, n), (n >= 5 && n <= 8) || (n >= 21 && n <= 24) ? red : text) << n;
}

namespace {

// What the screen shows of a window's lines: its pixels, as the window
// system holds them, not a drawing made for the look.
QImage onScreen(LineList* box) {
  QWidget* view = box->viewport();
  QCoreApplication::processEvents();
  const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
  return QGuiApplication::primaryScreen()
      ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The first pixel row where two pictures of one size differ; -1 none.
int firstDifferentRow(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return y;
  return -1;
}

}  // namespace

// A window scrolled by the installer (a line, a page, back up) shows what
// it shows when drawn afresh at that place: the lines in view with the
// margin above the first one blank, no descenders of a line scrolled away
// left in it, no blank band across a line.
TEST_F(ServiceHistory, AScrolledWindowShowsWhatAFreshDrawingShows) {
  SERVICE& w = openHistory();
  choose(w.Combo2[0], 0);
  for (int i = 1; i <= 80; ++i)
    STORICO_MESSAGGI_NORMALI.file(QString("(0081A2B%1)  12:00:00\r\n").arg(i, 4, 10, QChar('0')));
  LineList* box = w.RichTextBox1;
  ASSERT_TRUE(fixtures::waitFor([&] { return box->rowCount() == 80; }, kNextRefreshMs));
  QScrollBar* bar = box->verticalScrollBar();
  bar->setValue(0);
  box->viewport()->repaint();
  struct Step {
    const char* name;
    int key;
  };
  const Step steps[] = {{"a line down", Qt::Key_Down}, {"a page down", Qt::Key_PageDown},
                        {"a line up", Qt::Key_Up},     {"a page up", Qt::Key_PageUp}};
  box->setFocus();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The keys of the scroll bar scroll without picking a line, as the
    // wheel does.
    const int before = bar->value();
    QTest::keyClick(bar, Qt::Key(step.key));
    ASSERT_NE(bar->value(), before);
    const QImage scrolled = onScreen(box);
    box->viewport()->repaint();
    const QImage fresh = onScreen(box);
    ASSERT_EQ(scrolled.size(), fresh.size());
    EXPECT_EQ(firstDifferentRow(scrolled, fresh), -1) << "at line " << bar->value();
  }
}
