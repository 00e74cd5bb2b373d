// Module analysis: choosing the module by its address, the exact frames of
// the five requests and their 500 ms pacing, the status short message on
// the analysis lamps and the indicator cells, and the answers read by step.
#include <QTest>

#include "module_editor/moduli.h"
#include "fixtures/fit.h"
#include "service/service_panels_fixture.h"
#include "shared/variabili_service.h"

using namespace VARIABILI;
using service_fixture::frame;

namespace {

constexpr uint32_t kRed = 0xFF, kGrey = 0xC0C0C0;

class ServiceAnalysis : public service_fixture::Panels {
 protected:
  SERVICE& openAnalysis() {
    SERVICE& w = open();
    fixtures::click(w.Command1);
    return w;
  }
  static void type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
  }
  // The frames the programmer got since `from`, bare, with their times.
  std::vector<std::pair<QString, qint64>> framesSince(size_t from) {
    waits::serveEventsFor(50);
    std::vector<std::pair<QString, qint64>> out;
    const auto& all = fake.frames();
    for (size_t i = from; i < all.size(); ++i)
      out.emplace_back(service_fixture::bare(all[i].text + '\0'), all[i].ms);
    return out;
  }
  static QStringList texts(const std::vector<std::pair<QString, qint64>>& frames) {
    QStringList out;
    for (const auto& f : frames) out << f.first;
    return out;
  }
  static void expectPaced(const std::vector<std::pair<QString, qint64>>& frames) {
    for (size_t i = 1; i < frames.size(); ++i)
      EXPECT_GE(frames[i].second - frames[i - 1].second, 490) << frames[i].first.toStdString();
  }
  // Sends the answer of the model query for `type`.
  void modelAnswer(SERVICE& w, const QString& address, const QString& type) {
    receive(w, frame("8" + address + "FF" + type));
  }
};

QStringList captions(const ControlArray<QLabel>& labels) {
  QStringList out;
  for (auto [i, l] : labels) out << l->text();
  return out;
}

}  // namespace

TEST_F(ServiceAnalysis, TypingAnAddressLabelsThePanelWithTheProjectsNamesAndSendsNothing) {
  SERVICE& w = openAnalysis();
  // Before any code: the default names, no values, and the buttons send nothing.
  EXPECT_EQ(w.Label4[0]->text(), "Ingresso 1");
  EXPECT_EQ(w.Label5[15]->text(), "Flag 16");
  EXPECT_EQ(w.Label3[0]->text(), "");
  const size_t before = fake.frames().size();
  for (int i = 0; i < 5; ++i) fixtures::click(w.Command29[i]);
  fixtures::click(w.Command52);
  EXPECT_EQ(fake.frames().size(), before);

  type(w.Text33, "2b2a");
  EXPECT_EQ(w.Text33->text(), "2B2A");
  EXPECT_EQ(CODICE_ANALISI, "2B2A");
  EXPECT_EQ(w.Label4[0]->text(), "Ingresso A");
  EXPECT_EQ(w.Label4[7]->text(), "Ingresso 8");  // unnamed: the default stays
  EXPECT_EQ(w.Label2[0]->text(), "Luce A");
  EXPECT_EQ(w.Label2[5]->text(), "Rele 6");
  EXPECT_EQ(w.Label5[0]->text(), "Flag A");
  EXPECT_EQ(w.Label5[15]->text(), "Flag 16");
  EXPECT_EQ(captions(w.Label3), QStringList(8, "--"));
  EXPECT_EQ(w.Label20[0]->text(), "TZ11");
  EXPECT_EQ(w.Label20[2]->text(), "è nel progetto corrente");
  EXPECT_TRUE(w.Command29[3]->isHidden());
  EXPECT_TRUE(w.Command29[4]->isHidden());
  waits::serveEventsFor(100);
  EXPECT_EQ(fake.frames().size(), before);

  type(w.Text33, "9999");
  EXPECT_EQ(w.Label20[2]->text(), "NON è nel progetto corrente");
  EXPECT_EQ(w.Label20[0]->text(), "");
  EXPECT_EQ(w.Label4[0]->text(), "Ingresso 1");
  EXPECT_EQ(w.Label2[0]->text(), "Rele 1");

  QTest::keyClicks(w.Text33, "1");  // a fifth character empties the box
  EXPECT_EQ(w.Text33->text(), "");
  EXPECT_EQ(CODICE_ANALISI, "");
  QTest::keyClicks(w.Text33, "2g");  // not a hex digit: dropped
  EXPECT_EQ(w.Text33->text(), "2");
}

