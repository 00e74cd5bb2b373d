// Picking the link editor's command point by a press on the installation,
// end to end: the fake programmer sends the press over the serial port's
// pseudo-terminal or the LAN link, and reads what the program sends back.
#include <gtest/gtest.h>

#include <QTimer>

#include "buslink/bus_hooks.h"
#include "buslink/port_table.h"
#include "buslink/seriale.h"
#include "climate_lighting/dali.h"
#include "editor_driver.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/print_qt.h"
#include "kit/waits.h"
#include "link_editor/autoselezione.h"
#include "link_editor/variabili_link_editor.h"
#include "link_editor_fixture.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::click;
using fixtures::waitFor;
using villa::openEditor;
using villa::pick;

namespace {

// The two frames a module that is not in the project gets, for address
// 00A1: the enter-programming broadcast as it is, and the type query
// completed with its checksum, "00" in front and two NULs behind.
const QByteArray kTypeQuery00A1 = QByteArray("(1E600000055]\0", 14) + QByteArray("00[31A00A10000]\0\0", 17);

// The project "Villa" with output 10 on the push-button module 000101, and
// a module 003015 whose points have no names yet.
void project() {
  villa::project();
  fixtures::punto({"000101", "10", "10", "RELE", "", "Uscita dieci ", "", "", 50});
  record_builder::newModule("003015", 16, "");
  for (int p = 1; p <= 8; ++p) PUNTI_TIPOLOGIA[size_t(p)] = "INPUT";  // as the command list offers them
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003015", "");
}

// A press frame: "(" checksum class address event value ")".
QByteArray press(const char* address, const char* event) {
  return QByteArray("(3A8") + address + event + "00)";
}

// The programmer on the pseudo-terminal, at the next port number.
void connectSerial(FakeProgrammer& fake) {
  const QString pty = fake.openPty();
  ASSERT_FALSE(pty.isEmpty());
  const int number = port_table::addPort(pty);
  ASSERT_TRUE(port_table::open(*Forms::get<MDIForm1>().MSComm1, number));
  PORTA_PROGRAMMATORE = number;
}

class Autoselect : public ::testing::TestWithParam<bool> {
 protected:
  FakeProgrammer fake;
  MDIForm1& main = Forms::get<MDIForm1>();

  bool lan() const { return GetParam(); }
  // The programmer on COM3 (the pseudo-terminal) or on the LAN link.
  void connect() {
    if (lan()) {
      fixtures::connectLanProgrammer(fake);
      return;
    }
    const QString pty = fake.openPty();
    ASSERT_FALSE(pty.isEmpty());
    port_table::setComputerPorts({"/nonexistent/ttyK1", "/nonexistent/ttyK2", pty});
    ASSERT_TRUE(port_table::open(*main.MSComm1, 3));
    PORTA_PROGRAMMATORE = 3;
  }
  void send(const QByteArray& frame) { lan() ? fake.sendTcp(frame) : fake.sendPty(frame); }
  QByteArray received() const { return lan() ? fake.tcpReceived() : fake.ptyReceived(); }
  // The editor's status line: the serial port's number, or the LAN link
  // with its address.
  QString status() const { return lan() ? QString("ON_LINE  LAN 127.0.0.1") : MSG[61] + " 3"; }
};

INSTANTIATE_TEST_SUITE_P(SerialAndLan, Autoselect, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Lan" : "Serial"; });

}  // namespace

TEST_P(Autoselect, APressPicksTheNamedPointOnceWithTheEditorsPickHandling) {
  project();
  connect();
  Form9& f = openEditor();
  EXPECT_EQ(f.Label25->text(), status());
  villa::pickPair(f, "Tasto bis", "Luce cucina ");
  ASSERT_EQ(LINK_IDENTIFICATIVO_TX, "000201/1");
  // Filters that would hide the pressed point are emptied by the tick.
  f.Text8->setText("bis");
  f.Text18->setText("0002");

  click(f.Check3);
  EXPECT_EQ(AUTOSELEZIONE_ATTIVA, "SI");
  EXPECT_TRUE(f.Check3->isChecked());
  EXPECT_EQ(f.Text8->text(), "");
  EXPECT_EQ(f.Text18->text(), "");
  EXPECT_EQ(f.Label25->text(), status());
  EXPECT_FALSE(Forms::isLoaded<SERIALE>());

  send(press("0001", "01"));
  ASSERT_TRUE(waitFor([&] { return f.Combo_COMANDI->currentText() == "Tasto ingresso"; }));
  EXPECT_EQ(CODICE_TX, "000101");
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "000101/1");
  EXPECT_EQ(f.Label26[0]->text(), "000101/1");
  EXPECT_EQ(TESTO_COMANDO_SCELTO, "Tasto ingresso");
  EXPECT_FALSE(f.Check3->isChecked());
  EXPECT_EQ(AUTOSELEZIONE_ATTIVA, "N0");
  EXPECT_TRUE(f.Combo_COMANDI->isVisible());
  EXPECT_TRUE(received().isEmpty()) << "a known module is not asked anything";

