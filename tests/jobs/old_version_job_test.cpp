// An installer's job across windows: a project made and reopened from the
// start window, then one of its old versions opened with "Open Old" (the
// backup in the folder OLD, worked on in place) and programmed from it
// against the fake LAN programmer: the preview of the changed parts, the
// whole run with its frames, the marks cleared in the backup, the gateway
// copy and the copy into "ULTIMA CARICATA", and the later version left as
// it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "fixtures/project_fixture.h"
#include "fixtures/start_window.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using namespace programming_fixture;
using fixtures::click;
using fixtures::startWindow;

namespace {

// A file chosen in the open dialog of a launcher entry (0 open, 2 backup).
void openFromLauncher(int entry, const QString& programPath) {
  Form1& f = startWindow();
  dialogs::answerText(programPath);
  click(f.Image1[entry]);
  QTest::qWait(1);
}

// The main page closed with its close box: back to the start window.
void closePage() {
  Forms::get<Form3>().close();
  QTest::qWait(1);
  ASSERT_TRUE(Forms::isLoaded<Form1>());
}

QString inCasa(const QString& file) { return fixtures::projectFolder("Casa") + "/" + file; }

// One query on a file of its own (not the project open on the main window).
QString scalarIn(const QString& file, const QString& sql) {
  db::Connection cn = db::Engine().NewConnection();
  cn.Open(file, db::Connection::Access::ReadOnly);
  const QString value = cn.Scalar(sql);
  cn.Close();
  return value;
}

void module(int id, const QString& code, const QString& name, const QString& mark = QString()) {
  fixtures::insertRow("attive", {{"ID", QString::number(id)}, {"Codice", code}, {"nome", name}, {"Modificato", mark}});
}

}  // namespace

TEST(OldVersionJob, AnOldVersionOpenedInPlaceIsPreviewedProgrammedAndCopied) {
  LINGUE::ITALIANO();
  programming::attese() = {60000, 20, 50};
  FakeProgrammer fake;

  // A new project from the start window: Casa(Ver ) is open on the page.
  Form1& start = startWindow();
  click(start.Image1[1]);
  QTest::keyClicks(start.Text2, "Casa");
  QTest::keyClick(start.Text2, Qt::Key_Return);
  QTest::qWait(1);
  ASSERT_EQ(NOME_PROGETTO, "Casa(Ver )");
  // Three modules, one of them changed, and a link into it.
  module(1, "0051AA", "Luci", "Pg");
  module(2, "006011", "Relè");
  module(3, "007034", "Radio");
  fixtures::insertRow("associazioni", {{"ID", "1"},
                                       {"identificativoRX", "0051AA/9"},
                                       {"identificativoTX", "0090AB/1"},
                                       {"PROG", "Pg"},
                                       {"PROG1", prog1("0051")}});

  // Reopened: Casa(Ver 1) is the new version, and the version above stays
  // as the backup OLD/Casa(Ver ).KVB. The new version loses the relay
  // module, so a run on the wrong file would show.
  closePage();
  openFromLauncher(0, "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\Casa(Ver ).ZTP");
  ASSERT_EQ(NOME_PROGETTO, "Casa(Ver 1)");
  fixtures::connection().Execute("DELETE FROM attive WHERE Codice = '006011'");
  const QString newer = inCasa("Casa(Ver 1).ZTP");
  const QByteArray newerBytes = fixtures::fileBytes(newer);

  // The old version, opened in place.
  closePage();
  openFromLauncher(2, "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\OLD\\Casa(Ver ).KVB");
  const QString old = inCasa("OLD/Casa(Ver ).KVB");
  ASSERT_EQ(fixtures::connection().fileName(), old);
  ASSERT_TRUE(Forms::isLoaded<Form3>());

  fixtures::connectLanProgrammer(fake);
  dialogs::clearShown();
  Form3& page = Forms::get<Form3>();
  page.Show();
  click(page.Image8);
  Form4& w = Forms::get<Form4>();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(dialogs::shown().empty()) << fixtures::prompts().join("\n").toStdString();

  // AGGIORNA lists what the old version marks.
  click(w.Image2);
  EXPECT_TRUE(dialogs::shown().empty()) << fixtures::prompts().join("\n").toStdString();
  EXPECT_EQ(w.Text5->toPlainText(), "Modulo n° 0051AA  Reset\n0051AA/9  Collegamento");
  EXPECT_TRUE(w.Command4->isVisible());

  // "Start Tutto": the old version's three modules and its link.
  click(w.Image1);
  const QList<QByteArray> expected = {kEnter, reset("0051"), reset("0060"), kEnter,
                                      framed("(1" + prog1("0051").toLatin1() + "]"), kEnter, kLeave};
  EXPECT_EQ(fake.frameTexts(), expected);
  EXPECT_EQ(w.Label22->text(), "PROGRAMMAZIONE TERMINATA");
  EXPECT_TRUE(dialogs::shown().empty()) << fixtures::prompts().join("\n").toStdString();

  // The marks are cleared in the file that was programmed, the backup.
  EXPECT_EQ(scalarIn(old, "SELECT group_concat(Codice || '=' || ifnull(Modificato, ''), ' ') FROM attive"),
            "0051AA= 006011= 007034=");
  EXPECT_EQ(scalarIn(old, "SELECT PROG FROM associazioni WHERE ID = 1"), "");
  // The gateway copy beside it, made before the phases: the old version's
  // modules, still marked, and the gateway's tables.
  const QString gateway = inCasa("OLD/Casa(Ver ).DB");
  ASSERT_TRUE(QFileInfo(gateway).isFile());
  EXPECT_EQ(scalarIn(gateway, "SELECT group_concat(Codice || '=' || ifnull(Modificato, ''), ' ') FROM attive"),
            "0051AA=Pg 006011= 007034=");
  EXPECT_EQ(scalarIn(gateway, "SELECT count(*) FROM sqlite_master WHERE name IN ('VOCABOLI', 'accomunati', "
                              "'correlati')"),
            "3");
  // "ULTIMA CARICATA": the project as it was programmed, marks cleared.
  const QString last = inCasa("OLD/ULTIMA CARICATA/Casa(Ver ).ZTP");
  ASSERT_TRUE(QFileInfo(last).isFile());
  EXPECT_EQ(scalarIn(last, "SELECT group_concat(Codice || '=' || ifnull(Modificato, ''), ' ') FROM attive"),
            "0051AA= 006011= 007034=");
  // No file of a name rebuilt from the project's name, and the later
  // version untouched.
  EXPECT_FALSE(QFileInfo::exists(inCasa("OLD/Casa(Ver ).ZTP")));
  EXPECT_TRUE(fixtures::fileBytes(newer) == newerBytes);
}