TEST_F(ServiceAnalysis, TheModuleEditorsLineMonitorOpensTheWindowOnItsModule) {
  connectSerial();
  MODULI& editor = Forms::get<MODULI>();
  editor.Show();
  CODICE_MODULO = "2B2A11";
  editor.LabelMon_Click();
  SERVICE& w = Forms::get<SERVICE>();
  ASSERT_TRUE(w.isLoaded());
  EXPECT_EQ(w.Text33->text(), "2B2A");
  EXPECT_EQ(w.Label4[1]->text(), "Ingresso B");
  EXPECT_EQ(w.Label20[0]->text(), "TZ11");
}

TEST_F(ServiceAnalysis, TheModelQueryAndTheFlagAndLogicSequencesOfANewGenerationModule) {
  SERVICE& w = openAnalysis();
  type(w.Text33, "2B2A");
  size_t from = fake.frames().size();
  fixtures::click(w.Command29[0]);
  ASSERT_TRUE(fake.waitPtyBytes(16));
  EXPECT_EQ(fake.ptyReceived().right(16), QByteArray("00(46A2B2A0000]\0", 16));
  modelAnswer(w, "2B2A", "75");
  EXPECT_EQ(w.Label41[0]->text(), "TZ 75");
  EXPECT_TRUE(w.Command29[3]->isVisible());
  EXPECT_TRUE(w.Command29[4]->isVisible());

  from = fake.frames().size();
  fixtures::click(w.Command29[3]);
  EXPECT_TRUE(w.Command52->isVisible());
  EXPECT_EQ(PASSO_ANALISI, 2);
  waits::serveEventsFor(200);
  ASSERT_EQ(texts(framesSince(from)), QStringList{"(B2B2A01]"});
  EXPECT_EQ(fake.frames().back().text, QByteArray("00(E8B2B2A01]"));

  from = fake.frames().size();
  fixtures::click(w.Command29[4]);
  const auto logic = framesSince(from);
  EXPECT_EQ(texts(logic), (QStringList{"(42B2A8600]", "(42B2A8700]", "(42B2A9600]", "(42B2A9700]", "(42B2AA600]",
                                       "(42B2AA700]", "(42B2AB600]", "(42B2AB700]", "(B2B2A04]"}));
  expectPaced(logic);
  EXPECT_EQ(fake.frames().back().text, QByteArray("00(EBB2B2A04]"));
  EXPECT_EQ(PASSO_ANALISI, 9);
  waits::serveEventsFor(700);
  EXPECT_EQ(framesSince(from).size(), logic.size());  // nothing after the last

  // A change of the box hides the buttons again.
  type(w.Text33, "2B2");
  EXPECT_TRUE(w.Command29[3]->isHidden());
  EXPECT_TRUE(w.Command52->isHidden());
}

TEST_F(ServiceAnalysis, AnOlderModuleIsAskedByMemoryCells) {
  SERVICE& w = openAnalysis();
  type(w.Text33, "3C3C");
  modelAnswer(w, "3C3C", "15");
  EXPECT_EQ(w.Label41[0]->text(), "TZ 15");
  size_t from = fake.frames().size();
  fixtures::click(w.Command29[3]);
  const auto flags = framesSince(from);
  EXPECT_EQ(texts(flags), (QStringList{"(43C3CA100]", "(43C3CA200]"}));
  expectPaced(flags);
  EXPECT_TRUE(w.Command52->isHidden());
  from = fake.frames().size();
  fixtures::click(w.Command29[4]);
  EXPECT_EQ(texts(framesSince(from)), (QStringList{"(43C3C8600]", "(43C3C8700]", "(43C3C8E00]", "(43C3C8F00]",
                                                   "(43C3C9600]", "(43C3C9700]"}));
  // The version and the inputs and relays.
  from = fake.frames().size();
  fixtures::click(w.Command29[1]);
  fixtures::click(w.Command29[2]);
  EXPECT_EQ(texts(framesSince(from)), (QStringList{"(43C3C6900]", "(B3C3C00]"}));
  EXPECT_EQ(PASSO_ANALISI, 1);
}

