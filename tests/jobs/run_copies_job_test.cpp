// The files a programming run leaves besides the programming itself, on a
// disk that fills up or a folder that takes no file: the gateway copy, the
// copy of the programmed project in "ULTIMA CARICATA" and the report.
// The modules are programmed all the same; the run's end says which copy
// is not up to date, its file and why; a previous copy or report stays
// whole until a whole new one replaces it, which the next try makes once
// the cause has gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "fixtures/file_faults.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/form3.h"
#include "system/paths.h"

using fixtures::click;
using fixtures::prompts;

namespace {

enum class Fault { FullDisk, WriteProtectedFolder, ReadOnlyFolder };

constexpr int64_t kKb = 1024;

// A project of one relay module with named points, none marked, on the fake
// programmer; the programming window opened from the main page.
Form4& programmingWindow(FakeProgrammer& fake, const QString& name) {
  fixtures::newProject(name);
  record_builder::newModule("006011", 16);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
  fixtures::connection().Execute("UPDATE attive SET Modificato = ''");
  if (!fake.tcpClientConnected()) fixtures::connectLanProgrammer(fake);
  Form3& page = Forms::get<Form3>();
  page.Show();
  click(page.Image8);
  return Forms::get<Form4>();
}

// The files of a folder, hidden ones included.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A digest of a file's bytes ("" for none): what a test compares.
QByteArray digest(const QString& file) {
  return QFile::exists(file) ? QCryptographicHash::hash(fixtures::fileBytes(file), QCryptographicHash::Sha1).toHex()
                             : QByteArray();
}

// The name of point 9 in a copy of the project.
QString point9(const QString& copy) {
  db::Connection cn;
  cn.Open(copy, db::Connection::Access::ReadOnly);
  return cn.Scalar("SELECT nick FROM nick WHERE codice = '006011' AND campo = '9'");
}

// The small disk a full-disk case needs under the projects' folder; none
// for the other faults. False, with why, when it cannot be made here.
bool makeDisk(Fault fault, std::optional<fixtures::SmallDisk>& disk, QString* why) {
  if (fault != Fault::FullDisk) return true;
  paths::makePath("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
  disk.emplace(fixtures::projectFolder(QString()), 1024 * kKb);
  if (!disk->mounted()) *why = disk->why();
  return disk->mounted();
}

// A disk filled up, or a folder made write-protected or seen read-only,
// until it is lifted.
struct MadeFault {
  QString filler;
  std::optional<fixtures::AsOrdinaryUser> user;
  std::optional<fixtures::ReadOnlyView> view;
  QString protectedFolder;

  // On a full disk, `room` is left free. False, with why, when this
  // machine cannot make it.
  bool make(Fault fault, const QString& folder, int64_t room, QString* why) {
    switch (fault) {
      case Fault::FullDisk:
        filler = fixtures::fillUp(folder, room);
        break;
      case Fault::WriteProtectedFolder:
        protectedFolder = folder;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        user.emplace();
        break;
      case Fault::ReadOnlyFolder:
        view.emplace(folder);
        if (!view->mounted()) *why = view->why();
        return view->mounted();
    }
    return true;
  }
  void lift() {
    if (!filler.isEmpty()) QFile::remove(filler);
    user.reset();
    view.reset();
    if (!protectedFolder.isEmpty())
      QFile::setPermissions(protectedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
};

}  // namespace

TEST(RunCopies, ACopyThatCannotBeMadeIsToldAtTheRunsEndAndThePreviousOneStays) {
  LINGUE::ITALIANO();
  programming::attese() = {60000, 20, 50};
  FakeProgrammer fake;
  struct Case {
    const char* what;
    Fault fault;
    bool programmedBefore;
    // On a full disk, the room left: enough for the voice links the run
    // writes first, not for what the case says.
    int64_t room;
    // The run's end: %1 the project's folder, %2 its name.
    QString told;
  };
  const QString gatewayNotUpToDate = "La copia del progetto per il gateway non è aggiornata";
  const QString notCopied = "Il progetto programmato non è stato copiato in \"ULTIMA CARICATA\"";
  const QString lastCopy = "\r\nFile: %1/ULTIMA CARICATA/%2.ZTP\r\n";
  const Case cases[] = {
      // The project's first programming: no room for the tables the
      // gateway reads.
      {"full disk, the gateway's tables not made", Fault::FullDisk, false, 20 * kKb,
       gatewayNotUpToDate + ": il progetto non si può aggiornare.\r\nFile: %1/%2.ZTP\r\nIl disco è pieno.\r\n\r\n" +
           notCopied + "." + lastCopy + "Il disco è pieno."},
      // Room for the project's own writes, not for a whole copy of it.
      {"nearly full disk, no room for the copies", Fault::FullDisk, true, 56 * kKb,
       gatewayNotUpToDate + ".\r\nFile: %1/%2.DB\r\nIl disco è pieno.\r\n\r\n" + notCopied +
           ": vi resta la copia precedente." + lastCopy + "Il disco è pieno."},
      {"write-protected \"ULTIMA CARICATA\"", Fault::WriteProtectedFolder, true, 0,
       notCopied + ": vi resta la copia precedente." + lastCopy + "La cartella del file è protetta da scrittura."},
      {"read-only \"ULTIMA CARICATA\"", Fault::ReadOnlyFolder, true, 0,
       notCopied + ": vi resta la copia precedente." + lastCopy + "Il disco è protetto da scrittura."},
  };
  int project = 0;
  QStringList notMade;  // the faults this machine does not allow
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = "Tetto" + QString::number(++project);
    QString why;
    std::optional<fixtures::SmallDisk> disk;
    if (!makeDisk(c.fault, disk, &why)) {
      notMade << c.what + (": " + why);
      continue;
    }
    Form4& run = programmingWindow(fake, name);
    const QString folder = fixtures::projectFolder(name);
    const QString lastFolder = folder + "/ULTIMA CARICATA";
    const QString gatewayCopy = folder + "/" + name + ".DB", lastLoaded = lastFolder + "/" + name + ".ZTP";
    if (c.programmedBefore) {
      dialogs::clearShown();
      click(run.Image1);
      ASSERT_EQ(prompts(), QStringList());
      // A copy made under an earlier name of the project, and a change
      // that the next copies would hold.
      fixtures::writeFile(lastFolder + "/Vecchio.ZTP", "copia di un altro nome");
      fixtures::connection().Execute("UPDATE nick SET nick = 'Luce nuova' WHERE codice = '006011' AND campo = '9'");
    }
    const QByteArray gatewayBefore = digest(gatewayCopy), lastBefore = digest(lastLoaded);
    const QStringList lastFolderBefore = entries(lastFolder);

    MadeFault fault;
    if (!fault.make(c.fault, c.fault == Fault::FullDisk ? folder : lastFolder, c.room, &why)) {
      notMade << c.what + (": " + why);
      run.Unload();
      continue;
    }
    const size_t framesBefore = fake.frames().size();
    dialogs::clearShown();
    click(run.Image1);  // "Start Tutto"

    EXPECT_EQ(prompts(), QStringList{c.told.arg(folder, name)});
    EXPECT_EQ(run.Label22->text(), "PROGRAMMAZIONE TERMINATA");
    QList<QByteArray> sent;
    for (size_t i = framesBefore; i < fake.frames().size(); ++i) sent << fake.frames()[i].text;
    EXPECT_TRUE(sent.contains(programming_fixture::reset("0060"))) << "the module was programmed";
    EXPECT_EQ(sent.last(), programming_fixture::kLeave);
    // Only a full disk keeps the gateway copy from being made anew.
    if (c.fault == Fault::FullDisk)
      EXPECT_EQ(digest(gatewayCopy), gatewayBefore);
    else
      EXPECT_EQ(point9(gatewayCopy), "Luce nuova");
    EXPECT_EQ(digest(lastLoaded), lastBefore);
    EXPECT_EQ(entries(lastFolder), lastFolderBefore);

    // The cause gone, the next run makes both copies anew; only then the
    // copy under another name goes.
    fault.lift();
    dialogs::clearShown();
    click(run.Image1);
    EXPECT_EQ(prompts(), QStringList());
    EXPECT_EQ(entries(lastFolder), QStringList{name + ".ZTP"});
    const QString point = c.programmedBefore ? "Luce nuova" : "Punto 9";
    EXPECT_EQ(point9(gatewayCopy), point);
    EXPECT_EQ(point9(lastLoaded), point);
    run.Unload();
  }
  if (!notMade.isEmpty()) GTEST_SKIP() << "not made here: " << notMade.join("; ").toStdString();
}

// The project's file removed and another file put at its name while the
// programming window is open: before "Start Tutto", the run programs the
// file on the disk and copies that one; during the run, the run stops
// before its first frame to a module and its end says why, the copy was
// not made, the previous copy stays, and the file on the disk keeps its
// marks (also a copy of the same project whose module is still marked
// "Pg": clearing its mark would pass it off as programmed).
TEST(RunCopies, TheLastProgrammedCopyIsTheProjectThatWasProgrammed) {
  LINGUE::ITALIANO();
  programming::attese() = {60000, 20, 50};
  FakeProgrammer fake;
  // Another project, of the relay module 012311, marked "Pg".
  const QString other = fixtures::newProject("Altro");
  record_builder::newModule("012311", 16);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("012311", "");
  const QByteArray otherBytes = fixtures::fileBytes(other);
  // The bytes of a copy of `file` whose modules are all marked "Pg": the
  // project as it was before they were programmed.
  QTemporaryDir copies;
  const auto markedCopyOf = [&copies](const QString& file) {
    const QString copy = copies.filePath("copia.ZTP");
    QFile::remove(copy);
    fixtures::writeFile(copy, fixtures::fileBytes(file));
    db::Connection cn;
    cn.Open(copy);
    cn.Execute("UPDATE attive SET Modificato = 'Pg'");
    cn.Close();
    return fixtures::fileBytes(copy);
  };
  const auto putInPlace = [](const QString& file, const QByteArray& bytes) {
    if (!QFile::remove(file)) ADD_FAILURE() << "cannot remove " << file.toStdString();
    fixtures::writeFile(file, bytes);
  };
  const auto modulesIn = [](const QString& file) {
    db::Connection cn;
    cn.Open(file, db::Connection::Access::ReadOnly);
    return cn.Scalar("SELECT group_concat(Codice || ':' || Modificato) FROM attive");
  };

  enum class Put { OtherProject, SameProjectMarked };
  struct Case {
    const char* what;
    const char* name;
    Put put;
    bool duringTheRun;
    QString modulesAfter;  // the modules of the file on the disk, and their marks
  };
  const Case cases[] = {
      {"another project, before the run", "Prima", Put::OtherProject, false, "012311:"},
      {"another project, during the run", "Durante", Put::OtherProject, true, "012311:Pg"},
      {"the same project, its module marked, during the run", "Copia", Put::SameProjectMarked, true, "006011:Pg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form4& run = programmingWindow(fake, c.name);
    const QString folder = fixtures::projectFolder(c.name);
    const QString file = folder + "/" + c.name + ".ZTP";
    const QString lastLoaded = folder + "/ULTIMA CARICATA/" + c.name + ".ZTP";
    dialogs::clearShown();
    click(run.Image1);  // a first run: the previous copy
    ASSERT_EQ(prompts(), QStringList());
    const QByteArray lastBefore = digest(lastLoaded);
    ASSERT_FALSE(lastBefore.isEmpty());
    const QByteArray bytes = c.put == Put::OtherProject ? otherBytes : markedCopyOf(file);

    const size_t framesBefore = fake.frames().size();
    bool replaced = false;
    if (c.duringTheRun) {
      fake.setResponder([&](const QByteArray&) {
        if (!replaced) putInPlace(file, bytes);
        replaced = true;
        return QByteArray();
      });
    } else {
      putInPlace(file, bytes);
    }
    dialogs::clearShown();
    click(run.Image1);  // "Start Tutto"
    fake.setResponder(nullptr);

    QList<QByteArray> sent;
    for (size_t i = framesBefore; i < fake.frames().size(); ++i) sent << fake.frames()[i].text;
    if (!c.duringTheRun) {
      EXPECT_EQ(prompts(), QStringList{fixtures::replacedNotice(file)});
      EXPECT_TRUE(sent.contains(programming_fixture::reset("0123")));
      EXPECT_FALSE(sent.contains(programming_fixture::reset("0060")));
      EXPECT_EQ(digest(lastLoaded), digest(file));
    } else {
      ASSERT_TRUE(replaced);
      EXPECT_EQ(prompts(),
                (QStringList{fixtures::replacedNotice(file),
                             "Programmazione interrotta: il file del progetto è stato sostituito da un altro "
                             "programma. Ai moduli non è stato inviato nulla del file nuovo: per programmarli con il "
                             "progetto che ora è sul disco, avviare di nuovo la programmazione.\r\n\r\n"
                             "Il progetto programmato non è stato copiato in \"ULTIMA CARICATA\": vi resta la copia "
                             "precedente.\r\nFile: " +
                                 lastLoaded +
                                 "\r\nIl file del progetto è stato sostituito durante la programmazione: i moduli "
                                 "programmati restano segnati \"Pg\"."}));
      // Replaced at the enter broadcast: the run stopped before its first
      // frame to a module, and took the modules out of programming mode.
      EXPECT_EQ(sent, (QList<QByteArray>{programming_fixture::kEnter, programming_fixture::kLeave}));
      EXPECT_EQ(digest(lastLoaded), lastBefore);
    }
    EXPECT_EQ(modulesIn(file), c.modulesAfter);
    EXPECT_EQ(run.Label22->text(), c.duringTheRun ? "PROGRAMMAZIONE INTERROTTA" : "PROGRAMMAZIONE TERMINATA");
    run.Unload();
  }
}

// "SALVA  REPORT" where no file can be made: the cause, as every save says
// it, and no piece of a report; a report of the same name is kept whole.
TEST(RunCopies, AReportThatCannotBeWrittenSaysWhyAndLeavesNoPieceOfIt) {
  LINGUE::ITALIANO();
  programming::attese() = {60000, 20, 50};
  FakeProgrammer fake;
  struct Case {
    const char* what;
    Fault fault;
    const char* why;
  };
  const Case cases[] = {
      {"full disk", Fault::FullDisk, "Il disco è pieno."},
      {"write-protected folder", Fault::WriteProtectedFolder, "La cartella del file è protetta da scrittura."},
      {"read-only disk", Fault::ReadOnlyFolder, "Il disco è protetto da scrittura."},
  };
  int project = 0;
  QStringList notMade;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = "Casa" + QString::number(++project);
    QString why;
    std::optional<fixtures::SmallDisk> disk;
    if (!makeDisk(c.fault, disk, &why)) {
      notMade << c.what + (": " + why);
      continue;
    }
    Form4& run = programmingWindow(fake, name);
    click(run.Image1);
    ASSERT_TRUE(run.Command1->isVisible());
    // The report's name holds the time of the click, to the minute or to
    // the second as the system's locale writes a time: every name the
    // clicks of the next half minute may give (a busy machine takes a few
    // seconds between them).
    const QString folder = fixtures::projectFolder(name);
    const QDateTime now = QDateTime::currentDateTime();
    QStringList reports;
    for (int s = 0; s <= 30; ++s) {
      const QString report = folder + "/ " + programming::timbro(now.addSecs(s)) + " REPORT.txt";
      if (!reports.contains(report)) reports << report;
    }
    const auto toldOne = [&] {
      for (const QString& report : reports)
        if (prompts() == QStringList{"Impossibile scrivere il report\r\nFile: " + report + "\r\n" + c.why})
          return true;
      return false;
    };
    bool made = true;
    for (const bool reportThere : {false, true}) {
      SCOPED_TRACE(reportThere ? "a report of its name there" : "no report of its name");
      if (reportThere)
        for (const QString& report : reports) fixtures::writeFile(report, "report precedente");
      MadeFault fault;
      if (!fault.make(c.fault, folder, 0, &why)) {
        made = false;
        break;
      }
      const QStringList before = entries(folder);
      dialogs::clearShown();
      click(run.Command1);
      EXPECT_TRUE(toldOne()) << prompts().join(" / ").toStdString() << "; the cause " << c.why;
      EXPECT_EQ(entries(folder), before);
      if (reportThere)
        for (const QString& report : reports) EXPECT_EQ(fixtures::fileBytes(report), "report precedente");
      EXPECT_TRUE(run.Command1->isVisible());
      fault.lift();
    }
    if (!made) {
      notMade << c.what + (": " + why);
      run.Unload();
      continue;
    }

    // The cause gone, the report is written.
    dialogs::clearShown();
    click(run.Command1);
    EXPECT_EQ(prompts(), QStringList());
    EXPECT_FALSE(run.Command1->isVisible());
    int written = 0;
    for (const QString& file : QDir(folder).entryList({"* REPORT.txt"}, QDir::Files))
      written += fixtures::fileBytes(folder + "/" + file).trimmed().startsWith("REPORT DELLA PROGRAMMAZIONE IMPIANTO");
    EXPECT_EQ(written, 1);
    run.Unload();
  }
  if (!notMade.isEmpty()) GTEST_SKIP() << "not made here: " << notMade.join("; ").toStdString();
}
