// Programming runs against the fake programmer: the frames on the wire, the
// acknowledgment waits and repetitions, the logs, the suspension question,
// the marks left afterwards and the copy into "ULTIMA CARICATA".
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <utility>

#include "fixtures/module_record_builder.h"
#include "module_editor/moduli.h"
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_voce.h"
#include "system/paths.h"
#include "system/speech.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

class Run : public Programmazione {
 protected:
  // Module 0051AA marked "Pg" with one link into it, a relay module 006011
  // and a module of type 34.
  void smallProject() {
    module(1, "0051AA", "Luci", "Pg");
    module(2, "006011", "Relè");
    module(3, "007034", "Radio");
    link(1, "0051AA/9", prog1("0051"), "Pg");
  }
  QString lastLoaded() {
    return paths::local(CARTELLA_PROGETTO + "\\ULTIMA CARICATA\\" + NOME_PROGETTO + ".ZTP");
  }
};

}  // namespace

TEST_F(Run, WholeRunResetsTheModulesSendsTheLinksAndClearsTheMarks) {
  smallProject();
  connectSerial();
  Speech* voce = fixtures::mainWindow().voce();
  ASSERT_NE(voce, nullptr);
  voce->takeSynthesized();
  Form4& w = open();
  fixtures::click(w.Image1);

  // Resets to 0051 and 0060, none to the type-34 module; the second enter
  // broadcast after the reset pause; the link; the enter broadcast that
  // opens the input types; the leave broadcast.
  const QList<QByteArray> expected = {kEnter, "00(41300516F68]", reset("0060"), kEnter,
                                      framed("(1" + prog1("0051").toLatin1() + "]"), kEnter, kLeave};
  EXPECT_EQ(frames(), expected);
  // Only the window's broadcasts carry "_" after their NUL.
  const QByteArray wire = fake.ptyReceived();
  EXPECT_TRUE(wire.startsWith(QByteArray("00(1E600000055]\0_00(41300516F68]\0", 33))) << wire.toStdString();
  EXPECT_TRUE(wire.endsWith(QByteArray("00(366000000AA]\0_", 17))) << wire.toStdString();

  EXPECT_EQ(w.Label22->text(), "PROGRAMMAZIONE TERMINATA");
  EXPECT_EQ(colors::foreColor(w.Label22), 65280u);
  EXPECT_EQ(w.Label11->text(), "0");
  EXPECT_TRUE(w.testoSenzaRisposta.isEmpty());
  EXPECT_TRUE(w.testoInviate.startsWith("\r\nModulo n° 0051  RESET  OK\r\nModulo n° 0060  RESET  OK"))
      << w.testoInviate.toStdString();
  EXPECT_EQ(PROGRAMMAZIONE_IN_CORSO, "");
  EXPECT_TRUE(w.Command1->isVisible());
  EXPECT_TRUE(w.Frame2->isVisible());
  EXPECT_EQ(mark("0051AA"), "");
  EXPECT_EQ(linkMark(1), "");
  EXPECT_TRUE(QFileInfo(lastLoaded()).isFile());
  EXPECT_EQ(FRASE_DA_PRONUNCIARE, "Programmazione terminata");
  EXPECT_FALSE(voce->takeSynthesized().isEmpty());  // the end was spoken
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(Run, AnUnansweredResetIsSentTwiceLoggedAndKeepsItsModulesMarks) {
  smallProject();
  module(4, "008011", "Tapparelle", "Pg");
  fixtures::connection().Execute("UPDATE attive SET Modificato = 'Pg' WHERE Codice = '006011'");
  link(2, "006011/9", prog1("0060"), "Pg");
  fake.setDeadAddresses({"0060"});
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image1);

  EXPECT_EQ(frames().count(reset("0060")), 2);
  // The link into the dead module goes out once: links are not repeated.
  EXPECT_EQ(frames().count(framed("(1" + prog1("0060").toLatin1() + "]")), 1);
  EXPECT_EQ(w.testoSenzaRisposta,
            "\r\nModulo n° 006011  Relè  RESET  NO\r\nModulo n° 006011     Collegamenti   NO");
  EXPECT_EQ(w.Label11->text(), "2");
  EXPECT_EQ(NUMERO_ERRORI, 2);
  EXPECT_EQ(w.Label22->text(), MSG[450]);
  EXPECT_EQ(colors::foreColor(w.Label22), 255u);
  // The module that did not answer and the links into it keep their marks;
  // the others lose theirs.
  EXPECT_EQ(mark("006011"), "Pg");
  EXPECT_EQ(linkMark(2), "Pg");
  EXPECT_EQ(mark("0051AA"), "");
  EXPECT_EQ(mark("008011"), "");
  EXPECT_EQ(linkMark(1), "");
}

