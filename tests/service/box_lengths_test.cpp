// The Modbus tester's number boxes take as many digits as the request
// carries of each, typed or pasted, so the frame carries what they show;
// the LAN port takes a port number.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "service/service_fixture.h"

namespace {

class ServiceBoxLengths : public service_fixture::Service {};

void paste(QLineEdit* box, const QString& text) {
  box->selectAll();
  QGuiApplication::clipboard()->setText(text);
  box->paste();
}

}  // namespace

TEST_F(ServiceBoxLengths, ModbusNumbersTakeTheDigitsTheRequestCarries) {
  SERVICE& w = open();
  fixtures::click(w.Command5);
  struct Box {
    const char* name;
    QLineEdit* box;
    int longest;
  };
  for (const Box& b : {Box{"device", w.Text16, 2}, Box{"start", w.Text18, 5}, Box{"quantity", w.Text19, 5},
                       Box{"LAN port", w.Text8, 5}}) {
    SCOPED_TRACE(b.name);
    b.box->clear();
    QTest::keyClicks(b.box, QString(b.longest - 1, '1') + "2");
    EXPECT_EQ(b.box->text(), QString(b.longest - 1, '1') + "2") << "the last digit is taken";
    QTest::keyClicks(b.box, "3");
    EXPECT_EQ(b.box->text(), QString(b.longest - 1, '1') + "2") << "one more is not";
    paste(b.box, "-1");
    EXPECT_EQ(b.box->text(), QString(b.longest - 1, '1') + "2") << "a sign is not a digit";
    paste(b.box, "654321");
    EXPECT_EQ(b.box->text(), QString("654321").left(b.longest)) << "a paste keeps what fits";
  }
  paste(w.Text17, "-");
  EXPECT_EQ(w.Text17->text(), "3");

  // Device 65, function 3, start 65432, quantity 65432.
  fixtures::click(w.Command27);
  const QStringList sent = sentFrames();
  ASSERT_FALSE(sent.isEmpty());
  EXPECT_EQ(sent.last(), "(5876541" "03" "FF98" "FF98" "EFAA)");
}
