// Zone cloning as a user goes through it: the strip that opens step by
// step, the checks of the new codes, the copy of a sample into a zone with
// its names and links, long names copied into two zones, the deletion of a
// zone's clones, a sample too large, a database failure, and the zone
// editor opened from "+".
#include <QTimer>

#include "fixtures/link_fixture.h"
#include "shell/help.h"
#include "fixtures/fake_programmer.h"
#include "programming/programming_fixture.h"
#include "wizards/clona_fixture.h"
#include "wizards/link_views.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

class ZoneCloning : public clona_fixture::Cloning {
 protected:
  // The sample SALOTTO of two modules, an outside module, zones 1 to 5
  // (zone 5 "Studio" numbered "205") and the sample's links.
  void SetUp() override {
    Cloning::SetUp();
    module("1C4011", "Divano", "SALOTTO", {{1, "Lampada"}, {3, "Pulsante"}}, "Notte");
    module("1C4149", "Luci", "SALOTTO", {{9, "Plafoniera"}});
    module("0E0715", "Ingresso", "", {{2, "Campanello"}, {9, "Luce ingresso"}});
    for (int i = 1; i <= 4; ++i) zone(i, "Zona" + QString::number(i), QString("10%1").arg(i));
    zone(5, "Studio", "205");
    link("1C4011/3", "1C4149/1", "Luce divano");
    link("0E0715/2", "1C4149/2");
    link("FFFEFF/9", "1C4011/1", QString(), "7");
    link("1C4011/200", "0E0715/1");
  }

  // Sample and zone chosen, both codes typed.
  void ready(CLONA& w, const QString& zoneText = "Studio 205 ") {
    fixtures::pick(w.Combo_TIPI, "SALOTTO");
    fixtures::pick(w.Combo4, zoneText);
    type(w, 1, "2d50117c");
    type(w, 2, "2D5149EC");
  }
  static int64_t links() { return fixtures::count("associazioni"); }
};

