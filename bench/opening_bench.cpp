// The opening of a large installation's project, as the installer opens it
// from the start window: a project of 1,500 modules of 20 points and 8,000
// links (bench_project's generated building), chosen in the open dialog.
//
// - Whole: the start window's "open" entry, from the dialog's answer to the
//   main page on the screen; wall clock, processor time and the longest
//   time the event loop was held meanwhile (a timer ticking every 10 ms, as
//   tests/fixtures/event_loop_hold.h measures it).
// - By step, the steps of the versioned opening called one after the other
//   as the opening calls them, each timed: the check of the file, the
//   version copy, the backup (the old file's bytes into "OLD" and its name
//   freed), the upgrade list (MDIForm1.APRI_DATABASE), the preparation
//   (gateway channels, vocabulary, preferences) and the page's lists
//   (Form3 made, then loaded and shown). Beside each step's time, its
//   longest piece between two of its reports of how far it is: an opening
//   serves the events there, so that piece is the step's hold.
//
// Every iteration starts from the same file, put back outside the timing.
// The project files are in memory (/dev/shm) unless KORVO_BENCH_ROOT names
// a folder on a disk, where the copies and syncs are the disk's own work.
// Goal: the event loop never held more than 100 ms. At the end it prints
// the median of each figure.

#include "bench_project.h"
#include "bench_support.h"
#include "system/large_pages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "fixtures/event_loop_hold.h"
#include "kit/dialogs.h"
#include "kit/progress.h"
#include "kit/waits.h"
#include "shared/variabili.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"
#include "shell/project_check.h"
#include "system/paths.h"
#include "system/paths_move.h"

