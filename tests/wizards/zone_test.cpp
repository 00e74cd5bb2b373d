// The zone editor on a real project: the list, the proposals of the
// preferences for a new zone, adding and changing zones, the refusal of a
// cloned zone, the key filters, and the editor as the module editor's zone
// button opens it.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "fixtures/module_record_builder.h"
#include "fixtures/project_fixture.h"
#include "fixtures/screenshots.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "module_editor/variabili_moduli.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shared/variabili_preferenze.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "wizards/zone.h"

using namespace VARIABILI;

namespace {

class ZoneEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    LINGUE::ITALIANO();
    fixtures::newProject("Prova");
    for (auto& row : ELENCO_PREFERENZE)
      for (QString& value : row) value.clear();
  }

  // Zones as earlier saves left them, loaded as the main page loads them.
  static void zones(const std::vector<std::pair<QString, QString>>& rows) {
    int64_t id = 0;
    for (const auto& [name, number] : rows)
      fixtures::insertRow("zone", {{"ID", QString::number(++id)}, {"nome", name}, {"num", number},
                                   {"ris2", ""}, {"ris3", ""}});
    fixtures::mainWindow().CARICA_ARRAY_ZONE();
  }

  static Zone& open() {
    Zone& w = Forms::get<Zone>();
    w.Show();
    return w;
  }

  // Only the zones "Sala" 001 and "Cucina" 019, the editor open on "Sala".
  Zone& openOnSala() {
    fixtures::connection().Execute("DELETE FROM zone");
    zones({{"Sala", "001"}, {"Cucina", "019"}});
    Zone& w = open();
    clickRow(w.List1, 1);
    return w;
  }

  // The user clicks row r of the list.
  static void clickRow(QListWidget* list, int r) {
    const QRect rect = list->visualItemRect(list->item(r));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }

  static QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }

  static QString zone(int64_t id, const QString& column) {
    return fixtures::scalar("SELECT " + column + " FROM zone WHERE ID = " + QString::number(id));
  }
};

TEST_F(ZoneEditor, ProposesTheNextNumberAndAppendsTheZone) {
  zones({{"Sala", "001"}, {"Cucina", "019"}});
  ELENCO_PREFERENZE[1][1] = "SI";
  Zone& w = open();
  EXPECT_EQ(rows(w.List1), (QStringList{"", "1  Sala 001 ", "2  Cucina 019 "}));
  EXPECT_EQ(w.List1->currentRow(), 0);
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_EQ(w.Text1->text(), "");
  EXPECT_EQ(w.Text2->text(), "20");
  // No name, no save button.
  EXPECT_FALSE(w.Command3->isVisible());

  QTest::keyClicks(w.Text1, "Studio");
  ASSERT_TRUE(w.Command3->isVisible());
  fixtures::click(w.Command3);
  EXPECT_EQ(fixtures::scalar("SELECT nome || '|' || num || '|' || ris2 || '|' || ris3 FROM zone WHERE ID = 3"),
            "Studio|020||");
  EXPECT_EQ(fixtures::count("zone"), 3);
  EXPECT_EQ(w.List1->item(3)->text(), "3  Studio 020 ");
  EXPECT_EQ(w.List1->currentRow(), -1);
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_FALSE(w.Command3->isVisible());
  EXPECT_EQ(ELENCO_ZONE(0, 0), "3");
}

