// STOP on a real display, the installer's way in: the start window in
// technician mode (STOP is on the technician's panel), a new project
// holding an installation of a few hundred modules with named outputs that
// take voice commands and links into them, the programmer linked on the
// LAN, the programming window from the page and its "Start Tutto".
//
// While the run is being prepared (before the first frame it rebuilds the
// voice links and the gateway copy under "ATTENDI CREAZIONE DATABASE IN
// CORSO") the pointer clicks STOP: its question must come while the window
// still shows the preparation, and Yes ends the preparation there. While
// the modules are reset, Yes ends the run before the next module's frame,
// not at the end of the phase. Either way the run does not read as
// finished: the status line says it was interrupted, and the installer is
// told where it stopped and what to do next.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPointer>

#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "programming/form4.h"
#include "shared/variabili_bus.h"
#include "shell/mdiform1.h"
#include "shell/way_in_display.h"

using namespace VARIABILI;

namespace {

const QString kStop =
    "Attenzione bloccando la programmazione l'impianto non sarà funzionante\r\nVuoi bloccare ? | Attenzione ";

// `modules` relay modules, every one marked for programming, each with 8
// inputs and 8 named outputs that take voice commands; every output
// driven by a link from the input of the same number of the next module.
void installation(int modules) {
  db::Connection& cn = fixtures::connection();
  const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) ";
  db::Transaction t(cn);
  cn.Execute(numbers +
                 "INSERT INTO attive (ID, Codice, nome, Modificato) "
                 "SELECT i + 1, printf('%04X12', 256 + i), 'Modulo ' || i, 'Pg' FROM n",
             {modules});
  cn.Execute(numbers +
                 "INSERT INTO nick (ID, codice, campo, numero_filo, tipologia, nick, nome_vocale) "
                 "SELECT i + 1, printf('%04X12', 256 + i / 16), i % 16 + 1, i % 8 + 1, "
                 "CASE WHEN i % 16 < 8 THEN 'INPUT' ELSE 'RELE' END, 'Punto ' || i, "
                 "CASE WHEN i % 16 < 8 THEN '' ELSE 'luce ' || i END FROM n",
             {modules * 16});
  cn.Execute(numbers +
                 "INSERT INTO associazioni (ID, identificativoRX, identificativoTX, IN_TX, OUT_RX) "
                 "SELECT i + 1, printf('%04X12/%d', 256 + i / 8, i % 8 + 1), "
                 "printf('%04X12/%d', 256 + (i / 8 + 1) % ?2, i % 8 + 1), i % 8 + 1, i % 8 + 1 FROM n",
             {modules * 8, modules});
  t.commit();
}

const char* const kNextTime =
    "La programmazione non è completa e l'impianto può non funzionare come progettato. I moduli restano segnati "
    "\"Pg\": per completarla, avviare di nuovo la programmazione.";

// The programming window of a new project holding `modules` modules, from
// the page as the installer opens it, on the fake programmer on the LAN.
QPointer<Form4> programmingWindow(int modules, FakeProgrammer& fake) {
  Form1& start = way_in::startWindow(true);
  const QPointer<Form3> page = way_in::newProjectsPage(start);
  EXPECT_TRUE(page) << "no page; on the screen: " << real_display::visibleWindows().join(", ").toStdString();
  if (!page) return nullptr;
  installation(modules);
  fixtures::connectLanProgrammer(fake);
  programming::attese() = {60000, 20, 50};  // short waits; no keep-alive within the run
  EXPECT_TRUE(real_display::click(page->Image8));
  if (!fixtures::waitFor([] { return Forms::isLoaded<Form4>(); }, 20000)) return nullptr;
  const QPointer<Form4> w = &Forms::get<Form4>();
  EXPECT_TRUE(real_display::waitActive(w));
  EXPECT_TRUE(w->Command5->isVisible());
  return w;
}

// The status line of a run that did not reach its end.
void readsAsInterrupted(const Form4& w) {
  EXPECT_EQ(w.Label22->text(), "PROGRAMMAZIONE INTERROTTA");
  EXPECT_EQ(colors::foreColor(w.Label22), 255u) << "not in red";
}

// What the window showed when STOP's question came.
struct Seen {
  bool clicked = false;
  QStringList asked;
  QString status, caption;
  size_t frames = 0;
};

}  // namespace

// How long the run may take to come to its preparation on a busy machine:
// only a hang takes longer.
constexpr int kHangMs = 180000;

