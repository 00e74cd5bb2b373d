// The module editor driven as a user drives it, on a project made by the
// program's own code: opening, the page bar's save and its checks, the
// switch-off of tested outputs, the link of a display to its gateway
// channel, the refused module type, the automatic save after a bus scan
// and the small controls of the parameter pages.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "buslink/funzioni_calcolo.h"
#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "module_editor/moduli.h"
#include "module_editor/signed_offset.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::messages;
using fixtures::waitFor;

namespace {

// Each test gets the Italian texts and a new project. The texts are loaded first because the
// expected messages are taken from MSG.
class ModuleEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
  }
  // A stored module with named points, as an earlier save left it.
  static void storeModule(const QString& code) {
    // The first call fills the shared record variables with a module of 16 points, the second
    // writes them to the project.
    record_builder::newModule(code, 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }
  // Opens the editor as the main page does.
  static MODULI& open(const QString& code) {
    // Code and type are passed through shared variables, so they must be set before Forms::get
    // creates the window. The type is the last two of the six characters: "01232B" gives "2B".
    CODICE_MODULO = code;
    TIPO_MODULO = code.mid(4, 2);
    return Forms::get<MODULI>();
  }
  // Picture 1 of the page bar saves. An accepted save closes the editor, so m may be gone when
  // this returns.
  static void save(MODULI& m) { fixtures::click(m.Image1[1]); }
  static int64_t links(const QString& where) {
    return fixtures::scalar("SELECT COUNT(*) FROM associazioni WHERE " + where).toLongLong();
  }
};

}  // namespace

TEST_F(ModuleEditor, OpeningShowsTheModuleAndItsCode) {
  storeModule("0060F4");
  MODULI& m = open("0060F4");
  EXPECT_TRUE(m.isVisible());
  // The flag is -1 while the editor is open and goes back to 0 when it closes.
  EXPECT_EQ(EDITOR_MODULO_APERTO, -1);
  EXPECT_EQ(CODICE_MODULO_IN_PROVA, "0060F4");
  EXPECT_EQ(m.Caption(), "WINDOW5     MODULI       " + INTESTAZIONE_PROGETTO);
  EXPECT_EQ(m.Label7->text(), "0060F4" + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO("0060F4"));
  EXPECT_EQ(m.Text24->text(), "Modulo 0060F4");
  // For type F4 the first output shows a fixed text and cannot be edited.
  EXPECT_EQ(m.Text1[1]->text(), "SUMMER MODE");
  EXPECT_TRUE(m.Text1[1]->isReadOnly());
  EXPECT_EQ(m.Label22->text(), MSG[62]);
  // Only save and exit are offered before the type shows its pages.
  EXPECT_TRUE(m.Image1[1]->isVisible() && m.Image1[9]->isVisible());
  EXPECT_TRUE(m.BOTTONE[1]->isVisible() && m.Label2[1]->isVisible());
  EXPECT_FALSE(m.Image1[4]->isVisible());
  EXPECT_EQ(m.Label2[1]->text(), MSG[54]);
  EXPECT_TRUE(m.Frame1->isVisible() && m.Frame2->isVisible() && m.Frame_bottoni->isVisible());
}

TEST_F(ModuleEditor, EveryOpeningMakesANewWindow) {
  MODULI& first = open("006011");
  // Module 006011 is not stored, so this text exists only in the window. Finding the name empty at
  // the second opening proves that the window was not reused.
  first.Text24->setText("typed, not saved");
  dialogs::answer(dialogs::vbYes);
  fixtures::click(first.Image1[9]);  // "ESCI", Yes
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(ATTESA_EDITOR_MODULO, "NO");
  EXPECT_EQ(EDITOR_MODULO_APERTO, 0);
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
  MODULI& again = open("006011");
  EXPECT_EQ(again.Text24->text(), "");
}

