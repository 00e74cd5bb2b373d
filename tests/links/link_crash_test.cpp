// Killing the program while it edits links leaves a sound project. A child
// process (this test binary run again, told by the environment which
// project to edit) adds plain links, value-setting pairs and RGB triples,
// deletes links and clears the "Pg" marks, as fast as it can, on a real
// project file; the parent kills it with SIGKILL at a random moment. Then
// the project must open through the program's own opening, pass SQLite's
// integrity check and hold together: no link marked "Pg" into a module
// that is not, no pair or RGB link with a row missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <random>

#include "fixtures/link_fixture.h"
#include "shared/variabili_links.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace {

constexpr char kProjectVariable[] = "KORVO_LINK_CRASH_PROJECT";
constexpr char kSeedVariable[] = "KORVO_LINK_CRASH_SEED";
constexpr char kReady[] = "link crash child: editing";
constexpr int kTrials = 20;

// The receiving modules (all in table `attive`) and the command modules.
const char* const kReceivers[] = {"012315", "0A2005", "0B3075", "0C0016"};
const char* const kTransmitters[] = {"0F0014", "0E0014"};

MDIForm1& main() { return fixtures::mainWindow(); }

QString point(const QString& module, int n) { return module + "/" + QString::number(n); }

// ---- the child ----

// One AGGIUNGI_LINK; `tag` (stored as the voice name) tells the parent
// which rows belong to a pair or an RGB link.
void addLink(const QString& receiver, const QString& transmitter, const QString& modo, const QString& tag) {
  main().azzera_per_link();
  LINK_IDENTIFICATIVO_RX = receiver;
  LINK_OUT_RX = receiver.section('/', 1);
  LINK_IDENTIFICATIVO_TX = transmitter;
  LINK_IN_TX = transmitter.section('/', 1);
  LINK_MODO = modo;
  LINK_NOME_VOCALE = tag;
  QString wizard = "0", action = "0";
  main().AGGIUNGI_LINK(wizard, action);
}

// Deletes the link at `offset` in ID order as the link editor does: an RGB
// link's three rows together, any other link (a pair too) by CANCELLA_LINK.
void deleteLink(int64_t offset) {
  db::Connection& cn = main().CN;
  db::Recordset rs;
  rs.Open("SELECT ID, identificativoRX, NOME_VOCALE FROM associazioni ORDER BY ID LIMIT 1 OFFSET " +
              QString::number(offset),
          cn);
  if (rs.isEOF()) return;
  const int64_t id = rs.integer("ID");
  if (rs.text("NOME_VOCALE") != "rgb") {
    main().CANCELLA_LINK(id);
    return;
  }
  const int64_t first = id - (rs.text("identificativoRX").section('/', 1).toInt() - 1);
  db::Transaction rgb(cn);
  for (int64_t channel = first; channel < first + 3; ++channel) main().CANCELLA_LINK(channel);
  rgb.commit();
}

// Edits the links of `file` until killed (or until the parent is gone).
void editLinksUntilKilled(const QString& file, unsigned seed) {
  MDIForm1& m = main();
  CARTELLA_PROGETTO = QFileInfo(file).absolutePath();
  NOME_PROGETTO = QFileInfo(file).completeBaseName();
  ASSERT_TRUE(m.APRI_DATABASE(QString())) << m.erroreDatabase().toStdString();
  std::mt19937 random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::printf("%s\n", kReady);
  std::fflush(stdout);

  const pid_t parent = getppid();
  QElapsedTimer alive;
  alive.start();
  while (getppid() == parent && alive.elapsed() < 30000) {
    const QString receiver = kReceivers[pick(4)];
    const QString transmitter = kTransmitters[pick(2)];
    const int64_t links = m.CN.Scalar("SELECT count(*) FROM associazioni").toLongLong();
    const int op = links > 150 ? 60 : pick(100);
    if (op < 25) {
      addLink(point(receiver, pick(8) + 1), point(transmitter, pick(24) + 1), "000100001", "");
    } else if (op < 40) {
      // A value-setting link: its first row and its paired row.
      db::Transaction pair(m.CN);
      const QString out = point(receiver, pick(8) + 1);
      addLink(out, point(transmitter, pick(24) + 1), "000100001", "pair");
      addLink(out, point(transmitter, pick(24) + 1), "01000000R", "pair");
      pair.commit();
    } else if (op < 50) {
      db::Transaction rgb(m.CN);
      const QString command = point(transmitter, pick(24) + 1);
      for (int channel = 1; channel <= 3; ++channel) addLink(point(receiver, channel), command, "000100001", "rgb");
      rgb.commit();
    } else if (op < 85) {
      if (links > 0) deleteLink(pick(static_cast<int>(links)));
    } else {
      m.PIPPO_CANCELLA();
    }
  }
}

// ---- the parent ----

