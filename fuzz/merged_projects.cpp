// A project file merged into the open one: the merge window opened on the
// open project, the file chosen in its open-file dialog, the imports of
// links and infrared messages run on it (no button calls them yet), then
// "NICK E ASSOCIAZIONI" clicked as the user clicks it. The input is the
// bytes of the chosen file.
//
// Whatever the bytes:
// - the chosen file is never written: its bytes are as they were and
//   nothing is left beside it;
// - a file not taken as the source is refused at once with a message that
//   names it, and the open project is as it was;
// - every import is all or nothing: one that fails leaves the open
//   project's file byte for byte as it was (the button then says why and
//   keeps the window open); a merge that succeeds closes the window and
//   leaves the open project's file sound (PRAGMA integrity_check).
#include <QDir>
#include <QFile>

#include "exchange/merge.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "targets.h"

using namespace VARIABILI;

namespace {

const QString kSourceFolder = QStringLiteral("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\Da acquisire");
const QString kSource = kSourceFolder + "\\Fuzz.ZTP";

const QString kUntouched = QStringLiteral("Il file non è stato modificato");
const QString kNotMerged = QStringLiteral("Il progetto non è stato acquisito");
const QString kNoSource = QStringLiteral("Nessun progetto da acquisire");

// The open project: two modules (one of them with the code of the first
// module of the source seeds), wizards, a link and an infrared message, so
// that a merge meets rows it adds to and rows it rewrites.
struct OpenProject {
  QString name, folder;  // NOME_PROGETTO and CARTELLA_PROGETTO
  QString file;          // its real path
  QByteArray pristine;   // its bytes as every input finds it
};

void write(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  fuzz::require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
                "a file of the harness is written");
}

// A file's bytes read into a buffer kept from one input to the next: the
// open project is read several times an input, and a buffer of its size
// taken and given back for each read (hundreds of kilobytes, under
// AddressSanitizer) costs more than the read. A missing file reads as no
// bytes.
const QByteArray& readInto(QByteArray& buffer, const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    buffer.resize(0);
    return buffer;
  }
  buffer.resize(f.size());
  fuzz::require(f.read(buffer.data(), buffer.size()) == buffer.size(), "a file of the harness is read");
  return buffer;
}

void fillOpenProject() {
  int id = 0;
  for (const auto& [nIns, codice] : {std::pair{1, "000111"}, std::pair{2, "000A11"}}) {
    for (int i = 1; i <= 2; ++i)
      fixtures::insertRow("nick", {{"ID", QString::number(++id)},
                                   {"n_ins", QString::number(nIns)},
                                   {"codice", codice},
                                   {"campo", QString::number(i == 1 ? 1 : 9 + i)},
                                   {"numero_filo", QString::number(i)},
                                   {"tipologia", i == 1 ? "INPUT" : "RELE"},
                                   {"nick", QStringLiteral("Punto dell'ingresso %1").arg(i)}});
    fixtures::insertRow("attive", {{"ID", QString::number(nIns)},
                                   {"Codice", codice},
                                   {"SET2", " 50ED"},
                                   {"MODO1", "1"},
                                   {"nome", QStringLiteral("Modulo %1").arg(codice)}});
  }
  for (int id : {1, 2, 5})
    fixtures::insertRow("wizz", {{"ID", QString::number(id)}, {"nome", QStringLiteral("Scena %1").arg(id)}});
  fixtures::insertRow("associazioni", {{"ID", "57"}, {"identificativoRX", "000111/1"}});
  fixtures::insertRow("MESSAGGI_IR", {{"ID", "4"}, {"CODICE", "00041C"}, {"NAME1", "Tv"}});
}

OpenProject& openProject() {
  static QPointer<MDIForm1> made;
  static OpenProject kept;
  if (!fuzz::sceneToMake(made)) return kept;
  kept = OpenProject{};
  OpenProject* p = &kept;
  p->file = fixtures::newProject(QStringLiteral("Aperto"));
  p->name = NOME_PROGETTO;
  p->folder = CARTELLA_PROGETTO;
  fillOpenProject();
  // Closed and opened once more, so the bytes kept are those of a project
  // as the program leaves it after opening it.
  MDIForm1& main = Forms::get<MDIForm1>();
  main.CHIUDI_DATABASE();
  fuzz::require(main.APRI_DATABASE(QString()), "the open project opens");
  fuzz::require(main.CN.Scalar("PRAGMA integrity_check") == "ok", "the open project is sound");
  main.CHIUDI_DATABASE();
  p->pristine = fixtures::fileBytes(p->file);
  fuzz::require(!p->pristine.isEmpty(), "the open project is written");
  return *p;
}

