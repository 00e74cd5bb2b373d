// The main page as the user meets it: its caption and captions, the menu
// entries and the windows they open, typing a module code, the module type
// query against the fake programmer.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>
#include <QTimer>

#include "buslink/bus_hooks.h"
#include "buslink/funzioni_calcolo.h"
#include "buslink/port_table.h"
#include "climate_lighting/dali.h"
#include "climate_lighting/z_clima.h"
#include "exchange/form18.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "infrared/form_ir.h"
#include "infrared/form_sniffa.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "link_editor/form9.h"
#include "module_editor/form11.h"
#include "module_editor/moduli.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_progetto.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "voice/vocale.h"
#include "wizards/clona.h"
#include "wizards/scenari.h"
#include "wizards/tapp.h"

using namespace VARIABILI;

namespace {

using fixtures::messages;
using fixtures::waitFor;

class MainPage : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    NOME_PROGETTO = "Prova";
  }
  // Stores a module the way the module editor does.
  static void addModule(const QString& code) {
    record_builder::newModule(code, 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
  }
  static Form3& page() {
    Form3& f = Forms::get<Form3>();
    f.Show();
    return f;
  }
};

}  // namespace

TEST_F(MainPage, LoadSetsCaptionCountAndTextsAndUnloadClearsItsMarks) {
  Form3& f = page();
  EXPECT_EQ(f.Caption(), "WINDOW 3       Progetto  =  Prova             moduli    0");
  EXPECT_EQ(PAGINA_PRINCIPALE_CHIUSA, "NO");
  EXPECT_FALSE(f.Frame2->isVisible());
  EXPECT_FALSE(f.Frame3->isVisible());
  EXPECT_FALSE(f.Frame5->isVisible());
  EXPECT_EQ(f.Label1[0]->text(), "Aggiungi");
  EXPECT_EQ(f.Label1[6]->text(), "Torna alla pagina iniziale");
  EXPECT_EQ(f.Label16->text(), "Tapparelle TZ11 ");
  EXPECT_EQ(f.Label_F[0]->text(), "Stampa comandi");
  EXPECT_EQ(f.Command2[0]->text(), "Esci");
  EXPECT_EQ(colors::backColor(f.Text3), 0x00E0E0E0u);
  EXPECT_FALSE(f.LabelA3->isVisible());
  EXPECT_FALSE(f.Image9->isVisible());
  EXPECT_TRUE(bus_hooks::Form3_Label32_Caption);

  // Activation refreshes the count: two modules stored meanwhile.
  addModule("002001");
  addModule("002101");
  QApplication::setActiveWindow(nullptr);
  f.activateWindow();
  QApplication::setActiveWindow(&f);
  waitFor([&] { return f.Caption().endsWith("moduli    2"); }, 500);
  EXPECT_EQ(f.Caption(), "WINDOW 3       Progetto  =  Prova             moduli    2");

  // "Aggiungi" and "Modifica": at most one of the two boxes.
  QTest::mouseClick(f.Image3, Qt::LeftButton);
  EXPECT_TRUE(f.Frame2->isVisible());
  QTest::mouseClick(f.Label1[2], Qt::LeftButton);
  EXPECT_TRUE(f.Frame3->isVisible());
  EXPECT_FALSE(f.Frame2->isVisible());

  f.Unload();
  EXPECT_EQ(PAGINA_PRINCIPALE_CHIUSA, "SI");
  EXPECT_FALSE(bus_hooks::Form3_Label32_Caption);
  EXPECT_FALSE(bus_hooks::Form3_Label33_Append);
}

// The page's load lists the project; its first activation lists it again
// only when the project was written since (here between the load and the
// showing, by this program or by another one): the page shows the module.
TEST_F(MainPage, AModuleWrittenBetweenTheLoadAndTheFirstActivationIsListed) {
  for (const bool byAnother : {false, true}) {
    SCOPED_TRACE(byAnother ? "another program" : "this program");
    Form3& f = Forms::get<Form3>();
    ASSERT_EQ(f.Combo1->count(), 0);
    if (byAnother) {
      db::Connection other = db::Engine().NewConnection();
      other.Open(fixtures::connection().fileName());
      fixtures::insertRow(other, "attive", {{"ID", "1"}, {"Codice", "002001"}, {"nome", "Cucina"}});
      other.Close();
    } else {
      addModule("002001");
    }
    f.Show();
    QApplication::setActiveWindow(&f);
    waitFor([&] { return f.Caption().endsWith("moduli    1"); }, 2000);
    EXPECT_EQ(f.Caption(), "WINDOW 3       Progetto  =  Prova             moduli    1");
    EXPECT_EQ(f.Combo1->count(), 1);
    f.Unload();
    fixtures::connection().Execute("DELETE FROM attive");
    fixtures::connection().Execute("DELETE FROM nick");
  }
}

