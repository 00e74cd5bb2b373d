// The infrared emitters programmed from the programming window against the
// fake programmer: the IR button says why it cannot start, shows the
// emitter under way on the run panel and ends with the result, naming an
// emitter that did not take its codes; a whole run ends in red and keeps
// the emitter's mark.
#include <QTimer>

#include "buslink/seriale.h"
#include "infrared/ir_programming.h"
#include "kit/dialogs.h"
#include "programming/programming_fixture.h"
#include "shared/variabili.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

const QString kSecondaDomanda =
    "ATTENZIONE non programmare i moduli infrarossi sull'impianto\r\nHai connesso solo i moduli infrarossi ? ";

class FaseIr : public Programmazione {
 protected:
  void SetUp() override {
    Programmazione::SetUp();
    infrared::attese() = {20, 5, infrared::kAttesaConfermaMs};
    emitter(1, "012307", "CLIMA SALA");
  }
  void emitter(int id, const QString& code, const QString& name) {
    module(id, code, name, "Pg");
    fixtures::insertRow("MESSAGGI_IR", {{"ID", QString::number(id)}, {"RIF_DB", "1"}, {"CODICE", code}, {"NAME1", "SALOTTO"}});
  }
  static void bothQuestionsYes() {
    dialogs::answer(dialogs::vbYes);
    dialogs::answer(dialogs::vbYes);
  }
  static bool recordFrame(const QByteArray& f) { return f.mid(5, 1) == "H"; }
  size_t recordFrames() const {
    size_t n = 0;
    for (const auto& f : fake.frames()) n += recordFrame(f.text);
    return n;
  }
  // The frames that program the message "SALOTTO" into the emitter at
  // `address`: the erase, the enter broadcast, the eight record frames.
  static QList<QByteArray> salottoFrames(const QByteArray& address) {
    QByteArray name = "SALOTTO" + QByteArray(25, ' ');
    QList<QByteArray> out{framed("[3" + address + "FFCE]"), kEnter};
    const QByteArray data[] = {"", "", name.left(16).toHex().toUpper(), name.mid(16).toHex().toUpper()};
    for (int k = 0; k < 4; ++k) out << framed("(H" + address + "0" + QByteArray::number(k + 1) + "00" + data[k] + "]");
    for (int k = 1; k <= 4; ++k) out << framed("(H" + address + "1" + QByteArray::number(k) + "00]");
    return out;
  }
  static bool shown(QWidget* w) { return w->isVisibleTo(w->window()); }
};

}  // namespace

// Without emitters in the project, and without a programmer (the connection
// window is offered and closed unconnected), nothing goes out and the idle
// panel stays.
TEST_F(FaseIr, TheIrButtonSaysWhyItCannotStart) {
  struct Caso {
    const char* what;
    bool emitters;
    QStringList messages;
    bool connectionOffered;
  };
  const QStringList domande{MSG[310], kSecondaDomanda};
  for (const Caso& c : {Caso{"no emitter", false, {MSG[409]}, false},
                        Caso{"no programmer", true, domande, true}}) {
    SCOPED_TRACE(c.what);
    dialogs::clearShown();
    fixtures::connection().Execute(c.emitters ? "UPDATE attive SET Codice = '012307'"
                                              : "UPDATE attive SET Codice = '012311'");
    PORTA_PROGRAMMATORE = 0;
    bool offered = false;
    if (c.connectionOffered)
      QTimer::singleShot(0, [&offered] {
        offered = fixtures::waitFor([] { return Forms::isLoaded<SERIALE>() && Forms::get<SERIALE>().isVisible(); });
        if (offered) Forms::get<SERIALE>().Unload(Form::vbFormControlMenu);
      });
    Form4& w = open();
    if (c.emitters) bothQuestionsYes();
    fixtures::click(w.Command2);
    QStringList prompts;
    for (const auto& d : dialogs::shown()) prompts << d.prompt;
    EXPECT_EQ(prompts, c.messages);
    EXPECT_EQ(offered, c.connectionOffered);
    EXPECT_FALSE(Forms::isLoaded<SERIALE>());
    EXPECT_TRUE(fake.frames().empty());
    EXPECT_TRUE(shown(w.Frame4));
    EXPECT_FALSE(shown(w.Frame2));
    EXPECT_TRUE(PROGRAMMAZIONE_IN_CORSO.isEmpty());
    w.Unload();
  }
}

