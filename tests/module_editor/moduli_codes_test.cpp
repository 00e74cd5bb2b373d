// The card and keypad code entry and the zone chooser on a real project,
// typed as a user types, with the real one-second restore timer.
#include "module_editor/editor_fixture.h"

#include "shared/variabili_liste.h"

using namespace VARIABILI;
using editor_fixture::EditorTest;

namespace {

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00;

class Codes : public EditorTest {
 protected:
  static QStringList entries(QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
  }
  static void type(QLineEdit* box, const QString& keys) { QTest::keyClicks(box, keys); }
};

}  // namespace

TEST_F(Codes, ACardIsAddedThenRemovedAndTheBoxComesBackAfterASecond) {
  storeModule("00601A", 16, [] { PUNTI_TESTO[2].clear(); });
  MODULI& m = open("00601A");
  QLineEdit* box = m.Text9[2];
  type(box, "a1b2c");
  EXPECT_EQ(entries(m.Combo1[2]), QStringList{"Elenco card inserite"}) << "five characters add nothing";
  // Timed from before the character that starts the second's wait: a
  // late measure only makes it longer.
  QElapsedTimer clock;
  clock.start();
  type(box, "3");
  EXPECT_EQ(entries(m.Combo1[2]), (QStringList{"Elenco card inserite", "A1B2C3"}));
  EXPECT_EQ(colors::backColor(box), kGreen);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_EQ(m.Combo1[2]->currentIndex(), 0);
  ASSERT_TRUE(fixtures::waitFor([&] { return box->isEnabled(); }, 10000));
  EXPECT_GE(clock.elapsed(), 950);
  EXPECT_EQ(box->text(), QString::fromUtf8("n° CARD"));
  // The same card again: removed, red.
  type(box, "A1B2C3");
  EXPECT_EQ(entries(m.Combo1[2]), QStringList{"Elenco card inserite"});
  EXPECT_EQ(colors::backColor(box), kRed);
}

// A reader takes ten cards: with nine stored the tenth typed is taken,
// with ten an eleventh is refused; what is saved is what the list holds.
TEST_F(Codes, TheTenthCardIsTakenAndAnEleventhRefused) {
  struct Case {
    const char* module;
    int stored;
    bool taken;
  };
  for (const Case& c : {Case{"00601A", 9, true}, Case{"00611A", 10, false}}) {
    SCOPED_TRACE(c.stored);
    QString cards;
    for (int i = 0; i < c.stored; ++i) cards += QString("A0000%1").arg(i);
    storeModule(c.module, 16, [&] { PUNTI_TESTO[2] = cards; });
    MODULI& m = open(c.module);
    ASSERT_EQ(m.Combo1[2]->count(), c.stored + 1);
    dialogs::clearShown();
    type(m.Text9[2], "BBBBBB");
    EXPECT_EQ(fixtures::messages(),
              c.taken ? QStringList{} : QStringList{"Accetta al massimo 10 card | " + MSG[49]});
    EXPECT_EQ(m.Combo1[2]->count(), 11);
    EXPECT_EQ(entries(m.Combo1[2]).contains("BBBBBB"), c.taken);
    save(m);
    EXPECT_EQ(point(c.module, 2, "testo"), c.taken ? cards + "BBBBBB" : cards);
    if (Forms::isLoaded<MODULI>()) Forms::get<MODULI>().Unload();
    QTest::qWait(1);
  }
}

TEST_F(Codes, AKeypadInputTakesOneCodeAndASlaveNone) {
  storeModule("00600C", 8, [] { PUNTI_TESTO[3].clear(); });
  MODULI& m = open("00600C");
  QLineEdit* box = m.Text9[3];
  box->setText("Codice");
  type(box, "12ab");
  EXPECT_EQ(entries(m.Combo1[3]), (QStringList{"Cod inserito", "12AB"}));
  m.Timer2_Timer();
  dialogs::clearShown();
  type(box, "9999");
  EXPECT_EQ(fixtures::messages(), QStringList{"Accetta solo un codice | " + MSG[49]});
  m.Timer2_Timer();
  type(box, "12AB");
  EXPECT_EQ(entries(m.Combo1[3]), QStringList{"Cod inserito"});
  m.Timer2_Timer();
  m.Option2->setChecked(true);
  dialogs::clearShown();
  type(box, "5555");
  EXPECT_EQ(fixtures::messages(), QStringList{"Modalita slave \r\nNon accetta codici | " + MSG[49]});
  EXPECT_EQ(entries(m.Combo1[3]), QStringList{"Cod inserito"});
}

