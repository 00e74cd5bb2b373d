// The name fields of the module editor on a real project: the live test of
// an output, an input and a dimmer channel by a double click, against the
// fake programmer on a pseudo-terminal (the exact frames it receives), and
// the guard of names while they are typed.
#include "module_editor/editor_fixture.h"

#include <QSlider>

#include "buslink/funzioni_calcolo.h"
#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "kit/waits.h"
#include "service/service.h"
#include "shared/variabili_bus.h"

using namespace VARIABILI;
using editor_fixture::EditorTest;

namespace {

// Stores a module, opens it in the editor and works its name fields, then checks colours, messages
// and paired fields. Where frames matter, the main window's MSComm1 is opened on a pseudo-terminal
// whose other end is the fake programmer, and the bytes that arrive there are compared. The port,
// MODO_LAN and PORTA_PROGRAMMATORE are shared state, set before the first double click because
// they decide whether a test is sent. Red marks a field under test.
constexpr uint32_t kRed = 0xFF, kAtRest = 0xC0FFFF;

// A double click as Qt delivers it.
void doubleClick(QWidget* w) {
  QTest::mousePress(w, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton);
  // The second press comes as a double-click event instead of a plain press, so the field has
  // already seen one whole click.
  QTest::mouseDClick(w, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton);
}

class NameFields : public EditorTest {
 protected:
  FakeProgrammer fake;

  void connectSerial() {
    const QString pty = fake.openPty();
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(port_table::open(*fixtures::mainWindow().MSComm1, port_table::addPort(pty)));
    MODO_LAN = "N0";
    PORTA_PROGRAMMATORE = 1;
  }
  // The bare frames the pty peer got, once `n` bytes came: the envelope
  // "00(" + checksum + rest + NUL taken off.
  QStringList frames(int n) {
    // Bytes add up over the whole test and each frame expected here takes 16 with its NUL, so a
    // second call asks for 32 and gets the first frame again.
    EXPECT_TRUE(fake.waitPtyBytes(n));
    // Leaves time for a frame too many to arrive and spoil the comparison.
    waits::serveEventsFor(50);
    QStringList out;
    // Position 2 is the parenthesis and positions 3 and 4 the checksum, so the rest starts at 5.
    // The size test also drops the empty piece after the last NUL.
    for (const QByteArray& f : fake.ptyReceived().split('\0'))
      if (f.size() > 5) out << QString::fromLatin1(f.mid(2, 1) + f.mid(5));
    return out;
  }
};

}  // namespace

TEST_F(NameFields, ADoubleClickSwitchesAnOutputOnAndTheNextOneOff) {
  storeModule("012011");
  connectSerial();
  MODULI& m = open("012011");
  doubleClick(m.Text1[2]);
  EXPECT_EQ(colors::backColor(m.Text1[2]), kRed);
  EXPECT_EQ(frames(16), QStringList{"(301206502]"});
  doubleClick(m.Text1[2]);
  EXPECT_EQ(colors::backColor(m.Text1[2]), kAtRest);
  // On and off differ in one digit, the 0 or 8 before the output's number 2.
  EXPECT_EQ(frames(32), (QStringList{"(301206502]", "(301206582]"}));
  EXPECT_EQ(m.Label22->text(), MSG[61] + " 1");
  // The eighth output of a relay module cannot be tested.
  dialogs::clearShown();
  doubleClick(m.Text1[8]);
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[141] + " | " + MSG[49]});
}

TEST_F(NameFields, WithoutAProgrammerNoSendsNothingAndTheFieldStaysAtRest) {
  storeModule("012011");
  const QString pty = fake.openPty();
  ASSERT_TRUE(port_table::open(*fixtures::mainWindow().MSComm1, port_table::addPort(pty)));
  MODO_LAN = "N0";
  // The port is open as in connectSerial; only this 0 differs, so the silence checked below comes
  // from the missing programmer and the No.
  PORTA_PROGRAMMATORE = 0;
  MODULI& m = open("012011");
  dialogs::clearShown();
  // Given beforehand, because the question comes up inside the double click.
  dialogs::answer(dialogs::vbNo);
  doubleClick(m.Text1[2]);
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[38] + "\r\n\r\n" + MSG[311] + " | " + "           Z e n t r a "});
  EXPECT_EQ(colors::backColor(m.Text1[2]), kAtRest);
  EXPECT_EQ(m.Label22->text(), MSG[62]);
  waits::serveEventsFor(200);
  EXPECT_TRUE(fake.ptyReceived().isEmpty());
}

TEST_F(NameFields, AnInputIsPressedAndReleasedOnlyWhenItIsAPushButtonOrSwitch) {
  storeModule("012011");
  connectSerial();
  MODULI& m = open("012011");
  doubleClick(m.Text2[3]);
  EXPECT_EQ(colors::backColor(m.Text2[3]), kRed);
  doubleClick(m.Text2[3]);
  // After 801200 come the input, 3, and a byte in hex: FB when pressed, 09 when released.
  EXPECT_EQ(frames(32), (QStringList{"(8012003FB]", "(801200309]"}));
  // Another kind: the message, no frame.
  MODULI::showListText(m.Combo1[4], MSG[74]);
  dialogs::clearShown();
  doubleClick(m.Text2[4]);
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[39] + " |  Z e n t r a "});
  waits::serveEventsFor(100);
  // Counts the NULs since the start: the two frames of input 3 and no third.
  EXPECT_EQ(fake.ptyReceived().count('\0'), 2);
}