TEST_F(FaseIr, TheIrButtonShowsTheEmitterUnderWayAndTheResult) {
  connectSerial();
  // What the window shows while the record frames go out; the close box
  // pressed then is refused, and the run goes on to its result.
  QStringList during;
  bool stayedOpen = false;
  fake.setResponder([&](const QByteArray& f) {
    QByteArray text = f;
    while (text.startsWith('_')) text.remove(0, 1);
    if (during.isEmpty() && recordFrame(text)) {
      Form4& w = Forms::get<Form4>();
      during << w.Label1->text() << w.Label22->text() << QString::number(shown(w.Frame2)) +
                    QString::number(shown(w.Frame4)) + QString::number(shown(w.Shape2))
             << PROGRAMMAZIONE_IN_CORSO;
      QTimer::singleShot(0, qApp, [&stayedOpen] {
        Forms::get<Form4>().close();
        stayedOpen = Forms::isLoaded<Form4>() && Forms::get<Form4>().isVisible();
      });
    }
    return QByteArray();
  });
  Form4& w = open();
  bothQuestionsYes();
  fixtures::click(w.Command2);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(during, (QStringList{MSG[142] + "012307  CLIMA SALA", MSG[59] + "  SU COM " +
                                 QString::number(PORTA_PROGRAMMATORE), "101", "IN CORSO"}));
  // The emitter's frames and nothing else: no reset, no leave broadcast.
  EXPECT_EQ(frames(), salottoFrames("0123"));
  EXPECT_EQ(w.Label22->text(), MSG[60]);
  EXPECT_EQ(colors::foreColor(w.Label22), 65280u);
  EXPECT_EQ(w.Text1->toPlainText(), "Modulo n° 012307  " + MSG[142] + "  OK");
  EXPECT_EQ(w.Text2->toPlainText(), "");
  EXPECT_EQ(w.Label11->text(), "");
  EXPECT_TRUE(shown(w.Frame2));
  EXPECT_TRUE(shown(w.Command1));
  EXPECT_FALSE(shown(w.Shape2));
  EXPECT_TRUE(PROGRAMMAZIONE_IN_CORSO.isEmpty());
  EXPECT_EQ(mark("012307"), "Pg");
}

namespace {

// Every width the bar is drawn at while it is on the screen, in twips.
class BarWidths : public QObject {
 public:
  explicit BarWidths(QWidget* bar) : bar_(bar) { bar->installEventFilter(this); }
  std::vector<double> widths;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == bar_ && e->type() == QEvent::Resize && bar_->width() > 0) widths.push_back(twips::width(bar_));
    return false;
  }

 private:
  QWidget* bar_;
};

}  // namespace

// The bar steps once per emitter, when the emitter's programming is over,
// and is full after the last one (the result panel then takes it away):
// its widths as it is drawn, and as each emitter's erase frame goes out.
TEST_F(FaseIr, TheBarStepsOncePerEmitterAndEndsFull) {
  emitter(2, "045607", "CLIMA CAMERA");
  emitter(3, "078907", "CLIMA BAGNO");
  connectSerial();
  Form4& w = open();
  std::vector<double> atErase;
  fake.setResponder([&](const QByteArray& f) {
    if (f.contains("FFCE]")) atErase.push_back(twips::width(w.Shape2));
    return QByteArray();
  });
  const BarWidths bar(w.Shape2);
  bothQuestionsYes();
  fixtures::click(w.Command2);
  EXPECT_EQ(w.Label22->text(), MSG[60]);
  // From its start, a third of the full 6000 twips for each emitter.
  EXPECT_EQ(bar.widths, (std::vector<double>{100, 2100, 4100, 6100}));
  EXPECT_EQ(atErase, (std::vector<double>{100, 2100, 4100}));
  EXPECT_FALSE(shown(w.Shape2));
}

TEST_F(FaseIr, AnEmitterThatDoesNotAcknowledgeIsNamedAtTheEnd) {
  emitter(2, "045607", "CLIMA CAMERA");
  connectSerial();
  Form4& w = open();
  // No to either question: nothing is sent.
  for (const std::vector<int>& risposte : {std::vector<int>{dialogs::vbNo}, {dialogs::vbYes, dialogs::vbNo}}) {
    for (int r : risposte) dialogs::answer(r);
    fixtures::click(w.Command2);
    EXPECT_TRUE(fake.frames().empty());
    EXPECT_FALSE(shown(w.Frame2));
  }
  fake.setDeadAddresses({"0456"});
  bothQuestionsYes();
  fixtures::click(w.Command2);
  EXPECT_EQ(frames(), salottoFrames("0123") + salottoFrames("0456"));
  EXPECT_EQ(w.Label22->text(), MSG[450]);
  EXPECT_EQ(colors::foreColor(w.Label22), 255u);
  EXPECT_EQ(w.Text2->toPlainText(), "Modulo n° 045607  CLIMA CAMERA  " + MSG[142] + "  NO");
  EXPECT_EQ(w.Text1->toPlainText(),
            "Modulo n° 012307  " + MSG[142] + "  OK\nModulo n° 045607  " + MSG[142] + "  NO");
  EXPECT_EQ(w.Label11->text(), "1");
  EXPECT_EQ(mark("045607"), "Pg");
}

TEST_F(FaseIr, AWholeRunEndsInRedWhenTheEmitterDidNotTakeItsCodes) {
  connectSerial();
  struct Caso {
    bool recordAcknowledged;
    QString caption;
    uint32_t colour;
    QString mark;
  };
  for (const Caso& c : {Caso{false, MSG[450], 255, "Pg"}, Caso{true, MSG[60], 65280, ""}}) {
    SCOPED_TRACE(c.recordAcknowledged);
    fake.setUnanswered([&c](const QByteArray& f) { return !c.recordAcknowledged && recordFrame(f); });
    bothQuestionsYes();
    Form4& w = open();
    fixtures::click(w.Image1);
    EXPECT_EQ(w.Label22->text(), c.caption);
    EXPECT_EQ(colors::foreColor(w.Label22), c.colour);
    EXPECT_EQ(mark("012307"), c.mark);
    w.Unload();
  }
}
