// A picture of the programming window at the end of a run, saved under
// screenshots/ in the build folder: a run in which one module did not
// answer, with its logs, totals and the report button.
#include <QDir>
#include <QTest>

#include "programming/programming_fixture.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_voce.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

// The run of the picture (the suite Screenshots takes plain tests).
class ARunToShow : public Programmazione {
 public:
  void TestBody() override {}
  void draw();
};

}  // namespace

TEST(Screenshots, ProgrammingWindowAfterARun) {
  ARunToShow run;
  run.draw();
}

void ARunToShow::draw() {
  SetUp();
  module(1, "0051AA", "Luci soggiorno", "Pg");
  module(2, "006011", "Relè cucina", "Pg");
  module(3, "008011", "Tapparelle");
  link(1, "0051AA/9", prog1("0051"), "Pg");
  link(2, "008011/9", prog1("0080"), "Pg");
  fake.setDeadAddresses({"0060"});
  STATO_CONNESSIONE = "COM 1 ON LINE";
  STATO_VOCABOLARIO = "Il vocabolario é caricato  ";
  connectSerial();
  Form4& w = open();
  fixtures::click(w.Image1);
  ASSERT_EQ(w.Label11->text(), "1");
  QTest::qWait(50);
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  ASSERT_TRUE(w.grab().save(dir + "/programming_window.png"));
}