  // One press only: the next one picks nothing.
  send(press("0002", "01"));
  waits::serveEventsFor(300);
  EXPECT_EQ(f.Combo_COMANDI->currentText(), "Tasto ingresso");
}

TEST_P(Autoselect, AModuleNotInTheProjectIsAskedItsTypeAddedInItsEditorAndThenPicked) {
  project();
  connect();
  Form9& f = openEditor();
  villa::pickPair(f, "Tasto ingresso", "Luce cucina ");
  ASSERT_EQ(LINK_IDENTIFICATIVO_TX, "000101/1");
  click(f.Check3);

  send(press("00A1", "03"));
  ASSERT_TRUE(waitFor([&] { return received().size() >= kTypeQuery00A1.size(); })) << received().toStdString();
  waits::serveEventsFor(100);
  EXPECT_EQ(received(), kTypeQuery00A1);
  EXPECT_EQ(ATTESA_TIPO_MODULO, "SI");
  EXPECT_EQ(AUTOSELEZIONE_PUNTO, "3");
  EXPECT_FALSE(f.Check3->isChecked());

  // Answers of other modules and other frames of this one are not the answer.
  send("(26800B2FF15)");
  send("(26800A10315)");
  waits::serveEventsFor(300);
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(ATTESA_TIPO_MODULO, "SI");

  // The answer opens the module editor on 00A115 with input 3 focused; the
  // user names the input and saves.
  bool named = false;
  editor_driver::whenShown<MODULI>([&](MODULI& m) {
    EXPECT_EQ(CODICE_MODULO, "00A115");
    EXPECT_EQ(m.focusWidget(), m.Text2[3]);
    m.Text2[3]->setText("Pulsante scala");
    click(m.Image1[1]);
    named = true;
  });
  send("(26800A1FF15)");
  ASSERT_TRUE(waitFor([&] { return named && f.Combo_COMANDI->currentText() == "Pulsante scala"; }, 15000));
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(ATTESA_TIPO_MODULO, "NO");
  EXPECT_EQ(CODICE_TX, "00A115");
  // The pick handling ran for the new point: the command side of the link
  // on screen is the pressed point, not the one chosen before.
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "00A115/3");
  EXPECT_EQ(f.Label26[0]->text(), "00A115/3");
  EXPECT_FALSE(Forms::isLoaded<Form3>());

  // So the link confirmed next is stored under the pressed point.
  pick(f.Combo_UTILIZZATORI, "Luce cucina ");
  villa::clickFirstMode(f);
  click(f.Image7);
  EXPECT_EQ(fixtures::scalar("SELECT identificativoTX || ' ' || identificativoRX FROM associazioni"),
            "00A115/3 012011/2");
}