TEST_F(ModuleEditor, TheCloseBoxAsksAsEsciDoes) {
  storeModule("006011");
  MODULI& m = open("006011");
  QTest::keyClicks(m.Text24, " nuovo");
  // Sends the close event straight to the window, as its frame would. sendEvent returns after the
  // event is handled, so the results can be checked at once.
  const auto closeBox = [&m] {
    QCloseEvent event;
    QCoreApplication::sendEvent(&m, &event);
  };
  // No: the editor stays, with what was typed.
  dialogs::clearShown();
  dialogs::answer(dialogs::vbNo);
  closeBox();
  EXPECT_EQ(messages(), QStringList{MSG[63] + " |  "});
  ASSERT_TRUE(Forms::isLoaded<MODULI>());
  EXPECT_TRUE(m.isVisible());
  // The keys were added to the stored name, and the refused close kept both parts.
  EXPECT_EQ(m.Text24->text(), "Modulo 006011 nuovo");
  EXPECT_EQ(EDITOR_MODULO_APERTO, -1);
  // Yes: nothing is stored and the page comes back.
  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  closeBox();
  EXPECT_EQ(messages(), QStringList{MSG[63] + " |  "});
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(fixtures::scalar("SELECT Nome FROM attive WHERE Codice = '006011'"), "Modulo 006011");
  EXPECT_EQ(EDITOR_MODULO_APERTO, 0);
  EXPECT_EQ(ATTESA_EDITOR_MODULO, "NO");
  EXPECT_TRUE(Forms::get<Form3>().isVisible());
}

TEST_F(ModuleEditor, SavingWithoutANameIsRefusedForNamedTypesAndLowAddresses) {
  struct Case {
    QString code;
    bool refused;
  };
  // Type 2A needs a name at this address, and type 11 needs one at 004F but not at 0050, the next
  // address. An input is named in each case, which does not replace the name of the module.
  for (const Case& c : {Case{"00602A", true}, Case{"004F11", true}, Case{"005011", false}}) {
    SCOPED_TRACE(c.code.toStdString());
    dialogs::clearShown();
    MODULI& m = open(c.code);
    m.Text2[3]->setText("Ingresso tre");
    save(m);
    if (c.refused) {
      EXPECT_EQ(messages(), QStringList{MSG[314] + " | " + MSG[49]});
      EXPECT_EQ(PROSEGUI, "NO");
      ASSERT_TRUE(Forms::isLoaded<MODULI>());
      EXPECT_EQ(m.Text2[3]->text(), "Ingresso tre");
      // A refused save leaves the window loaded, so it is removed before the next case opens its
      // own.
      m.Unload();
    } else {
      EXPECT_TRUE(messages().isEmpty());
      EXPECT_FALSE(Forms::isLoaded<MODULI>());
    }
  }
}

TEST_F(ModuleEditor, ADisplayIsLinkedToItsGatewayChannelOnce) {
  const QString one = "identificativoRX = '01232B/2'";
  MODULI& m = open("01232B");
  m.Text24->setText("Display");
  // The channel typed here becomes the sending end of the link: 5 gives FFFEFF/5 with IN_TX 5,
  // while the display receives on its point 2.
  m.Text4[3]->setText("5");
  save(m);
  ASSERT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(links(one + " AND identificativoTX = 'FFFEFF/5' AND IN_TX = '5' AND OUT_RX = '2'"), 1);

  MODULI& again = open("01232B");
  again.Text24->setText("Display");
  again.Text4[3]->setText("5");
  save(again);
  // Counted by the receiving end alone, so that a second link from any other channel would show up
  // as well.
  EXPECT_EQ(links(one), 1);

  MODULI& third = open("01232B");
  third.Text24->setText("Display");
  // Saved without a channel, the display keeps its single link, which now points to channel 0 with
  // IN_TX empty.
  save(third);
  EXPECT_EQ(links(one), 1);
  EXPECT_EQ(links(one + " AND identificativoTX = 'FFFEFF/0' AND (IN_TX = '' OR IN_TX IS NULL)"), 1);
  // The query has no condition because the project holds just this one link.
  EXPECT_EQ(fixtures::scalar("SELECT modo_ || '|' || on_ || '|' || off_ || '|' || giorno FROM associazioni"),
            "000000001|129|129|001");
}