TEST_F(ZoneCloning, ASampleIsCopiedIntoAZoneWithItsNamesAndLinks) {
  CLONA& w = open();
  EXPECT_EQ(w.Caption(), "Window CLONA");
  EXPECT_EQ(strip(w), 6000);
  EXPECT_EQ(w.Combo_TIPI->count(), 1);
  EXPECT_FALSE(w.Frame1->isVisible());
  fixtures::pick(w.Combo_TIPI, "SALOTTO");
  EXPECT_EQ(strip(w), 12000);
  EXPECT_EQ(w.Label6[1]->text(), QString::fromUtf8("n° 1"));
  EXPECT_EQ(w.Label1[1]->text(), "1C4011  Divano");
  EXPECT_EQ(w.Label3[1]->text(), "TZ-11");
  EXPECT_EQ(w.Label3[2]->text(), "TZ-49");
  EXPECT_TRUE(w.Label1[2]->isVisible());
  EXPECT_FALSE(w.Label1[3]->isVisible());
  EXPECT_EQ(twips::top(w.Label1[2]), 1000);
  EXPECT_EQ(w.Combo4->itemText(0), "Nessuna");
  fixtures::pick(w.Combo4, "Studio 205 ");
  EXPECT_TRUE(w.Frame2->isVisible());
  EXPECT_EQ(w.NOME_ZONA_CLONE, "Studio 205");
  type(w, 1, "2d50117c");
  EXPECT_EQ(w.Text1[1]->text(), "2D50117C");
  EXPECT_TRUE(green(w, 1));
  EXPECT_TRUE(w.Text1[2]->hasFocus());
  EXPECT_EQ(w.Text1[2]->text(), "");
  EXPECT_EQ(strip(w), 12000);
  QTest::keyClicks(w.Text1[2], "2D5149EC");
  EXPECT_EQ(strip(w), 18000);

  dialogs::clearShown();
  const int64_t before = links();
  fixtures::click(w.Command2);
  EXPECT_EQ(fixtures::messages(), QStringList{});
  EXPECT_EQ(w.Command2->text(), "Esegui");

  // The modules.
  struct Clone {
    QString code, name, sample;
  };
  for (const Clone& c : {Clone{"2D5011", "Divano COPIA Studio 205", "1C4011"},
                         Clone{"2D5149", "Luci COPIA Studio 205", "1C4149"}}) {
    SCOPED_TRACE(c.code.toStdString());
    EXPECT_EQ(field("attive", c.code, "nome"), c.name);
    EXPECT_EQ(field("attive", c.code, "ID_clone"), "5");
    EXPECT_EQ(field("attive", c.code, "MODO4"), "BLOCCATO");
    EXPECT_EQ(field("attive", c.code, "MODO5"), "");
    EXPECT_EQ(field("attive", c.code, "Modificato"), "Pg");
    EXPECT_EQ(field("attive", c.code, "MODO2"), field("attive", c.sample, "MODO2"));
    EXPECT_EQ(field("attive", c.code, "SIC"), field("attive", c.sample, "SIC"));
  }
  EXPECT_EQ(point("2D5011", 1), "Lampada Studio 205");
  EXPECT_EQ(point("2D5011", 2), "");
  EXPECT_EQ(point("2D5149", 9), "Plafoniera Studio 205");
  EXPECT_EQ(field("logiche_HW", "2D5011", "NOME1"), "NotteStudio 205");

  // The links, each commanded by the copy's own command point.
  EXPECT_EQ(links(), before + 4);
  const QString copy = "IN_TX || '|' || ifnull(notee, '') || '|' || ifnull(VOC, '') || '|' || "
                       "ifnull(NOME_VOCALE, '') || '|' || ifnull(num_wizard, '') || '|' || "
                       "ifnull(opzione_wizard, '') || '|' || tempo_on2 || '|' || PROG";
  const auto expected = [](const QString& in, const QString& notee) { return in + "|" + notee + "|||||12|Pg"; };
  EXPECT_EQ(linkOf("2D5011/3", "2D5149/1", copy), expected("3", point("2D5011", 3, "ID")));
  EXPECT_EQ(linkOf("0E0715/2", "2D5149/2", copy), expected("2", point("0E0715", 2, "ID")));
  EXPECT_EQ(linkOf("FFFEFF/5", "2D5011/1", copy), expected("5", point("FFFEFF", 5, "ID")));
  EXPECT_EQ(linkOf("2D5011/200", "0E0715/1", copy), expected("200", point("2D5011", 1, "ID")));
  // The sample keeps its own.
  EXPECT_EQ(linkOf("1C4011/3", "1C4149/1", "NOME_VOCALE"), "Luce divano");

  // The zone is marked and listed; the boxes wait for the next zone.
  EXPECT_EQ(fixtures::scalar("SELECT ris3 FROM zone WHERE ID = 5"), "*");
  EXPECT_TRUE(w.Label10->text().endsWith("\nStudio 205")) << w.Label10->text().toStdString();
  EXPECT_TRUE(w.Label10->text().startsWith(QString::fromUtf8("      Zone  già clonate")));
  EXPECT_EQ(w.Combo4->itemText(5), "Studio 205 *");
  EXPECT_EQ(w.Combo4->currentIndex(), 0);
  for (int r = 1; r <= 2; ++r) {
    EXPECT_EQ(w.Text1[r]->text(), "INSERISCI CODICE");
    EXPECT_FALSE(green(w, r));
  }
  EXPECT_FALSE(w.Frame2->isVisible());
  EXPECT_EQ(strip(w), 12000);
  ASSERT_TRUE(Forms::isLoaded<HELP>());
  EXPECT_EQ(Forms::get<HELP>().Label1->text(), QString(29, ' ') + "OK !");
  EXPECT_EQ(Forms::get<HELP>().Label1->font().pointSizeF(), 30);
  EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<HELP>(); }, 2000));
}

