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
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "fixtures/file_faults.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/other_project.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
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

// The header's change counter as a number.
uint32_t counterValue(const QString& file) { return counterOf(file).toHex().toUInt(nullptr, 16); }

// One commit more on `cn`, whatever its tables hold.
void oneCommitMore(db::Connection& cn) {
  cn.Execute("PRAGMA user_version = " + QString::number(cn.Scalar("PRAGMA user_version").toInt() + 1));
}

// Whether the file written over the open one has another change counter
// than the open file, or the same (two files of one history share it
// easily, and SQLite alone would then go on with what it read before).
enum class Counter { Other, Same };

// `other` written over the open project's file by another program, into
// the same file, its change counter made another than the open file's or
// the same.
void writeOver(const QString& file, const QString& other, Counter counter = Counter::Other) {
  {
    db::Connection cn;
    cn.Open(other);
    if (counter == Counter::Other && counterOf(other) == counterOf(file)) oneCommitMore(cn);
    // The open file's own commits are the program's.
    while (counter == Counter::Same && counterValue(other) < counterValue(file)) oneCommitMore(cn);
    while (counter == Counter::Same && counterValue(file) < counterValue(other)) oneCommitMore(fixtures::connection());
  }
  if (counter == Counter::Other) ASSERT_NE(counterOf(other), counterOf(file));
  if (counter == Counter::Same) ASSERT_EQ(counterOf(other), counterOf(file));
  struct stat before {}, after {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
  ASSERT_EQ(QProcess::execute("cp", {other, file}), 0);
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
  ASSERT_EQ(after.st_ino, before.st_ino) << "the copy was written into the same file";
}

QString notice(const QString& file) { return fixtures::replacedNotice(file) + " | ATTENZIONE"; }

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

// "Luce sala" is point 1 of the open project, "Luce ingresso" point 1 of
// the other one: a maximum time typed for "Luce sala", INSERISCI after the
// other project was written over the file.
TEST(ProjectFileReplaced, AValueTypedInTheVoiceWindowIsNotWrittenIntoTheOtherProject) {
  for (const Counter counter : {Counter::Other, Counter::Same}) {
    SCOPED_TRACE(counter == Counter::Same ? "the same change counter" : "another change counter");
    LINGUE::ITALIANO();
    const QString file = fixtures::newProject(counter == Counter::Same ? "Casa2" : "Casa");
    fixtures::connection().Execute("DELETE FROM nick");
    const auto point = [](const char* id, const char* campo, const char* name) {
      fixtures::insertRow("nick", {{"ID", id}, {"codice", "000111"}, {"campo", campo}, {"tipologia", "RELE"}, {"nick", name}});
    };
    point("1", "9", "Luce sala");
    point("2", "10", "Luce studio");
    const QString other = fixtures::otherProject(file, {"UPDATE nick SET nick = 'Luce ingresso' WHERE ID = 1"});

    Form3& page = Forms::get<Form3>();
    page.Show();
    click(page.Image16);
    VOCALE& voice = Forms::get<VOCALE>();
    ASSERT_EQ(voice.MSFlexGrid1->TextMatrix(1, 1), "Luce sala");
    MSFlexGrid* grid = voice.MSFlexGrid1;
    const QModelIndex tMax = grid->model()->index(1, 5);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(tMax).center());
    QTest::keyClicks(voice.Text1, "30");
    writeOver(file, other, counter);

    dialogs::clearShown();
    click(voice.Command1);  // INSERISCI

    EXPECT_EQ(messages(), (QStringList{notice(file), notWritten("Controllo vocale")}));
    EXPECT_FALSE(Forms::isLoaded<VOCALE>());
    EXPECT_EQ(onDisk(file, "SELECT group_concat(ID || ':' || nick || ':' || ifnull(tempi, ''), ',') FROM nick"),
              "1:Luce ingresso:,2:Luce studio:");
    if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Unload();
  }
}