TEST_F(NameFields, TheLevelSliderSendsForTheChannelLastDoubleClicked) {
  storeModule("012068");
  connectSerial();
  MODULI& m = open("012068");
  doubleClick(m.Text1[5]);
  // Moving to output 2 without closing output 5 must put 5 back at rest.
  doubleClick(m.Text1[2]);
  EXPECT_EQ(colors::backColor(m.Text1[2]), kRed);
  for (int i : {1, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(colors::backColor(m.Text1[i]), kAtRest) << "output " << i;
  EXPECT_FALSE(m.Slider4->isHidden());
  m.Slider4->setSliderDown(true);
  m.Slider4->setValue(100);
  m.Slider4->setValue(200);
  m.Slider4->setSliderDown(false);
  // One frame per value, for channel 2: 100 is hex 64 and 200 is C8. The double clicks and the
  // slider's release add none.
  EXPECT_EQ(frames(32), (QStringList{"(801200264]", "(8012002C8]"}));
  // The second double click on the channel puts the slider away.
  doubleClick(m.Text1[2]);
  EXPECT_TRUE(m.Slider4->isHidden());
  EXPECT_EQ(colors::backColor(m.Text1[2]), kAtRest);
}

TEST_F(NameFields, TheLineMonitorGetsTheModuleAddress) {
  storeModule("012011");
  PORTA_PROGRAMMATORE = 1;
  MODULI& m = open("012011");
  fixtures::click(m.LabelMon);
  ASSERT_TRUE(Forms::isLoaded<SERVICE>());
  // The module's code without its last two characters, the type.
  EXPECT_EQ(Forms::get<SERVICE>().Text33->text(), "0120");
}

TEST_F(NameFields, ALinkedNameCannotBeEmptied) {
  storeModule("006011");
  fixtures::insertLink(1, "006011/3", "00B011/1");
  MODULI& m = open("006011");
  m.Text1[3]->setFocus();
  m.Text1_GotFocus(3);
  dialogs::clearShown();
  m.Text1[3]->clear();
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[124] + " | " + MSG[49]});
  // The refused edit puts the old name back. Output 3 is point 11, as the outputs follow the eight
  // inputs.
  EXPECT_EQ(m.Text1[3]->text(), "Punto 11");
  m.Text1[3]->setText("  Luce");
  EXPECT_EQ(m.Text1[3]->text(), "Luce");
}

TEST_F(NameFields, AnOutputWithoutNameFreesItsPairedInput) {
  storeModule("006015");
  MODULI& m = open("006015");
  MODULI::showListText(m.Combo1[5], MSG[74]);
  m.Text1[5]->clear();
  // Emptying the output's name resets the whole input of the same number: its kind, its stored
  // code, its name and its function.
  EXPECT_EQ(m.Combo1[5]->currentText(), MSG[72]);
  EXPECT_EQ(PUNTI_ING[5], "P");
  EXPECT_EQ(m.Text2[5]->text(), "");
  EXPECT_EQ(m.Combo2[5]->currentText(), "Nessuna");
  // Output 4 of this type has no paired input.
  m.Text1[4]->clear();
  EXPECT_EQ(m.Text2[4]->text(), "Punto 4");
}

TEST_F(NameFields, ADimmerPushButtonIsNamedAfterItsOutput) {
  storeModule("006011");
  MODULI& m = open("006011");
  // The kind is set first, since it is the later change of the output's name that renames the
  // input.
  MODULI::showListText(m.Combo1[6], MSG[74]);
  m.Text1[6]->setText("Luce");
  EXPECT_EQ(m.Text2[6]->text(), "Variatore_Luce");
}

TEST_F(NameFields, ClonedNamesAndTheModuleNameKeys) {
  // The ">" in the stored name is what makes input 2 a clone here: focus brings a prompt and locks
  // the box.
  storeModule("006011", 16, [] { PUNTI_NICK[2] = "Sala>1"; });
  MODULI& m = open("006011");
  dialogs::clearShown();
  m.Text2_GotFocus(2);
  EXPECT_EQ(fixtures::prompts(), QStringList{MSG[318]});
  EXPECT_TRUE(m.Text2[2]->isReadOnly());
  EXPECT_EQ(colors::backColor(m.Text2[2]), kRed);
  for (auto [key, passes] : std::vector<std::pair<char, bool>>{{'<', false}, {'#', false}, {'a', true}, {'/', true}, {' ', true}, {'\b', true}}) {
    int k = key;
    // The handler takes the key by reference and sets it to 0 to swallow it, hence the int
    // variable.
    m.Text24_KeyPress(k);
    EXPECT_EQ(k != 0, passes) << key;
  }
}