TEST_F(ModuleEditor, OutputsLeftOnByATestAreSwitchedOffBeforeClosing) {
  // A pseudo-terminal stands in for the programmer: the program's serial port is opened on it, and
  // the fake keeps the bytes that arrive.
  FakeProgrammer fake;
  const QString pty = fake.openPty();
  ASSERT_TRUE(port_table::open(*fixtures::mainWindow().MSComm1, port_table::addPort(pty)));
  MODO_LAN = "N0";
  PORTA_PROGRAMMATORE = 1;
  MODULI& m = open("012315");
  m.Text24->setText("Luci");
  // A background of 0xFF marks an output as left on by a test, here outputs 2 and 3.
  colors::setBackColor(m.Text1[2], 0xFF);
  colors::setBackColor(m.Text1[3], 0xFF);
  // The editor waits 100 ms after each switch-off frame.
  QElapsedTimer clock;
  clock.start();
  save(m);
  // Read before the waits below, so that it measures the save alone.
  const qint64 saveTook = clock.elapsed();
  const bool closedAfterTheFrames = !Forms::isLoaded<MODULI>();
  // The two frames make 32 bytes. Serving events for another 50 ms lets a surplus frame arrive,
  // which the exact comparison would then reveal.
  ASSERT_TRUE(fake.waitPtyBytes(32));
  waits::serveEventsFor(50);
  EXPECT_TRUE(closedAfterTheFrames);
  // CALCOLA_CHECKSUM works on STRINGA_DA_INVIARE itself, so the expected frames are built one
  // after the other and copied out each time.
  STRINGA_DA_INVIARE = "(301236582]";
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  QByteArray expected = STRINGA_DA_INVIARE.toLatin1();
  STRINGA_DA_INVIARE = "(301236584]";
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  expected += STRINGA_DA_INVIARE.toLatin1();
  EXPECT_EQ(fake.ptyReceived(), expected);
  // Two outputs at 100 ms each.
  EXPECT_GE(saveTook, 200);
}

TEST_F(ModuleEditor, ARefusedTypeWarnsOnceAndClosesWithoutLoadingTheModule) {
  storeModule("005053");
  // The refusal is tested with technician mode off.
  MODO_SERVICE = "";
  const QString before = fixtures::dump(fixtures::connection());
  MODULI& m = open("005053");
  EXPECT_EQ(messages(), QStringList{MSG[53] + " | " + MSG[49]});
  // The later steps of the opening did not run.
  EXPECT_EQ(m.Text24->text(), "");
  // isVisibleTo tells whether the frame would show along with its window, so the result does not
  // depend on the window being on screen.
  EXPECT_FALSE(m.Frame1->isVisibleTo(&m));
  // The window does not close inside its own opening: a timer of 20 ms does it afterwards, which
  // is why m can still be examined here.
  EXPECT_TRUE(m.Timer1->Enabled());
  EXPECT_EQ(m.Timer1->Interval(), 20);
  ASSERT_TRUE(waitFor([] { return !Forms::isLoaded<MODULI>(); }, 2000));
  // Checked again after the close, which must not repeat the warning.
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
  EXPECT_EQ(EDITOR_MODULO_APERTO, 0);
}

TEST_F(ModuleEditor, TheAutomaticSaveAfterAScanIsTriedOnce) {
  // Set before the opening, because the editor itself starts the save. Module 004F11 has no name
  // and a low address, so that save is refused.
  AGGIUNTA_DA_SCANSIONE = -1;
  MODULI& m = open("004F11");
  ASSERT_TRUE(waitFor([] { return !dialogs::shown().empty(); }, 2000));
  // Events run for another 2.5 seconds to give a second attempt time to appear. There is still one
  // message, and the timer is off.
  waits::serveEventsFor(2500);
  EXPECT_EQ(messages(), QStringList{MSG[314] + " | " + MSG[49]});
  EXPECT_FALSE(m.Timer4->Enabled());
  EXPECT_TRUE(Forms::isLoaded<MODULI>());
}

