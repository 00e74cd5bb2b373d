// The module editor's save, driven through its page bar on a real project:
// names in their stored form, input modes and the masks made of them, the
// refusals (duplicate names, safety inputs without analysis time), the
// card codes of a badge reader, the spoken names of the links, and a
// database error that leaves the project as it was.
#include "climate_lighting/z_clima.h"
#include "module_editor/editor_fixture.h"
#include "module_editor/punti_default.h"
#include "shell/form3.h"

using namespace VARIABILI;
using editor_fixture::EditorTest;
using fixtures::messages;

namespace {

class Saving : public EditorTest {
 protected:
  // The user chooses the entry showing `text` in `list`.
  static void chooseText(QComboBox* list, const QString& text) {
    const int entry = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(entry, 0) << text.toStdString();
    choose(list, entry);
  }
};

}  // namespace

TEST_F(Saving, StoresNamesModesAndMasksOfARelayModule) {
  storeModule("006011");
  fixtures::insertLink(1, "006011/1", "00A011/1");
  MODULI& m = open("006011");
  const int kinds[] = {72, 72, 74, 74, 76, 78, 75, 77};  // P, P, V, V, T, N, F, A
  for (int i = 1; i <= 8; ++i) chooseText(m.Combo1[i], MSG[size_t(kinds[i - 1])]);
  m.Text1[1]->setText("  Luce cucina  ");
  m.Text1[2]->clear();
  m.Text2[1]->setText("Tasto  ");
  save(m);
  // The module reads its analog values at fixed intervals (its second
  // setting is 2): choosing the analog mode warns that thresholds need
  // that reading off. The save itself says nothing.
  EXPECT_EQ(messages(), QStringList{MSG[119] + " | " + MSG[113]});
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(settings("006011", "MODO2"), "030C80402010");
  EXPECT_EQ(settings("006011", "SIC"), "");
  EXPECT_EQ(settings("006011", "Modificato"), "Pg");
  EXPECT_EQ(record_builder::column(fixtures::connection(), "006011", "Ing").mid(0, 8),
            (QStringList{"P", "P", "V", "V", "T", "N", "F", "A"}));
  EXPECT_EQ(point("006011", 9, "nick"), "Luce cucina ");
  EXPECT_EQ(point("006011", 10, "nick"), "");
  EXPECT_EQ(point("006011", 1, "nick"), "Tasto");
  // The link into output 1 speaks its new name.
  EXPECT_EQ(fixtures::scalar("SELECT NOME_VOCALE FROM associazioni WHERE ID = 1"), "Luce cucina ");
}

// A name typed with blanks around it is compared in the form it would be
// stored in: an output trimmed with one blank after it, an input trimmed.
TEST_F(Saving, ANameOfAnotherModuleRefusesTheSave) {
  storeModule("006111", 16, [] {
    noNames();
    PUNTI_NICK[1] = "Luce";
    PUNTI_NICK[9] = "Luce cucina ";
  });
  storeModule("006011");
  struct Case {
    bool output;
    int row;
    QString typed;
  };
  for (const Case& c : {Case{true, 2, "  Luce cucina  "}, Case{false, 3, "Luce "}}) {
    SCOPED_TRACE(c.typed.toStdString());
    dialogs::clearShown();
    MODULI& m = open("006011");
    const QString before = fixtures::dump(fixtures::connection());
    QLineEdit* box = c.output ? m.Text1[c.row] : m.Text2[c.row];
    box->setText(c.typed);
    save(m);
    EXPECT_EQ(messages(), QStringList{MSG[125] + " | " + MSG[49]});
    EXPECT_EQ(PROSEGUI, "NO");
    ASSERT_TRUE(Forms::isLoaded<MODULI>());
    EXPECT_EQ(colors::foreColor(box), 0xFFu);
    EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
    m.Unload();
  }
}