// The finder by code drops its list down wide enough for the modules'
// names; the finder by name beside it stays in front and can be used.
TEST_F(MainPage, TheCodeFinderDropsItsListDownWide) {
  addModule("002001");
  Form3& f = page();
  QTest::mouseClick(f.Image6, Qt::LeftButton);
  ASSERT_TRUE(f.Frame3->isVisible());
  EXPECT_EQ(twips::width(f.Combo1), 4400);
  f.Combo1->showPopup();
  EXPECT_EQ(twips::width(f.Combo1), 7000);
  EXPECT_GE(f.Combo1->view()->window()->width(), 7000 / 15);
  f.Combo1->hidePopup();
  const QPoint middleOfCombo2 = f.Combo2->geometry().center();
  QWidget* there = f.Frame3->childAt(middleOfCombo2);
  EXPECT_TRUE(there == f.Combo2 || f.Combo2->isAncestorOf(there));
}

TEST_F(MainPage, MenuEntriesOpenTheirWindows) {
  struct Case {
    const char* window;
    std::function<QWidget*(Form3&)> control;
    QString wizard;
  };
  const std::vector<Case> cases = {
      {"SCENARI", [](Form3& f) { return f.ImageA5; }, "SCENARI"},
      {"SCENARI", [](Form3& f) { return f.ImageA6; }, "PERCORSI"},
      {"TAPP", [](Form3& f) { return f.ImageA1; }, "TAPP"},
      {"TAPP", [](Form3& f) { return f.Image15; }, "TAPP_71"},
      {"Z_CLIMA", [](Form3& f) { return f.ImageA7; }, ""},
      {"CLONA", [](Form3& f) { return f.ImageA9; }, ""},
      {"VOCALE", [](Form3& f) { return f.Image16; }, ""},
      {"Form18", [](Form3& f) { return f.Image31[1]; }, ""},
      {"Form18", [](Form3& f) { return f.Label15; }, ""},  // a caption other than Label1: nothing
      {"Form4", [](Form3& f) { return f.Label1[4]; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wizard.toStdString() + " " + c.window);
    TIPO_WIZARD.clear();
    Form3& f = page();
    QWidget* control = c.control(f);
    QTest::mouseClick(control, Qt::LeftButton);
    Form* w = Forms::find(c.window);
    if (control == f.Label15) {
      EXPECT_EQ(w, nullptr);
      continue;
    }
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->timesShown(), 1);
    EXPECT_EQ(TIPO_WIZARD, c.wizard);
    EXPECT_TRUE(Forms::isLoaded<Form3>());
    w->Unload();
  }

  // The programming window hid the page and showed it again when left.
  EXPECT_TRUE(page().isVisible());

  QTest::mouseClick(page().LabelA7, Qt::LeftButton);  // "Clima" by its caption: nothing
  EXPECT_EQ(Forms::find("Z_CLIMA"), nullptr);
}

TEST_F(MainPage, ModalEntriesAndTechnicianLearnerTwice) {
  // Every modal window is closed as soon as it is shown.
  QStringList opened;
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (const char* name : {"HELP", "Form_IR", "Form_sniffa", "SERIALE"})
      if (Form* w = Forms::find(name); w && w->isVisible()) {
        opened << QString(name) + (name == QString("HELP") ? ":" + HELP_MODALITA : "");
        w->Hide();
      }
  });
  closer.start();
  Form3& f = page();
  QTest::mouseClick(f.Label1[5], Qt::LeftButton);  // "Preferenze" by its caption
  QTest::mouseClick(f.Image12, Qt::LeftButton);    // vocabulary
  QTest::mouseClick(f.ImageA2, Qt::LeftButton);
  MODO_SERVICE = "SI";
  QTest::mouseClick(f.ImageA3, Qt::LeftButton);
  // "Monitor linea" without a programmer: the connection window, then nothing.
  QTest::mouseClick(f.ImageA4, Qt::LeftButton);
  EXPECT_FALSE(Forms::isLoaded<SERVICE>());
  EXPECT_EQ(opened, (QStringList{"HELP:MODALITA_PREFERENZE", "HELP:EditaVOCABOLI", "Form_IR", "Form_sniffa",
                                 "Form_sniffa", "SERIALE"}));
}

