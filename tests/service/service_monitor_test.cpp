// The bus monitor: input events from the programmer decoded into the five
// columns, the value bar and the history slots, with the project's names and
// the spoken sentence; its filters, stop and size controls.
#include <QTest>

#include "service/service_fixture.h"

using namespace VARIABILI;
using service_fixture::frame;

namespace {

constexpr uint32_t kRed = 0xFF, kYellow = 0xFFFF, kGreen = 0xFF00;

class ServiceMonitor : public service_fixture::Service {
 protected:
  // Ticks exactly the speak boxes given (1 to 5).
  static void speakBoxes(SERVICE& w, const std::vector<int>& ticked) {
    for (int i = 1; i <= 5; ++i)
      w.Check1[i]->setChecked(std::find(ticked.begin(), ticked.end(), i) != ticked.end());
  }
  // Whether anything was spoken since the last call.
  static bool spoken() { return !voice().takeSynthesized().isEmpty(); }
};

}  // namespace

TEST_F(ServiceMonitor, AnInputEventShowsItsNamesValueBarAndSlot) {
  SERVICE& w = open();
  voice().takeSynthesized();
  const QByteArray f = frame("812AF05FB");
  receive(w, f);
  EXPECT_EQ(columns(w), (QStringList{"12AF", "Ingressi cucina", "5", "PULSANTE Luce tavolo . ", "251"}));
  EXPECT_EQ(w.Label9[0]->text(), "8  12AF  05  FB");
  EXPECT_EQ(twips::width(w.Shape2), 13052);
  EXPECT_EQ(w.Label22->text(), QString::fromLatin1(f));
  for (auto [i, column] : w.Label1) EXPECT_EQ(colors::foreColor(column), kYellow);
  EXPECT_EQ(MITTENTE_MONITOR, "12AF");
  EXPECT_EQ(VALORE_MONITOR, "251");
  EXPECT_EQ(NUMERO_MONITOR, "5");
  // No speak box: no sentence, nothing spoken.
  EXPECT_EQ(FRASE_DA_PRONUNCIARE, "");
  EXPECT_FALSE(spoken());

  // The release, announced by the value box alone.
  speakBoxes(w, {5});
  receive(w, frame("812AF0509"));
  EXPECT_EQ(w.Label1[4]->text(), "9");
  EXPECT_EQ(FRASE_DA_PRONUNCIARE, ", RILASCIATO");
  EXPECT_TRUE(spoken());

  // Every box: the whole sentence.
  speakBoxes(w, {1, 2, 3, 4, 5});
  receive(w, frame("812AF05FB"));
  EXPECT_EQ(FRASE_DA_PRONUNCIARE,
            "Mittente, 1 2 A F, Ingressi cucina. Ingresso, 5, PULSANTE Luce tavolo . , PREMUTO");
  EXPECT_TRUE(spoken());
}

TEST_F(ServiceMonitor, TheLanProgrammerGivesTheSameColumns) {
  fixtures::connectLanProgrammer(fake);
  SERVICE& w = Forms::get<SERVICE>();
  w.Show();
  ASSERT_EQ(SERVICE_APERTO, "SI");
  const QByteArray f = frame("812AF05FB");
  fake.sendTcp(f);
  ASSERT_TRUE(fixtures::waitFor([&] { return w.Label22->text() == QString::fromLatin1(f); }));
  EXPECT_EQ(columns(w), (QStringList{"12AF", "Ingressi cucina", "5", "PULSANTE Luce tavolo . ", "251"}));
  EXPECT_EQ(w.Label9[0]->text(), "8  12AF  05  FB");
}