TEST_F(Saving, NamesWithQuotesAndWildcardsAreStoredAndComparedLiterally) {
  const QString name = "L'ingresso 50% _x";
  storeModule("006011");
  storeModule("006111", 16, noNames);
  MODULI& m = open("006011");
  m.Text2[1]->setText(name);
  m.Text1[1]->setText("Luce \"grande\"");
  save(m);
  ASSERT_TRUE(messages().isEmpty());
  EXPECT_EQ(point("006011", 1, "nick"), name);
  EXPECT_EQ(point("006011", 9, "nick"), "Luce \"grande\" ");

  MODULI& again = open("006011");
  EXPECT_EQ(again.Text2[1]->text(), name);
  again.Unload();

  // Only the same name is a duplicate: "%" and "_" match only themselves.
  MODULI& other = open("006111");
  other.Text2[1]->setText("L'ingresso 50% _y");
  other.Text2[2]->setText("L'ingresso 5");
  save(other);
  EXPECT_TRUE(messages().isEmpty());
  MODULI& third = open("006111");
  third.Text2[3]->setText(name);
  save(third);
  EXPECT_EQ(messages(), QStringList{MSG[125] + " | " + MSG[49]});
}

TEST_F(Saving, ASafetyInputNeedsAnAnalysisTime) {
  const auto safetyInput3 = [] {
    PUNTI_ING[3] = "p";
    PUNTI_ING[5] = "i";
  };
  storeModule("006011", 16, [&] {
    safetyInput3();
    MODULO_SET[2].clear();
  });
  storeModule("006111", 16, [&] {
    safetyInput3();
    noNames();
  });
  MODULI& m = open("006011");
  const QString before = fixtures::dump(fixtures::connection());
  m.Text2[1]->setText("Nuovo nome");
  save(m);
  EXPECT_EQ(messages(), QStringList{MSG[315] + "\r\n" + MSG[316] + "\r\n" + MSG[317] + " | " + MSG[263]});
  EXPECT_EQ(PROSEGUI, "NO");
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
  m.Unload();

  // With the time chosen the safety inputs count in class 1 as well.
  save(open("006111"));
  EXPECT_EQ(settings("006111", "SIC"), "14");
  EXPECT_EQ(settings("006111", "MODO2"), "");
}

TEST_F(Saving, AnEightPointModuleKeepsItsOutputRowsAndSpokenNames) {
  storeModule("006007", 8);
  fixtures::insertLink(1, "006007/1", "00A011/1", "000100001", {{"NOME_VOCALE", "Vecchio"}});
  MODULI& m = open("006007");
  m.Text2[2]->setText(" Sensore ");
  save(m);
  EXPECT_EQ(point("006007", 2, "nick"), "Sensore");
  EXPECT_EQ(fixtures::scalar("SELECT NOME_VOCALE FROM associazioni"), "Vecchio");
}

// A probe keeps one name, on the point its kind chooses, and every input
// takes the kind of input 1.
TEST_F(Saving, AProbeKeepsOneNameOnThePointOfItsKind) {
  storeModule("006052", 8, [] { PUNTI_ING[1] = "J"; });
  MODULI& m = open("006052");
  m.Text24->setText("Sonda");
  choose(m.Combo1[1], m.Combo1[1]->findText(MSG[161]));  // "Sensore  Industriale ": W
  m.Text2[1]->setText(" Sonda sala ");
  save(m);
  ASSERT_TRUE(messages().isEmpty());
  QStringList names(8, "");
  names[1] = "Sonda sala";
  EXPECT_EQ(record_builder::column(fixtures::connection(), "006052", "nick"), names);
  EXPECT_EQ(record_builder::column(fixtures::connection(), "006052", "Ing"), QStringList(8, "W"));
}

TEST_F(Saving, ANewGenerationModuleStoresItsExtendedNames) {
  storeModule("006071", 64, [] {
    PUNTI_RIS[1] = "N";
    MODULO_MODO2 = "030C80402010";
    MODULO_SIC = "04";
  });
  MODULI& m = open("006071");
  ASSERT_EQ(MODULO_NUO, "NUO");
  m.Text1[1]->setText(" L ");
  m.Text1[2]->clear();
  m.Text1[9]->setText("  Punto esteso  ");
  m.Text6[1]->setText(" Virtuale ");
  m.Text7[8]->setText(" Calcolo ");
  save(m);
  ASSERT_TRUE(messages().isEmpty());
  EXPECT_EQ(point("006071", 9, "nick"), "L ");
  EXPECT_EQ(point("006071", 10, "nick"), "");
  EXPECT_EQ(point("006071", 17, "nick"), "Punto esteso");
  EXPECT_EQ(point("006071", 33, "nick"), "Virtuale");
  EXPECT_EQ(point("006071", 50, "nick"), "Calcolo");
  EXPECT_EQ(settings("006071", "MODO2"), "");
  EXPECT_EQ(settings("006071", "SIC"), "04");
}

