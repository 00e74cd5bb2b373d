// The logic-group editor as the module editor opens it with its page
// button 5: the output labels by type and by the names typed in the editor,
// the rules between the boxes, storing the groups on a tab change and on
// O.K., and what the module save then writes.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <optional>

#include "fixtures/screenshots.h"
#include "logic/associa.h"
#include "module_editor/editor_fixture.h"

using namespace VARIABILI;

namespace {

class LogicGroups : public editor_fixture::EditorTest {
 protected:
  // A module whose outputs are named as given (output i is point i + 8);
  // the other outputs have no name.
  static void storeNamed(const QString& code, const std::map<int, QString>& outputs) {
    storeModule(code, 16, [&outputs] {
      for (int p = 9; p <= 16; ++p) PUNTI_NICK[size_t(p)].clear();
      for (const auto& [i, name] : outputs) PUNTI_NICK[size_t(i + 8)] = name;
    });
  }

  static MODULI& openShown(const QString& code) {
    MODULI& m = open(code);
    m.Show();
    return m;
  }

  // Page button 5 opens the logic-group editor modally; `drive` works in it
  // as the user does. A window `drive` leaves open is closed by its close box.
  template <class Drive>
  static void withLogicEditor(const std::function<void()>& opening, Drive drive) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      opened = Forms::isLoaded<ASSOCIA>() && Forms::get<ASSOCIA>().isVisible();
      if (!opened) return;
      ASSOCIA& a = Forms::get<ASSOCIA>();
      drive(a);
      if (Forms::isLoaded<ASSOCIA>()) a.close();
    });
    opening();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Forms::isLoaded<ASSOCIA>());
  }
  template <class Drive>
  static void withLogicEditor(MODULI& m, Drive drive) {
    withLogicEditor([&m] { fixtures::click(m.Image1[5]); }, drive);
  }

  // A click on a box on its mark (the run-time boxes are plain check
  // boxes, which take a click on the mark or caption).
  static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

  static QStringList groups() {
    QStringList out;
    for (int g = 1; g <= 4; ++g) out << LOGICA_GRUPPI[g] + "|" + LOGICA_AZIONE[g] + "|" + LOGICA_NOME[g];
    return out;
  }

  static QString oneAt(int position) {
    QString s(48, '0');
    s[position - 1] = '1';
    return s;
  }
};

TEST_F(LogicGroups, LabelsFollowTheTypeAndTheNamesAsTyped) {
  storeNamed("012011", {{1, "Luce 1"}, {2, "Luce 2"}});
  MODULI& m = openShown("012011");
  m.Text1[3]->clear();
  QTest::keyClicks(m.Text1[3], "Luce");
  withLogicEditor(m, [](ASSOCIA& a) {
    EXPECT_EQ(a.Caption(), "LOGIG SET   012011");
    EXPECT_TRUE(a.Frame6->isVisible());
    for (int g = 1; g <= 3; ++g) EXPECT_TRUE(a.Option5[g]->isVisible()) << g;
    EXPECT_FALSE(a.Option5[4]->isVisible());
    EXPECT_EQ(a.Option5[1]->text(), "Gruppo logico   A");
    EXPECT_TRUE(a.Option5[1]->isChecked());
    EXPECT_EQ(twips::top(a.Option5[1]), 144);
    EXPECT_EQ(twips::top(a.Option5[2]), 48);
    EXPECT_EQ(a.Check2[25]->text(), QString::fromUtf8("Relè 1 Luce 1"));
    EXPECT_EQ(a.Check2[27]->text(), QString::fromUtf8("Relè virtuale 3 Luce"));
    EXPECT_EQ(a.Check2[33]->text(), "Flag 9 ");
    EXPECT_EQ(a.Check3[11]->text(), "Virtuale 3 Luce");
    for (QCheckBox* off : {a.Check2[4], a.Check2[28], a.Check3[4], a.Check3[12]}) EXPECT_FALSE(off->isEnabled());
    for (QCheckBox* on : {a.Check2[3], a.Check2[27], a.Check3[3], a.Check3[11]}) EXPECT_TRUE(on->isEnabled());
    // The boxes as laid out: the on box of output i, then its off box.
    EXPECT_EQ(twips::left(a.Check2[5]), 300);
    EXPECT_EQ(twips::top(a.Check2[5]), 2400);
    EXPECT_EQ(twips::left(a.Check2[29]), 600);
    EXPECT_EQ(twips::top(a.Check2[29]), 2400);
    EXPECT_EQ(twips::width(a.Check2[29]), 7500);
    // A new group shows AND, every box clear and no name.
    EXPECT_TRUE(a.Option3[1]->isChecked());
    EXPECT_TRUE(a.Line5->isVisible());
    EXPECT_FALSE(a.Line4->isVisible());
    EXPECT_EQ(USCITA_SELEZIONATA, 1);
    fixtures::click(a.Label35);
  });
  // O.K. without changes: no group, and the page label stays white.
  EXPECT_EQ(groups(), QStringList(4, "||"));
  EXPECT_EQ(LOGICA_PRESENTE, "");
  EXPECT_EQ(colors::foreColor(m.Label2[5]), 0xFFFFFFu);
}

