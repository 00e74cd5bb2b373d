// A file chosen as a project: "Open Project" (the check before anything is
// copied or moved, then the new version opened and the main page shown)
// and "Open Old" (a backup opened), both from the start window as the user
// chooses them. The input is the file's bytes.
//
// Whatever the bytes, the program either shows the main page on the opened
// project, or stays on the start window with a message; when that message
// says the file was not modified, its bytes are those it had.
#include <QDir>
#include <QFile>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "targets.h"

using namespace VARIABILI;

namespace {

const QString kProgetti = QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti");
const QString kProject = kProgetti + "\\Fuzz.ZTP";
const QString kBackup = kProgetti + "\\OLD\\Fuzz.KVB";

const QString kUntouched = QStringLiteral("Il file non è stato modificato");

QByteArray bytesOf(const QString& file) {
  QFile f(paths::local(file));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& file, const QByteArray& bytes) {
  QFile f(paths::local(file));
  fuzz::require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
                "the input file is written");
}

// Back on the start window with no project and no project files.
void backToStart() {
  if (Forms::isLoaded<Form3>()) fixtures::click(Forms::get<Form3>().Image1);
  Forms::get<MDIForm1>().CHIUDI_DATABASE();
  for (Form* f : Forms::loaded())
    if (f != &Forms::get<MDIForm1>() && f != &Forms::get<Form1>()) f->Unload(Form::vbFormCode);
  QDir(paths::local(kProgetti)).removeRecursively();
  QDir().mkpath(paths::local(kProgetti + "\\OLD"));
  dialogs::clearShown();
}

bool lastMessageSaysUntouched() {
  const auto& shown = dialogs::shown();
  return !shown.empty() && shown.back().prompt.contains(kUntouched);
}

// The outcome of an opening: the page on a project, or the start window
// and a message.
void checkOutcome(const QString& file, const QByteArray& bytes) {
  if (Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible()) return;
  fuzz::require(Forms::isLoaded<Form1>(), "a refused file leaves the start window");
  fuzz::require(!dialogs::shown().empty(), "a refused file is refused with a message");
  if (lastMessageSaysUntouched()) fuzz::require(bytesOf(file) == bytes, "a file said to be untouched is as it was");
}

void openProject(const QByteArray& bytes) {
  backToStart();
  write(kProject, bytes);
  dialogs::answerText(kProject);
  fixtures::click(Forms::get<Form1>().Image1[0]);
  checkOutcome(kProject, bytes);
}

void openOld(const QByteArray& bytes) {
  backToStart();
  write(kBackup, bytes);
  dialogs::answerText(kBackup);
  fixtures::click(Forms::get<Form1>().Image1[2]);
  checkOutcome(kBackup, bytes);
}

}  // namespace

namespace fuzz {

void projectFiles(const uint8_t* data, size_t size) {
  static QPointer<MDIForm1> made;
  if (fuzz::sceneToMake(made)) Forms::get<Form1>().Show();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  openProject(bytes);
  openOld(bytes);
  backToStart();
}

}  // namespace fuzz