TEST_F(ZoneCloning, CodesAreCheckedAcceptedAndCorrected) {
  CLONA& w = open();
  fixtures::pick(w.Combo_TIPI, "SALOTTO");
  fixtures::pick(w.Combo4, "Studio 205 ");
  struct Case {
    int row;
    QString typed, service, shown;  // shown: "prompt | title", "" when accepted
  };
  const Case cases[] = {
      {1, "2D5012BC", "", MSG[40] + " | KORVO"},
      {1, "2D501100", "", MSG[50] + " | " + MSG[49]},
      {1, "1C40116E", "", MSG[41] + " | " + MSG[49]},
      {1, "2D501100", "SI", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    MODO_SERVICE = c.service;
    dialogs::clearShown();
    w.Text1[c.row]->clear();
    type(w, c.row, c.typed);
    EXPECT_EQ(fixtures::messages(), c.shown.isEmpty() ? QStringList{} : QStringList{c.shown});
    EXPECT_EQ(w.Text1[c.row]->text(), c.shown.isEmpty() ? c.typed : QString());
    EXPECT_EQ(green(w, c.row), c.shown.isEmpty());
  }
  MODO_SERVICE.clear();
  EXPECT_EQ(ELENCO_MODULI_BASE(10, 1), "2D5011");

  // Backspace corrects an accepted code, which is no longer accepted.
  type(w, 2, checked("2D5149"));
  EXPECT_EQ(strip(w), 18000);
  QTest::keyClick(w.Text1[1], Qt::Key_Backspace);
  EXPECT_EQ(w.Text1[1]->text(), "2D5011" "0");
  EXPECT_FALSE(green(w, 1));
  EXPECT_EQ(ELENCO_MODULI_BASE(10, 1), "");
  EXPECT_EQ(strip(w), 12000);
  // The address accepted in the other row is refused here.
  dialogs::clearShown();
  w.Text1[1]->clear();
  type(w, 1, checked("2D5111"));
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[41] + " | " + MSG[49]});
  EXPECT_EQ(w.Text1[1]->text(), "");
  type(w, 1, "2D50117C");
  EXPECT_EQ(strip(w), 18000);

  // Another choice of the sample starts the codes again, once the installer
  // has said the typed ones may go.
  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  fixtures::pick(w.Combo_TIPI, "SALOTTO");
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[63] + " |  "});
  EXPECT_EQ(w.Text1[1]->text(), "INSERISCI CODICE");
  EXPECT_FALSE(green(w, 1));
  EXPECT_EQ(ELENCO_MODULI_BASE(10, 1), "");
  EXPECT_EQ(strip(w), 12000);
  EXPECT_FALSE(w.Frame2->isVisible());

  // With the codes accepted but no zone chosen "Esegui" does nothing.
  ready(w);
  EXPECT_EQ(strip(w), 18000);
  fixtures::pick(w.Combo4, "Nessuna");
  EXPECT_EQ(strip(w), 12000);
  const int64_t modules = fixtures::count("attive");
  fixtures::click(w.Command2);
  EXPECT_EQ(fixtures::count("attive"), modules);
  // Choosing the zone again takes the codes still accepted.
  fixtures::pick(w.Combo4, "Studio 205 ");
  EXPECT_EQ(strip(w), 18000);
}

