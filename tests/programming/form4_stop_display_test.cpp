// STOP while a run is being prepared, on a real display, the installer's
// way in: the start window in technician mode (STOP is on the technician's
// panel), a new project holding an installation of a few hundred modules
// with named outputs that take voice commands and links into them, the
// programmer linked on the LAN, the programming window from the page and
// its "Start Tutto". Before the first frame the run rebuilds the voice
// links and the gateway copy under "ATTENDI CREAZIONE DATABASE IN CORSO";
// the pointer clicks STOP meanwhile. Its question must come while the
// window still shows the preparation and before any frame has gone out,
// not once the preparation is over.
#include <gtest/gtest.h>

#include <QPointer>

#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "kit/dialogs.h"
#include "programming/form4.h"
#include "shared/variabili_bus.h"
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

// What the window showed when STOP's question came.
struct Seen {
  bool clicked = false;
  QStringList asked;
  QString status, caption;
  size_t frames = 0;
};

}  // namespace

TEST(StopDuringPreparation, TheQuestionComesWhileTheRunIsStillBeingPrepared) {
  ASSERT_TRUE(real_display::active());
  Form1& start = way_in::startWindow(true);
  const QPointer<Form3> page = way_in::newProjectsPage(start);
  ASSERT_TRUE(page) << "no page; on the screen: " << real_display::visibleWindows().join(", ").toStdString();
  installation(300);
  FakeProgrammer fake;
  fixtures::connectLanProgrammer(fake);
  programming::attese() = {60000, 20, 50};  // short waits; no keep-alive within the run

  ASSERT_TRUE(real_display::click(page->Image8));
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<Form4>(); }, 20000));
  const QPointer<Form4> w = &Forms::get<Form4>();
  ASSERT_TRUE(real_display::waitActive(w));
  ASSERT_TRUE(w->Command5->isVisible());

  // As soon as the run's panel is up, the pointer goes to STOP and Yes is
  // answered to its question.
  Seen seen;
  way_back::when([&w] { return w && w->Frame2->isVisible() && PROGRAMMAZIONE_IN_CORSO == "IN CORSO"; },
                 [&] {
                   dialogs::answer(dialogs::vbYes);
                   seen.clicked = real_display::click(w->Command5);
                   for (const dialogs::Shown& s : dialogs::shown()) seen.asked << s.prompt + " | " + s.title;
                   seen.status = w->Label22->text();
                   seen.caption = w->Label1->text();
                   seen.frames = fake.frames().size();
                 });
  ASSERT_TRUE(real_display::click(w->Image1));  // "Start Tutto"; returns once the run is over
  ASSERT_TRUE(fixtures::waitFor([] { return PROGRAMMAZIONE_IN_CORSO.isEmpty(); }, 60000));

  EXPECT_TRUE(seen.clicked) << "the click on STOP reached no window";
  EXPECT_EQ(seen.asked, QStringList{kStop});
  EXPECT_EQ(seen.status, "ATTENDI CREAZIONE DATABASE IN CORSO")
      << "STOP was answered once the preparation was over; the window then showed: "
      << seen.status.toStdString() << " / " << seen.caption.toStdString() << ", frames sent: " << seen.frames;
  EXPECT_TRUE(seen.caption.startsWith("Preparazione: ")) << seen.caption.toStdString();
  EXPECT_EQ(seen.frames, 0u);
  // Yes: not a frame of the run went out, only the leave broadcast.
  ASSERT_TRUE(fixtures::waitFor([&fake] { return !fake.frames().empty(); }, 20000));
  EXPECT_EQ(fake.frameTexts(), QList<QByteArray>{"00(366000000AA]"});
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM attive WHERE Modificato = 'Pg'"), "300");
}
