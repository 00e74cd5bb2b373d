// The program's own sentences in French, Spanish and German: a module save
// refused because the project's folder is write-protected, and a file
// refused at the opening, each told wholly in the language loaded (what
// could not be done, the file, why), with no Italian sentence left in it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "fixtures/file_faults.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/start_window.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using fixtures::click;

namespace {

struct Language {
  const char* name;
  void (*load)();
  const char* notSaved;   // what could not be done
  const char* fileLine;   // the file's line, before its path
  const char* protectedFolder;
  const char* cannotOpen;  // %1: the file's name
  const char* empty;
  const char* unchanged;
};

const Language kLanguages[] = {
    {"French", LINGUE::FRANCESE, "Le module n'a pas été enregistré.", "Fichier : ",
     "Le dossier du fichier est protégé en écriture.", "Impossible d'ouvrir le fichier \"%1\"",
     "Le fichier est vide : ce n'est pas un fichier de projet", "Le fichier n'a pas été modifié"},
    {"Spanish", LINGUE::SPAGNOLO, "El módulo no se ha guardado.", "Archivo: ",
     "La carpeta del archivo está protegida contra escritura.", "No se puede abrir el archivo \"%1\"",
     "El archivo está vacío: no es un archivo de proyecto", "El archivo no se ha modificado"},
    {"German", LINGUE::TEDESCO, "Das Modul wurde nicht gespeichert.", "Datei: ",
     "Der Ordner der Datei ist schreibgeschützt.", "Die Datei \"%1\" kann nicht geöffnet werden",
     "Die Datei ist leer: sie ist keine Projektdatei", "Die Datei wurde nicht verändert"},
};

QString u(const char* text) { return QString::fromUtf8(text); }

// The prompts of the message boxes shown (not of the open-file dialog).
QStringList messagePrompts() {
  QStringList out;
  for (const dialogs::Shown& s : dialogs::shown())
    if (s.kind == dialogs::Shown::Message) out << s.prompt;
  return out;
}

}  // namespace

TEST(SentencesInLanguage, AModuleSaveRefusedByAProtectedFolderIsToldWhollyInTheLanguage) {
  int project = 0;
  for (const Language& lang : kLanguages) {
    SCOPED_TRACE(lang.name);
    LINGUE::ITALIANO();
    lang.load();
    const QString name = "Tetto" + QString::number(++project);
    const QString folder = fixtures::projectFolder(name);
    const QString file = fixtures::newProject(name);
    ASSERT_FALSE(file.isEmpty());
    record_builder::newModule("006011", 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("006011", "");
    VARIABILI::CODICE_MODULO = "006011";
    VARIABILI::TIPO_MODULO = "11";
    MODULI& editor = Forms::get<MODULI>();
    editor.Text1[1]->setText("Luce nuova");
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    {
      fixtures::AsOrdinaryUser user;
      dialogs::clearShown();
      click(editor.Image1[1]);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(fixtures::prompts(),
              QStringList{u(lang.notSaved) + "\r\n" + u(lang.fileLine) + file + "\r\n" + u(lang.protectedFolder)});
    editor.Unload();
    fixtures::mainWindow().CHIUDI_DATABASE();
  }
}

TEST(SentencesInLanguage, AFileRefusedAtTheOpeningIsToldWhollyInTheLanguage) {
  QDir().mkpath(fixtures::projectFolder("Casa"));
  const QString file = fixtures::projectFolder("Casa") + "/Vuoto.ZTP";
  ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));  // an empty file
  for (const Language& lang : kLanguages) {
    SCOPED_TRACE(lang.name);
    LINGUE::ITALIANO();
    lang.load();
    Form1& start = fixtures::startWindow();
    dialogs::clearShown();
    dialogs::answerText("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Casa\\Vuoto.ZTP");
    click(start.Image1[0]);

    EXPECT_EQ(messagePrompts(),
              QStringList{u(lang.cannotOpen).arg("Vuoto.ZTP") + "\r\n" + u(lang.empty) + "\r\n" + u(lang.unchanged)});
    EXPECT_TRUE(Forms::isLoaded<Form1>());
  }
}