TEST_F(ModuleEditor, TheAutomaticSaveAfterAScanClosesTheEditor) {
  AGGIUNTA_DA_SCANSIONE = -1;
  // At this address type 11 needs no name, so the save succeeds. The reference is not kept, since
  // the window is about to go.
  open("006011");
  EXPECT_TRUE(waitFor([] { return !Forms::isLoaded<MODULI>(); }, 2500));
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST(SignedOffset, ReadsASignInFrontOrBehindAndShowsItBehind) {
  // The sign may stand on either side, blanks around the text are ignored, and an empty text reads
  // as 0.
  const std::vector<std::pair<QString, int>> reads = {
      {"5-", -5}, {"-5", -5}, {"5+", 5}, {"+5", 5}, {"5", 5}, {"0", 0}, {"", 0}, {" 12- ", -12}, {"120+", 120}};
  for (const auto& [text, value] : reads) EXPECT_EQ(signed_offset::parse(text), value) << text.toStdString();
  EXPECT_EQ(signed_offset::format(-5), "5-");
  EXPECT_EQ(signed_offset::format(7), "7+");
  EXPECT_EQ(signed_offset::format(0), "0");
  // Writing and reading back must give the same number: -120 becomes "120-" and then -120 again.
  for (int v : {-120, -1, 0, 1, 120}) EXPECT_EQ(signed_offset::parse(signed_offset::format(v)), v);
}

TEST_F(ModuleEditor, StepButtonsKeepTheSignAndTheLimits) {
  MODULI& m = open("006052");
  QLineEdit* field = m.Text10[6];
  QStringList shown;
  field->setText("0");
  // Button 1 steps down and button 0 up: from 0 to -1 and -2, then back through -1 and 0 to 1.
  // Zero is shown without a sign.
  for (int button : {1, 1, 0, 0, 0}) {
    m.Command2_Click(button);
    shown << field->text();
  }
  EXPECT_EQ(shown, (QStringList{"1-", "2-", "1-", "0", "1+"}));
  // The range ends at 120 on both sides, and a step beyond it leaves the field as it is.
  field->setText("120+");
  m.Command2_Click(0);
  EXPECT_EQ(field->text(), "120+");
  field->setText("120-");
  m.Command2_Click(1);
  EXPECT_EQ(field->text(), "120-");
  // Read as -5 and raised by one to -4, which is written with the sign behind.
  field->setText("-5");  // typed with the sign in front
  m.Command2_Click(0);
  EXPECT_EQ(field->text(), "4-");
}

TEST_F(ModuleEditor, BitBoxesAndOffsetSigns) {
  MODULI& m = open("006052");
  m.Check3[0]->setChecked(true);
  // Box 0 counts 1 and box 7 counts 128, together 129.
  m.Check3[7]->setChecked(true);
  EXPECT_EQ(m.Text10[6]->text(), "129");
  m.Check6->setChecked(true);
  EXPECT_EQ(colors::foreColor(m.Text4[6]), 0xFFu);
  EXPECT_EQ(m.Label42[6]->text(), "- ");
  m.Check2->setChecked(true);
  EXPECT_EQ(m.Label42[2]->text(), "- ");
  m.Check2->setChecked(false);
  EXPECT_EQ(m.Label42[2]->text(), "+");
  m.Unload();
  MODULI& other = open("006011");
  // The same box on a module of type 11 leaves the sign alone.
  other.Check2->setChecked(true);
  EXPECT_EQ(other.Label42[2]->text(), "+");  // only the thermal probe's box acts
}

TEST_F(ModuleEditor, PagesShowOneAtATime) {
  MODULI& m = open("006011");
  m.Image1_Click(7);
  EXPECT_TRUE(m.Frame3->isVisible() && m.Frame_bottoni->isVisible());
  EXPECT_FALSE(m.Frame1->isVisible());
  m.Image1_Click(4);
  EXPECT_TRUE(m.Frame7->isVisible());
  EXPECT_FALSE(m.Frame3->isVisible());
  m.Image1_Click(8);
  EXPECT_TRUE(m.Frame1->isVisible() && m.Frame2->isVisible());
  EXPECT_FALSE(m.Frame7->isVisible());
  // Parameter rows without a description close up.
  SCALA_LARGHEZZA = 100;
  // Rows 2 and 5 lose their description, so rows 1, 3, 4 and 6 move up into the first four places,
  // 400 twips apart starting from 200.
  for (int n = 1; n <= 6; ++n) m.Label17[n]->setText(n == 2 || n == 5 ? "" : "riga");
  m.ALLINEA_RIGHE_PARAMETRI();
  QList<int> tops;
  for (int n : {1, 3, 4, 6}) tops << int(twips::top(m.Text10[n]));
  EXPECT_EQ(tops, (QList<int>{200, 600, 1000, 1400}));
  EXPECT_EQ(m.Timer1->Interval(), 20);
  EXPECT_EQ(m.Timer3->Interval(), 3000);
  EXPECT_TRUE(m.Timer3->Enabled() && m.Timer6->Enabled());
}
