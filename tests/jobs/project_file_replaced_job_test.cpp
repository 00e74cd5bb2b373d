// Another project's file written over the open project's file by another
// program (into the same file, as `cp` onto it does) while windows hold
// rows of the file as it was: the next action tells it, and no window
// writes what it read before. The windows that held it are closed, the
// installer is told which of them had edits that were not written, and
// the page, the bus scan's comparison and the programming window's title
// show the file on the disk. The notices in the session's language.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "fixtures/file_faults.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "platform/dialogs.h"
#include "programming/form4.h"
#include "programming/programming_fixture.h"
#include "programming/variabili_programmazione.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "shell/scan_bus.h"
#include "voice/vocale.h"
#include "wizards/scenari_fixture.h"

using fixtures::click;
using fixtures::messages;
using fixtures::prompts;
using fixtures::waitFor;

namespace {

// What the file on the disk holds, read on a connection of its own.
QString onDisk(const QString& file, const QString& sql) {
  db::Connection cn;
  cn.Open(file, db::Connection::Access::ReadOnly);
  return cn.Scalar(sql);
}

// The header's change counter (bytes 24 to 27).
QByteArray counterOf(const QString& file) { return fixtures::fileBytes(file).mid(24, 4); }

// Another project of the same history: a copy of the open project's file
// beside it, changed by `changes` on a connection of its own.
QString otherProject(const QString& file, const QStringList& changes) {
  const QString other = file + ".altro";
  QFile::remove(other);
  if (!QFile::copy(file, other)) ADD_FAILURE() << "cannot copy " << file.toStdString();
  db::Connection cn;
  cn.Open(other);
  for (const QString& sql : changes) cn.Execute(sql);
  return other;
}

// `other` written over the open project's file by another program, into
// the same file; its change counter is made another than the open file's
// (a file with the same counter is another case).
void writeOver(const QString& file, const QString& other) {
  if (counterOf(other) == counterOf(file)) {
    db::Connection cn;
    cn.Open(other);
    cn.Execute("UPDATE attive SET nome = nome");
  }
  ASSERT_NE(counterOf(other), counterOf(file));
  struct stat before {}, after {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
  ASSERT_EQ(QProcess::execute("cp", {other, file}), 0);
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
  ASSERT_EQ(after.st_ino, before.st_ino) << "the copy was written into the same file";
}

QString notice(const QString& file) {
  return "Il file è stato sostituito mentre il programma lo teneva aperto.\r\nFile: " + file +
         "\r\nIl file è stato riaperto: da ora si lavora sul file che è sul disco. | ATTENZIONE";
}

QString notWritten(const QString& window) {
  return "Le finestre aperte sul file sostituito sono state chiuse: quanto vi era stato scritto e non salvato non "
         "è stato scritto nel file.\r\n\r\n" +
         window + " | ATTENZIONE";
}

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Runs `act` on the window named `name` once it is on the screen (looked
// at from the waits that serve events meanwhile).
void onceShown(QObject* owner, const QString& name, const std::function<void(Form&)>& act) {
  auto* t = new QTimer(owner);
  t->setInterval(30);
  QObject::connect(t, &QTimer::timeout, [t, name, act] {
    Form* w = Forms::find(name);
    if (!w || !w->isVisible()) return;
    t->stop();
    act(*w);
    t->deleteLater();
  });
  t->start();
}

}  // namespace

namespace {

// A session's language and what the installer reads in it.
struct Language {
  const char* name;
  void (*load)();
  QString title, run, notice, protectedCopy, replacedDuringTheRun;
};

}  // namespace

// In a French, Spanish or German session: the notice of a file replaced,
// the run's end with its copy of the project not made because the previous
// copy is write-protected, and because the file was replaced during the
// run.
TEST(ProjectFileReplaced, TheNoticesAreInTheSessionsLanguage) {
  programming::attese() = {60000, 20, 50};
  FakeProgrammer fake;
  const Language languages[] = {
      {"French", LINGUE::FRANCESE, "ATTENTION", "Programmation",
       "Le fichier a été remplacé pendant que le programme le tenait ouvert.\r\nFichier : %1\r\n"
       "Le fichier a été rouvert : on travaille désormais sur le fichier qui est sur le disque.",
       "Le projet programmé n'a pas été copié dans \"ULTIMA CARICATA\" : la copie précédente y reste.\r\n"
       "Fichier : %1\r\nLe fichier est protégé en écriture.",
       "Le projet programmé n'a pas été copié dans \"ULTIMA CARICATA\" : la copie précédente y reste.\r\n"
       "Fichier : %1\r\nLe fichier du projet a été remplacé pendant la programmation : les modules programmés "
       "restent marqués \"Pg\"."},
      {"Spanish", LINGUE::SPAGNOLO, "ATENCIÓN", "Programación",
       "El archivo ha sido sustituido mientras el programa lo tenía abierto.\r\nArchivo: %1\r\n"
       "El archivo se ha vuelto a abrir: a partir de ahora se trabaja sobre el archivo que está en el disco.",
       "El proyecto programado no se ha copiado en \"ULTIMA CARICATA\": queda allí la copia anterior.\r\n"
       "Archivo: %1\r\nEl archivo está protegido contra escritura.",
       "El proyecto programado no se ha copiado en \"ULTIMA CARICATA\": queda allí la copia anterior.\r\n"
       "Archivo: %1\r\nEl archivo del proyecto ha sido sustituido durante la programación: los módulos "
       "programados siguen marcados \"Pg\"."},
      {"German", LINGUE::TEDESCO, "ACHTUNG", "Programmierung",
       "Die Datei wurde ersetzt, während das Programm sie geöffnet hielt.\r\nDatei: %1\r\n"
       "Die Datei wurde erneut geöffnet: ab jetzt wird mit der Datei gearbeitet, die auf dem Datenträger ist.",
       "Das programmierte Projekt wurde nicht nach \"ULTIMA CARICATA\" kopiert: dort bleibt die vorherige Kopie.\r\n"
       "Datei: %1\r\nDie Datei ist schreibgeschützt.",
       "Das programmierte Projekt wurde nicht nach \"ULTIMA CARICATA\" kopiert: dort bleibt die vorherige Kopie.\r\n"
       "Datei: %1\r\nDie Projektdatei wurde während der Programmierung ersetzt: die programmierten Module bleiben "
       "mit \"Pg\" markiert."},
  };
  for (const Language& l : languages) {
    SCOPED_TRACE(l.name);
    LINGUE::ITALIANO();
    l.load();
    const QString name = QString("Casa") + l.name;
    const QString file = fixtures::newProject(name);
    record_builder::newModule("006011", 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
    if (!fake.tcpClientConnected()) fixtures::connectLanProgrammer(fake);
    if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Unload();
    Form3& page = Forms::get<Form3>();
    page.Show();
    click(page.Image8);
    Form4& run = Forms::get<Form4>();
    dialogs::clearShown();
    click(run.Image1);  // a first run: the copy in "ULTIMA CARICATA"
    ASSERT_EQ(messages(), QStringList{});
    const QString copy = fixtures::projectFolder(name) + "/ULTIMA CARICATA/" + name + ".ZTP";
    ASSERT_TRUE(QFile::exists(copy));

    {
      ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
      const fixtures::AsOrdinaryUser user;
      dialogs::clearShown();
      click(run.Image1);
      EXPECT_EQ(messages(), QStringList{l.protectedCopy.arg(copy) + " | " + l.run});
    }
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));

    const QString other = otherProject(file, {"UPDATE nick SET nick = 'Altro' WHERE campo = '9'"});
    bool written = false;
    fake.setResponder([&](const QByteArray&) {
      if (!written) writeOver(file, other);
      written = true;
      return QByteArray();
    });
    dialogs::clearShown();
    click(run.Image1);
    fake.setResponder(nullptr);
    ASSERT_TRUE(written);
    EXPECT_EQ(messages(), (QStringList{l.notice.arg(file) + " | " + l.title,
                                       l.replacedDuringTheRun.arg(copy) + " | " + l.run}));
    run.Unload();
  }
}
