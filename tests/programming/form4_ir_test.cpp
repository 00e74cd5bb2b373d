// The infrared step of the programming window against the fake programmer:
// an emitter that did not take its codes is logged and counted as a module
// that did not answer, and a whole run ends in red and keeps its mark.
#include "infrared/ir_programming.h"
#include "platform/dialogs.h"
#include "programming/programming_fixture.h"
#include "shared/variabili.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

class FaseIr : public Programmazione {
 protected:
  void SetUp() override {
    Programmazione::SetUp();
    infrared::attese() = {20, 5, infrared::kAttesaConfermaMs};
    module(1, "012307", "CLIMA SALA", "Pg");
    fixtures::insertRow("MESSAGGI_IR", {{"ID", "1"}, {"RIF_DB", "1"}, {"CODICE", "012307"}, {"NAME1", "SALOTTO"}});
    connectSerial();
  }
  static bool recordFrame(const QByteArray& f) { return f.mid(5, 1) == "H"; }
  size_t recordFrames() const {
    size_t n = 0;
    for (const auto& f : fake.frames()) n += recordFrame(f.text);
    return n;
  }
};

}  // namespace

TEST_F(FaseIr, TheIrButtonLogsAnEmitterThatDidNotAnswer) {
  Form4& w = open();
  // No to either question: nothing is sent.
  for (const std::vector<int>& risposte : {std::vector<int>{dialogs::vbNo}, {dialogs::vbYes, dialogs::vbNo}}) {
    for (int r : risposte) dialogs::answer(r);
    fixtures::click(w.Command2);
    EXPECT_EQ(recordFrames(), 0u);
  }
  fake.setAutoAck(false);
  dialogs::answer(dialogs::vbYes);
  dialogs::answer(dialogs::vbYes);
  fixtures::click(w.Command2);
  EXPECT_EQ(recordFrames(), 8u);
  EXPECT_EQ(w.Text2->toPlainText(), "Modulo n° 012307  CLIMA SALA  " + w.Label1->text() + "  NO");
  EXPECT_EQ(w.Label11->text(), "1");
}

TEST_F(FaseIr, AWholeRunEndsInRedWhenTheEmitterDidNotTakeItsCodes) {
  struct Caso {
    bool recordAcknowledged;
    QString caption;
    uint32_t colour;
    QString mark;
  };
  for (const Caso& c : {Caso{false, MSG[450], 255, "Pg"}, Caso{true, MSG[60], 65280, ""}}) {
    SCOPED_TRACE(c.recordAcknowledged);
    fake.setUnanswered([&c](const QByteArray& f) { return !c.recordAcknowledged && recordFrame(f); });
    dialogs::answer(dialogs::vbYes);
    dialogs::answer(dialogs::vbYes);
    Form4& w = open();
    fixtures::click(w.Image1);
    EXPECT_EQ(w.Label22->text(), c.caption);
    EXPECT_EQ(colors::foreColor(w.Label22), c.colour);
    EXPECT_EQ(mark("012307"), c.mark);
    w.Unload();
  }
}
