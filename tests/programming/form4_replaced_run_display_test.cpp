// "Start Tutto" clicked on a real display, on the LAN programmer; while the
// run sends, another program (cp) writes another project over the open
// project's file. The run sends one project: it stops before the first
// frame that could come from the other file, says why in the installer's
// language, leaves the modules out of programming mode, and its title
// counts the modules of the file now on the disk.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSet>

#include "fixtures/real_display.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "programming/programming_fixture.h"
#include "shared/lingue.h"
#include "shared/variabili.h"

using namespace programming_fixture;

namespace {

// The header's change counter (bytes 24 to 27).
QByteArray counterOf(const QString& file) { return fixtures::fileBytes(file).mid(24, 4); }

// What the file on the disk holds, read on a connection of its own.
QString onDisk(const QString& file, const QString& sql) {
  db::Connection cn;
  cn.Open(file, db::Connection::Access::ReadOnly);
  return cn.Scalar(sql);
}

class ReplacedDuringTheRun : public Programmazione {
 protected:
  void SetUp() override {
    ASSERT_TRUE(real_display::active());
    Programmazione::SetUp();
    // The open project: 0051 and 0052, a link into each.
    module(1, "005111", "Luci");
    module(2, "005211", "Tende");
    link(1, "005111/9", prog1("0051"));
    link(2, "005211/9", prog1("0052"));
    file = fixtures::mainWindow().fileProgetto();
    other = file + ".altro";
    // Another project beside it: 0063, 0064 and 0065, a link into each.
    QFile::remove(other);
    ASSERT_TRUE(QFile::copy(file, other));
    db::Connection cn;
    cn.Open(other);
    cn.Execute("DELETE FROM attive");
    cn.Execute("DELETE FROM associazioni");
    int id = 0;
    for (const char* code : {"006311", "006411", "006511"}) {
      ++id;
      cn.Execute("INSERT INTO attive (ID, Codice, nome) VALUES (?, ?, 'Altro')", {QString::number(id), code});
      cn.Execute("INSERT INTO associazioni (ID, identificativoRX, identificativoTX, PROG1) VALUES (?, ?, ?, ?)",
                 {QString::number(id), QString(code) + "/9", "0090AB/1", prog1(QString(code).left(4))});
    }
  }
  void TearDown() override { QFile::remove(other); }

  // The other project written over the open file by another program, into
  // the same file as cp does, with a change counter of its own (two files
  // of one history may share it).
  void writeOver() {
    {
      db::Connection cn;
      cn.Open(other);
      for (int n = 1; counterOf(other) == counterOf(file); ++n)
        cn.Execute("PRAGMA user_version = " + QString::number(n));
    }
    ASSERT_EQ(QProcess::execute("cp", {other, file}), 0);
  }

  QString file, other;
};

}  // namespace

TEST_F(ReplacedDuringTheRun, TheRunStopsBeforeAFrameOfTheOtherProject) {
  fixtures::connectLanProgrammer(fake);
  Form3& page = Forms::get<Form3>();
  page.Show();
  ASSERT_TRUE(real_display::waitActive(&page));
  ASSERT_TRUE(real_display::click(page.Image8));
  Form4& run = Forms::get<Form4>();
  ASSERT_TRUE(real_display::waitActive(&run));

  // Written over once 0051's reset has reached the programmer.
  bool written = false;
  fake.setResponder([&](const QByteArray& frame) {
    if (!written && frame.contains(reset("0051"))) {
      written = true;
      writeOver();
    }
    return QByteArray();
  });
  dialogs::clearShown();
  ASSERT_TRUE(real_display::click(run.Image1));  // "Start Tutto"
  ASSERT_TRUE(fixtures::waitFor([] { return VARIABILI::PROGRAMMAZIONE_IN_CORSO.isEmpty(); }, 60000));
  fake.setResponder(nullptr);
  ASSERT_TRUE(written);

  QSet<QString> addresses;
  for (const FakeProgrammer::Frame& f : fake.frames()) addresses << f.address();
  EXPECT_TRUE(addresses.contains("0051"));
  for (const char* theOthers : {"0063", "0064", "0065"})
    EXPECT_FALSE(addresses.contains(theOthers)) << "a frame of the other project went out: " << theOthers;
  ASSERT_FALSE(fake.frames().empty());
  EXPECT_EQ(fake.frames().back().text, kLeave) << "the modules are left in programming mode";

  const QStringList shown = fixtures::messages();
  ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString();
  EXPECT_EQ(shown[0], fixtures::replacedNotice(file) + " | ATTENZIONE");
  EXPECT_TRUE(shown[1].startsWith(
      "Programmazione interrotta: il file del progetto è stato sostituito da un altro programma. Ai moduli non è "
      "stato inviato nulla del file nuovo: per programmarli con il progetto che ora è sul disco, avviare di nuovo "
      "la programmazione.\r\n\r\n"))
      << shown[1].toStdString();
  EXPECT_TRUE(shown[1].endsWith(LINGUE::frase(1692) + " | " + LINGUE::frase(1699))) << shown[1].toStdString();
  EXPECT_EQ(run.Label22->text(), "PROGRAMMAZIONE INTERROTTA");
  EXPECT_TRUE(fixtures::waitFor([&run] { return run.Caption().endsWith("moduli presenti  3"); }))
      << run.Caption().toStdString();
  // The file on the disk is the other project as it was written.
  EXPECT_EQ(onDisk(file, "SELECT group_concat(Codice, ',') FROM attive"), "006311,006411,006511");
}
