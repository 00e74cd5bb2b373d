// The output test commands against the fake programmer: the exact bytes a
// programmer on a pseudo-terminal or on the LAN link receives, and what the
// user sees when no programmer is connected.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "buslink/funzioni_calcolo.h"
#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/print_qt.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/waits.h"
#include "link_editor/form9.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_elenchi.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/form3.h"
#include "shell/funzioni_comuni.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

// The frame as the programmer receives it: "00", the envelope with its
// checksum, and the NUL.
QByteArray enveloped(const QString& bare) {
  // The checksum routine takes no argument and rewrites STRINGA_DA_INVIARE in place, so the frame
  // goes in and comes back through that global. Calling this overwrites whatever the global held.
  STRINGA_DA_INVIARE = bare;
  FUNZIONI_CALCOLO::CALCOLA_CHECKSUM();
  return STRINGA_DA_INVIARE.toLatin1();
}

// The bare frame a sender builds, read back from what the programmer got:
// the envelope is "00(" + two checksum digits + the rest + NUL.
QString bare(const QByteArray& received) {
  // For the 16 bytes of "(301236504]" in its envelope, mid(2, 13) drops the leading "00" and the
  // NUL. Skipping positions 1 and 2 of the remainder then removes the checksum digits, so a wrong
  // checksum passes unnoticed here; only the comparisons with enveloped() check it.
  const QByteArray frame = received.mid(2, received.size() - 3);
  return QString::fromLatin1(frame.left(1) + frame.mid(3));
}

class OutputCommands : public ::testing::Test {
 protected:
  MDIForm1& main = Forms::get<MDIForm1>();
  // GoogleTest builds a new fixture object for each test, so the bytes received start from none
  // every time.
  FakeProgrammer fake;
  void SetUp() override {
    LINGUE::ITALIANO();
    ASSERT_FALSE(fixtures::newProject("Prova").isEmpty());
  }

  void openSerial() {
    const QString pty = fake.openPty();
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(port_table::open(*main.MSComm1, port_table::addPort(pty)));
    // "N0" together with a nonzero port number selects the serial path; with the port open but the
    // number 0, switching on asks the user first.
    MODO_LAN = "N0";
    PORTA_PROGRAMMATORE = 1;
  }
  void connectLan() { fixtures::connectLanProgrammer(fake); }
  // Every frame the pty peer has received once `n` bytes came, as bare frames.
  QStringList ptyFrames(int n) {
    // EXPECT, not ASSERT, because a fatal assertion cannot return from a function that has a
    // result.
    EXPECT_TRUE(fake.waitPtyBytes(n));
    // Lets surplus bytes arrive too, so an unwanted extra frame shows up in the list.
    waits::serveEventsFor(50);
    QStringList out;
    // The split eats the NUL that ends each frame, and it is put back because bare() always cuts
    // the last byte.
    for (const QByteArray& f : fake.ptyReceived().split('\0'))
      if (!f.isEmpty()) out << bare(f + '\0');
    return out;
  }
};

}  // namespace

TEST_F(OutputCommands, SwitchingAnOutputSendsTheEnvelopedMaskFrame) {
  openSerial();
  CODICE_MODULO = "0123F5";
  int16_t n = 3;
  QString on = "ON";
  FUNZIONI_COMUNI::COMANDA_USCITA(n, on);
  // The last two digits are the output's bit in hex: output 3 gives 1 << 2 = 04. Switching off
  // adds 80, hence 84 in the next test.
  const QByteArray expected = enveloped("(301236504]");
  ASSERT_TRUE(fake.waitPtyBytes(expected.size()));
  waits::serveEventsFor(50);
  EXPECT_EQ(fake.ptyReceived(), expected);
  // The explicit length 2 keeps the NUL, at which a plain literal would end.
  EXPECT_TRUE(expected.startsWith("00(") && expected.endsWith(QByteArray("]\0", 2)));
  EXPECT_TRUE(fixtures::prompts().isEmpty());
}

