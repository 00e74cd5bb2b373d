// The notice and question dialog as callers use it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "kit/waits.h"
#include "shared/variabili.h"
#include "shell/help.h"

using namespace VARIABILI;

TEST(HelpDialog, TimedNoticeClosesByItselfAndOnlyWhenTimed) {
  HELP_MESSAGGIO = "OK !";
  HELP_DURATA = 400;
  HELP_LEFT = 1500;
  HELP_TOP = 900;
  HELP& h = Forms::get<HELP>();
  // Started before the notice's own timer, so a late measure only makes the
  // time longer.
  QElapsedTimer clock;
  clock.start();
  h.Show();
  EXPECT_EQ(HELP_DURATA, 0);
  EXPECT_EQ(h.Label1->text(), "OK !");
  EXPECT_EQ(h.Left(), 1500);
  EXPECT_EQ(h.Top(), 900);
  EXPECT_EQ(twips::left(h.Image_CHIUDI), 5880 - 400);
  // By itself: a busy machine may take seconds, the untimed notice below
  // never closes.
  EXPECT_TRUE(waits::serveEventsUntil([] { return !Forms::isLoaded<HELP>(); }, 10000));
  EXPECT_GE(clock.elapsed(), 380);

  // Without a duration the next notice stays.
  HELP_MESSAGGIO = "Resta";
  Forms::get<HELP>().Show();
  waits::serveEventsFor(600);
  EXPECT_TRUE(Forms::isLoaded<HELP>());
}

TEST(HelpDialog, AnswerButtonsGiveTheirAnswerAndCloseAfter300ms) {
  struct Case {
    QPushButton* HELP::*button;
    const char* answer;
  } cases[] = {{&HELP::Command1, "no"}, {&HELP::Command2, "si"}, {&HELP::Command3, "3"}};
  for (const auto& c : cases) {
    HELP_MESSAGGIO = "Salvare ?";
    HELP_DURATA = 5000;  // a long notice timer is replaced by the 300 ms close
    HELP& h = Forms::get<HELP>();
    h.Command1->show();
    h.Command2->show();
    h.Command3->show();
    h.Text1->setText("testo");
    // The window's close timer as the click leaves it.
    int closesInMs = -1;
    QTimer::singleShot(20, [&h, &c, &closesInMs] {
      QTest::mouseClick(h.*(c.button), Qt::LeftButton);
      if (h.Timer1->isActive()) closesInMs = h.Timer1->Interval();
    });
    QElapsedTimer clock;
    clock.start();
    h.Show(Form::vbModal);
    // Closed by the 300 ms close the click started, not by the notice's 5 s.
    EXPECT_EQ(closesInMs, 300) << c.answer;
    EXPECT_GE(clock.elapsed(), 300) << c.answer;
    EXPECT_EQ(HELP_RISPOSTA, c.answer);
    EXPECT_FALSE(Forms::isLoaded<HELP>());
  }
  EXPECT_EQ(HELP_TESTO, "testo");  // taken only by the second button
}

TEST(HelpDialog, ClosePictureKeepsNoAndEveryCloseEmptiesTheMode) {
  HELP_TESTO = "prima";
  HELP_MODALITA = "qualcosa";
  HELP& h = Forms::get<HELP>();
  h.Text1->setText("dopo");
  QTimer::singleShot(20, [&h] { QTest::mouseClick(h.Image_CHIUDI, Qt::LeftButton); });
  h.Show(Form::vbModal);
  EXPECT_EQ(HELP_RISPOSTA, "no");
  EXPECT_EQ(HELP_TESTO, "prima");
  EXPECT_EQ(HELP_MODALITA, "");
}

TEST(HelpDialog, DraggingTheBackgroundMovesTheDialogWithTheLeftButtonOnly) {
  HELP_LEFT = 3000;
  HELP_TOP = 3000;
  HELP& h = Forms::get<HELP>();
  h.Show();
  QTest::mousePress(h.Image1, Qt::RightButton, {}, QPoint(10, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 20), h.Image1->mapToGlobal(QPointF(30, 20)), Qt::NoButton,
                   Qt::RightButton, {});
  QApplication::sendEvent(h.Image1, &move);
  QTest::mouseRelease(h.Image1, Qt::RightButton, {}, QPoint(30, 20));
  EXPECT_EQ(h.Left(), 3000);

  QTest::mousePress(h.Image1, Qt::LeftButton, {}, QPoint(10, 10));
  QMouseEvent drag(QEvent::MouseMove, QPointF(30, 20), h.Image1->mapToGlobal(QPointF(30, 20)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(h.Image1, &drag);
  EXPECT_EQ(h.Left(), 3000 + 20 * 15);
  EXPECT_EQ(h.Top(), 3000 + 10 * 15);
}

TEST(HelpDialog, ANoticeWhileAnotherIsShownShowsItsOwnTextPlaceAndTime) {
  help::timedNotice("Primo avviso", 1500, 900, 10, 5000);
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  help::timedNotice("Secondo avviso", 3000, 2000, 20, 300);
  HELP& h = Forms::get<HELP>();
  EXPECT_EQ(h.Label1->text(), "Secondo avviso");
  EXPECT_EQ(h.Left(), 3000);
  EXPECT_EQ(h.Top(), 2000);
  EXPECT_EQ(twips::fontSize(h.Label1), 20);
  // The second notice's own time closes it, not the first one's.
  EXPECT_TRUE(waits::serveEventsUntil([] { return !Forms::isLoaded<HELP>(); }, 2000));
}

TEST(HelpDialog, ThePlainDialogsBackgroundReachesEveryEdge) {
  // No strip of another colour along an edge: at every height, the pixels
  // at the left and right edges are the background's colour in the middle.
  HELP_MESSAGGIO = "";
  HELP& h = Forms::get<HELP>();
  h.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
  const QImage img = h.grab().toImage();
  const int middle = img.width() / 2;
  for (const int y : {h.height() / 3, h.height() / 2, h.height() - 2}) {
    SCOPED_TRACE(y);
    const QColor mid = img.pixelColor(middle, y);
    for (const int x : {0, 2, img.width() - 3, img.width() - 1}) {
      const QColor edge = img.pixelColor(x, y);
      EXPECT_LE(std::abs(edge.lightness() - mid.lightness()), 3) << "x " << x;
      EXPECT_LE(std::abs(edge.hue() - mid.hue()), 6) << "x " << x;
    }
  }
}