TEST_F(LogicGroups, TypesWithTabDAndTheirLabels) {
  const std::pair<QString, bool> cases[] = {{"012075", true}, {"012015", false}, {"012070", true}};
  for (const auto& [code, tabD] : cases) {
    SCOPED_TRACE(code.toStdString());
    storeNamed(code, {{5, "Quinta"}, {6, "Sesta"}});
    MODULI& m = openShown(code);
    withLogicEditor(m, [&](ASSOCIA& a) {
      EXPECT_EQ(a.Option5[4]->isVisible(), tabD);
      const QString fifth = code == "012070" ? QString::fromUtf8("Relè 5 ") : QString::fromUtf8("Relè virtuale 5 ");
      EXPECT_EQ(a.Check2[29]->text(), fifth + m.Text1[5]->text());
      EXPECT_EQ(a.Check2[29]->text(), fifth + "Quinta");
    });
    m.Unload();
  }
}

TEST_F(LogicGroups, OkStoresTheGroupAndTheModuleSaveWritesIt) {
  storeNamed("012011", {{1, "Luce 1"}, {2, "Luce 2"}, {3, "Luce"}});
  MODULI& m = openShown("012011");
  withLogicEditor(m, [](ASSOCIA& a) {
    tick(a.Check2[3]);
    tick(a.Check2[27]);
    EXPECT_FALSE(a.Check2[3]->isChecked());
    tick(a.Check3[1]);
    fixtures::click(a.Option3[0]);
    EXPECT_TRUE(a.Line4->isVisible());
    EXPECT_FALSE(a.Line5->isVisible());
    fixtures::click(a.Label35);
  });
  EXPECT_EQ(LOGICA_GRUPPI[1], oneAt(27));
  EXPECT_EQ(LOGICA_AZIONE[1], "10000000000000001");
  EXPECT_EQ(LOGICA_NOME[1], "");
  EXPECT_EQ(LOGICA_PRESENTE, "SI");
  EXPECT_EQ(colors::foreColor(m.Label2[5]), 0xF8C734u);

  save(m);
  EXPECT_EQ(fixtures::scalar("SELECT GRUPPI1 || '|' || AZIONE1 || '|' || ANDOR FROM logiche_HW WHERE Codice = '012011'"),
            oneAt(27) + "|10000000000000001|01000000");
}

// The event name takes what its column keeps (16 characters) of the
// characters a frame carries: a longer paste keeps its beginning, a paste
// with a tab or a line break is refused whole.
TEST_F(LogicGroups, TheEventNameTakesWhatItsColumnKeeps) {
  storeNamed("012011", {{1, "Luce 1"}, {2, "Luce 2"}, {3, "Luce"}});
  MODULI& m = openShown("012011");
  withLogicEditor(m, [](ASSOCIA& a) {
    tick(a.Check2[27]);
    QTest::keyClicks(a.Text5, "Notte in camera 1");
    EXPECT_EQ(a.Text5->text(), "Notte in camera ") << "the 16th character is taken, the 17th not";
    a.Text5->selectAll();
    QGuiApplication::clipboard()->setText(QString("Sera\tfuori\n") + QChar(27));
    a.Text5->paste();
    EXPECT_EQ(a.Text5->text(), "Notte in camera ");
    a.Text5->selectAll();
    QGuiApplication::clipboard()->setText(QString(70, 'E'));
    a.Text5->paste();
    EXPECT_EQ(a.Text5->text(), QString(16, 'E'));
    fixtures::click(a.Label35);
  });
  save(m);
  EXPECT_EQ(fixtures::scalar("SELECT NOME1 FROM logiche_HW WHERE Codice = '012011'"), QString(16, 'E'));
  MODULI& again = openShown("012011");
  withLogicEditor(again, [](ASSOCIA& a) { EXPECT_EQ(a.Text5->text(), QString(16, 'E')); });
}