namespace {

constexpr int kModules = 1500;
constexpr int64_t kLinks = 8000;
constexpr int kIterations = 5;
constexpr double kAllowedHoldMs = 100;

const char* const kProjects = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti";
const char* const kName = "Edificio";

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::map<std::string, std::vector<double>> g_figures;
QString g_template;

QString folder() { return QString(kProjects) + "\\" + kName; }
QString programFile(const QString& name) { return folder() + "\\" + name + ".ZTP"; }

// The project's folder as the installer left it: the one file to open.
void putBack() {
  QDir(paths::local(folder())).removeRecursively();
  paths::makePath(folder());
  if (!QFile::copy(g_template, paths::local(programFile(kName)))) qFatal("cannot put the project back");
}

void closeProject() {
  if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Unload();
  Forms::get<MDIForm1>().CHIUDI_DATABASE();
  waits::servePending();
}

Form1& startWindow() {
  Form1& start = Forms::get<Form1>();
  start.Show();
  waits::servePending();
  return start;
}

// The file chosen in the open dialog of the start window's "open" entry;
// returns with the main page on the screen.
void openFrom(Form1& start, const QString& file) {
  dialogs::answerText(file);
  start.Image1_Click(0);
  if (!waits::serveEventsUntil([] { return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(); }, 120000))
    qFatal("the page did not come");
}

// The generated building, opened once as the installer's project has been
// (its outputs numbered, its gateway channels there), released, and kept
// as the file every iteration opens.
void makeTemplate() {
  bench_project::newFilledProject(kLinks, kModules);
  const QString made = Forms::get<MDIForm1>().fileProgetto();
  closeProject();
  g_template = paths::local(QString(kProjects)) + "/modello.ZTP";
  QFile::remove(g_template);
  if (!QFile::rename(made, g_template)) qFatal("cannot keep the project");
  putBack();
  openFrom(startWindow(), programFile(kName));
  const QString opened = Forms::get<MDIForm1>().fileProgetto();
  closeProject();
  QFile::remove(g_template);
  if (!QFile::copy(opened, g_template)) qFatal("cannot keep the project");
  std::printf("project file: %.1f MB\n", double(QFileInfo(g_template).size()) / 1e6);
}

void wholeOpening() {
  putBack();
  Form1& start = startWindow();
  fixtures::EventLoopHold hold;
  QElapsedTimer clock;
  clock.start();
  const double cpu = threadCpuMs();
  openFrom(start, programFile(kName));
  g_figures["whole"].push_back(double(clock.nsecsElapsed()) / 1e6);
  g_figures["whole cpu"].push_back(threadCpuMs() - cpu);
  g_figures["whole held"].push_back(double(hold.longestMs()));
  closeProject();
}

// The steps of Form1::APRI_CON_VERSIONE, each on the clock.
void openingBySteps() {
  putBack();
  MDIForm1& main = Forms::get<MDIForm1>();
  const QString before = programFile(kName);
  const QString after = programFile(Form1::nomeNuovaVersione(kName));
  const QString backup = folder() + "\\OLD\\" + kName + ".KVB";
  VARIABILI::CARTELLA_PROGETTO = folder();
  QElapsedTimer clock;
  double cpu = threadCpuMs();
  // The longest piece of a step between two of its reports of how far it
  // is (where an opening serves the events): the step's hold.
  QElapsedTimer piece;
  double held = 0;
  const progress::Listener pieces([&piece, &held](int, int64_t, int64_t) {
    held = std::max(held, double(piece.nsecsElapsed()) / 1e6);
    piece.restart();
  });
  const auto step = [&clock, &cpu, &piece, &held](const char* name) {
    g_figures[name].push_back(double(clock.nsecsElapsed()) / 1e6);
    g_figures[std::string(name) + " cpu"].push_back(threadCpuMs() - cpu);
    g_figures[std::string(name) + " held"].push_back(std::max(held, double(piece.nsecsElapsed()) / 1e6));
    clock.restart();
    piece.restart();
    held = 0;
    cpu = threadCpuMs();
  };
  clock.start();
  piece.start();
  if (project_check::verificaProgetto(before) != project_check::Difetto::Nessuno) qFatal("the check failed");
  step("check");
  paths::MkDir(folder() + "\\OLD");
  if (!paths::FileCopy(before, after)) qFatal("the version copy failed");
  step("version copy");
  if (!paths::Move(before, backup)) qFatal("the backup failed");
  step("backup");
  VARIABILI::NOME_PROGETTO = Form1::nomeNuovaVersione(kName);
  if (!main.APRI_DATABASE()) qFatal("the upgrade list failed");
  step("upgrade list");
  main.CONTROLLA_PRESENZA_QWG();
  step("gateway channels");
  main.CARICA_VOCABOLARIO();
  main.SISTEMA_TABELLA_PREFERENZE();
  main.LEGGI_PREFERENZE();
  step("vocabulary, preferences");
  Form3& page = Forms::get<Form3>();
  step("page made");
  page.Show();
  step("page lists, shown");
  closeProject();
}

}  // namespace

int main(int argc, char** argv) {
  large_pages::useForTheHeap(argc, argv);  // as the program runs
  bench_support::Environment env(argc, argv);
  makeTemplate();
  for (int i = 0; i < kIterations; ++i) {
    wholeOpening();
    openingBySteps();
  }
  QFile::remove(g_template);

  std::printf("\nopening of %d modules, %lld links (the event loop held at most %.0f ms); medians of %d, ms\n",
              kModules, static_cast<long long>(kLinks), kAllowedHoldMs, kIterations);
  std::printf("%-26s %10s %10s %10s\n", "", "wall", "cpu", "held");
  std::printf("%-26s %10.1f %10.1f %10.1f\n", "whole", median(g_figures["whole"]), median(g_figures["whole cpu"]),
              median(g_figures["whole held"]));
  for (const char* name : {"check", "version copy", "backup", "upgrade list", "gateway channels",
                           "vocabulary, preferences", "page made", "page lists, shown"})
    std::printf("%-26s %10.1f %10.1f %10.1f\n", name, median(g_figures[name]), median(g_figures[std::string(name) + " cpu"]),
                median(g_figures[std::string(name) + " held"]));
  const bool ok = median(g_figures["whole held"]) <= kAllowedHoldMs;
  std::printf("%s\n", ok ? "OK" : "HELD TOO LONG");
  return 0;
}