// A module new to the project starts with no settings: nothing of the
// module the editor showed before (its safety inputs, settings, masks,
// notes) is stored for it, whatever the type.
TEST_F(Saving, ANewModuleTakesNothingOfTheModuleShownBefore) {
  storeModule("006071", 64, [] {
    PUNTI_RIS[1] = "N";
    MODULO_SIC = "04";
    MODULO_MODO5 = "Nota";
  });
  for (const QString code : {"007073", "007111", "005B35"}) {
    SCOPED_TRACE(code.toStdString());
    open("006071").Unload();
    ASSERT_EQ(MODULO_SIC, "04");
    MODULI& m = open(code);
    m.Text24->setText("Nuovo");
    save(m);
    ASSERT_TRUE(messages().isEmpty());
    EXPECT_EQ(fixtures::scalar("SELECT nome || '|' || SET1 || SET2 || SET3 || SET4 || SET5 || SET6 || SET7 || SET8 || "
                               "'|' || MODO1 || MODO2 || SIC || MODO4 || MODO5 FROM attive WHERE Codice = '" +
                               code + "'"),
              "Nuovo||");
  }
}

// The room controller (70) and the relay module (73) offer the same page
// of virtual inputs and calculation functions: what is typed there is
// stored, comes back when the editor opens again, and the climate window
// lists the calculation function. The names of the flags, which no page
// shows, go through the save unchanged.
TEST_F(Saving, TheVirtualAndCalculationNamesOfANewGenerationModuleAreStored) {
  for (const QString type : {"70", "73"}) {
    SCOPED_TRACE(type.toStdString());
    fixtures::newProject("Camera" + type);
    const QString code = "00B6" + type;
    // A new module as the editor makes it: no names, points 43 to 50 the
    // calculation functions.
    CODICE_MODULO = code;
    TIPO_MODULO = type;
    QString kind = "RELE";
    FUNZIONI_COMUNI::PUNTI_NUOVI_64(kind);
    PUNTI_NICK[17] = "Estate";
    MODULO_NOME = "Camera";
    STATO_MODULO = "NUOVO_MODULO";
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO(code, "");

    MODULI& m = open(code);
    fixtures::click(m.Image1[6]);  // VARIATORI
    ASSERT_TRUE(m.Text7[1]->isVisibleTo(&m));
    ASSERT_TRUE(m.Text6[1]->isVisibleTo(&m));
    QTest::keyClicks(m.Text7[1], "PID camera");
    QTest::keyClicks(m.Text6[2], "Finestra");
    save(m);
    ASSERT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    EXPECT_EQ(point(code, 43, "nick"), "PID camera");
    EXPECT_EQ(point(code, 43, "tipologia"), "CALCOLO");
    EXPECT_EQ(point(code, 34, "nick"), "Finestra");
    EXPECT_EQ(point(code, 17, "nick"), "Estate");

    MODULI& again = open(code);
    EXPECT_EQ(again.Text7[1]->text(), "PID camera");
    EXPECT_EQ(again.Text6[2]->text(), "Finestra");
    save(again);
    EXPECT_EQ(point(code, 17, "nick"), "Estate");

    Form3& page = Forms::get<Form3>();
    page.Show();
    page.ImageA7_Click();
    Z_CLIMA& clima = Forms::get<Z_CLIMA>();
    QStringList functions;
    for (int i = 0; i < clima.Combo_PID->count(); ++i) functions << clima.Combo_PID->itemText(i);
    EXPECT_EQ(functions, QStringList{"PID camera"});
    clima.Unload();
    QTest::qWait(1);
  }
}