// A busy machine makes the pause after the enter broadcast end late, with
// the broadcast's "OK" read by no one yet: it must not be taken as the
// answer of the first reset, which goes to a module that is not there.
TEST_F(Run, ALateOkOfTheEnterBroadcastIsNotTheFirstModulesAnswer) {
  smallProject();
  fake.setDeadAddresses({"0051"});
  connectSerial();
  bool slow = false;
  programming::attese().dopoIngresso = [&slow] {
    if (!std::exchange(slow, false)) return;
    QTimer::singleShot(0, [] { QThread::msleep(150); });
  };
  for (int run = 1; run <= 10; ++run) {
    SCOPED_TRACE(run);
    fixtures::connection().Execute("UPDATE attive SET Modificato = 'Pg' WHERE Codice = '0051AA'");
    Form4& w = open();
    slow = true;
    fixtures::click(w.Image1);

    EXPECT_TRUE(w.testoSenzaRisposta.startsWith("\r\nModulo n° 0051AA  Luci  RESET  NO"))
        << w.testoSenzaRisposta.toStdString();
    EXPECT_FALSE(w.testoInviate.contains("Modulo n° 0051  RESET  OK")) << w.testoInviate.toStdString();
    EXPECT_EQ(NUMERO_ERRORI, 2);  // the reset and the link into the module
    EXPECT_EQ(mark("0051AA"), "Pg");
    w.Unload();
  }
}

TEST_F(Run, ElevenDeadModulesRaiseTheQuestionOnceAndYesEndsTheRun) {
  struct Case {
    int answer;
    bool linkSent;
  };
  for (const Case c : {Case{dialogs::vbYes, false}, Case{dialogs::vbNo, true}}) {
    SCOPED_TRACE(c.answer);
    fixtures::connection().Execute("DELETE FROM attive");
    fixtures::connection().Execute("DELETE FROM associazioni");
    // The live module first: an "OK" to a broadcast that comes late would
    // count for the frame after it.
    module(1, "007011", "Vivo", "Pg");
    QStringList dead;
    for (int i = 0; i < 11; ++i) {
      const QString address = QString::number(0x51 + i, 16).toUpper().rightJustified(4, '0');
      module(i + 2, address + "11", "Morto", "Pg");
      dead << address;
    }
    link(1, "007011/9", prog1("0070"), "Pg");
    fake.setDeadAddresses(dead);
    if (fake.ptyPath().isEmpty()) connectSerial();
    Form4& w = open();
    const size_t before = fake.frames().size();
    dialogs::clearShown();
    dialogs::answer(c.answer);
    fixtures::click(w.Image1);

    const QStringList shown = fixtures::messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0], MSG[308] + " | " + MSG[309]);
    // Yes: the run did not reach its end, and says so with where and what
    // next; No: it ran to its end, with no more to say.
    if (c.linkSent) {
      EXPECT_EQ(shown.size(), 1);
      EXPECT_EQ(w.Label22->text(), MSG[450]);
    } else {
      ASSERT_EQ(shown.size(), 2);
      EXPECT_TRUE(shown[1].startsWith("Programmazione sospesa dopo la fase \"RESET\": 11 invii senza risposta.\r\n"))
          << shown[1].toStdString();
      EXPECT_EQ(w.Label22->text(), "PROGRAMMAZIONE INTERROTTA");
    }
    QList<QByteArray> run = frames().mid(static_cast<qsizetype>(before));
    // The live reset, the dead ones each sent twice, the second enter broadcast.
    ASSERT_GE(run.size(), 25);
    EXPECT_EQ(run[24], kEnter);
    const QByteArray linkFrame = framed("(1" + prog1("0070").toLatin1() + "]");
    EXPECT_EQ(run.contains(linkFrame), c.linkSent);
    // Yes: the next frame after the question is the leave broadcast.
    if (!c.linkSent) EXPECT_EQ(run.size(), 26);
    EXPECT_EQ(run.last(), kLeave);
    EXPECT_TRUE(QFileInfo(lastLoaded()).isFile());
    // A suspended run clears no mark; a run that went on clears those of the
    // module that answered.
    EXPECT_EQ(mark("0051" "11"), "Pg");
    EXPECT_EQ(mark("007011"), c.linkSent ? "" : "Pg");
    EXPECT_EQ(linkMark(1), c.linkSent ? "" : "Pg");
    w.Unload();
  }
}