TEST_F(ZoneEditor, TheFirstZoneOfAProject) {
  // Without the numbering preference: empty boxes; a number typed as 1 is
  // stored with three digits.
  {
    Zone& w = open();
    EXPECT_EQ(rows(w.List1), QStringList{""});
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Text2->text(), "");
    QTest::keyClicks(w.Text1, "Ingresso");
    QTest::keyClicks(w.Text2, "1");
    fixtures::click(w.Command3);
    EXPECT_EQ(fixtures::scalar("SELECT ID || '|' || nome || '|' || num FROM zone"), "1|Ingresso|001");
    w.Unload();
  }
  // With it, and no zone yet, the number proposed is 1; the name
  // preference proposes its text.
  fixtures::connection().Execute("DELETE FROM zone");
  fixtures::mainWindow().CARICA_ARRAY_ZONE();
  ELENCO_PREFERENZE[0][0] = "Camera";
  ELENCO_PREFERENZE[0][1] = "SI";
  ELENCO_PREFERENZE[1][1] = "SI";
  Zone& w = open();
  EXPECT_EQ(w.Text1->text(), "Camera");
  EXPECT_EQ(w.Text2->text(), "1");
  EXPECT_TRUE(w.Command3->isVisible());
}

TEST_F(ZoneEditor, ChangesOnlyTheNameAndNumberOfTheChosenZone) {
  zones({{"Sala", "001"}, {"Cucina", "019"}});
  fixtures::connection().Execute("UPDATE zone SET ris2 = 'x' WHERE ID = 2");
  Zone& w = open();
  clickRow(w.List1, 2);
  EXPECT_EQ(w.ZONA_SCELTA, 2);
  EXPECT_EQ(w.Text1->text(), "Cucina");
  EXPECT_EQ(w.Text2->text(), "019");
  w.Text1->clear();
  QTest::keyClicks(w.Text1, "Cantina");
  w.Text2->clear();
  QTest::keyClicks(w.Text2, "12");
  fixtures::click(w.Command3);
  EXPECT_EQ(fixtures::scalar("SELECT nome || '|' || num || '|' || ris2 FROM zone WHERE ID = 2"), "Cantina|012|x");
  EXPECT_EQ(fixtures::scalar("SELECT nome || '|' || num FROM zone WHERE ID = 1"), "Sala|001");
  EXPECT_EQ(fixtures::count("zone"), 2);
  EXPECT_EQ(w.List1->item(2)->text(), "2  Cantina 012 ");
}

TEST_F(ZoneEditor, AClonedZoneIsRefusedAndTheButtonsShowTheMode) {
  zones({{"Sala", "001"}, {"Cucina", "019"}});
  fixtures::mainWindow().Segna_zona(2, "SI");
  fixtures::mainWindow().CARICA_ARRAY_ZONE();
  ELENCO_PREFERENZE[1][1] = "SI";
  Zone& w = open();
  EXPECT_EQ(w.List1->item(2)->text(), "2  Cucina 019 *");
  dialogs::clearShown();
  clickRow(w.List1, 2);
  EXPECT_EQ(fixtures::messages(), QStringList{QString::fromUtf8("Non è possibile modificare una zona già clonata | Attenzione")});
  EXPECT_FALSE(w.Frame1->isVisible());

  // "Aggiungi nuova zona" brings the panel back for a new zone.
  fixtures::click(w.Command1);
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_EQ(w.List1->currentRow(), 0);
  EXPECT_EQ(w.ZONA_SCELTA, 0);
  EXPECT_EQ(w.Text2->text(), "20");
  EXPECT_EQ(colors::backColor(w.Command1), 0x00FFFFu);
  EXPECT_EQ(colors::backColor(w.Command2), 0xF0F0F0u);
  // Pressed again while row 0 is chosen, it proposes again (once the user
  // agrees to drop the number typed).
  w.Text2->setText("7");
  dialogs::answer(dialogs::vbYes);
  fixtures::click(w.Command1);
  EXPECT_EQ(w.Text2->text(), "20");

  // "Modifica zona": no row chosen, no panel.
  fixtures::click(w.Command2);
  EXPECT_EQ(w.List1->currentRow(), -1);
  EXPECT_TRUE(w.List1->selectedItems().isEmpty());
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_EQ(colors::backColor(w.Command2), 0x00FFFFu);
  EXPECT_EQ(colors::backColor(w.Command1), 0xF0F0F0u);
  clickRow(w.List1, 1);
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_EQ(w.Text1->text(), "Sala");
}