namespace {
class ReplacedUnderTheWizard : public scenari_fixture::Wizard {
 protected:
  // An output of the open project ticked, then a project without that
  // module written over the file: SALVA writes neither a wizard nor a link.
  void saveAfterTheFileIsReplaced(Counter counter) {
    module("012011", "RELE", {{9, "Luce sala"}});
    const QString file = fixtures::mainWindow().fileProgetto();
    const QString other = fixtures::otherProject(file, {"DELETE FROM attive", "DELETE FROM nick"});
    SCENARI& w = open();
    newWizard(w, "Sera");
    fill(w, {"Luce sala", true});
    writeOver(file, other, counter);

    dialogs::clearShown();
    save(w);

    EXPECT_EQ(messages(), (QStringList{notice(file), notWritten(VARIABILI::MSG[506])}));
    EXPECT_FALSE(Forms::isLoaded<SCENARI>());
    EXPECT_EQ(onDisk(file, "SELECT count(*) FROM wizz"), "0");
    EXPECT_EQ(onDisk(file, "SELECT count(*) FROM associazioni"), "0");
    EXPECT_EQ(onDisk(file, "SELECT count(*) FROM nick WHERE ifnull(nome_wizard, '') <> ''"), "0");
  }
};
}  // namespace

TEST_F(ReplacedUnderTheWizard, ItsSaveWritesNothingForAModuleTheFileDoesNotHold) {
  saveAfterTheFileIsReplaced(Counter::Other);
}

TEST_F(ReplacedUnderTheWizard, ItsSaveWritesNothingAlsoWhenTheOtherFileHasTheSameChangeCounter) {
  saveAfterTheFileIsReplaced(Counter::Same);
}

namespace {

class ReplacedUnderTheBus : public programming_fixture::Programmazione {
 protected:
  // A project's modules, `codes`, written into it as rows of attive.
  static QStringList modulesOf(const QStringList& codes) {
    QStringList sql{"DELETE FROM attive"};
    int id = 0;
    for (const QString& code : codes)
      sql << QString("INSERT INTO attive (ID, Codice, nome) VALUES (%1, '%2', 'Altro')").arg(++id).arg(code);
    return sql;
  }
};

}  // namespace

// A scan started on the open project; another project written over the
// file while it polls. The found modules 005111, 006011 and 009011 are
// compared with the file on the disk: new where it holds none of them,
// all there where it holds them, and the open project's modules that did
// not answer are not listed as missing.
TEST_F(ReplacedUnderTheBus, TheScanComparesTheFoundModulesWithTheFileOnTheDisk) {
  struct Case {
    const char* what;
    QStringList open, other;
    QStringList newOnes, missing;
  };
  const Case cases[] = {
      {"the found modules only in the file before", {"005111", "006011", "009011"}, {}, {"005111", "006011", "009011"},
       {}},
      {"the file before's modules not found", {"007011", "008011"}, {"005111", "006011", "009011"}, {}, {}},
  };
  scansione::attese().tick = 5;
  scan_bus::answering(fake, {"005111", "006011", "009011"});
  connectSerial();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = fixtures::newProject("Scan" + QString::number(++n));
    fixtures::connection().Execute("DELETE FROM attive");
    int id = 0;
    for (const QString& code : c.open) module(++id, code, "Modulo " + code);
    const QString other = fixtures::otherProject(file, modulesOf(c.other));
    if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Unload();
    Form3& page = Forms::get<Form3>();
    page.Show();
    // The insertion question, where there are new modules: "Non inserirli".
    onceShown(&page, "HELP", [](Form& h) { QTest::mouseClick(static_cast<HELP&>(h).Command3, Qt::LeftButton); });

    dialogs::clearShown();
    click(page.ImageA8);
    ASSERT_TRUE(waitFor([&page] { return page.Label22->text().toInt(nullptr, 16) >= 5; }, 5000));
    writeOver(file, other);
    ASSERT_TRUE(waitFor([&page] { return !page.Timer1->Enabled(); }, 20000));

    EXPECT_EQ(items(page.List1), (QStringList{"005111", "006011", "009011"}));
    EXPECT_EQ(items(page.List2), c.newOnes);
    EXPECT_EQ(items(page.List6), c.missing);
    EXPECT_EQ(page.Label4->text(), QString::number(c.newOnes.size()));
    EXPECT_EQ(page.Label5->text(), QString::number(c.missing.size()));
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().first(), notice(file));
    EXPECT_EQ(prompts().contains(VARIABILI::MSG[303]), c.newOnes.isEmpty());
  }
}