// Ten unanswered frames are borne; the eleventh raises the question.
TEST_F(Run, TheSuspensionQuestionComesAtTheEleventhUnansweredFrameNotTheTenth) {
  connectSerial();
  for (const int deadModules : {10, 11}) {
    SCOPED_TRACE(deadModules);
    fixtures::connection().Execute("DELETE FROM attive");
    QStringList dead;
    for (int i = 0; i < deadModules; ++i) {
      const QString address = QString::number(0x51 + i, 16).toUpper().rightJustified(4, '0');
      module(i + 1, address + "11", "Morto", "Pg");
      dead << address;
    }
    fake.setDeadAddresses(dead);
    Form4& w = open();
    dialogs::clearShown();
    dialogs::answer(dialogs::vbYes);
    fixtures::click(w.Image1);

    EXPECT_EQ(NUMERO_ERRORI, deadModules);
    const QStringList shown = fixtures::messages();
    EXPECT_EQ(shown.mid(0, 1), deadModules > 10 ? QStringList{MSG[308] + " | " + MSG[309]} : QStringList{});
    EXPECT_EQ(frames().last(), kLeave);
    w.Unload();
  }
}

TEST_F(Run, OverTheLanTheFramesReachTheTcpProgrammerAndByEthernetWaitsLonger) {
  smallProject();
  fixtures::connectLanProgrammer(fake);
  fake.setDeadAddresses({"0060"});
  Form4& w = open();
  w.Check2->setChecked(true);
  fixtures::click(w.Image1);

  EXPECT_TRUE(fake.ptyReceived().isEmpty());
  EXPECT_TRUE(fake.tcpReceived().startsWith(QByteArray("00(1E600000055]\0_", 17)));
  EXPECT_TRUE(fake.tcpReceived().endsWith(QByteArray("00(366000000AA]\0_", 17)));
  // The unanswered reset is repeated only after the 1600 ms wait.
  std::vector<qint64> times;
  for (const auto& f : fake.frames())
    if (f.text == reset("0060")) times.push_back(f.ms);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_GE(times[1] - times[0], 1600);
  EXPECT_EQ(w.Label11->text(), "1");
}

TEST_F(Run, TheKeepAliveRepeatsTheEnterBroadcastWhenItIsDue) {
  programming::attese().keepAlive = 300;
  module(1, "0051AA", "Luci");
  for (int i = 1; i <= 10; ++i) link(i, "0051AA/9", prog1("0051"));
  fake.setDeadAddresses({"0051"});  // 150 ms each: the run lasts long enough
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image1);

  std::vector<qint64> enters;
  for (const auto& f : fake.frames())
    if (f.text == kEnter) enters.push_back(f.ms);
  ASSERT_GE(enters.size(), 4u);
  // Not sooner than the keep-alive interval after the one before it, once
  // the reset phase's own two are out (the times at which the program sent
  // them; the interval's timer starts just before its broadcast goes out).
  for (size_t i = 2; i < enters.size(); ++i) EXPECT_GE(enters[i] - enters[i - 1], 300 - 50) << i;
}

TEST_F(Run, AProjectTheLoadersCannotReadStopsTheRunAndKeepsTheMarks) {
  smallProject();
  connectSerial();
  Form4& w = open();
  fixtures::connection().Execute("DROP TABLE logiche_HW");
  fixtures::click(w.Image1);

  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.startsWith("Programmazione interrotta: il progetto non si può leggere."));
  EXPECT_TRUE(dialogs::shown()[0].prompt.contains("logiche_HW")) << dialogs::shown()[0].prompt.toStdString();
  EXPECT_EQ(frames().last(), kLeave);
  EXPECT_EQ(w.Label22->text(), "PROGRAMMAZIONE INTERROTTA");
  EXPECT_EQ(PROGRAMMAZIONE_IN_CORSO, "");
  EXPECT_EQ(mark("0051AA"), "Pg");
  EXPECT_EQ(linkMark(1), "Pg");
}

