// The main page's address box for the type query: four hex digits, typed
// or pasted, and the frame carries what the box shows.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "kit/waits.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

void paste(QLineEdit* box, const QString& text) {
  box->selectAll();
  QGuiApplication::clipboard()->setText(text);
  box->paste();
}

}  // namespace

TEST(MainPageBoxLengths, TheTypeQueryAddressTakesFourHexDigitsAndSendsThem) {
  LINGUE::ITALIANO();
  fixtures::newProject("Prova");
  NOME_PROGETTO = "Prova";
  FakeProgrammer fake;
  const QString pty = fake.openPty();
  ASSERT_FALSE(pty.isEmpty());
  ASSERT_TRUE(port_table::open(*fixtures::mainWindow().MSComm1, port_table::addPort(pty)));
  MODO_LAN = "N0";
  Form3& f = Forms::get<Form3>();
  f.Show();
  f.Frame5->show();

  QTest::keyClicks(f.Text1, "0a1b");
  EXPECT_EQ(f.Text1->text(), "0A1B") << "the fourth digit is taken";
  QTest::keyClicks(f.Text1, "C");
  EXPECT_EQ(f.Text1->text(), "0A1B") << "a fifth is not";
  // A pasted address with a character outside the form is refused whole;
  // a longer one keeps its first four digits.
  paste(f.Text1, "0a-1");
  EXPECT_EQ(f.Text1->text(), "0A1B");
  paste(f.Text1, "00c2ff");
  EXPECT_EQ(f.Text1->text(), "00C2");

  QTest::mouseClick(f.Command10, Qt::LeftButton);
  const QByteArray rest = "A00C20000]";
  int sum = 1;
  for (char c : rest) sum += static_cast<unsigned char>(c);
  const QByteArray expected =
      "00[" + QByteArray::number(sum % 256, 16).rightJustified(2, '0').toUpper() + rest + QByteArray(1, '\0') + "**";
  ASSERT_TRUE(fake.waitPtyBytes(int(expected.size())));
  EXPECT_EQ(fake.ptyReceived(), expected);
}