// The address decides the length of a code, as on the main page: from 20 to
// 80 (0014 to 0050) the six characters of address and type are the whole
// code; from 81 on two check characters follow; below 20 it is reserved.
TEST_F(ZoneCloning, ACodeIsAsLongAsItsAddressNeeds) {
  CLONA& w = open();
  fixtures::pick(w.Combo_TIPI, "SALOTTO");
  fixtures::pick(w.Combo4, "Studio 205 ");
  struct Case {
    QString keys, shown, accepted;  // shown: "prompt | title"; accepted: the box when green
  };
  const Case cases[] = {
      {"001411" "77", "", "001411"},             // 20: six characters, a seventh key is dropped
      {"005011", "", "005011"},                  // 80: the last address without check characters
      {"005111", "", ""},                        // 81: waits for its check characters
      {checked("005111"), "", checked("005111")},
      {"001311", MSG[538] + " | " + MSG[49], ""},  // 19: reserved
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.toStdString());
    dialogs::clearShown();
    w.Text1[1]->clear();
    type(w, 1, c.keys);
    EXPECT_EQ(fixtures::messages(), c.shown.isEmpty() ? QStringList{} : QStringList{c.shown});
    EXPECT_EQ(green(w, 1), !c.accepted.isEmpty());
    if (!c.accepted.isEmpty()) EXPECT_EQ(w.Text1[1]->text(), c.accepted);
    if (!c.accepted.isEmpty()) EXPECT_EQ(ELENCO_MODULI_BASE(10, 1), c.accepted.left(6));
  }
  // A short code is copied under its six characters.
  w.Text1[1]->clear();
  type(w, 1, "002011");
  type(w, 2, "002149");
  ASSERT_EQ(strip(w), 18000);
  fixtures::click(w.Command2);
  EXPECT_EQ(field("attive", "002011", "nome"), "Divano COPIA Studio 205");
  EXPECT_EQ(field("attive", "002149", "nome"), "Luci COPIA Studio 205");
}

TEST_F(ZoneCloning, AZonesClonesAreDeletedOrAddedTo) {
  CLONA& w = open();
  ready(w);
  fixtures::click(w.Command2);
  ASSERT_EQ(field("attive", "2D5011", "ID_clone"), "5");
  fixtures::connection().Execute("UPDATE attive SET Modificato = ''");

  // No: the zone is the target again, and a second set of clones comes.
  dialogs::answer(dialogs::vbNo);
  dialogs::clearShown();
  fixtures::pick(w.Combo4, "Studio 205 *");
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt, "Zona clonata già esistente" + QString(26, ' ') + "\r\nLa vuoi eliminare ?" +
                                            QString(32, ' '));
  EXPECT_EQ(dialogs::shown()[0].title, QString(22, ' ') + "A T T E N Z I O N E" + QString(24, ' '));
  EXPECT_TRUE(w.Frame2->isVisible());
  type(w, 1, checked("2E5011"));
  type(w, 2, checked("2E5149"));
  fixtures::click(w.Command2);
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM attive WHERE ID_clone = '5'"), "4");

  // Yes and OK: every clone goes, with every link from or to it.
  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  dialogs::answer(dialogs::vbOK);
  fixtures::pick(w.Combo4, "Studio 205 *");
  EXPECT_EQ(fixtures::messages().value(1), "Confermi eliminazione ? | KORVO");
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM attive WHERE ID_clone = '5'"), "0");
  for (const QString code : {"2D5011", "2D5149", "2E5011", "2E5149"}) {
    SCOPED_TRACE(code.toStdString());
    EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM attive WHERE codice = '" + code + "'"), "0");
    EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM logiche_HW WHERE codice = '" + code + "'"), "0");
    EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM associazioni WHERE identificativoTX LIKE '" + code +
                               "%' OR identificativoRX LIKE '" + code + "%'"),
              "0");
  }
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM nick WHERE codice = '2D50FF'"), "16");
  EXPECT_EQ(field("attive", "0E0715", "Modificato"), "Pg") << "it received links from the clones";
  EXPECT_EQ(field("attive", "1C4149", "Modificato"), "");
  EXPECT_EQ(fixtures::scalar("SELECT ifnull(ris3, '') FROM zone WHERE ID = 5"), "");
  EXPECT_FALSE(w.Label10->text().contains("Studio"));
  EXPECT_EQ(w.Combo4->itemText(5), "Studio 205 ");
  EXPECT_EQ(fixtures::count("associazioni"), 4);
}

