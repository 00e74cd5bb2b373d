// The programming window as the user meets it: the partial preview and its
// run, the one-module run of the technician mode, STOP, the refusals while a
// run is under way, and the report file.
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "system/paths.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

class Window : public Programmazione {
 protected:
  void twoMarkedModules() {
    module(1, "0051AA", "Luci", "Pg");
    module(2, "006011", "Relè", "Pg");
    module(3, "008011", "Tapparelle");
    link(1, "0051AA/9", prog1("0051"), "Pg");
    link(2, "006011/9", prog1("0060"), "Pg");
    link(3, "008011/9", prog1("0080"), "Pg");
  }
};

}  // namespace

TEST_F(Window, OpensInPlaceOfTheMainPageAndGoesBackToIt) {
  connectSerial();
  Form4& w = open();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(Forms::get<Form3>().isVisible());
  EXPECT_EQ(w.Caption(), "Projet  Casa    moduli presenti  0");
  EXPECT_EQ(w.Label1->text(), "Premi Start per programmare");
  EXPECT_TRUE(w.Frame4->isVisible());
  EXPECT_FALSE(w.Frame3->isVisible());  // technician mode only
  fixtures::click(w.Image4);
  EXPECT_FALSE(Forms::isLoaded<Form4>());
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
}

TEST_F(Window, APreviewWithoutMarkedModulesSaysSoAndProseguiSendsNothing) {
  module(1, "0051AA", "Luci");
  link(1, "0051AA/9", prog1("0051"), "Pg");
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image2);
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_EQ(w.Label8->text(), "Nessuna centralina da programmare");
  EXPECT_EQ(w.Text5->toPlainText(), "0051AA/9  Collegamento");
  ASSERT_TRUE(w.Command4->isVisible());
  fixtures::click(w.Command4);
  waits::serveEventsFor(100);
  EXPECT_TRUE(fake.frames().empty());
  EXPECT_TRUE(w.Frame4->isVisible());
  EXPECT_EQ(mark("0051AA"), "");
  EXPECT_EQ(linkMark(1), "Pg");
}

TEST_F(Window, APartialRunProgramsTheMarkedModulesAndTheirLinksOnly) {
  twoMarkedModules();
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Label4[1]);  // the caption opens the preview as the picture does
  EXPECT_EQ(w.Label8->text(), "CENTRALINE COINVOLTE NELLA PROGRAMMAZIONE");
  EXPECT_EQ(w.Text5->toPlainText(),
            "Modulo n° 0051AA  Reset\nModulo n° 006011  Reset\n0051AA/9  Collegamento\n006011/9  Collegamento\n"
            "008011/9  Collegamento");
  fixtures::click(w.Command4);

  const QList<QByteArray> expected = {kEnter,
                                      reset("0051"),
                                      reset("0060"),
                                      kEnter,
                                      framed("(1" + prog1("0051").toLatin1() + "]"),
                                      framed("(1" + prog1("0060").toLatin1() + "]"),
                                      kEnter,
                                      kLeave};
  EXPECT_EQ(frames(), expected);
  EXPECT_EQ(mark("0051AA"), "");
  EXPECT_EQ(mark("006011"), "");
  EXPECT_EQ(linkMark(1), "");
  EXPECT_EQ(linkMark(2), "");
  EXPECT_EQ(linkMark(3), "Pg");  // its module was not part of the run
}

TEST_F(Window, APreviewListsEveryMarkedModuleOfALargeProject) {
  {
    db::Transaction t(fixtures::connection());
    for (int i = 1; i <= 2100; ++i)
      module(i, QString::number(0x100 + i, 16).toUpper().rightJustified(4, '0') + "11", "M", "Pg");
    t.commit();
  }
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image2);
  ASSERT_EQ(w.MODULI_MODIFICATI.size(), 2100u);
  EXPECT_EQ(w.MODULI_MODIFICATI.back(), "093411");
  EXPECT_EQ(w.Text5->toPlainText().count("  Reset"), 2100);
}

TEST_F(Window, TheAddressBoxTakesFourHexDigitsAndAOneModuleRunClearsOnlyThatModule) {
  MODO_SERVICE = "SI";
  twoMarkedModules();
  connectSerial();
  Form4& w = open();
  ASSERT_TRUE(w.Frame3->isVisible());
  QTest::keyClicks(w.Text4, "00x6");
  EXPECT_EQ(w.Text4->text(), "006");
  EXPECT_FALSE(w.Command3->isVisible());
  QTest::keyClicks(w.Text4, "07");  // a fifth key is refused
  EXPECT_EQ(w.Text4->text(), "0060");
  ASSERT_TRUE(w.Command3->isVisible());
  // "Start Tutto" pressed during the run empties the box but starts nothing
  // and leaves the run to its one module.
  QTimer::singleShot(30, &w, [&w] { fixtures::click(w.Image1); });
  fixtures::click(w.Command3);
  EXPECT_EQ(w.Text4->text(), "");

  const QList<QByteArray> expected = {kEnter, reset("0060"), kEnter, framed("(1" + prog1("0060").toLatin1() + "]"),
                                      kEnter, kLeave};
  EXPECT_EQ(frames(), expected);
  EXPECT_EQ(mark("006011"), "");
  EXPECT_EQ(linkMark(2), "");
  // The other modules got nothing: their marks stay.
  EXPECT_EQ(mark("0051AA"), "Pg");
  EXPECT_EQ(linkMark(1), "Pg");
  EXPECT_EQ(linkMark(3), "Pg");
}