// Every one of the 24 outputs is stored on its own point, 9 to 32: on a
// new-generation module the first eight with the blank of the older names,
// on an older 32-point module all of them.
TEST_F(Saving, EveryOutputNameOfATwentyFourOutputModuleIsStored) {
  struct Case {
    const char* code;
    int points;
    const char* generation;
    int lastWithBlank;
    const char* name;  // names another module does not hold
  };
  for (const Case& c : {Case{"006071", 64, "NUO", 8, "Uscita"}, Case{"006111", 32, "", 24, "Luce"}}) {
    SCOPED_TRACE(c.code);
    const bool newGeneration = QString(c.generation) == "NUO";
    storeModule(c.code, c.points, [&c, newGeneration] {
      PUNTI_RIS[1] = newGeneration ? "N" : "";
      for (int p = 1; p <= c.points; ++p) PUNTI_NICK[size_t(p)] = QString("%1 %2").arg(c.code).arg(p);
    });
    MODULI& m = open(c.code);
    ASSERT_EQ(MODULO_NUO, c.generation);
    for (int i = 1; i <= 24; ++i) m.Text1[i]->setText(QString("%1 %2").arg(c.name).arg(i));
    save(m);
    ASSERT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    for (int i = 1; i <= 24; ++i)
      EXPECT_EQ(point(c.code, 8 + i, "nick"), QString("%1 %2").arg(c.name).arg(i) + (i <= c.lastWithBlank ? " " : ""))
          << i;
    if (Forms::isLoaded<MODULI>()) Forms::get<MODULI>().Unload();
    QTest::qWait(1);
  }
}

// Some modules name a point after another one when they are saved.
TEST_F(Saving, PointsNamedAfterOthers) {
  // A powerline modulator's input 8 carries the name of its output 1.
  storeModule("00601F", 16, noNames);
  MODULI& modulator = open("00601F");
  modulator.Text24->setText("Modulatore");
  modulator.Text1[1]->setText("Luce");
  save(modulator);
  EXPECT_EQ(point("00601F", 8, "nick"), "(COMANDO) Luce ");

  // A light regulator's output takes the name of its sensor input.
  storeModule("006019", 16, [] {
    noNames();
    PUNTI_ING[1] = "L";
  });
  MODULI& regulator = open("006019");
  regulator.Text24->setText("Regolatore");
  choose(regulator.Combo1[1], regulator.Combo1[1]->findText(MSG[164]));  // "K"
  regulator.Text2[1]->setText("Sensore");
  save(regulator);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(point("006019", 9, "nick"), "ATTIVAZIONE Sensore");
  EXPECT_EQ(point("006019", 9, "tipologia"), "REGOLATORE");
}

// The card codes are read from the lists without selecting their entries,
// so no mode change runs in the middle of the save.
TEST_F(Saving, ABadgeReaderStoresTheCardCodesOfEachInput) {
  storeModule("00601A", 8, [] {
    for (int p = 1; p <= 8; ++p) PUNTI_TESTO[size_t(p)].clear();
    PUNTI_TESTO[2] = "A1B2C3D4E5F6";
  });
  MODULI& m = open("00601A");
  events::addItem(m.Combo1[2], "ABC");
  m.Text24->setText("Lettore");
  save(m);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(point("00601A", 2, "testo"), "A1B2C3D4E5F6");
  EXPECT_EQ(point("00601A", 2, "S1"), "  5D3");
  EXPECT_EQ(ULTIMA_MODALITA_INGRESSO, "");
  EXPECT_EQ(record_builder::column(fixtures::connection(), "00601A", "Ing"), QStringList(8, "P"));
}

TEST_F(Saving, ADatabaseErrorLeavesTheProjectAsItWas) {
  storeModule("006011");
  MODULI& m = open("006011");
  // The spoken names of the links cannot be written any more.
  fixtures::connection().Execute("ALTER TABLE associazioni RENAME TO altro");
  m.Text1[1]->setText("Luce nuova");
  m.Text2[1]->setText("Tasto nuovo");
  save(m);
  ASSERT_EQ(dialogs::shown().size(), 1u);
  EXPECT_TRUE(dialogs::shown()[0].prompt.startsWith("Il modulo non è stato salvato."));
  EXPECT_EQ(PROSEGUI, "NO");
  EXPECT_TRUE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(point("006011", 9, "nick"), "Punto 9");
  EXPECT_EQ(point("006011", 1, "nick"), "Punto 1");
}