// Every input starts on the same open project, no source chosen, no window.
void reset(OpenProject& p) {
  if (Forms::isLoaded<MERGE>()) Forms::get<MERGE>().Unload();
  mergeKept().DB_DA_UNIRE.Close();
  mergeKept().DB_DA_UNIRE = db::Connection();
  MDIForm1& main = Forms::get<MDIForm1>();
  main.CHIUDI_DATABASE();
  QFile::remove(p.file + "-journal");
  write(p.file, p.pristine);
  NOME_PROGETTO = p.name;
  CARTELLA_PROGETTO = p.folder;
  fuzz::require(main.APRI_DATABASE(QString()), "the open project opens again");
  QDir(paths::local(kSourceFolder)).removeRecursively();
  QDir().mkpath(paths::local(kSourceFolder));
  dialogs::clearShown();
}

// The open project's file: a piece of work undone leaves it byte for byte
// as it was (the journal puts back every page written before the undo).
// `Before` holds the bytes a step starts from, `After` those it leaves.
enum class Kept { Before, After };
const QByteArray& openBytes(Kept which) {
  static QByteArray kept[2];
  return readInto(kept[int(which)], openProject().file);
}

bool lastMessageContains(size_t shownBefore, const QString& text) {
  const auto& shown = dialogs::shown();
  return shown.size() > shownBefore && shown.back().kind == dialogs::Shown::Message &&
         shown.back().prompt.contains(text);
}

void requireSourceUntouched(const QByteArray& bytes) {
  static QByteArray source;
  fuzz::require(readInto(source, paths::local(kSource)) == bytes, "the chosen file's bytes are as they were");
  fuzz::require(QDir(paths::local(kSourceFolder)).entryList(QDir::Files | QDir::Hidden | QDir::System).size() == 1,
                "nothing is written beside the chosen file");
}

// The window opened and the file chosen in its dialog: taken as the source,
// or refused with a message naming it.
MERGE& chooseSource(const QByteArray& before) {
  dialogs::answerText(kSource);
  MERGE& w = Forms::get<MERGE>();
  w.Show();
  fuzz::require(!dialogs::shown().empty() && dialogs::shown()[0].kind == dialogs::Shown::OpenFile,
                "the window asks for the file");
  if (!mergeKept().DB_DA_UNIRE.isOpen()) {
    fuzz::require(lastMessageContains(1, kUntouched) && dialogs::shown().back().prompt.contains("Fuzz.ZTP"),
                  "a file not taken is refused with a message naming it");
    fuzz::require(openBytes(Kept::After) == before, "a refused file leaves the open project as it was");
  }
  fuzz::require(w.isVisible(), "the window stays open after the choice");
  return w;
}

// An import no button calls yet, run on the window as the tests run it:
// all of it, or nothing and a database error.
void importAlone(MERGE& w, void (MERGE::*import)()) {
  const QByteArray& before = openBytes(Kept::Before);
  try {
    (w.*import)();
  } catch (const db::Error&) {
    fuzz::require(openBytes(Kept::After) == before, "a failed import leaves the open project as it was");
  }
  fuzz::require(!Forms::get<MDIForm1>().CN.inTransaction(), "an import leaves no transaction open");
}

// "NICK E ASSOCIAZIONI": merged and the window closed, or a message and the
// open project as it was.
void mergeByButton(MERGE& w) {
  const QByteArray& before = openBytes(Kept::Before);
  const size_t shownBefore = dialogs::shown().size();
  const bool hadSource = mergeKept().DB_DA_UNIRE.isOpen();
  fixtures::click(w.Command2);
  MDIForm1& main = Forms::get<MDIForm1>();
  fuzz::require(!main.CN.inTransaction(), "the merge leaves no transaction open");
  if (!Forms::isLoaded<MERGE>()) {
    fuzz::require(hadSource, "only a chosen source is merged");
    fuzz::require(dialogs::shown().size() == shownBefore, "a merge that succeeds shows no message");
    fuzz::require(main.CN.Scalar("PRAGMA integrity_check") == "ok", "a merged project passes the integrity check");
    return;
  }
  fuzz::require(lastMessageContains(shownBefore, hadSource ? kNotMerged : kNoSource),
                "a merge not done says why");
  fuzz::require(openBytes(Kept::After) == before, "a merge not done leaves the open project as it was");
  fixtures::click(w.Command1);
  fuzz::require(!Forms::isLoaded<MERGE>(), "\"TABELLA  MESSAGGI IR\" closes the window");
}

}  // namespace

namespace fuzz {

void mergedProjects(const uint8_t* data, size_t size) {
  OpenProject& p = openProject();
  reset(p);
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  write(paths::local(kSource), bytes);
  MERGE& w = chooseSource(openBytes(Kept::Before));
  if (mergeKept().DB_DA_UNIRE.isOpen()) {
    importAlone(w, &MERGE::IMPORTA_ASSOCIAZIONI);
    importAlone(w, &MERGE::IMPORTA_MESSAGGI_IR);
  }
  mergeByButton(w);
  requireSourceUntouched(bytes);
  // The open project as every input finds it passed the check once; the
  // same bytes pass it again.
  if (openBytes(Kept::After) != p.pristine)
    require(Forms::get<MDIForm1>().CN.Scalar("PRAGMA integrity_check") == "ok", "the open project stays sound");
}

}  // namespace fuzz