QString programFolder(const QString& name) { return "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\" + name; }

// The base project: the receiving modules, unmarked, and a few links.
QString makeBaseProject() {
  const QString file = fixtures::newProject("Base");
  for (const char* code : kReceivers) fixtures::addModule(code);
  for (int i = 1; i <= 12; ++i)
    fixtures::insertLink(i, point(kReceivers[i % 4], i % 8 + 1), point(kTransmitters[0], i));
  main().CHIUDI_DATABASE();
  return file;
}

// Runs the child on `file` and kills it `delayMs` after it started editing.
// Returns what it printed.
QString runAndKill(const QString& file, unsigned seed, int delayMs) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kProjectVariable, file);
  env.insert(kSeedVariable, QString::number(seed));
  // The child's own temporary folders, which a kill leaves behind, go into
  // this test's (its run's folder too: not the one of the run it is part of).
  const QString tmp = paths::root() + "/tmp";
  QDir().mkpath(tmp);
  env.insert("TMPDIR", tmp);
  env.remove("KORVO_TEST_TMP");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  child.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
  QString output;
  while (!output.contains(kReady) && child.waitForReadyRead(10000)) output += child.readAll();
  if (output.contains(kReady)) QThread::msleep(static_cast<unsigned long>(delayMs));
  child.kill();
  child.waitForFinished();
  output += child.readAll();
  EXPECT_TRUE(output.contains(kReady)) << output.toStdString();
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child ended by itself:\n" << output.toStdString();
  return output;
}

// What is wrong with the open project, "" when nothing is.
QString faults() {
  QString found;
  auto expectNone = [&](const char* what, const QString& sql) {
    const QString rows = fixtures::scalar(sql);
    if (!rows.isEmpty()) found += QString(what) + ": " + rows + "\n";
  };
  const QString integrity = fixtures::scalar("PRAGMA integrity_check");
  if (integrity != "ok") found += "integrity: " + integrity + "\n";
  expectNone("links marked into an unmarked module",
             "SELECT group_concat(a.ID) FROM associazioni a WHERE a.PROG = 'Pg' AND NOT EXISTS "
             "(SELECT 1 FROM attive m WHERE m.Codice = substr(a.identificativoRX,1,6) AND m.Modificato = 'Pg')");
  // The two rows of a pair: consecutive IDs, the second the paired one,
  // one user point.
  expectNone("half pairs",
             "SELECT group_concat(k) FROM (SELECT ID - (substr(modo_,9,1) = 'R') AS k, count(*) AS n, "
             "sum(substr(modo_,9,1) = 'R') AS paired, count(DISTINCT identificativoRX) AS points "
             "FROM associazioni WHERE NOME_VOCALE = 'pair' GROUP BY k) WHERE n <> 2 OR paired <> 1 OR points <> 1");
  // The three rows of an RGB link: channels 1, 2, 3 at consecutive IDs,
  // one module and one command point.
  expectNone("incomplete RGB links",
             "SELECT group_concat(k) FROM (SELECT ID - substr(identificativoRX,8) AS k, count(*) AS n, "
             "count(DISTINCT substr(identificativoRX,1,6) || identificativoTX) AS links "
             "FROM associazioni WHERE NOME_VOCALE = 'rgb' GROUP BY k) WHERE n <> 3 OR links <> 1");
  return found;
}

}  // namespace

TEST(LinkCrash, KillingTheProgramWhileItEditsLinksLeavesASoundProject) {
  if (qEnvironmentVariableIsSet(kProjectVariable)) {
    editLinksUntilKilled(qEnvironmentVariable(kProjectVariable), qEnvironmentVariable(kSeedVariable).toUInt());
    return;
  }
  const QString base = makeBaseProject();
  ASSERT_FALSE(base.isEmpty());
  std::random_device device;
  std::mt19937 random(device());
  int changed = 0;
  for (int trial = 1; trial <= kTrials; ++trial) {
    const QString name = "Crash" + QString::number(trial);
    const unsigned seed = random();
    const int delayMs = 20 + static_cast<int>(random() % 300);
    SCOPED_TRACE(QString("trial %1, seed %2, killed after %3 ms").arg(trial).arg(seed).arg(delayMs).toStdString());
    paths::makePath(programFolder(name));
    const QString file = fixtures::projectFolder(name) + "/" + name + ".ZTP";
    ASSERT_TRUE(QFile::copy(base, file));

    runAndKill(file, seed, delayMs);

    NOME_PROGETTO = name;
    CARTELLA_PROGETTO = programFolder(name);
    ASSERT_TRUE(main().APRI_DATABASE(QString())) << main().erroreDatabase().toStdString();
    EXPECT_EQ(faults(), QString());
    if (fixtures::scalar("SELECT count(*) || ' ' || max(ID) || ' ' || sum(PROG = 'Pg') FROM associazioni") != "12 12 0")
      ++changed;
    main().CHIUDI_DATABASE();
  }
  // The children got to work before they were killed.
  EXPECT_GT(changed, kTrials / 2);
}