TEST(StopDuringPreparation, TheQuestionComesWhileTheRunIsStillBeingPreparedAndYesEndsItThere) {
  ASSERT_TRUE(real_display::active());
  FakeProgrammer fake;
  const QPointer<Form4> w = programmingWindow(300, fake);
  ASSERT_TRUE(w);
  const QString gatewayCopy = [] {
    const QFileInfo project(fixtures::mainWindow().fileProgetto());
    return project.path() + "/" + project.completeBaseName() + ".DB";
  }();

  // As soon as the run's panel shows a step of the preparation (the first,
  // the voice links made anew, unless it was over before a look caught
  // it), the pointer goes to STOP and Yes is answered to its question.
  Seen seen;
  way_back::when([&w] {
                   return w && w->Frame2->isVisible() && PROGRAMMAZIONE_IN_CORSO == "IN CORSO" &&
                          w->Label1->text().startsWith("Preparazione: ");
                 },
                 [&] {
                   dialogs::answer(dialogs::vbYes);
                   // A click the window manager kept (the pointer still on its
                   // way from the last window) is made again, as the
                   // installer would: the preparation is still under way.
                   for (int i = 0; i < 3 && !seen.clicked && w; ++i) seen.clicked = real_display::click(w->Command5);
                   for (const dialogs::Shown& s : dialogs::shown()) seen.asked << s.prompt + " | " + s.title;
                   seen.status = w->Label22->text();
                   seen.caption = w->Label1->text();
                   seen.frames = fake.frames().size();
                 },
                 kHangMs);
  ASSERT_TRUE(real_display::click(w->Image1));  // "Start Tutto"; returns once the run is over
  ASSERT_TRUE(fixtures::waitFor([] { return PROGRAMMAZIONE_IN_CORSO.isEmpty(); }, 60000));

  EXPECT_TRUE(seen.clicked) << "the click on STOP reached no window";
  ASSERT_FALSE(seen.asked.isEmpty());
  EXPECT_EQ(seen.asked.front(), kStop);
  EXPECT_EQ(seen.status, "ATTENDI CREAZIONE DATABASE IN CORSO")
      << "STOP was answered once the preparation was over; the window then showed: "
      << seen.status.toStdString() << " / " << seen.caption.toStdString() << ", frames sent: " << seen.frames;
  EXPECT_TRUE(seen.caption.startsWith("Preparazione: ")) << seen.caption.toStdString();
  EXPECT_EQ(seen.frames, 0u);
  // Yes: not a frame of the run went out, only the leave broadcast.
  ASSERT_TRUE(fixtures::waitFor([&fake] { return !fake.frames().empty(); }, 20000));
  EXPECT_EQ(fake.frameTexts(), QList<QByteArray>{"00(366000000AA]"});
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM attive WHERE Modificato = 'Pg'"), "300");
  // The preparation went no further: the voice links it was making when
  // STOP came are undone (a later piece keeps them whole), and the gateway
  // copy was not begun unless STOP came during it.
  if (seen.caption.startsWith("Preparazione: comandi vocali"))
    EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM VOCALI"), "0");
  if (!seen.caption.startsWith("Preparazione: copia"))
    EXPECT_FALSE(QFileInfo::exists(gatewayCopy)) << "the preparation went on to the gateway copy";
  // The run does not read as finished, and says where it stopped.
  readsAsInterrupted(*w);
  EXPECT_EQ(fixtures::messages(),
            (QStringList{kStop,
                         "Programmazione fermata con STOP durante la preparazione, prima del primo invio.\r\nAi moduli "
                         "non è stato inviato nulla: restano programmati come prima. Per programmarli, avviare di "
                         "nuovo la programmazione. | Programmazione"}));
}

// STOP while the modules are reset: the reset of each module is a frame of
// its own, and Yes ends the run before the next one, not after the 300.
TEST(StopDuringReset, TheRunEndsBeforeTheNextModuleAndSaysWhere) {
  ASSERT_TRUE(real_display::active());
  FakeProgrammer fake;
  const QPointer<Form4> w = programmingWindow(300, fake);
  ASSERT_TRUE(w);
  const auto resets = [&fake] {
    int n = 0;
    for (const FakeProgrammer::Frame& f : fake.frames()) n += f.text.endsWith("6F68]");
    return n;
  };

  // Once five modules have had their reset, STOP, and Yes.
  bool clicked = false;
  int resetsAtStop = -1;
  way_back::when([&] { return w && resets() >= 5; },
                 [&] {
                   dialogs::answer(dialogs::vbYes);
                   clicked = real_display::click(w->Command5);
                   resetsAtStop = resets();
                 },
                 60000);
  ASSERT_TRUE(real_display::click(w->Image1));  // "Start Tutto"; returns once the run is over
  ASSERT_TRUE(fixtures::waitFor([] { return PROGRAMMAZIONE_IN_CORSO.isEmpty(); }, 60000));
  ASSERT_TRUE(fixtures::waitFor([&fake] { return fake.frameTexts().endsWith("00(366000000AA]"); }, 20000));

  EXPECT_TRUE(clicked) << "the click on STOP reached no window";
  // The enter broadcast, the resets of the first modules in their order,
  // at most the one under way when Yes was answered more, and the leave
  // broadcast.
  const QList<QByteArray> frames = fake.frameTexts();
  const int sent = resets();
  EXPECT_GE(resetsAtStop, 5);
  EXPECT_LE(sent, resetsAtStop + 1) << "the reset went on after STOP";
  ASSERT_EQ(frames.size(), sent + 2) << QByteArray(frames.join(' ')).toStdString();
  EXPECT_EQ(frames.front(), "00(1E600000055]");
  for (int i = 0; i < sent; ++i) EXPECT_EQ(fake.frames()[size_t(i) + 1].address(), QString::asprintf("%04X", 256 + i));
  EXPECT_EQ(frames.back(), "00(366000000AA]");
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM attive WHERE Modificato = 'Pg'"), "300");

  readsAsInterrupted(*w);
  const QString where = QString::asprintf(
      "Programmazione fermata con STOP nella fase \"RESET\", prima dell'invio al modulo %04X.", 256 + sent);
  EXPECT_EQ(fixtures::messages(), (QStringList{kStop, where + "\r\n" + kNextTime + " | Programmazione"}));
  // The report says it too.
  EXPECT_TRUE(w->testoInviate.endsWith("\r\n" + where)) << w->testoInviate.right(200).toStdString();
}