// A zone looked at and left by "Aggiungi nuova zona": with nothing typed
// the panel turns to a new zone without a question; with the zone's name
// retyped it asks "Vuoi veramente uscire senza salvare ?" first: "Sì"
// drops the typing for a new zone, "No" keeps it on the zone, and the save
// then changes that zone.
// Choosing a row of the list fills the panel again: it asks before a name
// typed for the zone shown (or for a new zone) goes, and "No" keeps the name
// with the choice on its zone, whose save then stores it.
TEST_F(ZoneEditor, ChoosingAnotherRowAsksBeforeATypedNameGoes) {
  const struct {
    const char* what;
    int from, to;       // rows: the zone shown, the row then clicked
    const char* typed;  // over the name shown; nullptr: nothing typed
    int answer;         // to the question, when it is asked
    bool asked;
    const char* shown;  // the name box after the click
    int row;            // the list's current row after it
    const char* afterSave;
  } cases[] = {
      {"looked at only", 1, 2, nullptr, 0, false, "Cucina", 2, ""},
      {"retyped, another zone, Sì", 1, 2, "Salone", dialogs::vbYes, true, "Cucina", 2, ""},
      {"retyped, another zone, No", 1, 2, "Salone", dialogs::vbNo, true, "Salone", 1, "Salone|001,Cucina|019"},
      {"retyped, the same zone again, No", 1, 1, "Salone", dialogs::vbNo, true, "Salone", 1,
       "Salone|001,Cucina|019"},
      {"a new zone named, No", 0, 2, "Bagno", dialogs::vbNo, true, "Bagno", 0, "Sala|001,Cucina|019,Bagno|000"},
      {"a new zone named, Sì", 0, 2, "Bagno", dialogs::vbYes, true, "Cucina", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::connection().Execute("DELETE FROM zone");
    zones({{"Sala", "001"}, {"Cucina", "019"}});
    Zone& w = open();
    clickRow(w.List1, c.from);
    if (c.typed) {
      w.Text1->selectAll();
      QTest::keyClicks(w.Text1, c.typed);
    }
    dialogs::clearShown();
    if (c.asked) dialogs::answer(c.answer);
    clickRow(w.List1, c.to);
    EXPECT_EQ(fixtures::messages(), c.asked ? QStringList{MSG[63] + " |  "} : QStringList());
    EXPECT_EQ(w.Text1->text(), c.shown);
    EXPECT_EQ(w.List1->currentRow(), c.row);
    EXPECT_EQ(fixtures::scalar("SELECT group_concat(nome || '|' || num, ',') FROM zone"), "Sala|001,Cucina|019");
    if (*c.afterSave) {
      fixtures::click(w.Command3);
      EXPECT_EQ(fixtures::scalar("SELECT group_concat(nome || '|' || num, ',') FROM zone"), c.afterSave);
    }
    w.Unload();
  }
}

TEST_F(ZoneEditor, AddingANewZoneAsksOnlyWhenAZoneWasRetyped) {
  const struct {
    const char* what;
    const char* typed;  // over the zone's name; nullptr: nothing typed
    int answer;  // to the question, when it is asked
    bool asked;
    const char* shown;     // the name box after "Aggiungi nuova zona"
    const char* afterSave; // the zones after "Salva", when the name is shown
  } cases[] = {
      {"looked at only", nullptr, 0, false, "", ""},
      {"retyped, Sì", "Salone", dialogs::vbYes, true, "", ""},
      {"retyped, No", "Salone", dialogs::vbNo, true, "Salone", "Salone|001,Cucina|019"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Zone& w = openOnSala();
    ASSERT_EQ(w.Text1->text(), "Sala");
    if (c.typed) {
      w.Text1->selectAll();
      QTest::keyClicks(w.Text1, c.typed);
    }
    dialogs::clearShown();
    if (c.asked) dialogs::answer(c.answer);
    fixtures::click(w.Command1);
    EXPECT_EQ(fixtures::messages(), c.asked ? QStringList{MSG[63] + " |  "} : QStringList());
    EXPECT_EQ(w.Text1->text(), c.shown);
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(w.ZONA_SCELTA, *c.shown ? 1 : 0);
    EXPECT_EQ(w.List1->currentRow(), *c.shown ? 1 : 0);
    EXPECT_EQ(fixtures::scalar("SELECT group_concat(nome || '|' || num, ',') FROM zone"), "Sala|001,Cucina|019");
    if (*c.afterSave) {
      fixtures::click(w.Command3);
      EXPECT_EQ(fixtures::scalar("SELECT group_concat(nome || '|' || num, ',') FROM zone"), c.afterSave);
    }
    w.Unload();
  }
}

// A zone shown, then "Aggiungi nuova zona": the close box of the window
// compares with the empty panel of the new zone, not with the zone shown
// before. With nothing typed it closes without a question; with a name
// typed for the new zone it asks, "No" keeps the window with the name (its
// save adds the zone), "Sì" closes and adds nothing.
TEST_F(ZoneEditor, TheCloseBoxAfterAddingANewZoneAsksOnlyForATypedName) {
  const struct {
    const char* what;
    const char* typed;  // into the new zone's name box; nullptr: nothing
    int answer;         // to the question, when it is asked
    bool asked;
    bool closed;
    const char* afterSave;  // the zones after "Salva", when the window stays
  } cases[] = {
      {"nothing typed", nullptr, 0, false, true, ""},
      {"a name typed, No", "Studio", dialogs::vbNo, true, false, "Sala|001,Cucina|019,Studio|000"},
      {"a name typed, Sì", "Studio", dialogs::vbYes, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Zone& w = openOnSala();
    ASSERT_EQ(w.Text1->text(), "Sala");
    fixtures::click(w.Command1);
    ASSERT_EQ(w.Text1->text(), "");
    if (c.typed) QTest::keyClicks(w.Text1, c.typed);
    dialogs::clearShown();
    if (c.asked) dialogs::answer(c.answer);
    EXPECT_EQ(w.Unload(Form::vbFormControlMenu), c.closed);
    EXPECT_EQ(fixtures::messages(), c.asked ? QStringList{MSG[63] + " |  "} : QStringList());
    EXPECT_EQ(Forms::isLoaded<Zone>(), !c.closed);
    EXPECT_EQ(fixtures::scalar("SELECT group_concat(nome || '|' || num, ',') FROM zone"), "Sala|001,Cucina|019");
    if (c.closed) continue;
    EXPECT_EQ(w.Text1->text(), c.typed);
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(w.ZONA_SCELTA, 0);
    fixtures::click(w.Command3);
    EXPECT_EQ(fixtures::scalar("SELECT group_concat(nome || '|' || num, ',') FROM zone"), c.afterSave);
    w.Unload();
  }
}

TEST_F(ZoneEditor, KeyFiltersAndNamesWithAnApostrophe) {
  Zone& w = open();
  QTest::keyClicks(w.Text2, "1a2b");
  EXPECT_EQ(w.Text2->text(), "12");
  QTest::keyClicks(w.Text1, "Sala+1");
  EXPECT_EQ(w.Text1->text(), "Sala1");
  // A pasted name with an apostrophe is stored as it stands.
  w.Text1->setText("Camera dell'ospite");
  fixtures::click(w.Command3);
  EXPECT_EQ(zone(1, "nome"), "Camera dell'ospite");
  EXPECT_EQ(w.List1->item(1)->text(), "1  Camera dell'ospite 012 ");
}

TEST_F(ZoneEditor, ADatabaseFailureIsShownAndStoresNothing) {
  zones({{"Sala", "001"}});
  fixtures::connection().Execute(
      "CREATE TRIGGER fault BEFORE INSERT ON zone BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
  Zone& w = open();
  QTest::keyClicks(w.Text1, "Studio");
  dialogs::clearShown();
  fixtures::click(w.Command3);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.endsWith("\r\nUn dato non rispetta le regole di una tabella del file."));
  EXPECT_EQ(dialogs::shown()[0].title, MSG[49]);
  EXPECT_EQ(fixtures::count("zone"), 1);
  // The panel keeps what the user typed.
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_EQ(w.Text1->text(), "Studio");
}

TEST_F(ZoneEditor, TheModuleEditorsZoneButtonOpensItWhereTheEditorIs) {
  zones({{"Sala", "001"}});
  record_builder::newModule("012011", 16);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("012011", "");
  CODICE_MODULO = "012011";
  TIPO_MODULO = "11";
  FINESTRA_LEFT = 300;
  FINESTRA_TOP = 600;
  MODULI& editor = Forms::get<MODULI>();
  editor.Show();
  bool seen = false;
  QTimer::singleShot(0, [&] {
    Zone& w = Forms::get<Zone>();
    seen = w.isVisible();
    EXPECT_EQ(w.Left(), 300);
    EXPECT_EQ(w.Top(), 600);
    EXPECT_EQ(w.List1->count(), 2);
    w.close();
  });
  fixtures::click(editor.Command1[1]);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(Forms::isLoaded<Zone>());
  EXPECT_TRUE(editor.isVisible());
}

TEST(Screenshots, ZoneEditor) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  for (const auto& [id, name, number] : std::vector<std::tuple<QString, QString, QString>>{
           {"1", "Soggiorno", "001"}, {"2", "Camera dell'ospite", "002"}, {"3", "Cantina", "003"}})
    fixtures::insertRow("zone", {{"ID", id}, {"nome", name}, {"num", number}, {"ris2", ""}, {"ris3", ""}});
  fixtures::mainWindow().Segna_zona(3, "SI");
  fixtures::mainWindow().CARICA_ARRAY_ZONE();
  ELENCO_PREFERENZE[1][1] = "SI";
  Zone& w = Forms::get<Zone>();
  w.Show();
  QTest::keyClicks(w.Text1, "Studio");
  fixtures::savePicture(w, "zone_editor.png");
}

}  // namespace

// The user opens the zone chooser of a point, finds only "Nessuna", adds two
// zones with "+" and closes the zone editor: the chooser, still open, offers
// them at once, and a zone chosen there goes to the point.
TEST_F(ZoneEditor, ZonesAddedFromTheModuleEditorAreOfferedWhenTheZoneEditorCloses) {
  record_builder::newModule("012011", 16);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("012011", "");
  fixtures::mainWindow().CARICA_ARRAY_ZONE();
  CODICE_MODULO = "012011";
  TIPO_MODULO = "11";
  MODULI& editor = Forms::get<MODULI>();
  editor.Show();
  const auto offered = [&editor] {
    QStringList out;
    for (int i = 0; i < editor.Combo4->count(); ++i) out << editor.Combo4->itemText(i);
    return out;
  };
  fixtures::click(editor.Text8[1]);
  ASSERT_TRUE(editor.Frame12->isVisible());
  ASSERT_EQ(offered(), QStringList{"Nessuna"});

  QTimer::singleShot(0, [] {
    Zone& w = Forms::get<Zone>();
    for (const char* name : {"Cucina", "Sala"}) {
      fixtures::click(w.Command1);  // "Aggiungi nuova zona"
      QTest::keyClicks(w.Text1, name);
      fixtures::click(w.Command3);
    }
    w.close();
  });
  fixtures::click(editor.Command1[1]);
  ASSERT_FALSE(Forms::isLoaded<Zone>());
  EXPECT_EQ(offered(), (QStringList{"Nessuna", "000 Cucina", "000 Sala"}));

  const int row = editor.Combo4->findText("000 Sala");
  editor.Combo4->setCurrentIndex(row);
  emit editor.Combo4->activated(row);
  EXPECT_EQ(editor.Text8[1]->text(), "000 Sala");
  EXPECT_EQ(PUNTI_PROJ[1], "2");
}