TEST_F(OutputCommands, FramesOfEverySender) {
  openSerial();
  CODICE_MODULO = "0123F5";
  int16_t seven = 7, three = 3;
  QString on = "ON", off = "OFF";
  FUNZIONI_COMUNI::COMANDA_USCITA(three, off);
  FUNZIONI_COMUNI::COMANDA_USCITA(seven, on);
  FUNZIONI_COMUNI::COMANDA_USCITA(seven, off);
  CODICE_MODULO = "0A1011";
  QString input = "5";
  int16_t pressed = 251, released = 9;
  FUNZIONI_COMUNI::INVIA_COMANDO_8(input, pressed);
  FUNZIONI_COMUNI::INVIA_COMANDO_8(input, released);
  CODICE_MODULO = "004065";
  QString output = "12", zero = "0";
  FUNZIONI_COMUNI::INVIA_COMANDO_5(output, zero);
  // The level frames take their address from this global, not from CODICE_MODULO: "0033", then
  // channel 02 and level 100 = 64 hex.
  CODICE_MODULO_IN_PROVA = "003365";
  QString channel = "2";
  TIPO_MODULO = "65";
  FUNZIONI_COMUNI::INVIA_LIVELLO(100, channel);
  // The type alone changes the leading digit, 8 for "65" and 3 for "05"; the level gives the same
  // digits as a number or as text.
  TIPO_MODULO = "05";
  FUNZIONI_COMUNI::INVIA_LIVELLO(QString("100"), channel);
  // Seven frames are 16 bytes long and the "(5" one is longer, so this count is a minimum; the
  // wait inside ptyFrames collects the rest.
  EXPECT_EQ(ptyFrames(8 * 16),
            (QStringList{"(301236584]", "(301236540]", "(3012365C0]", "(80A1005FB]", "(80A100509]",
                         "(500400C000000000000000000]", "(800330264]", "(300330264]"}));
}

TEST_F(OutputCommands, TheLanProgrammerGetsTheSameBytes) {
  connectLan();
  CODICE_MODULO = "0123F5";
  int16_t n = 3;
  QString on = "ON";
  FUNZIONI_COMUNI::COMANDA_USCITA(n, on);
  CODICE_MODULO_IN_PROVA = "003365";
  TIPO_MODULO = "65";
  QString channel = "2";
  FUNZIONI_COMUNI::INVIA_LIVELLO(100, channel);
  const QByteArray expected = enveloped("(301236504]") + enveloped("(800330264]");
  ASSERT_TRUE(fake.waitTcpBytes(expected.size()));
  waits::serveEventsFor(50);
  EXPECT_EQ(fake.tcpReceived(), expected);
}

TEST_F(OutputCommands, WithoutAProgrammerSwitchingOnAsksAndNoSendsNothing) {
  // A pseudo-terminal open as the serial port, but no programmer found on it.
  const QString pty = fake.openPty();
  ASSERT_TRUE(port_table::open(*main.MSComm1, port_table::addPort(pty)));
  PORTA_PROGRAMMATORE = 0;
  MODO_LAN = "N0";
  CODICE_MODULO = "012311";
  TIPO_MODULO = "11";
  MODULI& editor = Forms::get<MODULI>();
  CODICE_MODULO = "0123F5";
  dialogs::clearShown();
  // A colour different from the expected one, so that the check after the refusal proves the box
  // was repainted.
  colors::setBackColor(editor.Text1[2], 0xFF);
  colors::setBackColor(editor.Text2[5], 0xFF);
  int16_t n = 2;
  QString on = "ON";
  // The answer is set before the call because the question comes up inside it.
  dialogs::answer(dialogs::vbNo);
  FUNZIONI_COMUNI::COMANDA_USCITA(n, on);
  EXPECT_EQ(fixtures::messages(),
            QStringList{MSG[38] + "\r\n\r\n" + MSG[311] + " | " + "           Z e n t r a "});
  EXPECT_EQ(colors::backColor(editor.Text1[2]), 0xC0FFFFu);

  dialogs::clearShown();
  QString input = "5";
  int16_t pressed = 251;
  dialogs::answer(dialogs::vbNo);
  FUNZIONI_COMUNI::INVIA_COMANDO_8(input, pressed);
  EXPECT_EQ(fixtures::prompts().size(), 1);
  EXPECT_EQ(colors::backColor(editor.Text2[5]), 0xC0FFFFu);

  // Switching off never asks.
  dialogs::clearShown();
  QString off = "OFF";
  FUNZIONI_COMUNI::COMANDA_USCITA(n, off);
  EXPECT_TRUE(fixtures::prompts().isEmpty());
  // Only the switch-off reached the port.
  EXPECT_EQ(ptyFrames(16), QStringList{"(301236582]"});
}

TEST_F(OutputCommands, BackFromAnEditorShowsTheMainPageOrTheLinkEditor) {
  // The flag alone picks the destination: empty leads to Form3, "SI" to Form9.
  LINK_EDITOR_APERTO = "";
  FUNZIONI_COMUNI::TORNA_AI_COLLEGAMENTI();
  EXPECT_TRUE(Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible());
  LINK_EDITOR_APERTO = "SI";
  FUNZIONI_COMUNI::TORNA_AI_COLLEGAMENTI();
  EXPECT_TRUE(Forms::isLoaded<Form9>() && Forms::get<Form9>().isVisible());
}