// The programming window open on a project of two modules; a project of
// six written over the file before an action of the window, or during a
// run: the title counts the six.
TEST_F(ReplacedUnderTheBus, TheProgrammingWindowsTitleCountsTheModulesOfTheFileOnTheDisk) {
  module(1, "005111", "Luci");
  module(2, "006011", "Rele");
  const QString file = fixtures::mainWindow().fileProgetto();
  connectSerial();
  for (const bool duringARun : {false, true}) {
    SCOPED_TRACE(duringARun ? "during a run" : "before an action");
    const QStringList six{"005111", "006011", "007011", "008011", "009011", "00A011"};
    const QString other = fixtures::otherProject(file, modulesOf(duringARun ? six.mid(0, 3) : six));
    const QString count = duringARun ? "3" : "6";
    Form4& run = open();
    ASSERT_EQ(run.Caption(), "Projet  Casa    moduli presenti  " + QString::number(VARIABILI::NUM_MODULI));
    dialogs::clearShown();
    if (duringARun) {
      bool written = false;
      fake.setResponder([&](const QByteArray&) {
        if (!written) writeOver(file, other);
        written = true;
        return QByteArray();
      });
      click(run.Image1);  // "Start Tutto"
      fake.setResponder(nullptr);
      ASSERT_TRUE(written);
    } else {
      writeOver(file, other);
      click(run.Image2);  // "Pg": the modules marked in the file
      EXPECT_EQ(messages(), QStringList{notice(file)});
    }
    EXPECT_TRUE(waitFor([&] { return run.Caption() == "Projet  Casa    moduli presenti  " + count; }))
        << run.Caption().toStdString();
    EXPECT_EQ(onDisk(file, "SELECT count(*) FROM attive"), count);
    run.Unload();
  }
}

namespace {

// A session's language and what the installer reads in it.
struct Language {
  const char* name;
  void (*load)();
  QString title, run, notice, protectedCopy, replacedDuringTheRun, stopped;
};

}  // namespace

// In a French, Spanish or German session: the notice of a file replaced,
// the run's end with its copy of the project not made because the previous
// copy is write-protected, and because the file was replaced during the
// run, which stopped the run at once.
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
       "restent marqués \"Pg\".",
       "Programmation interrompue : le fichier du projet a été remplacé par un autre programme. Rien du nouveau "
       "fichier n'a été envoyé aux modules : pour les programmer avec le projet qui est maintenant sur le disque, "
       "relancer la programmation."},
      {"Spanish", LINGUE::SPAGNOLO, "ATENCIÓN", "Programación",
       "El archivo ha sido sustituido mientras el programa lo tenía abierto.\r\nArchivo: %1\r\n"
       "El archivo se ha vuelto a abrir: a partir de ahora se trabaja sobre el archivo que está en el disco.",
       "El proyecto programado no se ha copiado en \"ULTIMA CARICATA\": queda allí la copia anterior.\r\n"
       "Archivo: %1\r\nEl archivo está protegido contra escritura.",
       "El proyecto programado no se ha copiado en \"ULTIMA CARICATA\": queda allí la copia anterior.\r\n"
       "Archivo: %1\r\nEl archivo del proyecto ha sido sustituido durante la programación: los módulos "
       "programados siguen marcados \"Pg\".",
       "Programación interrumpida: el archivo del proyecto ha sido sustituido por otro programa. No se ha enviado a "
       "los módulos nada del archivo nuevo: para programarlos con el proyecto que ahora está en el disco, iniciar de "
       "nuevo la programación."},
      {"German", LINGUE::TEDESCO, "ACHTUNG", "Programmierung",
       "Die Datei wurde ersetzt, während das Programm sie geöffnet hielt.\r\nDatei: %1\r\n"
       "Die Datei wurde erneut geöffnet: ab jetzt wird mit der Datei gearbeitet, die auf dem Datenträger ist.",
       "Das programmierte Projekt wurde nicht nach \"ULTIMA CARICATA\" kopiert: dort bleibt die vorherige Kopie.\r\n"
       "Datei: %1\r\nDie Datei ist schreibgeschützt.",
       "Das programmierte Projekt wurde nicht nach \"ULTIMA CARICATA\" kopiert: dort bleibt die vorherige Kopie.\r\n"
       "Datei: %1\r\nDie Projektdatei wurde während der Programmierung ersetzt: die programmierten Module bleiben "
       "mit \"Pg\" markiert.",
       "Programmierung abgebrochen: die Projektdatei wurde von einem anderen Programm ersetzt. An die Module wurde "
       "nichts aus der neuen Datei gesendet: um sie mit dem Projekt zu programmieren, das jetzt auf dem Datenträger "
       "ist, die Programmierung erneut starten."},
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

    const QString other = fixtures::otherProject(file, {"UPDATE nick SET nick = 'Altro' WHERE campo = '9'"});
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
                                       l.stopped + "\r\n\r\n" + l.replacedDuringTheRun.arg(copy) + " | " + l.run}));
    run.Unload();
  }
}