TEST_F(Window, StopEndsTheRunBeforeItsNextFrameAndWhileItRunsTheWindowStays) {
  twoMarkedModules();
  connectSerial();
  Form4& w = open();
  bool stillLoaded = false;
  // During the run, once its first frame has reached the programmer (inside
  // the enter broadcast's pause): the close box, the back command, a second
  // start and STOP confirmed with Yes.
  QTimer during;
  during.setInterval(0);
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (fake.frames().empty()) return;
    during.stop();
    w.close();
    fixtures::click(w.Image4);
    fixtures::click(w.Image1);
    stillLoaded = Forms::isLoaded<Form4>() && w.isVisible();
    dialogs::answer(dialogs::vbYes);
    fixtures::click(w.Command5);
  });
  during.start();
  fixtures::click(w.Image1);

  EXPECT_TRUE(stillLoaded);
  const QStringList shown = fixtures::messages();
  ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString();
  EXPECT_EQ(shown[0],
            "Attenzione bloccando la programmazione l'impianto non sarà funzionante\r\nVuoi bloccare ? | Attenzione ");
  EXPECT_TRUE(shown[1].startsWith(
      "Programmazione fermata con STOP nella fase \"RESET\", prima dell'invio al modulo 0051.\r\n"))
      << shown[1].toStdString();
  // Not the first reset: the leave broadcast follows the enter broadcast.
  EXPECT_EQ(frames(), (QList<QByteArray>{kEnter, kLeave}));
  EXPECT_EQ(w.Label22->text(), "PROGRAMMAZIONE INTERROTTA");
  EXPECT_EQ(mark("0051AA"), "Pg");
  EXPECT_EQ(linkMark(1), "Pg");
  EXPECT_EQ(PROGRAMMAZIONE_IN_CORSO, "");
  // After the run the window closes again.
  w.close();
  EXPECT_FALSE(Forms::isLoaded<Form4>());
}

// STOP pressed while the run is being prepared (the voice links, the
// gateway copy) is served there, and Yes ends the run before its first
// frame: only the leave broadcast goes out, every mark stays, and the
// project is not copied as programmed.
TEST_F(Window, StopWhileTheRunIsPreparedEndsItBeforeItsFirstFrame) {
  twoMarkedModules();
  connectSerial();
  Form4& w = open();
  QString status, caption;
  QTimer stop;
  stop.setInterval(0);
  QObject::connect(&stop, &QTimer::timeout, [&] {
    if (PROGRAMMAZIONE_IN_CORSO != "IN CORSO") return;
    stop.stop();
    status = w.Label22->text();
    caption = w.Label1->text();
    dialogs::answer(dialogs::vbYes);
    fixtures::click(w.Command5);
  });
  stop.start();
  fixtures::click(w.Image1);

  EXPECT_EQ(status, "ATTENDI CREAZIONE DATABASE IN CORSO");
  EXPECT_TRUE(caption.startsWith("Preparazione: ")) << caption.toStdString();
  ASSERT_TRUE(fixtures::waitFor([this] { return !frames().empty(); }));
  EXPECT_EQ(frames(), QList<QByteArray>{kLeave});
  EXPECT_EQ(mark("0051AA"), "Pg");
  EXPECT_EQ(linkMark(1), "Pg");
  EXPECT_FALSE(paths::exists(CARTELLA_PROGETTO + "\\ULTIMA CARICATA\\" + NOME_PROGETTO + ".ZTP"));
  EXPECT_EQ(PROGRAMMAZIONE_IN_CORSO, "");
}

TEST_F(Window, TheReportGoesIntoTheProjectFolderUnderAStampWithoutSlashesOrColons) {
  module(1, "0052AA", "Prima");
  module(2, "0051AA", "Luci");
  fake.setDeadAddresses({"0051"});
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image1);
  ASSERT_TRUE(w.Command1->isVisible());
  EXPECT_EQ(w.Command1->text(), "SALVA  REPORT");
  fixtures::click(w.Command1);

  const QStringList reports = QDir(paths::local(CARTELLA_PROGETTO)).entryList({"* REPORT.txt"}, QDir::Files);
  ASSERT_EQ(reports.size(), 1);
  const QString stamp = reports[0].mid(1, reports[0].size() - int(qstrlen(" REPORT.txt")) - 1);
  EXPECT_TRUE(reports[0].startsWith(' '));
  EXPECT_FALSE(stamp.isEmpty());
  EXPECT_FALSE(stamp.contains('/') || stamp.contains(':')) << stamp.toStdString();
  // In UTF-8: read back as UTF-8 it is the text the window made, "n°"
  // included.
  const QByteArray text = fixtures::fileBytes(paths::local(CARTELLA_PROGETTO) + "/" + reports[0]);
  EXPECT_TRUE(text.contains("Modulo n\xC2\xB0 0051AA")) << text.toStdString();
  EXPECT_EQ(QString::fromUtf8(text),
            "                                REPORT DELLA PROGRAMMAZIONE IMPIANTO" + w.testoInviate +
                "\r\n\r\n                          LISTA DEI MODULI CHE NON HANNO RISPOSTO" +
                "\r\nModulo n° 0051AA  Luci  RESET  NO\r\n");
  EXPECT_FALSE(w.Command1->isVisible());
  EXPECT_TRUE(dialogs::shown().empty());

  // A folder that cannot take the file: the user is told, the button stays.
  w.Command1->show();
  CARTELLA_PROGETTO += "\\non esiste";
  fixtures::click(w.Command1);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.startsWith("Impossibile scrivere il report")) << dialogs::shown()[0].prompt.toStdString();
  EXPECT_TRUE(w.Command1->isVisible());
}