TEST_F(ServiceAnalysis, ClosingTheWindowDuringTheLogicSequenceEndsIt) {
  SERVICE& w = openAnalysis();
  type(w.Text33, "2B2A");
  modelAnswer(w, "2B2A", "75");
  const size_t from = fake.frames().size();
  QTimer::singleShot(1200, [&w] { fixtures::click(w.Image9); });
  fixtures::click(w.Command29[4]);
  EXPECT_FALSE(Forms::isLoaded<SERVICE>());
  const size_t sent = fake.frames().size() - from;
  EXPECT_GE(sent, 2u);
  EXPECT_LE(sent, 4u);
  waits::serveEventsFor(1500);
  EXPECT_EQ(fake.frames().size() - from, sent);
}

TEST_F(ServiceAnalysis, TheStatusShortMessageLightsTheRelaysOfItsModule) {
  SERVICE& w = openAnalysis();
  type(w.Text33, "2B2A");
  const int row = 4;  // 2B2A11 in the indicator table
  ASSERT_EQ(w.ELENCO_MODULI_SPIE(row, 0), "2B2A11");
  const auto relays = [&w] {
    std::vector<uint32_t> out;
    for (auto [j, lamp] : w.ShapeRELE) out.push_back(lamp->FillColor);
    return out;
  };
  const auto cells = [&w](int slot) {
    std::vector<uint32_t> out;
    for (int n = 9; n <= 16; ++n) out.push_back(w.spia(slot).cell[n].back);
    return out;
  };
  receiveUntil("(1A2B2A05}", [&] { return w.ShapeRELE[0]->FillColor == kRed; });
  EXPECT_EQ(relays(), (std::vector<uint32_t>{kRed, 0, kRed, 0, 0, 0, 0, 0}));
  EXPECT_EQ(cells(row), (std::vector<uint32_t>{kRed, kGrey, kRed, kGrey, kGrey, kGrey, kGrey, kGrey}));
  EXPECT_EQ(w.spiaWidget(row, 9)->palette().color(QPalette::Window), QColor(255, 0, 0));

  // Another module: its cells only.
  receiveUntil("(1A012080}", [&] { return w.spia(1).cell[16].back == kRed; });
  EXPECT_EQ(relays(), (std::vector<uint32_t>{kRed, 0, kRed, 0, 0, 0, 0, 0}));
  // Closed by "$", or "}" not the tenth character: nothing changes.
  fake.sendPty("(1A2B2AFF$(1A2B2AFF0}");
  waits::serveEventsFor(300);
  EXPECT_EQ(relays(), (std::vector<uint32_t>{kRed, 0, kRed, 0, 0, 0, 0, 0}));
  EXPECT_EQ(PASSO_ANALISI, 0);
}

// The relay and flag lamps are round: lit in the middle, neither lit nor
// outlined at the corners (a square lamp has its outline there).
TEST_F(ServiceAnalysis, TheLampsAreCircles) {
  SERVICE& w = openAnalysis();
  type(w.Text33, "2B2A");
  receiveUntil("(1A2B2A05}", [&] { return w.ShapeRELE[0]->FillColor == kRed; });
  for (Shape* lamp : {w.ShapeRELE[0], w.ShapeFLAG[0]}) {
    SCOPED_TRACE(lamp->objectName().toStdString());
    const QImage seen = w.grab(fit::onWindow(lamp)).toImage();
    const QColor fill = colors::toQColor(lamp->FillColor), outline = colors::toQColor(lamp->BorderColor);
    EXPECT_EQ(seen.pixelColor(seen.rect().center()), fill);
    for (const QPoint corner : {seen.rect().topLeft(), seen.rect().topRight(), seen.rect().bottomLeft(),
                                seen.rect().bottomRight()}) {
      EXPECT_NE(seen.pixelColor(corner), fill) << corner.x() << "," << corner.y();
      EXPECT_NE(seen.pixelColor(corner), outline) << corner.x() << "," << corner.y();
    }
  }
}