TEST(Autoselect, ANewModuleLeftWithoutANameStaysShownAndOpensAgainFromItsLabel) {
  project();
  FakeProgrammer fake;
  connectSerial(fake);
  Form9& f = openEditor();
  villa::pickPair(f, "Tasto ingresso", "Luce cucina ");
  click(f.Check3);
  fake.sendPty(press("00A1", "03"));
  ASSERT_TRUE(waitFor([] { return ATTESA_TIPO_MODULO == "SI"; }));

  // The editor of the answered module is left without saving: the way back
  // picks the points on screen again, and the label shows the module that
  // answered, not the user point's.
  editor_driver::whenShown<MODULI>([](MODULI& m) {
    dialogs::answer(dialogs::vbYes);
    click(m.Image1[9]);
  });
  fake.sendPty("(26800A1FF15)");
  ASSERT_TRUE(waitFor([&] { return f.Label26[0]->text() == "Codice  00A115/3"; }, 15000)) << f.Label26[0]->text().toStdString();
  EXPECT_EQ(f.Combo_COMANDI->currentText(), "Tasto ingresso");

  // A click on the label opens that module on input 3.
  QString code, focused;
  editor_driver::whenShown<MODULI>([&](MODULI& m) {
    code = CODICE_MODULO;
    focused = m.focusWidget() ? m.focusWidget()->objectName() : QString();
    dialogs::answer(dialogs::vbYes);
    click(m.Image1[9]);
  });
  click(f.Label26[0]);
  EXPECT_EQ(code, "00A115");
  EXPECT_EQ(focused, "Text2_3");
}

TEST(Autoselect, WithoutAProgrammerTheConnectionWindowIsOfferedOnceAndTheBoxUnticks) {
  project();
  Form9& f = openEditor();
  ASSERT_EQ(PORTA_PROGRAMMATORE, 0);
  int offered = 0;
  QTimer closeWhenShown;  // looks every 10 ms, until the end of the test
  QObject::connect(&closeWhenShown, &QTimer::timeout, [&] {
    if (Forms::isLoaded<SERIALE>() && Forms::get<SERIALE>().isVisible()) {
      ++offered;
      Forms::get<SERIALE>().Unload(Form::vbFormControlMenu);
    }
  });
  closeWhenShown.start(10);
  click(f.Check3);
  waits::serveEventsFor(200);
  EXPECT_EQ(offered, 1);
  EXPECT_FALSE(f.Check3->isChecked());
  EXPECT_EQ(AUTOSELEZIONE_ATTIVA, "N0");
  EXPECT_EQ(f.Label25->text(), MSG[62]);
}

TEST(Autoselect, FramesThatAreNotAPressOfAPickablePointLeaveItArmedOrSendNothing) {
  project();
  FakeProgrammer fake;
  connectSerial(fake);
  Form9& f = openEditor();
  click(f.Check3);
  click(f.Check10);
  ASSERT_EQ(FILTRO_AUTOSELEZIONE, -1);

  // Ignored: autoselect stays armed and nothing is picked or sent.
  struct Ignored {
    const char* address;
    const char* event;
    const char* why;
  };
  for (const Ignored& c : {Ignored{"0001", "10", "event 16"}, Ignored{"0001", "FF", "event 255"},
                           Ignored{"0005", "01", "a sensor while FILTRA is ticked"}}) {
    SCOPED_TRACE(c.why);
    fake.sendPty(press(c.address, c.event));
    waits::serveEventsFor(200);
    EXPECT_EQ(AUTOSELEZIONE_ATTIVA, "SI");
    EXPECT_TRUE(f.Check3->isChecked());
    EXPECT_EQ(f.Combo_COMANDI->currentIndex(), -1);
  }
  // The same sensor without the filter is picked.
  click(f.Check10);
  EXPECT_EQ(FILTRO_AUTOSELEZIONE, 0);
  fake.sendPty(press("0005", "01"));
  EXPECT_TRUE(waitFor([&] { return f.Combo_COMANDI->currentText() == "Sonda soggiorno"; }));
  EXPECT_EQ(CODICE_TX, "000501");

  // The event field is hexadecimal: "0A" is point 10, a named output that
  // the command list does not offer: shown, nothing selected.
  click(f.Check3);
  fake.sendPty(press("0001", "0A"));
  EXPECT_TRUE(waitFor([&] { return f.Label26[0]->text() == "000101/10"; }));
  EXPECT_EQ(f.Combo_COMANDI->currentIndex(), -1);
  EXPECT_EQ(AUTOSELEZIONE_ATTIVA, "N0");

  // Address 0000 is no module: autoselect goes off and nothing is sent.
  click(f.Check3);
  fake.sendPty(press("0000", "01"));
  EXPECT_TRUE(waitFor([] { return AUTOSELEZIONE_ATTIVA == "N0"; }));
  waits::serveEventsFor(200);
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
  EXPECT_NE(ATTESA_TIPO_MODULO, "SI");

  // Leaving the editor armed disarms it: no press is taken for a window
  // that is gone.
  click(f.Check3);
  ASSERT_EQ(AUTOSELEZIONE_ATTIVA, "SI");
  click(f.Image9);
  EXPECT_EQ(AUTOSELEZIONE_ATTIVA, "N0");
  EXPECT_FALSE(bus_hooks::AUTOSELEZIONE_RICEVUTO);
  EXPECT_FALSE(bus_hooks::AUTOSELEZIONE_TIPO_MODULO);
}