TEST_F(LogicGroups, RulesBetweenTheBoxes) {
  storeNamed("012011", {{1, "Luce 1"}, {2, "Luce 2"}});
  MODULI& m = openShown("012011");
  withLogicEditor(m, [](ASSOCIA& a) {
    // Without a taking-part output no reaction stays ticked.
    tick(a.Check3[10]);
    EXPECT_FALSE(a.Check3[10]->isChecked());
    tick(a.Check2[1]);
    tick(a.Check3[10]);
    EXPECT_TRUE(a.Check3[10]->isChecked());
    // An output that takes part cannot react.
    tick(a.Check2[2]);
    EXPECT_FALSE(a.Check3[10]->isChecked());
    EXPECT_FALSE(a.Check3[2]->isEnabled());
    EXPECT_FALSE(a.Check3[10]->isEnabled());
    // Clearing it enables its reactions again, and those of an output
    // without a name too.
    tick(a.Check2[2]);
    EXPECT_TRUE(a.Check3[2]->isEnabled());
    EXPECT_TRUE(a.Check3[10]->isEnabled());
    EXPECT_TRUE(a.Check3[4]->isEnabled());
    // The last taking-part box cleared clears the reactions and the name.
    tick(a.Check3[10]);
    QTest::keyClicks(a.Text5, "Notte");
    tick(a.Check2[1]);
    EXPECT_FALSE(a.Check3[10]->isChecked());
    EXPECT_EQ(a.Text5->text(), "");
  });
}

TEST_F(LogicGroups, TabChangesStoreEveryEditedGroup) {
  storeNamed("012075", {{1, "Uno"}, {2, "Due"}, {3, "Tre"}});
  MODULI& m = openShown("012075");
  withLogicEditor(m, [](ASSOCIA& a) {
    tick(a.Check2[1]);
    QTest::keyClicks(a.Text5, "Sera");
    fixtures::click(a.Option5[2]);
    EXPECT_FALSE(a.Check2[1]->isChecked());
    EXPECT_EQ(a.Text5->text(), "");
    EXPECT_EQ(colors::backColor(a.Text5), 0x0080FFu);
    EXPECT_EQ(a.Shape1->BorderColor, 0x0080FFu);
    tick(a.Check2[26]);
    tick(a.Check3[3]);
    fixtures::click(a.Option3[0]);
    // Back to A: its boxes as left.
    fixtures::click(a.Option5[1]);
    EXPECT_TRUE(a.Check2[1]->isChecked());
    EXPECT_EQ(a.Text5->text(), "Sera");
    EXPECT_TRUE(a.Option3[1]->isChecked());
    fixtures::click(a.Option5[4]);
    fixtures::click(a.Label35);
  });
  EXPECT_EQ(groups(), (QStringList{oneAt(1) + "|00000000000000000|Sera", oneAt(26) + "|00100000000000001|", "||",
                                   "||"}));
  EXPECT_EQ(LOGICA_PRESENTE, "SI");

  // Clearing every taking-part box of a group stores three empty texts,
  // whatever its reactions and name held.
  withLogicEditor(m, [](ASSOCIA& a) {
    EXPECT_TRUE(a.Check2[1]->isChecked());
    tick(a.Check2[1]);
    a.Text5->setText("Resta");
    fixtures::click(a.Label35);
  });
  EXPECT_EQ(groups(), (QStringList{"||", oneAt(26) + "|00100000000000001|", "||", "||"}));
}

TEST_F(LogicGroups, TheCloseBoxStoresNothing) {
  storeNamed("012011", {{1, "Luce 1"}});
  MODULI& m = openShown("012011");
  LOGICA_GRUPPI[2] = oneAt(25);
  LOGICA_AZIONE[2] = "00000000000000001";
  LOGICA_PRESENTE = "SI";
  withLogicEditor(m, [](ASSOCIA& a) {
    tick(a.Check2[1]);
    fixtures::click(a.Option5[2]);
    EXPECT_TRUE(a.Check2[25]->isChecked());
    tick(a.Check2[25]);  // clears group B's only output
    dialogs::answer(dialogs::vbYes);  // "Vuoi veramente uscire senza salvare ?"
    a.close();
  });
  // Neither group A, stored by the tab change, nor B, on show when closed,
  // is kept: the groups are as the opening found them.
  EXPECT_EQ(LOGICA_GRUPPI[1], "");
  EXPECT_EQ(LOGICA_GRUPPI[2], oneAt(25));
  EXPECT_EQ(LOGICA_PRESENTE, "SI");
}