// The four session languages for a file emptied by another program with
// the voice window and the module editor open: Salva tells it with the file
// and why, says the project was closed, and names the two windows closed,
// the voice window in the session's language too, as windows closed with
// the project, not as windows on a replaced file (nothing replaced it).
TEST(ProjectFileReplaced, AnEmptiedFileIsToldInTheSessionsLanguage) {
  struct Language {
    const char* name;
    void (*load)();
    QString notice, closed;
  };
  const Language languages[] = {
      {"Italian", LINGUE::ITALIANO,
       "Il file è stato cambiato da un altro programma e non si può più leggere come progetto.\r\nFile: %1\r\n"
       "Il file è vuoto.\r\nIl progetto è stato chiuso: nel file non è stato scritto nulla. | ATTENZIONE",
       "Le finestre aperte sul progetto sono state chiuse: quanto vi era stato scritto e non salvato non è stato "
       "scritto nel file.\r\n\r\nControllo vocale\r\nModulo 006011 Luce sala | ATTENZIONE"},
      {"French", LINGUE::FRANCESE,
       "Le fichier a été modifié par un autre programme et ne peut plus être lu comme projet.\r\nFichier : %1\r\n"
       "Le fichier est vide.\r\nLe projet a été fermé : rien n'a été écrit dans le fichier. | ATTENTION",
       "Les fenêtres ouvertes sur le projet ont été fermées : ce qui y avait été saisi sans être enregistré n'a pas "
       "été écrit dans le fichier.\r\n\r\nCommande vocale\r\nModule 006011 Luce sala | ATTENTION"},
      {"Spanish", LINGUE::SPAGNOLO,
       "Otro programa ha modificado el archivo y ya no se puede leer como proyecto.\r\nArchivo: %1\r\n"
       "El archivo está vacío.\r\nSe ha cerrado el proyecto: no se ha escrito nada en el archivo. | ATENCIÓN",
       "Las ventanas abiertas sobre el proyecto se han cerrado: lo que se había escrito en ellas sin guardar no se ha "
       "escrito en el archivo.\r\n\r\nControl por voz\r\nMódulo 006011 Luce sala | ATENCIÓN"},
      {"German", LINGUE::TEDESCO,
       "Die Datei wurde von einem anderen Programm geändert und kann nicht mehr als Projekt gelesen werden.\r\n"
       "Datei: %1\r\nDie Datei ist leer.\r\nDas Projekt wurde geschlossen: In die Datei wurde nichts geschrieben. | "
       "ACHTUNG",
       "Die Fenster, die auf dem Projekt geöffnet waren, wurden geschlossen: was darin eingegeben und nicht "
       "gespeichert war, wurde nicht in die Datei geschrieben.\r\n\r\nSprachsteuerung\r\nModul 006011 Luce sala | "
       "ACHTUNG"},
  };
  for (const Language& l : languages) {
    SCOPED_TRACE(l.name);
    LINGUE::ITALIANO();
    l.load();
    const QString file = fixtures::newProject(QString("Casa") + l.name);
    record_builder::newModule("006011", 16);
    VARIABILI::MODULO_NOME = "Luce sala";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
    if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Unload();
    Form3& page = Forms::get<Form3>();
    page.Show();
    click(page.Image16);  // the voice window, from the page's entry
    ASSERT_TRUE(Forms::isLoaded<VOCALE>());
    VARIABILI::CODICE_MODULO = "006011";
    VARIABILI::TIPO_MODULO = "11";
    MODULI& editor = Forms::get<MODULI>();
    editor.Text24->setText("Luce del portico");
    ASSERT_EQ(QProcess::execute("cp", {"/dev/null", file}), 0);

    dialogs::clearShown();
    click(editor.Image1[1]);  // Salva
    EXPECT_EQ(messages(), (QStringList{l.notice.arg(file), l.closed}));
    EXPECT_FALSE(Forms::isLoaded<MODULI>());
    EXPECT_FALSE(Forms::isLoaded<VOCALE>());
    EXPECT_FALSE(Forms::isLoaded<Form3>());
    EXPECT_EQ(QFileInfo(file).size(), 0);
  }
}