// The run with the waits the protocol sets: 5 s after the resets, 500 ms
// before each of five steps.
TEST_F(Run, SlowWholeRunKeepsTheProtocolsWaits) {
  programming::attese() = {};
  smallProject();
  connectSerial();
  Form4& w = open();
  QElapsedTimer clock;
  clock.start();
  fixtures::click(w.Image1);
  const qint64 ms = clock.elapsed();

  const auto& f = fake.frames();
  ASSERT_EQ(f.size(), 7u);
  EXPECT_GE(f[3].ms - f[2].ms, 5000);  // the second enter broadcast after the reset pause
  // The input types' enter broadcast after the five phase pauses.
  EXPECT_GE(f[5].ms - f[4].ms, 5 * 500);
  EXPECT_GE(ms, 7500);
  EXPECT_EQ(w.Label22->text(), "PROGRAMMAZIONE TERMINATA");
}

// The voice links, rebuilt at the start of every run from the named
// points, go out in every run except a partial one, also when one module is
// programmed.
TEST_F(Run, VoiceLinksGoOutUnlessTheRunIsPartial) {
  MODO_SERVICE = "SI";
  module(1, "005115", "Luci", "Pg");
  fixtures::insertRow("nick", {{"ID", "1"}, {"n_ins", "1"}, {"codice", "005115"}, {"campo", "1"},
                               {"numero_filo", "1"}, {"nome_vocale", "Luce cucina"}});
  connectSerial();
  struct Case {
    const char* how;
    bool sent;
  };
  for (const Case c : {Case{"whole", true}, Case{"partial", false}, Case{"one module", true}}) {
    SCOPED_TRACE(c.how);
    fixtures::connection().Execute("UPDATE attive SET Modificato = 'Pg'");
    Form4& w = open();
    const qsizetype before = frames().size();
    if (QString(c.how) == "whole") {
      fixtures::click(w.Image1);
    } else if (QString(c.how) == "partial") {
      fixtures::click(w.Image2);
      fixtures::click(w.Command4);
    } else {
      QTest::keyClicks(w.Text4, "0051");
      fixtures::click(w.Command3);
    }
    // The strings as the rebuild stored them, each as its frame.
    db::Recordset rs;
    rs.Open("Select * From VOCALI  Order by ID", fixtures::connection());
    ASSERT_FALSE(rs.isEOF());
    QList<QByteArray> expected;
    for (; !rs.isEOF(); rs.MoveNext())
      for (const QString& p : {rs.text("PROG1"), rs.text("PROG2")}) {
        if (p.isEmpty()) continue;
        expected << framed((p.startsWith('_') ? "(F" + p.mid(1, 50) + "00]" : "(1" + p + "]").toLatin1());
      }
    ASSERT_FALSE(expected.isEmpty());
    const QList<QByteArray> run = frames().mid(before);
    for (const QByteArray& f : expected) EXPECT_EQ(run.contains(f), c.sent) << f.toStdString();
    EXPECT_EQ(run.last(), kLeave);
    w.Unload();
  }
}

// A push-button module that drives a relay of another module is deleted in
// the module editor: the relay module loses a link, so it is marked, and a
// run of the changed modules reprograms it without the deleted link.
TEST_F(Run, DeletingAModuleMarksTheModulesItDroveAndThePartialRunReprogramsThem) {
  for (const char* code : {"005111", "006011", "007011"}) {
    record_builder::newModule(code, 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }
  link(1, "006011/9", prog1("0060"));   // from the push-button module
  fixtures::connection().Execute("UPDATE associazioni SET identificativoTX = '005111/1' WHERE ID = 1");
  link(2, "006011/10", prog1("0060").replace(4, 4, "810A"));  // from elsewhere: stays
  link(3, "007011/9", prog1("0070"));  // another module, not driven by it
  fixtures::mainWindow().PIPPO_CANCELLA();

  CODICE_MODULO = "005111";
  TIPO_MODULO = "11";
  MODULI& editor = Forms::get<MODULI>();
  dialogs::answer(dialogs::vbYes);
  fixtures::click(editor.Image1[2]);  // ELIMINA MODULO
  ASSERT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(ID) FROM associazioni"), "2,3");
  EXPECT_EQ(mark("006011"), "Pg");
  EXPECT_EQ(mark("007011"), "");

  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image2);    // the preview of the changed modules
  fixtures::click(w.Command4);  // PROSEGUI
  const QList<QByteArray> f = frames();
  EXPECT_TRUE(f.contains(reset("0060")));
  EXPECT_TRUE(f.contains(framed("(1" + prog1("0060").replace(4, 4, "810A").toLatin1() + "]")));
  EXPECT_FALSE(f.contains(framed("(1" + prog1("0060").toLatin1() + "]")));
  EXPECT_FALSE(f.contains(reset("0070")));
  EXPECT_FALSE(f.contains(reset("0051")));
  EXPECT_EQ(mark("006011"), "");
}
