// The connection status that the main page and the editors show says which
// link to the programmer is up (the serial port's number, or the LAN link
// with its address), says OFF_LINE only when no link works, and fits its
// label.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <array>
#include <functional>
#include <memory>

#include "buslink/port_table.h"
#include "buslink/seriale.h"
#include "buslink/transport.h"
#include "fixtures/fake_com_ports.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/fit.h"
#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/screenshots.h"
#include "fixtures/ui.h"
#include "link_editor/form9.h"
#include "module_editor/moduli.h"
#include "programming/form4.h"
#include "service/service.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using fixtures::waitFor;

namespace {

// The whole text shows inside the label.
bool fits(const QLabel* l) { return fit::missing(l) == 0; }

class ConnectionStatus : public ::testing::Test {
 protected:
  // Three fake programmers on pseudo-terminals, the computer's COM1 to COM3.
  std::array<std::unique_ptr<FakeProgrammer>, 3> com;
  FakeProgrammer lan;

  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    NOME_PROGETTO = "Prova";
    record_builder::newModule("003011", 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("003011", "");
    fixtures::openFakeComPorts(com);
  }

  // The automatic search of the connection window finds the programmer on COM3.
  void searchSerial() {
    com[2]->setProbeEcho(true);
    SERIALE& w = Forms::get<SERIALE>();
    w.VISUALIZZA();
    ASSERT_TRUE(waitFor([&w] { return w.Command4->isEnabled(); }));
    fixtures::click(w.Command4);
    ASSERT_EQ(PORTA_PROGRAMMATORE, 3);
    ASSERT_TRUE(waitFor([] { return !Forms::isLoaded<SERIALE>(); }));
  }

  // The service window's "Connetti" with a port that is no number: no
  // attempt is made and the LAN mode goes off, while the programmer's port
  // still names the LAN link, which still stands.
  void lanModeOffByTheServiceWindow() {
    SERVICE& w = Forms::get<SERVICE>();
    w.Show();
    w.Text7->setText(INDIRIZZO_LAN);
    w.Text8->setText("rete");
    fixtures::click(w.Command22);
    ASSERT_EQ(PORTA_PROGRAMMATORE, 100);
    ASSERT_EQ(MODO_LAN, "N0");
    ASSERT_TRUE(lan.tcpClientConnected());
    w.Unload();
  }

  // Whether a frame the program sends now reaches the LAN programmer.
  bool aFrameGoesOverTheLan() {
    const qsizetype before = lan.tcpReceived().size();
    STRINGA_DA_INVIARE = "(3003011F0]";
    FUNZIONI_COMUNI::SPEDISCI_STRINGA();
    return lan.waitTcpBytes(static_cast<int>(before) + 1, 1000);
  }

  static Form3& page() {
    Form3& f = Forms::get<Form3>();
    f.Show();
    return f;
  }
  static bool pageBack() { return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(); }
};

}  // namespace

TEST_F(ConnectionStatus, ThePageAndTheEditorsSayWhichLinkIsUpInFull) {
  struct Case {
    const char* link;
    std::function<void()> connect;
    QString text;
  };
  const std::vector<Case> cases = {
      {"none", [] {}, "OFF_LINE "},
      {"serial port 3", [this] { searchSerial(); }, "ON_LINE  su comm    3"},
      {"LAN", [this] { fixtures::connectLanProgrammer(lan); }, "ON_LINE  LAN 127.0.0.1"},
      // The widest address of the LAN programmer, as the installer types it.
      {"LAN at the widest address", [] { INDIRIZZO_LAN = "192.168.100.200"; }, "ON_LINE  LAN 192.168.100.200"},
      // The port still says LAN, but no frame goes over it.
      {"LAN port with the LAN mode off", [this] { lanModeOffByTheServiceWindow(); }, "OFF_LINE "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // The link is made while the page is on the screen: its status line
    // follows at the next tick of its timer.
    c.connect();
    // The LAN is named only while frames go over it.
    EXPECT_EQ(aFrameGoesOverTheLan(), c.text.startsWith("ON_LINE  LAN"));
    page().Timer3_Timer();
    EXPECT_EQ(page().Label23->text(), c.text);
    EXPECT_TRUE(fits(page().Label23)) << "Form3";

    // The link editor, in the page's place.
    fixtures::click(page().Image7);
    Form9& links = Forms::get<Form9>();
    EXPECT_EQ(links.Label25->text(), c.text);
    EXPECT_TRUE(fits(links.Label25)) << "Form9";
    links.Unload();
    ASSERT_TRUE(waitFor([] { return pageBack(); }));

    // The module editor, opened by its code.
    fixtures::click(page().Image3);
    QTest::keyClicks(page().Text3, "003011");
    ASSERT_TRUE(waitFor([] { return Forms::isLoaded<MODULI>() && !Forms::isLoaded<Form3>(); }));
    MODULI& module = Forms::get<MODULI>();
    EXPECT_EQ(module.Label22->text(), c.text);
    EXPECT_TRUE(fits(module.Label22)) << "MODULI";
    module.Unload();
    ASSERT_TRUE(waitFor([] { return pageBack(); }));

    // The programming window.
    fixtures::click(page().Image8);
    Form4& programming = Forms::get<Form4>();
    EXPECT_EQ(programming.Label23->text(), c.text);
    EXPECT_TRUE(fits(programming.Label23)) << "Form4";
    programming.Unload();
    ASSERT_TRUE(waitFor([] { return pageBack(); }));
  }
}

// The link editor's left strip with the LAN programmer connected, at the
// widest address: the status shows whole above "Monitor di linea".
TEST(Screenshots, LinkEditorStatusOnTheLan) {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  NOME_PROGETTO = "Prova";
  FakeProgrammer lan;
  fixtures::connectLanProgrammer(lan);
  INDIRIZZO_LAN = "192.168.100.200";
  Form3& page = Forms::get<Form3>();
  page.Show();
  fixtures::click(page.Image7);
  Form9& links = Forms::get<Form9>();
  EXPECT_EQ(links.Label25->text(), "ON_LINE  LAN 192.168.100.200");
  EXPECT_TRUE(fits(links.Label25));
  fixtures::savePicture(links, "link_editor_status_lan.png");
}