// The answers, each read by the step in force.
TEST_F(ServiceAnalysis, AnswersAreReadByTheStepInForce) {
  SERVICE& w = openAnalysis();
  type(w.Text33, "2B2A");
  const auto flagColours = [&w] {
    std::vector<uint32_t> out;
    for (auto [j, lamp] : w.ShapeFLAG) out.push_back(lamp->FillColor);
    return out;
  };
  // Step 0: the version.
  PASSO_ANALISI = 0;
  receive(w, frame("82B2AFE23"));
  EXPECT_EQ(w.Label41[1]->text(), "Ver  2.3");
  // An input event, whatever the step.
  receive(w, frame("82B2A08FB"));
  EXPECT_EQ(w.Label3[7]->text(), "251");
  // Step 1: a 13-character frame changes neither lamps nor step; a
  // 19-character answer fills inputs 1 to 4 and the relays.
  PASSO_ANALISI = 1;
  receive(w, frame("82B2A0105"));
  EXPECT_EQ(PASSO_ANALISI, 1);
  EXPECT_EQ(w.ShapeRELE[0]->FillColor, kGrey);
  receive(w, frame("C2B2A0A0B0C0D81", "(", "]"));
  EXPECT_EQ(captions(w.Label3), (QStringList{"10", "11", "12", "13", "--", "--", "--", "251"}));
  EXPECT_EQ(w.ShapeRELE[0]->FillColor, kRed);
  EXPECT_EQ(w.ShapeRELE[1]->FillColor, 0u);
  EXPECT_EQ(w.ShapeRELE[7]->FillColor, kRed);
  EXPECT_EQ(PASSO_ANALISI, 0);
  // Steps 3 and 4: the two flag bytes of an older module.
  PASSO_ANALISI = 3;
  receive(w, frame("82B2AFE01"));
  PASSO_ANALISI = 4;
  receive(w, frame("82B2AFE80"));
  std::vector<uint32_t> flags(16, 0x404040);
  flags[0] = flags[15] = kRed;
  EXPECT_EQ(flagColours(), flags);
  // Steps 5 and 6: logic markers add up and recolour.
  PASSO_ANALISI = 5;
  receive(w, frame("82B2AFE03"));
  receive(w, frame("82B2AFE04"));
  for (int j = 0; j < 3; ++j) {
    EXPECT_TRUE(w.ShapeLOGICA[j]->isVisible()) << j;
    EXPECT_EQ(w.ShapeLOGICA[j]->BorderColor, 0xC1834Au) << j;
  }
  EXPECT_FALSE(w.ShapeLOGICA[3]->isVisible());
  PASSO_ANALISI = 6;
  receive(w, frame("82B2AFE02"));
  EXPECT_EQ(w.ShapeLOGICA[1]->BorderColor, 0x80FFu);
  EXPECT_EQ(w.ShapeLOGICA[0]->BorderColor, 0xC1834Au);
  // Step 9: the logic status; black wins over red.
  PASSO_ANALISI = 9;
  receive(w, frame("C2B2A0302"));
  EXPECT_EQ(w.ShapeLOGICA[0]->FillColor, kRed);
  EXPECT_EQ(w.ShapeLOGICA[1]->FillColor, 0u);
  EXPECT_EQ(w.ShapeLOGICA[2]->FillColor, 0x8000000Fu);
  // Another address changes nothing.
  PASSO_ANALISI = 0;
  receive(w, frame("83C3CFE45"));
  receive(w, frame("83C3C0809"));
  EXPECT_EQ(w.Label41[1]->text(), "Ver  2.3");
  EXPECT_EQ(w.Label3[7]->text(), "251");
}