// A tab change stores the group it leaves, so what the boxes show does not
// tell whether anything was edited: the close box asks for an edit of any
// group, not for a tab changed; "No" keeps the window with its edits, "Sì"
// leaves the groups, and what the module save writes, as they were.
TEST_F(LogicGroups, TheCloseBoxAsksForAnEditOfAnyGroup) {
  storeNamed("012075", {{1, "Uno"}, {2, "Due"}});
  const QStringList question{MSG[63] + " |  "};
  const auto stored = [] {
    return fixtures::scalar("SELECT ifnull(GRUPPI1, '') || '|' || ifnull(GRUPPI2, '') || '|' || ifnull(GRUPPI4, '') FROM logiche_HW "
                            "WHERE Codice = '012075'");
  };
  // `answer` is given to the question, when one is expected.
  const auto closeBox = [](ASSOCIA& a, std::optional<int> answer = std::nullopt) {
    dialogs::clearShown();
    if (answer) dialogs::answer(*answer);
    const bool gone = a.Unload(Form::vbFormControlMenu);
    const QStringList asked = fixtures::messages();
    dialogs::clearShown();
    return std::make_pair(gone, asked);
  };
  const QString before = stored();

  // Another tab looked at: it closes at once.
  MODULI* m = &openShown("012075");
  withLogicEditor(*m, [&](ASSOCIA& a) {
    fixtures::click(a.Option5[2]);
    EXPECT_EQ(closeBox(a), std::make_pair(true, QStringList()));
  });

  // Group B edited, then A on show as it was opened.
  withLogicEditor(*m, [&](ASSOCIA& a) {
    fixtures::click(a.Option5[2]);
    tick(a.Check2[26]);
    fixtures::click(a.Option5[1]);
    EXPECT_EQ(closeBox(a, dialogs::vbNo), std::make_pair(false, question));
    fixtures::click(a.Option5[2]);
    EXPECT_TRUE(a.Check2[26]->isChecked());
    fixtures::click(a.Label35);
  });
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(LOGICA_GRUPPI[2], oneAt(26));
  save(*m);
  const QString saved = stored();
  EXPECT_EQ(saved, "|" + oneAt(26) + "|");

  // Group A and D edited: "Sì" keeps nothing of them.
  m = &openShown("012075");
  const QStringList opened = groups();
  withLogicEditor(*m, [&](ASSOCIA& a) {
    tick(a.Check2[1]);
    fixtures::click(a.Option5[4]);
    tick(a.Check2[2]);
    fixtures::click(a.Option5[3]);
    EXPECT_EQ(closeBox(a, dialogs::vbYes), std::make_pair(true, question));
  });
  EXPECT_EQ(groups(), opened);
  save(*m);
  EXPECT_EQ(stored(), saved);
}

TEST_F(LogicGroups, AnOpeningForAnUnlabelledTypeLeavesTheGroupsAsTheyWere) {
  // A type-48 record whose group 3 is set; an earlier opening left group 3
  // as the one shown.
  storeNamed("012048", {{1, "Uno"}});
  CODICE_MODULO = "012048";
  TIPO_MODULO = "48";
  LOGICA_GRUPPI[1] = oneAt(30);
  LOGICA_AZIONE[1] = "00000001000000000";
  LOGICA_NOME[1] = "Scala";
  LOGICA_GRUPPI[3] = oneAt(2);
  LOGICA_AZIONE[3] = "10000000000000001";
  LOGICA_NOME[3] = "Ingresso";
  GRUPPO_LOGICO_CORRENTE = 3;
  USCITA_SELEZIONATA = 6;
  const QStringList before = groups();
  withLogicEditor([] { Forms::get<ASSOCIA>().Show(Form::vbModal); }, [](ASSOCIA& a) {
    EXPECT_TRUE(a.Frame6->isVisible());
    EXPECT_TRUE(a.Check2[30]->isChecked());
    EXPECT_EQ(a.Text5->text(), "Scala");
    EXPECT_FALSE(a.Option5[4]->isVisible());
    EXPECT_EQ(a.Check2[25]->text(), "   ");
    fixtures::click(a.Option5[3]);
    EXPECT_TRUE(a.Check2[2]->isChecked());
    EXPECT_TRUE(a.Option3[0]->isChecked());
    EXPECT_EQ(a.Text5->text(), "Ingresso");
    fixtures::click(a.Label35);
  });
  EXPECT_EQ(groups(), before);
  EXPECT_EQ(GRUPPO_LOGICO_CORRENTE, 3);
  EXPECT_EQ(LOGICA_PRESENTE, "SI");
  EXPECT_EQ(USCITA_SELEZIONATA, 6);
}

TEST(Screenshots, LogicGroupEditor) {
  LINGUE::ITALIANO();
  fixtures::newProject("Casa");
  record_builder::newModule("012075", 16);
  fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("012075", "");
  CODICE_MODULO = "012075";
  TIPO_MODULO = "75";
  MODULI& m = Forms::get<MODULI>();
  m.Show();
  LOGICA_GRUPPI[1] = QString(48, '0').replace(1, 1, "1").replace(28, 1, "1");
  LOGICA_AZIONE[1] = "00000000001000001";
  LOGICA_NOME[1] = "Luci scala";
  bool shot = false;
  QTimer::singleShot(0, [&] {
    ASSOCIA& a = Forms::get<ASSOCIA>();
    fixtures::savePicture(a, "logic_group_editor.png");
    shot = true;
    a.close();
  });
  fixtures::click(m.Image1[5]);
  EXPECT_TRUE(shot);
}

}  // namespace