TEST_F(ServiceMonitor, EventKindsProbesAndFramesThatAreNotShown) {
  SERVICE& w = open();
  const QString probe = MSG[160] + "Punto 1 . ";
  const QString humidity = MSG[83] + "Punto 2 . ";
  struct Case {
    const char* body;
    std::vector<int> boxes;
    QString name;   // Label1(3); "" when the frame is not shown
    QString value;  // Label1(4)
    QString sentence;
    bool speaks;
    double bar = -1;  // the bar's width when the frame is not shown (-1: unchanged)
  };
  const std::vector<Case> cases = {
      {"812AF1009", {3}, "EVENTO Uscita cappa. ", "9", "Ingresso, EVENTO di relé, 0. ", true},
      {"812AF10FB", {}, "EVENTO Uscita cappa. ", "251", "", false},
      {"812AF0171", {5}, probe, "16", "TEMPERATURA, , 16 °", true},
      {"812AF0172", {}, probe, "16.25", "", false},
      {"812AF0155", {4}, probe, "9", "Ingresso, , " + probe, false},
      {"812AF0155", {5}, probe, "9", "TEMPERATURA, , 9 °", true},
      {"812AF0371", {}, MSG[161] + "Punto 3 . ", "32", "", false},
      {"812AF02C8", {5}, humidity, "95", "UMIDITA', 95%", true},
      {"812AF023C", {}, humidity, "10", "", false},
      {"812AF0264", {}, humidity, "35", "", false},
      {"812AF0D09", {}, "PULSANTE Luce tavolo . ", "9", "", false},  // held input 5
      {"812AF8509", {3}, "EVENTO . ", "9", "Ingresso, EVENTO, di,, FLAG, 9. ", false},
      {"812AF9A64", {3}, "EVENTO . ", "100", "Ingresso, VARIATORE , 30. ", true},
      {"812AF1C64", {3}, ". ", "100", "Ingresso, 28. ", true},
      {"812AFA364", {3}, ". ", "100", "Ingresso, 163. ", true},
      {"812AF1964", {}, "", "", "", false, 100 * 52},
      {"812AFC801", {}, "", "", "", false, 52},
      {"812AFFF01", {}, "", "", "", false},
      {"812AFFE01", {}, "", "", "", false},
      {"812AFFC01", {}, "", "", "", false},
      {"812AF05FB00", {}, "", "", "", false},
      {"412AF05FB", {}, "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // A known state first: a press on the other module.
    speakBoxes(w, {});
    receive(w, frame("83C0002FB"));
    const QStringList before = columns(w);
    const QString slot = w.Label9[0]->text();
    const double bar = twips::width(w.Shape2);
    voice().takeSynthesized();

    speakBoxes(w, c.boxes);
    const QByteArray f = frame(c.body);
    receive(w, f);
    if (c.name.isEmpty()) {
      EXPECT_EQ(columns(w), before);
      EXPECT_EQ(w.Label9[0]->text(), slot);
      EXPECT_EQ(twips::width(w.Shape2), c.bar < 0 ? bar : c.bar);
      EXPECT_FALSE(spoken());
      continue;
    }
    EXPECT_EQ(w.Label1[3]->text(), c.name);
    EXPECT_EQ(w.Label1[4]->text(), c.value);
    EXPECT_EQ(FRASE_DA_PRONUNCIARE, c.sentence);
    EXPECT_EQ(spoken(), c.speaks);
    EXPECT_EQ(w.Label9[0]->text(), "8  12AF  " + QString::fromLatin1(f.mid(8, 2)) + "  " +
                                       QString::fromLatin1(f.mid(10, 2)));
  }
}

TEST_F(ServiceMonitor, TheTwentyFirstEventPushesTheOldestOut) {
  SERVICE& w = open();
  for (int i = 1; i <= 21; ++i) receive(w, frame("83C0001" + values::HexByte(i)));
  EXPECT_EQ(w.Label9[0]->text(), "8  3C00  01  15");
  EXPECT_EQ(w.Label9[19]->text(), "8  3C00  01  02");
  // "Reset" empties the slots; the columns stay.
  fixtures::click(w.Command16);
  for (auto [s, slot] : w.Label9) EXPECT_EQ(slot->text(), "") << s;
  EXPECT_EQ(w.Label1[0]->text(), "3C00");
}

TEST_F(ServiceMonitor, SenderFilter) {
  SERVICE& w = open();
  receive(w, frame("812AF05FB"));
  w.Check4->click();
  EXPECT_TRUE(w.Check4->isChecked());
  for (auto [i, column] : w.Label1) EXPECT_EQ(column->text(), "");
  for (auto [s, slot] : w.Label9) EXPECT_EQ(slot->text(), "");
  EXPECT_TRUE(w.Text5->isVisible());
  EXPECT_FALSE(w.Label1[0]->isVisible());
  EXPECT_EQ(w.Timer4->Interval(), 500);
  EXPECT_TRUE(w.Timer4->Enabled());

  w.Text5->selectAll();
  QTest::keyClicks(w.Text5, "1a2f");
  EXPECT_EQ(w.Text5->text(), "1A2F");
  receive(w, frame("812AF05FB"));
  EXPECT_EQ(w.Label1[2]->text(), "");
  receive(w, frame("81A2F03FB"));
  EXPECT_EQ(columns(w), (QStringList{"1A2F", "", "3", " . ", "251"}));
  for (auto [i, column] : w.Label1) EXPECT_EQ(colors::foreColor(column), kRed);

  // A fifth character empties the field; a field of three lets nothing through.
  QTest::keyClicks(w.Text5, "0");
  EXPECT_EQ(w.Text5->text(), "");
  QTest::keyClicks(w.Text5, "1A2");
  receive(w, frame("81A2F04FB"));
  EXPECT_EQ(w.Label1[2]->text(), "3");

  // Cleared: the column comes back and every sender passes, in yellow.
  w.Check4->click();
  EXPECT_FALSE(w.Text5->isVisible());
  EXPECT_TRUE(w.Label1[0]->isVisible());
  EXPECT_FALSE(w.Timer4->Enabled());
  receive(w, frame("812AF05FB"));
  EXPECT_EQ(w.Label1[0]->text(), "12AF");
  EXPECT_EQ(colors::foreColor(w.Label1[0]), kYellow);
}

TEST_F(ServiceMonitor, EventFilterAndBlink) {
  SERVICE& w = open();
  w.Check5->click();
  EXPECT_TRUE(w.Text6->isVisible());
  EXPECT_FALSE(w.Label1[2]->isVisible());
  w.Text6->selectAll();
  QTest::keyClicks(w.Text6, "2x5");
  EXPECT_EQ(w.Text6->text(), "25");
  QTest::keyClicks(w.Text6, "3");
  EXPECT_EQ(w.Text6->text(), "253");
  w.Text6->setText("25");
  QTest::keyClicks(w.Text6, "6");
  EXPECT_EQ(w.Text6->text(), "");
  // An empty field lets nothing through; a number only its event.
  receive(w, frame("812AF05FB"));
  EXPECT_EQ(w.Label1[0]->text(), "");
  QTest::keyClicks(w.Text6, "5");
  receive(w, frame("812AF06FB"));
  EXPECT_EQ(w.Label1[0]->text(), "");
  receive(w, frame("812AF05FB"));
  EXPECT_EQ(w.Label1[0]->text(), "12AF");

  // Both filters on, then the sender filter off: the event field still blinks.
  w.Check4->click();
  w.Check4->click();
  EXPECT_TRUE(w.Timer4->Enabled());
  colors::setForeColor(w.Text5, kGreen);
  // Each within a few of the blink's 500 ms: room for a busy machine.
  ASSERT_TRUE(fixtures::waitFor([&] { return colors::foreColor(w.Text5) == kYellow; }, 3000));
  EXPECT_EQ(colors::foreColor(w.Text6), kYellow);
  ASSERT_TRUE(fixtures::waitFor([&] { return colors::foreColor(w.Text5) == kGreen; }, 3000));
  EXPECT_EQ(colors::foreColor(w.Text6), kGreen);
}

TEST_F(ServiceMonitor, StopStartReduceAndExtend) {
  SERVICE& w = open();
  receive(w, frame("812AF05FB"));
  fixtures::click(w.Command17);
  EXPECT_EQ(w.Command17->text(), "START");
  const QByteArray f = frame("83C0002FB");
  receive(w, f);
  EXPECT_EQ(w.Label22->text(), QString::fromLatin1(f));
  EXPECT_EQ(w.Label1[0]->text(), "12AF");
  EXPECT_EQ(w.Label9[0]->text(), "8  12AF  05  FB");
  fixtures::click(w.Command17);
  EXPECT_EQ(w.Command17->text(), "STOP");

  EXPECT_EQ(twips::height(w.Frame100), 6996);
  fixtures::click(w.Option1[2]);
  EXPECT_EQ(twips::height(w.Frame100), 4140);
  receive(w, f);
  EXPECT_EQ(w.Label9[0]->text(), "8  3C00  02  FB");
  EXPECT_EQ(w.Label9[1]->text(), "8  12AF  05  FB");
  fixtures::click(w.Option1[0]);
  EXPECT_EQ(twips::height(w.Frame100), 7600);
  EXPECT_TRUE(w.Label9[19]->isVisible());
}