TEST_F(ZoneCloning, AZoneOfSixtyClonesLosesThemAll) {
  for (int i = 1; i <= 60; ++i) {
    const QString code = QString("3%1").arg(i, 3, 16, QChar('0')).toUpper() + "11";
    record_builder::newModule(code, 16);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");
    fixtures::mainWindow().SEGNA_CLONE(MODULO_N_INS, "5", "BLOCCATO");
  }
  fixtures::connection().Execute("UPDATE zone SET ris3 = '*' WHERE ID = 5");
  CLONA& w = open();
  fixtures::pick(w.Combo_TIPI, "SALOTTO");
  dialogs::answer(dialogs::vbYes);
  dialogs::answer(dialogs::vbOK);
  fixtures::pick(w.Combo4, "Studio 205 *");
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM attive WHERE ID_clone = '5'"), "0");
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM attive"), "3");
}

// Another sample empties the code boxes: the choice asks first when codes
// were typed, in any row down to the sample's last, and "No" keeps the
// codes with their sample, ready to run when both are there.
TEST_F(ZoneCloning, AnotherSampleAsksBeforeTypedCodesGo) {
  module("0A0011", "Cucina", "CUCINA", {{1, "Forno"}});
  enum Typed { kNothing, kBoth, kLastOnly };
  const struct {
    const char* what;
    Typed typed;
    int answer;  // to the question, when it is asked
    const char* sample;  // chosen after the click
    const char* row1;    // the code boxes after it
    const char* row2;
  } cases[] = {
      {"nothing typed", kNothing, 0, "CUCINA", "INSERISCI CODICE", "INSERISCI CODICE"},
      {"codes typed, Sì", kBoth, dialogs::vbYes, "CUCINA", "INSERISCI CODICE", "INSERISCI CODICE"},
      {"codes typed, No", kBoth, dialogs::vbNo, "SALOTTO", "2D50117C", "2D5149EC"},
      {"the last row's code typed, Sì", kLastOnly, dialogs::vbYes, "CUCINA", "INSERISCI CODICE",
       "INSERISCI CODICE"},
      {"the last row's code typed, No", kLastOnly, dialogs::vbNo, "SALOTTO", "INSERISCI CODICE", "2D6149"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLONA& w = open();
    if (c.typed == kBoth) {
      ready(w);
    } else {
      fixtures::pick(w.Combo_TIPI, "SALOTTO");
      // Begun, at an address no clone of the earlier cases took.
      if (c.typed == kLastOnly) type(w, 2, "2D6149");
    }
    const char* typedLast[] = {"INSERISCI CODICE", "2D5149EC", "2D6149"};
    ASSERT_EQ(w.Text1[2]->text(), typedLast[c.typed]);
    const bool asks = c.typed != kNothing;
    dialogs::clearShown();
    if (asks) dialogs::answer(c.answer);
    fixtures::pick(w.Combo_TIPI, "CUCINA");
    EXPECT_EQ(fixtures::messages(), asks ? QStringList{MSG[63] + " |  "} : QStringList());
    EXPECT_EQ(w.Combo_TIPI->currentText(), c.sample);
    EXPECT_EQ(w.Text1[1]->text(), c.row1);
    EXPECT_EQ(w.Text1[2]->text(), c.row2);
    EXPECT_EQ(w.Label1[1]->text(), QString(c.sample) == "SALOTTO" ? "1C4011  Divano" : "0A0011  Cucina");
    if (QString(c.sample) == "SALOTTO" && c.typed == kBoth) {
      const int64_t before = links();
      fixtures::click(w.Command2);
      EXPECT_EQ(field("attive", "2D5011", "nome"), "Divano COPIA Studio 205");
      EXPECT_GT(links(), before);
    }
    w.Unload();
    waits::servePending();
  }
}

TEST_F(ZoneCloning, ASampleOfMoreThanTwentyModulesIsRefused) {
  for (int i = 1; i <= 21; ++i) module(QString("4%1").arg(i, 3, 16, QChar('0')).toUpper() + "11", "M", "GRANDE");
  CLONA& w = open();
  dialogs::clearShown();
  fixtures::pick(w.Combo_TIPI, "GRANDE");
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_EQ(dialogs::shown()[0].prompt,
            QString::fromUtf8("Il campione ha più di 20 moduli: non può essere clonato"));
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_EQ(strip(w), 6000);
  fixtures::click(w.Command2);
  EXPECT_EQ(fixtures::count("attive"), 24);
  // A sample that fits is listed afterwards.
  fixtures::pick(w.Combo_TIPI, "SALOTTO");
  EXPECT_EQ(strip(w), 12000);
  EXPECT_TRUE(w.Label1[2]->isVisible());
}

TEST_F(ZoneCloning, ADatabaseFailureLeavesTheProjectAsItWas) {
  CLONA& w = open();
  ready(w);
  fixtures::connection().Execute(
      "CREATE TRIGGER guasto BEFORE INSERT ON associazioni WHEN NEW.identificativoRX = '2D5149/2' "
      "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
  const QString stored = fixtures::dump(fixtures::connection());
  dialogs::clearShown();
  fixtures::click(w.Command2);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.endsWith("\r\nUn dato non rispetta le regole di una tabella del file."));
  EXPECT_EQ(fixtures::dump(fixtures::connection()), stored);
  EXPECT_EQ(w.Command2->text(), "Esegui");

  // The deletion of a zone's clones is all or nothing too.
  fixtures::connection().Execute("DROP TRIGGER guasto");
  fixtures::click(w.Command2);
  ASSERT_EQ(field("attive", "2D5011", "ID_clone"), "5");
  fixtures::connection().Execute(
      "CREATE TRIGGER guasto BEFORE DELETE ON associazioni WHEN OLD.identificativoRX = '0E0715/1' "
      "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
  const QString cloned = fixtures::dump(fixtures::connection());
  dialogs::clearShown();
  dialogs::answer(dialogs::vbYes);
  dialogs::answer(dialogs::vbOK);
  fixtures::pick(w.Combo4, "Studio 205 *");
  ASSERT_EQ(dialogs::shown().size(), 3u);
  EXPECT_TRUE(dialogs::shown()[2].prompt.endsWith("\r\nUn dato non rispetta le regole di una tabella del file."));
  EXPECT_EQ(fixtures::dump(fixtures::connection()), cloned);
  EXPECT_EQ(w.Combo4->itemText(5), "Studio 205 *");
}

TEST_F(ZoneCloning, ANameWithAnApostropheAndANewZoneFromTheZoneEditor) {
  CLONA& w = open();
  fixtures::pick(w.Combo_TIPI, "SALOTTO");
  // "+" opens the zone editor where the code panel is; the zone added there
  // is listed when it closes.
  bool editorShown = false;
  QTimer::singleShot(0, [&editorShown] {
    Zone& z = Forms::get<Zone>();
    editorShown = z.isVisible();
    QTest::keyClicks(z.Text1, "Camera dell");
    z.Text1->setText(z.Text1->text() + "'ospite");
    z.Text2->setText("102");
    fixtures::click(z.Command3);
    z.close();
  });
  const double panelLeft = twips::left(w.Frame2), panelTop = twips::top(w.Frame2);
  fixtures::click(w.Command1);
  EXPECT_TRUE(editorShown);
  EXPECT_EQ(ZONE_LEFT, panelLeft - 1500);
  EXPECT_EQ(ZONE_TOP, panelTop + w.Top() + 800);
  ASSERT_GE(w.Combo4->findText("Camera dell'ospite 102 "), 0);

  ready(w, "Camera dell'ospite 102 ");
  fixtures::click(w.Command2);
  EXPECT_EQ(field("attive", "2D5011", "nome"), "Divano COPIA Camera dell'ospite 102");
  EXPECT_EQ(point("2D5011", 1), "Lampada Camera dell'ospite 102");
  EXPECT_EQ(field("attive", "2D5011", "ID_clone"), "6");
}

// A sample whose names leave no room for the zone label: each copy keeps
// the label whole and shortens the sample's part, so the names fit where
// they are stored (module 50, input 50, output 49 and the store's blank)
// and the copies in two zones keep names of their own.
TEST_F(ZoneCloning, LongNamesKeepTheZoneLabelWhole) {
  const QString light = "Lampada del comodino accanto alla finestra sx";
  ASSERT_EQ(light.size(), 45);
  module("1D1011", "Tapparelle camera matrimoniale lato nord ovest", "CAMERA", {{1, light}, {9, light}});
  zone(6, "Camera dell'ospite", "102");
  zone(7, "Camera dell'ospite", "103");
  CLONA& w = open();
  struct Copy {
    QString zone, code;
  };
  for (const Copy& c : {Copy{"102", "2E1011"}, Copy{"103", "2E2011"}}) {
    SCOPED_TRACE(c.zone.toStdString());
    fixtures::pick(w.Combo_TIPI, "CAMERA");
    fixtures::pick(w.Combo4, "Camera dell'ospite " + c.zone + " ");
    type(w, 1, checked(c.code));
    fixtures::click(w.Command2);
    const QString label = " Camera dell'ospite " + c.zone;
    const std::pair<QString, QString> names[] = {
        {field("attive", c.code, "nome"), "Tapparelle camera mat COPIA" + label},
        {point(c.code, 1), "Lampada del comodino accant" + label},
        {point(c.code, 9), "Lampada del comodino accan" + label},
    };
    for (const auto& [stored, expected] : names) EXPECT_EQ(stored, expected);
    EXPECT_EQ(names[0].second.size(), 50);
    EXPECT_EQ(names[1].second.size(), 50);
    EXPECT_EQ(names[2].second.size(), 49);
  }
  EXPECT_EQ(fixtures::scalar("SELECT count(DISTINCT nome) FROM attive WHERE codice IN ('2E1011', '2E2011')"), "2");
}

// Two consecutive sample links that differ in every column the copy takes
// unchanged: each copy carries its own sample's values, none the other's.
TEST_F(ZoneCloning, EveryLinkColumnIsCopiedFromItsOwnSample) {
  const QStringList copied{"opzione",  "modo_", "on_",   "off_", "tempo_on1", "tempo_on2", "tempo_off1",
                           "tempo_off2", "tempo_asp1", "tempo_asp2", "Solo_se", "minuto", "ora", "giorno",
                           "settimana", "dato13", "stgiu", "stsu",  "tgiu", "tsu", "modo_col", "vacc", "vspe",
                           "vpart",    "selezione", "SPEC_9", "SPEC_10"};
  fixtures::connection().Execute("DELETE FROM associazioni");
  // Link k holds "<k><column number>" in every column, so no two cells of
  // the two links are alike.
  for (int k = 1; k <= 2; ++k) {
    fixtures::Values more;
    for (int c = 0; c < copied.size(); ++c) more.emplace_back(copied[c], QString::number(k * 100 + c + 1));
    fixtures::insertLink(k, "1C4149/" + QString::number(k), "1C4011/" + QString::number(k + 2), QString(), more);
  }
  CLONA& w = open();
  ready(w);
  dialogs::clearShown();
  fixtures::click(w.Command2);
  ASSERT_EQ(fixtures::messages(), QStringList{});

  QStringList columns;
  for (const QString& c : copied) columns << "ifnull(" + c + ", '')";
  const QString joined = columns.join(" || '|' || ");
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const QString rx = "/" + QString::number(k), tx = "/" + QString::number(k + 2);
    const QString sample = linkOf("1C4011" + tx, "1C4149" + rx, joined);
    ASSERT_EQ(sample.section('|', 0, 0), QString::number(k * 100 + 1));
    EXPECT_EQ(linkOf("2D5011" + tx, "2D5149" + rx, joined), sample);
  }
}

// A sample link's time pair that is not two byte values (as an older
// wizard stored a long time) is copied as the time it means, stopped at
// the longest time the copy's module holds: 17 h 59 m 59 s in seconds,
// 500 h 59 m 59 s in the extended base (501 h 0 m 17.5 s, its next step).
// A pair of two byte values is copied as it is, a flash pattern too. The
// copy then stores, prints and programs one time.
TEST_F(ZoneCloning, ACopiedTimeStopsAtTheLongestItsModuleHolds) {
  struct Case {
    QString sample, point, first, second;
    QString pair, printed, sent;  // of the copy
  };
  const Case cases[] = {
      {"0A2111", "P1", "253", "31", "253|31", "17h59'59\"", "FD1F"},
      {"0A2111", "P2", "0", "64800", "253|31", "17h59'59\"", "FD1F"},
      {"0A2111", "P3", "390624", "255", "253|31", "17h59'59\"", "FD1F"},
      {"0A2111", "P4", "0", "300", "1|44", "00h05'00\"", "012C"},
      {"0A2111", "P5", "255", "255", "255|255", "18h12'15\"", "FFFF"},
      {"0A3171", "P6", "0", "62285", "243|77", "501h00'17,5\"", "F34D"},
      {"0A3171", "P7", "0", "62286", "243|77", "501h00'17,5\"", "F34D"},
  };
  module("0A2111", "Relè", "CAMERA", {{9, "P1"}, {10, "P2"}, {11, "P3"}, {12, "P4"}, {13, "P5"}});
  module("0A3171", "Relè nuovo", "CAMERA", {{9, "P6"}, {10, "P7"}}, QString(), "N");
  std::map<QString, int> outputs;
  for (const Case& c : cases) {
    const int out = ++outputs[c.sample];
    const QString rx = c.sample + "/" + QString::number(out);
    link("0E0715/2", rx);
    fixtures::connection().Execute("UPDATE associazioni SET tempo_on1 = " + db::sqlText(c.first) +
                                   ", tempo_on2 = " + db::sqlText(c.second) +
                                   " WHERE identificativoRX = " + db::sqlText(rx));
  }

  CLONA& w = open();
  fixtures::pick(w.Combo_TIPI, "CAMERA");
  fixtures::pick(w.Combo4, "Zona1 101 ");
  type(w, 1, checked("0B2111"));
  type(w, 2, checked("0B3171"));
  ASSERT_EQ(strip(w), 18000);
  dialogs::clearShown();
  fixtures::click(w.Command2);
  EXPECT_EQ(fixtures::messages(), QStringList{});
  w.Unload();

  const auto report = link_views::reportByUserPoint();
  FakeProgrammer fake;
  const QList<QByteArray> frames = link_views::programmingRun(fake);
  outputs.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.toStdString());
    const bool extended = c.sample.endsWith("71");
    const QString rx = "0B" + c.sample.mid(2) + "/" + QString::number(++outputs[c.sample]);
    EXPECT_EQ(linkOf("0E0715/2", rx, "tempo_on1 || '|' || tempo_on2"), c.pair);
    const QString rows = link_views::reportRows(report, c.point + " Zona1 101");
    EXPECT_TRUE(rows.contains(" " + link_views::printed(c.printed))) << rows.toStdString();
    // A new-generation link carries its times in its extended second string.
    const QString prog = linkOf("0E0715/2", rx, extended ? "PROG2" : "PROG1");
    EXPECT_EQ(prog.mid(extended ? 5 : 11, 4), c.sent) << prog.toStdString();
    EXPECT_TRUE(frames.contains(link_views::frameOf(prog))) << prog.toStdString();
  }
}

}  // namespace