TEST_F(MainPage, LinkEditorAndBackToStartReplaceThePage) {
  QTest::mouseClick(page().Image7, Qt::LeftButton);
  EXPECT_EQ(Forms::get<Form9>().timesShown(), 1);
  EXPECT_FALSE(Forms::isLoaded<Form3>());
  EXPECT_EQ(PAGINA_PRINCIPALE_CHIUSA, "SI");

  Form3& f = page();
  QTest::mouseClick(f.Label1[6], Qt::LeftButton);
  EXPECT_TRUE(Forms::isLoaded<Form1>());
  EXPECT_FALSE(Forms::isLoaded<Form3>());
}

TEST_F(MainPage, TypedCodesAreCheckedBeforeAnEditorOpens) {
  addModule("002011");   // a relay module
  addModule("00404A");   // kept out of the radio case below by its own project
  struct Case {
    int message;           // 0: none
    const char* editor;    // "" none
    const char* code;      // CODICE_MODULO when an editor opens
  };
  const QString check = FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO("005111");
  const QString wrong = check == "00" ? "11" : "00";
  const std::vector<std::pair<QString, Case>> cases = {
      {"001301", {538, "", ""}},                         // reserved address
      {"005111" + wrong, {50, "", ""}},                  // wrong check characters
      {"005111" + check, {0, "MODULI", "005111"}},       // right check characters
      {"002002", {51, "", ""}},                          // address used by another type
      {"002011", {0, "MODULI", "002011"}},               // the same module again
      {"0020", {0, "MODULI", "002011"}},                 // an address alone opens its module
      {"00301E", {0, "Form11", "00301E"}},               // message module
      {"00307C", {0, "Form11", "00307C"}},               // Modbus interface
      {"003004", {0, "Form11", "003004"}},               // DMX output
      {"00304E", {0, "DALI", "00304E"}},                 // DALI
      {"003034", {0, "MODULI", "003034"}},               // radio device with a receiver
  };
  for (const auto& [typed, c] : cases) {
    SCOPED_TRACE(typed.toStdString());
    dialogs::clearShown();
    Form3& f = page();
    QTest::mouseClick(f.Image3, Qt::LeftButton);
    QTest::keyClicks(f.Text3, typed.toLower());  // the filter makes a-f upper case
    QString opened;
    waitFor([&] {
      for (const char* name : {"MODULI", "Form11", "DALI"})
        if (Forms::find(name)) opened = name;
      return !opened.isEmpty();
    }, c.editor[0] ? 8000 : 300);  // generous: an editor loads slowly on a busy machine
    EXPECT_EQ(opened, c.editor);
    if (c.message)
      EXPECT_EQ(messages(), QStringList{MSG[c.message] + " | ATTENZIONE"});
    else
      EXPECT_TRUE(messages().isEmpty());
    if (!opened.isEmpty()) {
      EXPECT_EQ(CODICE_MODULO, c.code);
      EXPECT_FALSE(Forms::isLoaded<Form3>());  // the editor took the page's place
      Forms::find(opened)->Unload();
    } else {
      EXPECT_EQ(Forms::get<Form3>().Text3->text(), "");
    }
  }
}

