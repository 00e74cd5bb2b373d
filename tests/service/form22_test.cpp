// The capture file analyser: captures written by the test, loaded through
// the scripted open-file dialog and analysed into the output box with the
// names of a real project.
#include <QRandomGenerator>
#include <QTest>

#include "fixtures/link_fixture.h"
#include "service/capture_analysis.h"
#include "service/form22.h"
#include "service/service_fixture.h"
#include "shared/variabili_service.h"
#include "system/paths.h"

using namespace VARIABILI;

namespace {

// A 13-character frame of the capture (checksum digits as written).
QByteArray f13(const char* start, const QString& body, const char* end) {
  return QByteArray(start) + "00" + body.toLatin1() + end;
}

class CaptureAnalyser : public service_fixture::Service {
 protected:
  void SetUp() override {
    Service::SetUp();
    dialogs::useScript(true);
  }
  Form22& window() {
    Form22& w = Forms::get<Form22>();
    w.Show();
    return w;
  }
  // Writes a capture file and loads it through "CARICA".
  QString load(Form22& w, const QByteArray& bytes, const QString& name = "CATTURA.TXT") {
    const QString file = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\" + name;
    paths::makePath(paths::local("C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati"));
    fixtures::writeFile(paths::local(file), bytes);
    dialogs::answerText(file);
    fixtures::click(w.Command1);
    return file;
  }
  // "ANALIZZA": the output, lines ending in CR LF.
  QString analyse(Form22& w) {
    fixtures::click(w.Command2);
    return w.TESTO_ANALISI;
  }
};

// The names of the service fixture: 12AF01 point 5 "Luce tavolo", module
// "Ingressi cucina".
const QString kLuce = "Luce tavolo   Ingressi cucina";

}  // namespace