// A card is six hex digits, a keypad code four: the box takes six
// characters, typed or pasted, and never a seventh, also while the code it
// holds is not taken (the reader full, the keypad a slave) and stays there.
TEST_F(Codes, ACodeBoxTakesSixCharactersAndNeverSeven) {
  struct Case {
    const char* module;
    int input;
    QString stored;  // the codes the input holds
    std::function<void(MODULI&)> refuseCodes;
  };
  QString tenCards;
  for (int i = 0; i < 10; ++i) tenCards += QString("A0000%1").arg(i);
  const Case cases[] = {
      {"00611A", 2, tenCards, [](MODULI&) {}},
      {"00600C", 3, "", [](MODULI& m) { m.Option2->setChecked(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    storeModule(c.module, 16, [&] { PUNTI_TESTO[size_t(c.input)] = c.stored; });
    MODULI& m = open(c.module);
    c.refuseCodes(m);
    QLineEdit* box = m.Text9[c.input];
    const int listed = m.Combo1[c.input]->count();
    type(box, "1234567");
    EXPECT_EQ(box->text(), "123456") << "the sixth typed is taken, the seventh is not";
    EXPECT_TRUE(box->isEnabled());
    // Pasted over it: seven characters never come in (the box keeps what
    // it held or the six that fit), six do.
    fixtures::pasteOver(box, "1234567");
    EXPECT_EQ(box->text(), "123456");
    fixtures::pasteOver(box, "fedcba");
    EXPECT_EQ(box->text(), "FEDCBA");
    EXPECT_EQ(m.Combo1[c.input]->count(), listed) << "no code was taken";
    m.Unload();
    QTest::qWait(1);
    ASSERT_FALSE(Forms::isLoaded<MODULI>());
  }
}

TEST_F(Codes, AZoneChosenForRowFiveGoesToRowFiveOnly) {
  fixtures::insertRow("zone", {{"ID", "1"}, {"nome", "Cucina"}, {"num", "1"}});
  fixtures::insertRow("zone", {{"ID", "7"}, {"nome", "Sala"}, {"num", "2"}});
  fixtures::mainWindow().CARICA_ARRAY_ZONE();
  storeModule("006011", 16, [] {
    for (QString& z : PUNTI_PROJ) z.clear();
  });
  MODULI& m = open("006011");
  fixtures::click(m.Text8[5]);
  ASSERT_FALSE(m.Frame12->isHidden());
  EXPECT_EQ(entries(m.Combo4), (QStringList{"Nessuna", "1 Cucina", "2 Sala"}));
  EXPECT_EQ(m.RIGA_ZONA_SCELTA, 5);
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(PUNTI_PROJ[size_t(r)], "") << "opening the list chooses nothing";
  choose(m.Combo4, 2);
  EXPECT_EQ(PUNTI_PROJ[5], "7");
  EXPECT_EQ(m.Text8[5]->text(), "2 Sala");
  for (int r = 1; r <= 16; ++r)
    if (r != 5) EXPECT_EQ(PUNTI_PROJ[size_t(r)], "") << "row " << r;
  EXPECT_TRUE(m.Frame12->isHidden());
  // Under an input or output row: the chooser opens just below the zone
  // box, its caption clear of it, a solid panel over the rows below.
  for (int row : {2, 11}) {
    SCOPED_TRACE(row);
    fixtures::click(m.Text8[row]);
    const QRect box(m.Text8[row]->mapTo(&m, QPoint(0, 0)), m.Text8[row]->size());
    const QRect chooser = m.Frame12->geometry();
    EXPECT_GT(chooser.top(), box.bottom());
    EXPECT_LT(chooser.top(), box.bottom() + 8);
    EXPECT_EQ(chooser.left(), box.left());
    EXPECT_TRUE(m.Frame12->autoFillBackground());
    for (const QPoint& at : {chooser.center(), chooser.bottomLeft() + QPoint(8, -8), chooser.topRight() + QPoint(-8, 8)}) {
      QWidget* top = m.childAt(at);
      EXPECT_TRUE(top == m.Frame12 || m.Frame12->isAncestorOf(top)) << "a row's control over the chooser";
    }
    choose(m.Combo4, 0);
  }
}