TEST_F(MainPage, TechnicianModeTakesAnyCheckCharactersButNotFewer) {
  MODO_SERVICE = "SI";
  Form3& f = page();
  QTest::keyClicks(f.Text3, "0051110");
  waits::serveEventsFor(300);
  EXPECT_FALSE(Forms::find("MODULI"));
  QTest::keyClicks(f.Text3, "0");
  EXPECT_TRUE(waitFor([] { return Forms::find("MODULI") != nullptr; }));
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(MainPage, RadioDeviceNeedsAReceiverModuleAndADeletedAddressIsFree) {
  addModule("0021FF");  // the rows of a deleted module
  Form3& f = page();
  QTest::keyClicks(f.Text3, "002134");
  EXPECT_TRUE(waitFor([] { return !dialogs::shown().empty(); }));
  EXPECT_EQ(messages(), QStringList{MSG[52] + " | ATTENZIONE"});
  EXPECT_FALSE(Forms::find("MODULI"));
  EXPECT_TRUE(Forms::isLoaded<Form3>());  // the page stays

  QTest::keyClicks(Forms::get<Form3>().Text3, "002105");
  EXPECT_TRUE(waitFor([] { return Forms::find("MODULI") != nullptr; }));
  EXPECT_EQ(CODICE_MODULO, "002105");
}

TEST_F(MainPage, RadioDevicesOpenTheirEditorWhenTheProjectHasAReceiver) {
  for (const QString receiver : {"12", "4A"}) {
    fixtures::newProject("Radio" + receiver);
    addModule("0020" + receiver);
    // Type 33 has no editor of its own: the module editor refuses it.
    for (const QString device : {"34", "35"}) {
      SCOPED_TRACE((receiver + " " + device).toStdString());
      dialogs::clearShown();
      const QString code = "0030" + device;
      // Typed on the main page.
      QTest::keyClicks(page().Text3, code);
      ASSERT_TRUE(waitFor([] { return Forms::find("MODULI") != nullptr; }));
      EXPECT_EQ(CODICE_MODULO, code);
      Forms::find("MODULI")->Unload();
      // Added from the bus scan.
      CODICE_MODULO = code;
      TIPO_MODULO_SCELTO = device;
      QString opened;
      QTimer::singleShot(100, [&] {
        if (Form* w = Forms::find("MODULI")) {
          opened = w->objectName();
          w->Unload();
        }
      });
      page().APRI_FORM();
      EXPECT_EQ(opened, "MODULI");
      EXPECT_TRUE(messages().isEmpty());
    }
    Forms::get<Form3>().Unload();
  }
}

TEST_F(MainPage, PastedTextThatIsNotACodeOpensNothing) {
  Form3& f = page();
  f.Text3->setText("0020';--");  // pasted: it does not pass the key filter
  waits::serveEventsFor(300);
  EXPECT_FALSE(Forms::find("MODULI"));
  EXPECT_TRUE(dialogs::shown().empty());
}

TEST_F(MainPage, OpenFromScanWaitsForTheEditorAndReportsAnUnsupportedTypeOnce) {
  page();
  // The scan opens the editor of the type as the code box does; the call
  // returns when it closes.
  for (const QString type : {"7C", "04", "11"}) {
    SCOPED_TRACE(type.toStdString());
    CODICE_MODULO = "0030" + type;
    TIPO_MODULO_SCELTO = type;
    QString editor;
    QTimer::singleShot(100, [&] {
      for (const char* name : {"MODULI", "Form11"})
        if (Form* w = Forms::find(name)) {
          editor = name;
          w->Unload();
        }
    });
    Forms::get<Form3>().APRI_FORM();
    EXPECT_EQ(EDITOR_MODULO_APERTO, 0);
    EXPECT_EQ(editor, type == "11" ? "MODULI" : "Form11");
    EXPECT_TRUE(messages().isEmpty());
  }

  // A type the editor does not support: the editor warns once and closes
  // itself; the page adds no second warning.
  CODICE_MODULO = "003101";
  TIPO_MODULO_SCELTO = "01";
  Forms::get<Form3>().APRI_FORM();
  EXPECT_EQ(EDITOR_MODULO_APERTO, 0);
  EXPECT_FALSE(Forms::find("MODULI"));
  EXPECT_EQ(messages(), QStringList{MSG[53] + " | ATTENZIONE"});
}

// ---- module type query ----

namespace {

// Checksum of a frame: 1 plus the sum of the character codes from the type
// on, modulo 256, as two upper-case hex digits.
QByteArray checksum(const QByteArray& fromType) {
  int sum = 1;
  for (char c : fromType) sum += static_cast<uint8_t>(c);
  return QByteArray::number(sum % 256, 16).rightJustified(2, '0').toUpper();
}

QByteArray typeQuery(const QByteArray& address) {
  const QByteArray rest = "A" + address + "0000]";
  return "00[" + checksum(rest) + rest + QByteArray(1, '\0') + "**";
}

QByteArray typeAnswer(const QByteArray& address, const QByteArray& type, bool rightChecksum = true) {
  const QByteArray rest = "8" + address + "FF" + type + "]";
  QByteArray ck = checksum(rest);
  if (!rightChecksum) ck = ck == "00" ? "01" : "00";
  return "[" + ck + rest;
}

class TypeQuery : public MainPage {
 protected:
  FakeProgrammer fake;

  void ask(Form3& f, const QString& address) {
    Command2Visible(f);
    f.Text1->clear();
    QTest::keyClicks(f.Text1, address);
    QTest::mouseClick(f.Command10, Qt::LeftButton);
  }
  static void Command2Visible(Form3& f) { f.Frame5->show(); }
};

}  // namespace

TEST_F(TypeQuery, SerialQueryFrameAndTheAnswerWithARightChecksum) {
  const QString pty = fake.openPty();
  ASSERT_FALSE(pty.isEmpty());
  MDIForm1& main = fixtures::mainWindow();
  ASSERT_TRUE(port_table::open(*main.MSComm1, port_table::addPort(pty)));
  MODO_LAN = "N0";
  // A wrong answer first, then the right one.
  fake.setResponder([](const QByteArray&) {
    return typeAnswer("0A1B", "12", false) + typeAnswer("0A1B", "12");
  });
  Form3& f = page();

  ask(f, "0a1");  // three characters: nothing is sent
  waits::serveEventsFor(100);
  EXPECT_TRUE(fake.ptyReceived().isEmpty());

  ask(f, "0a1b");
  const QByteArray expected = typeQuery("0A1B");
  ASSERT_TRUE(fake.waitPtyBytes(expected.size()));
  EXPECT_EQ(fake.ptyReceived(), expected);
  EXPECT_TRUE(waitFor([&] { return !f.Label32->text().isEmpty(); }));
  EXPECT_EQ(f.Label32->text(), QString::fromLatin1(typeAnswer("0A1B", "12")));
  EXPECT_EQ(RICERCA_CODICE_IN_CORSO, "");
  // The echo shows the received characters in the order they came.
  EXPECT_TRUE(f.Label33->text().endsWith(QString::fromLatin1(typeAnswer("0A1B", "12"))));
  // The echo ends after three seconds.
  EXPECT_TRUE(waitFor([] { return ECO_RICEZIONE.isEmpty(); }, 4000));
}

TEST_F(TypeQuery, LanQueryFrame) {
  ASSERT_NE(fake.listenTcp(), 0);
  INDIRIZZO_LAN = "127.0.0.1";
  PORTA_LAN = QString::number(fake.tcpPort());
  MODO_LAN = "N0";
  MDIForm1& main = fixtures::mainWindow();
  main.COLLEGA_WEB();
  ASSERT_EQ(MODO_LAN, "SI");
  ASSERT_TRUE(waitFor([&] { return fake.tcpClientConnected(); }));
  fake.setResponder([](const QByteArray&) { return typeAnswer("00C3", "4A"); });
  Form3& f = page();
  ask(f, "00C3");
  const QByteArray expected = typeQuery("00C3");
  ASSERT_TRUE(fake.waitTcpBytes(expected.size()));
  EXPECT_EQ(fake.tcpReceived(), expected);
  EXPECT_TRUE(waitFor([&] { return !f.Label32->text().isEmpty(); }));
  EXPECT_EQ(f.Label32->text(), QString::fromLatin1(typeAnswer("00C3", "4A")));
}

TEST_F(TypeQuery, LanBurstDuringTheEchoIsQuickAndShownInOrder) {
  ASSERT_NE(fake.listenTcp(), 0);
  INDIRIZZO_LAN = "127.0.0.1";
  PORTA_LAN = QString::number(fake.tcpPort());
  MODO_LAN = "N0";
  fixtures::mainWindow().COLLEGA_WEB();
  ASSERT_TRUE(waitFor([&] { return fake.tcpClientConnected(); }));
  Form3& f = page();
  ask(f, "00C3");
  ASSERT_TRUE(fake.waitTcpBytes(typeQuery("00C3").size()));
  ASSERT_TRUE(waitFor([&] { return f.Label33->text() == "OK"; }));

  // 200 kB of type answers, each address once, in one burst.
  QByteArray burst;
  for (int address = 0; burst.size() < 200 * 1024; ++address)
    burst += typeAnswer(QByteArray::number(address % 0x10000, 16).toUpper().rightJustified(4, '0'), "12");
  const QString tail = QString::fromLatin1(burst.right(200));
  fake.sendTcp(burst);
  ASSERT_TRUE(waitFor([&] { return f.Label33->text() == tail; }, 10000));
  // The echo keeps the burst's last 200 characters, not the whole burst: a
  // box that grew with it took 18 s to show 200 kB.
  EXPECT_EQ(f.Label33->text().size(), 200);
  EXPECT_EQ(ECO_RICEZIONE, "SI");
  EXPECT_EQ(f.Label32->text(), QString::fromLatin1(typeAnswer("0000", "12")));
}