TEST(Autoselect, AnUnnamedPointIsNamedInTheModuleEditorFirst) {
  project();
  FakeProgrammer fake;
  connectSerial(fake);
  Form9& f = openEditor();

  struct Case {
    const char* name;  // typed in the editor, "" left without a name
    const char* picked;
  };
  for (const Case& c : {Case{"", ""}, Case{"Tasto due", "Tasto due"}}) {
    SCOPED_TRACE(c.name);
    click(f.Check3);
    bool seen = false;
    editor_driver::whenShown<MODULI>([&](MODULI& m) {
      seen = true;
      EXPECT_FALSE(f.isVisible());
      EXPECT_EQ(CODICE_MODULO, "003015");
      EXPECT_EQ(m.focusWidget(), m.Text2[2]);
      if (QString(c.name).isEmpty()) {
        dialogs::answer(dialogs::vbYes);
        click(m.Image1[9]);  // leave without saving
      } else {
        m.Text2[2]->setText(c.name);
        click(m.Image1[1]);
      }
    });
    fake.sendPty(press("0030", "02"));
    ASSERT_TRUE(waitFor([&] { return seen && !Forms::isLoaded<MODULI>() && f.isVisible(); }, 15000));
    waits::serveEventsFor(100);
    EXPECT_EQ(f.Combo_COMANDI->currentText(), c.picked);
    EXPECT_FALSE(f.Check3->isChecked());
    EXPECT_EQ(ATTESA_EDITOR_MODULO, "NO");
  }
  EXPECT_EQ(LINK_IDENTIFICATIVO_TX, "003015/2");
}

// A type whose editor is no module editor: a radio type the project cannot
// take is declined with a message, a DALI interface opens a window of its
// own. Either way the listener goes on at once.
class TypeWithoutModuleEditor : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(DeclinedRadioAndDali, TypeWithoutModuleEditor, ::testing::Values("33", "4E"));

TEST_P(TypeWithoutModuleEditor, TheTypeAnswerDoesNotHang) {
  const QString type = GetParam();
  project();
  FakeProgrammer fake;
  connectSerial(fake);
  Form9& f = openEditor();
  dialogs::clearShown();
  click(f.Check3);
  fake.sendPty(press("00A1", "03"));
  ASSERT_TRUE(waitFor([] { return ATTESA_TIPO_MODULO == "SI"; }));
  fake.sendPty("(26800A1FF" + type.toLatin1() + ")");
  ASSERT_TRUE(waitFor([&] { return f.Label26[0]->text() == "Codice  00A1" + type + "/3"; }, 5000));
  EXPECT_EQ(ATTESA_TIPO_MODULO, "NO");
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(f.Combo_COMANDI->currentIndex(), -1);
  EXPECT_TRUE(f.isVisible());
  if (type == "33")
    EXPECT_EQ(fixtures::messages(), QStringList{MSG[52] + " | " + MSG[49]});
  else
    EXPECT_TRUE(Forms::isLoaded<DALI>() && Forms::get<DALI>().isVisible());
}

TEST(Autoselect, TheEventFieldIsReadAsTwoHexadecimalDigits) {
  struct Case {
    const char* field;
    int point;
  };
  for (const Case& c : {Case{"01", 1}, Case{"08", 8}, Case{"0A", 10}, Case{"0F", 15}, Case{"10", 16},
                        Case{"FF", 255}, Case{"ff", 255},
                        Case{"1", -1}, Case{"", -1}, Case{"0G", -1}, Case{"012", -1}, Case{"-1", -1},
                        Case{"+1", -1}, Case{" 1", -1}})
    EXPECT_EQ(FUNZIONI_COMUNI::autoselectPoint(c.field), c.point) << c.field;
}