TEST_F(CaptureAnalyser, CapturesAndTheirLines) {
  Form22& w = window();
  struct Case {
    const char* what;
    QByteArray capture;
    QString output;  // with "\n" for CR LF
    std::function<void()> settings = [] {};
  };
  const QByteArray luce = f13("(", "812AF05FB", ")");
  const QByteArray cappa = f13("(", "812AF08FB", ")");
  const QByteArray status = f13("[", "B12AF0000", "]");
  const std::vector<Case> cases = {
      {"two frames", luce + cappa,
       luce + "....." + kLuce + "\n" + cappa + ".....Uscita cappa   Ingressi cucina\n"},
      {"status request", "**" + status, "**" + status + ".....RICHIESTA STATO\n"},
      {"status request excluded", "**" + status, "", [&w] { w.Check2->setChecked(true); }},
      {"answer", "[0012AF0000FF]", "[0012AF0000FF].....RISPOSTA\n"},
      {"answer excluded", "[0012AF0000FF]", "", [&w] { w.Check3->setChecked(true); }},
      {"input C8", f13("[", "812AFC805", "]"),
       f13("[", "812AFC805", "]") + ".....NON IDENTIFICATO   Ingressi cucina" + QString(20, '<') + "\n"},
      {"free characters", "abc[0012]", "abc" + QString("abc[0012].....RISPOSTA\n")},
      {"time stamp", luce + "\r\nORE 12:30:05\r\n", luce + "....." + kLuce + "\n\nORE 12:30:05\n"},
      {"short message", "(1A12AF05}", "(1A12AF05}.................MESS BREVE\n"},
      {"short message excluded", "(1A12AF05}", "", [&w] { w.Check1->setChecked(true); }},
      {"include in lower case", luce + cappa, luce + "....." + kLuce + "\n", [&w] { w.Text8->setText("luce"); }},
      {"exclude", luce + cappa, cappa + ".....Uscita cappa   Ingressi cucina\n",
       [&w] { w.Text80->setText("TAVOLO"); }},
      {"apostrophe in the address", f13("(", "8'2AF05FB", ")") + luce,
       f13("(", "8'2AF05FB", ")") + ".....NON IDENTIFICATO\n" + luce + "....." + kLuce + "\n"},
      {"text before a frame after a line", luce + "OK" + cappa,
       luce + "....." + kLuce + "\nOK" + cappa + ".....Uscita cappa   Ingressi cucina\n"},
      {"a short text closed by )", luce + "(12)", luce + "....." + kLuce + "\n(12)\n"},
      {"unprintable bytes", QByteArray("\x01\xff", 2) + luce, "????" + QString(luce) + "....." + kLuce + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.Text8->clear();
    w.Text80->clear();
    w.Text3->clear();
    for (QCheckBox* b : {w.Check1, w.Check2, w.Check3}) b->setChecked(false);
    c.settings();
    load(w, c.capture);
    QString expected = c.output;
    expected.replace("\n", "\r\n");
    EXPECT_EQ(analyse(w), expected);
    EXPECT_EQ(w.Text1->toPlainText().count("....."), expected.count("....."));
  }
  // The same capture twice gives the same output.
  load(w, luce + "**" + status + cappa);
  const QString once = analyse(w);
  EXPECT_EQ(analyse(w), once);
  EXPECT_TRUE(dialogs::shown().size() >= cases.size());
}

TEST_F(CaptureAnalyser, LoadingKeepsTheCaptureAndRefusesWhatCannotBeRead) {
  Form22& w = window();
  // Before any load: an empty output.
  BYTE_FILE_LOG.clear();
  LUNGHEZZA_FILE_LOG = 0;
  EXPECT_EQ(analyse(w), "");

  const QString file = load(w, "(00812AF05FB)");
  EXPECT_EQ(w.Label1->text(), "13");
  EXPECT_EQ(w.windowTitle(), file);
  EXPECT_EQ(LUNGHEZZA_FILE_LOG, 13);
  ASSERT_FALSE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::shown().back().prompt, "Selezionare il file da aprire");

  // An empty file, or one that cannot be read: a message, the capture stays.
  dialogs::clearShown();
  load(w, QByteArray(), "VUOTO.TXT");
  // A folder under the pattern's name cannot be read as a file.
  const QString unreadable = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\CARTELLA.TXT";
  paths::makePath(paths::local(unreadable));
  dialogs::answerText(unreadable);
  fixtures::click(w.Command1);
  const auto messages = std::count_if(dialogs::shown().begin(), dialogs::shown().end(),
                                      [](const dialogs::Shown& s) { return s.kind == dialogs::Shown::Message; });
  EXPECT_EQ(messages, 2);
  EXPECT_EQ(w.Label1->text(), "13");
  EXPECT_EQ(w.windowTitle(), file);
  EXPECT_EQ(BYTE_FILE_LOG, QByteArray("(00812AF05FB)"));
  // A cancelled dialog changes nothing.
  fixtures::click(w.Command1);
  EXPECT_EQ(w.Label1->text(), "13");

  // The capture outlives the window.
  const QString before = analyse(w);
  w.Unload();
  waits::serveEventsFor(20);
  Form22& again = window();
  EXPECT_EQ(analyse(again), before);
}

// Random captures of frame characters, stars, line ends, short-message ends
// and other bytes: the analysis never fails and repeats itself.
TEST(CaptureAnalysis, RandomCapturesFromAFixedSeed) {
  QRandomGenerator random(4242);
  const QByteArray alphabet("()[]*\r\n$%&}0123456789ABCDEFORE:' x\x01\xff", 38);
  const capture::Namer namer = [](const QString& a, const QString&, const QString& v, const QString& preset) {
    return a == "12AF" ? "Punto " + v : preset;
  };
  for (int round = 0; round < 200; ++round) {
    QByteArray bytes;
    const int n = random.bounded(400);
    for (int i = 0; i < n; ++i) bytes += alphabet[random.bounded(alphabet.size())];
    capture::Settings settings;
    settings.include = round % 3 == 0 ? "punto" : "";
    settings.noAnswers = round % 2;
    const QString first = capture::analyse(bytes, settings, namer);
    EXPECT_EQ(capture::analyse(bytes, settings, namer), first);
  }
}
