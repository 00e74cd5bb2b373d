// The recorder and the received-frame history: frames and short messages
// from the programmer filed by class and shown in the four windows with
// their module address in red, the code filters, the class lists' drop-down
// and replay, pause and play, clear, and a new opening.
#include <QAbstractItemView>
#include <QTest>
#include <QTextBlock>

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
  static QStringList shown(QTextEdit* box) {
    QStringList out;
    for (const QString& line : box->toPlainText().split('\n', Qt::SkipEmptyParts)) out << line.section("  ", 0, 0);
    return out;
  }
  // The colour of character `n` (1-based) of line `line` of a window.
  static QColor colourAt(QTextEdit* box, int line, int n) {
    QTextCursor c(box->document()->findBlockByNumber(line));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, n);
    return c.charFormat().foreground().color();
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
  ASSERT_TRUE(fixtures::waitFor([&] { return !w.RichTextBox2->toPlainText().isEmpty(); }, kNextRefreshMs));
  EXPECT_EQ(shown(w.RichTextBox1), QStringList{QString::fromLatin1(event)});
  EXPECT_EQ(shown(w.RichTextBox2), QStringList{"(1A2B3C$"});
  EXPECT_TRUE(w.RichTextBox3->toPlainText().isEmpty());
  const QColor red(255, 0, 0), text = w.RichTextBox1->palette().color(QPalette::Text);
  for (int n = 1; n <= 13; ++n)
    EXPECT_EQ(colourAt(w.RichTextBox1, 0, n), n >= 5 && n <= 8 ? red : text) << "frame character " << n;
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(colourAt(w.RichTextBox2, 0, n), n >= 4 && n <= 7 ? red : text) << "message character " << n;

  // "CLEAR": windows and lists empty; the counts go on.
  const int64_t before = STORICO_MESSAGGI_NORMALI.count;
  fixtures::click(w.Command18);
  for (QTextEdit* box : {w.RichTextBox1, w.RichTextBox2, w.RichTextBox3, w.RichTextBox4})
    EXPECT_TRUE(box->toPlainText().isEmpty());
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.at(0), "");
  EXPECT_EQ(STORICO_MESSAGGI_NORMALI.at(before), "");
  EXPECT_EQ(REGISTRA_STORICO, "SI");
  const QByteArray next = frame("83C0002FB");
  fake.sendPty(next);
  ASSERT_TRUE(fixtures::waitFor([&] { return !w.RichTextBox1->toPlainText().isEmpty(); }, kNextRefreshMs));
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
  EXPECT_TRUE(w.RichTextBox1->toPlainText().isEmpty());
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
  w.RichTextBox3->setPlainText("x");
  w.Combo2[2]->showPopup();
  w.Combo2[2]->hidePopup();
  EXPECT_FALSE(w.Timer5->Enabled());
  EXPECT_TRUE(w.RichTextBox3->toPlainText().isEmpty());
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
  ASSERT_TRUE(fixtures::waitFor([&] { return !w.RichTextBox2->toPlainText().isEmpty(); }, kNextRefreshMs));
  fixtures::click(w.Image9);
  waits::serveEventsFor(50);

  SERVICE& again = open();
  waits::serveEventsFor(700);  // refreshes after the opening add nothing twice
  EXPECT_EQ(shown(again.RichTextBox1).size(), 1);
  EXPECT_EQ(shown(again.RichTextBox2), QStringList{"(00AB$"});
  EXPECT_TRUE(again.RichTextBox3->toPlainText().isEmpty());
  EXPECT_TRUE(again.RichTextBox4->toPlainText().isEmpty());
  choose(again.Combo2[3], 5);
  EXPECT_EQ(shown(again.RichTextBox4).size(), 1);
}
