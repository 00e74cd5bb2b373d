// The vocabulary editor of the notice dialog, driven as a user drives it:
// opened from the main page's "Vocabolario" entry on a project opened by the
// start window, words chosen with the mouse, boxes clicked, names typed; the
// rows of VOCABOLARIO in the project file are checked afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fixtures/help_window.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_voce.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/paths.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

const char* const kBase = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\NEW_PACK_VOCE.DB";

struct Parola {
  const char* nome;
  const char* luogo;
  const char* oggetto;
  const char* ignora;
  const char* comando;
  const char* formula;
};

// The base vocabulary file with table TAB1, the words numbered from 1.
void makeBaseVocabulary(const std::vector<Parola>& parole) {
  db::Connection cn = db::Engine().NewConnection();
  cn.Create(paths::local(kBase));
  cn.Execute("CREATE TABLE TAB1(ID1 integer, NOME1 text, LUOGO text, OGGETTO text, VARIANTE text, IGNORA text, "
             "COMANDO text, FORMULA text)");
  db::Transaction t(cn);
  for (size_t i = 0; i < parole.size(); ++i) {
    const Parola& p = parole[i];
    insertRow(cn, "TAB1", {{"ID1", QString::number(i + 1)}, {"NOME1", p.nome}, {"LUOGO", p.luogo},
                           {"OGGETTO", p.oggetto}, {"VARIANTE", ""}, {"IGNORA", p.ignora},
                           {"COMANDO", p.comando}, {"FORMULA", p.formula}});
  }
  t.commit();
  cn.Close();
}

const std::vector<Parola> kBaseWords = {
    {"casa", "luogo", "", "", "", ""},
    {"luce", "", "oggetto", "", "", ""},
    {"accendi", "", "", "", "on", ""},
    {"alza", "", "", "", "regola", "PERCENTUALE"},
    {"dell'", "", "", "ignora", "", ""},
    {"cala", "", "", "", "diminuisci", "VOLUME"},
};

void addProjectWord(const QString& id, const QString& nome, const QString& luogo, const QString& comando) {
  insertRow("VOCABOLARIO", {{"ID1", id}, {"NOME1", nome}, {"LUOGO", luogo}, {"OGGETTO", ""}, {"VARIANTE", ""},
                            {"IGNORA", ""}, {"COMANDO", comando}, {"FORMULA", ""}});
}

// A project with a customised "luce" and the private words "garage", "100%"
// and "1000", opened by the start window (which loads the vocabulary) and
// showing the main page.
void openProject(const std::vector<Parola>& base = kBaseWords) {
  newProject("Casa");
  makeBaseVocabulary(base);
  addProjectWord("2", "luce", "", "on");
  addProjectWord("0", "garage", "luogo", "");
  addProjectWord("0", "100%", "", "");
  addProjectWord("0", "1000", "", "");
  Forms::get<Form1>().APRI_CON_VERSIONE();
  ASSERT_TRUE(Forms::isLoaded<Form3>());
  dialogs::clearShown();
}

// Runs `body` in the editor opened from the main page's "Vocabolario" entry,
// then closes it with its close picture.
void inEditor(const std::function<void(HELP&)>& body) {
  EXPECT_TRUE(fixtures::inHelp(Forms::get<Form3>().Image12, body));
  EXPECT_FALSE(Forms::isLoaded<HELP>());
}

QStringList items(HELP& h) {
  QStringList out;
  for (int i = 0; i < h.List3->count(); ++i) out << h.List3->item(i)->text();
  return out;
}

// Presses and releases the mouse on a word of the list.
void chooseWord(HELP& h, const QString& itemText) {
  const QList<QListWidgetItem*> found = h.List3->findItems(itemText, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << itemText.toStdString();
  h.List3->scrollToItem(found.first());
  QTest::mouseClick(h.List3->viewport(), Qt::LeftButton, {}, h.List3->visualItemRect(found.first()).center());
}

// A check box clicked where the user sees it.
void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// Rows of VOCABOLARIO in file order as "ID1|NOME1|LUOGO|OGGETTO|VARIANTE|IGNORA|COMANDO|FORMULA".
QStringList rows() {
  db::Recordset rs;
  rs.Open("SELECT * FROM VOCABOLARIO ORDER BY rowid", connection());
  QStringList out;
  for (; !rs.isEOF(); rs.MoveNext()) {
    QStringList r;
    for (const char* c : {"ID1", "NOME1", "LUOGO", "OGGETTO", "VARIANTE", "IGNORA", "COMANDO", "FORMULA"})
      r << rs.text(c);
    out << r.join('|');
  }
  return out;
}

// The boxes as the user sees them: L O V I, then commands 0 to 7; a
// checked box is its letter or digit, an unchecked one "."; then "Q" and the
// chosen quantity when the quantity list shows.
QString boxes(HELP& h) {
  QString s;
  const std::pair<QCheckBox*, QChar> categorie[] = {
      {h.LUOGO_CBOX, 'L'}, {h.OGGETTO_CBOX, 'O'}, {h.VARIANTE_CBOX, 'V'}, {h.IGNORA_CBOX, 'I'}};
  for (auto [box, c] : categorie) s += box->isChecked() ? c : QChar('.');
  s += ' ';
  for (int k = 0; k < 8; ++k) s += h.COMANDO_CBOX[k]->isChecked() ? QChar('0' + k) : QChar('.');
  if (!h.Frame5->isHidden()) {
    QListWidgetItem* q = h.List1->currentItem();
    s += " Q" + (q && q->isSelected() ? q->text() : QString());
  }
  return s;
}

}  // namespace

TEST(VocabularyEditor, OpensFromTheMainPageWithBaseAndProjectWords) {
  openProject();
  inEditor([](HELP& h) {
    EXPECT_EQ(h.Width(), 15280);
    EXPECT_EQ(h.Height(), 8550);
    EXPECT_TRUE(h.Label1->isHidden());
    EXPECT_TRUE(h.Frame2->isVisible());
    EXPECT_FALSE(h.Frame1->isVisible());
    EXPECT_FALSE(h.Frame3->isVisible());
    EXPECT_EQ(items(h), (QStringList{"casa    +", "luce    #", "accendi    +", "alza    +", "dell'    +",
                                     "cala    +", "garage", "100%", "1000"}));

    chooseWord(h, "luce    #");
    EXPECT_TRUE(h.Frame1->isVisible());
    EXPECT_TRUE(h.Frame3->isVisible());
    EXPECT_EQ(h.Label3->text(), "<  luce  >");
    EXPECT_EQ(h.Label4->text(), "E' un vocabolo d sistema ma personalizzato");
    EXPECT_TRUE(h.Command4->isVisible());
    EXPECT_EQ(h.COMANDO_CBOX[0]->text(), "Comando ON");
    EXPECT_EQ(h.COMANDO_CBOX[7]->text(), "IMPOSTA");
    EXPECT_EQ(boxes(h), ".... 0.......");  // the project's classification, not the base's

    chooseWord(h, "casa    +");
    EXPECT_EQ(h.Label4->text(), "E' un vocabolo di sistema ");
    EXPECT_FALSE(h.Command4->isVisible());
    EXPECT_EQ(boxes(h), "L... ........");
  });
}

TEST(VocabularyEditor, SavingWritesOnlyTheChosenWordsRow) {
  openProject();
  const QStringList before = rows();
  inEditor([&](HELP& h) {
    // A base word without a project row gets one, with the base identifier.
    chooseWord(h, "dell'    +");
    tick(h.OGGETTO_CBOX);
    click(h.Command5);
    EXPECT_EQ(rows(), before + QStringList{"5|dell'||oggetto||||"});
    EXPECT_FALSE(h.Frame1->isVisible());
    EXPECT_TRUE(items(h).contains("dell'    #"));

    // A customised word has its row rewritten; no row is added.
    chooseWord(h, "luce    #");
    tick(h.COMANDO_CBOX[5]);
    h.List1->setCurrentRow(0);
    click(h.Command5);
    QStringList expected = before + QStringList{"5|dell'||oggetto||||"};
    expected[0] = "2|luce|||||aumenta|TEMPERATURA";
    EXPECT_EQ(rows(), expected);
  });
  EXPECT_EQ(TABELLA_VOCABOLI[1][5], "aumenta");
  EXPECT_EQ(TABELLA_VOCABOLI[1][8], "VOCABOLO_PERSONALIZZATO");
}

TEST(VocabularyEditor, ACustomisationSetBackToTheBaseValuesGoesAway) {
  openProject();
  inEditor([](HELP& h) {
    chooseWord(h, "luce    #");
    tick(h.COMANDO_CBOX[0]);  // off again: as the base word
    tick(h.OGGETTO_CBOX);
    click(h.Command5);
    EXPECT_TRUE(items(h).contains("luce    +"));
  });
  EXPECT_EQ(scalar("SELECT count(*) FROM VOCABOLARIO WHERE NOME1 = 'luce'"), "0");
}

TEST(VocabularyEditor, DeletingRemovesExactlyThatWordsRows) {
  openProject();
  addProjectWord("9", "luce", "luogo", "");  // a second row of the same word
  mainWindow().CARICA_VOCABOLARIO();
  inEditor([](HELP& h) {
    chooseWord(h, "luce    #");
    click(h.Command4);
    EXPECT_TRUE(items(h).contains("luce    +"));  // a base word again
    EXPECT_FALSE(h.Frame1->isVisible());

    // "%" is no pattern: the word "1000" stays.
    chooseWord(h, "100%");
    EXPECT_EQ(h.Label4->text(), "E' un vocabolo solo privato");
    click(h.Command4);
    EXPECT_FALSE(items(h).contains("100%"));
    EXPECT_TRUE(items(h).contains("1000"));
  });
  EXPECT_EQ(rows(), (QStringList{"0|garage|luogo|||||", "0|1000||||||"}));
}

TEST(VocabularyEditor, ANewWordIsStoredAsTypedWithTheIgnoreCategory) {
  openProject();
  inEditor([](HELP& h) {
    chooseWord(h, "cala    +");  // a quantity command shown before
    click(h.Label9);
    EXPECT_TRUE(h.Text2->isVisible());
    EXPECT_TRUE(h.Command6->isVisible());
    EXPECT_FALSE(h.Command5->isVisible());
    EXPECT_EQ(boxes(h), "...I ........");

    click(h.Command6);  // no name yet
    EXPECT_EQ(prompts(), QStringList{"Inserire un nome "});

    QTest::keyClicks(h.Text2, "sull'uscio");
    click(h.Command6);
    EXPECT_TRUE(items(h).contains("sull'uscio"));
  });
  EXPECT_EQ(rows().last(), "0|sull'uscio||||ignora||");
  EXPECT_EQ(count("VOCABOLARIO"), 5);
}

// The classification boxes and the quantity list, step by step as a user
// clicks them; each step's expected state as boxes() shows it.
TEST(VocabularyEditor, ClassificationRules) {
  openProject();
  struct Step {
    const char* what;
    std::function<void(HELP&)> act;
    const char* after;
  };
  const Step steps[] = {
      {"a word with command on", [](HELP& h) { chooseWord(h, "accendi    +"); }, ".... 0......."},
      {"then one with regola", [](HELP& h) { chooseWord(h, "alza    +"); }, ".... ....4... QPERCENTUALE"},
      {"then on again", [](HELP& h) { chooseWord(h, "accendi    +"); }, ".... 0......."},
      {"an ignored word after a command word", [](HELP& h) { chooseWord(h, "dell'    +"); }, "...I ........"},
      {"a category clears ignora", [](HELP& h) { tick(h.LUOGO_CBOX); }, "L... ........"},
      {"a command clears ignora too", [](HELP& h) { tick(h.IGNORA_CBOX); tick(h.COMANDO_CBOX[1]); },
       ".... .1......"},
      {"one command at a time", [](HELP& h) { tick(h.COMANDO_CBOX[6]); }, ".... ......6. QPERCENTUALE"},
      {"IMPOSTA goes with another command and hides the list", [](HELP& h) { tick(h.COMANDO_CBOX[7]); },
       ".... ......67"},
      {"unchecking hides the list", [](HELP& h) { tick(h.COMANDO_CBOX[6]); }, ".... .......7"},
      {"ignora clears categories and every command",
       [](HELP& h) { tick(h.VARIANTE_CBOX); tick(h.COMANDO_CBOX[5]); tick(h.IGNORA_CBOX); }, "...I ........"},
  };
  inEditor([&](HELP& h) {
    for (const Step& s : steps) {
      s.act(h);
      EXPECT_EQ(boxes(h), s.after) << s.what;
    }
    // The label beside the list follows the quantity command.
    tick(h.COMANDO_CBOX[5]);
    EXPECT_EQ(twips::top(h.Label7), 2556);
  });
}

TEST(VocabularyEditor, AQuantityCommandNeedsItsQuantity) {
  openProject();
  const QStringList before = rows();
  inEditor([&](HELP& h) {
    chooseWord(h, "casa    +");
    h.List1->clearSelection();
    h.List1->setCurrentItem(nullptr);
    tick(h.COMANDO_CBOX[4]);
    click(h.Command5);
    EXPECT_EQ(prompts(), QStringList{"Selezionare su cosa agisce"});
    EXPECT_TRUE(h.Frame3->isVisible());
    EXPECT_EQ(rows(), before);

    // IMPOSTA keeps the quantity chosen in the hidden list.
    h.List1->setCurrentRow(3);
    tick(h.COMANDO_CBOX[7]);
    click(h.Command5);
    EXPECT_EQ(rows().last(), "1|casa|luogo||||setta|VOLUME");
  });
}

TEST(VocabularyEditor, AddWordModeStoresTheOneWord) {
  struct Case {
    const char* parola;
    bool store;  // second button, else first
    const char* row;  // "" when nothing is stored
    const char* message;
  };
  const Case cases[] = {
      {"nell'atrio", true, "0|nell'atrio||||ignora||", ""},
      {"veranda", false, "", ""},
      {"", true, "", "Inserire un nome "},
  };
  openProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parola);
    dialogs::clearShown();
    const QStringList before = rows();
    HELP_MODALITA = "ADD_VOCABOLI";
    HELP_PAROLA = c.parola;
    HELP& h = Forms::get<HELP>();
    h.Command1->setText("Non inserire");
    h.Command2->setText("Aggiungi  vocabolo");
    h.Command1->show();
    h.Command2->show();
    EXPECT_EQ(h.Height(), 4900);
    EXPECT_TRUE(h.IGNORA_CBOX->isChecked());
    QTimer::singleShot(0, [&] { click(c.store ? h.Command2 : h.Command1); });
    h.Show(Form::vbModal);  // returns when the dialog has closed itself
    EXPECT_EQ(rows(), c.row[0] ? before + QStringList{c.row} : before);
    EXPECT_EQ(prompts(), c.message[0] ? QStringList{c.message} : QStringList{});
    EXPECT_EQ(HELP_MODALITA, "");
  }
}

// The phrase check's notice: its two lines stand above the classification,
// not under it.
TEST(VocabularyEditor, AddWordModeShowsTheMessageAboveTheClassification) {
  LINGUE::ITALIANO();
  HELP_MESSAGGIO = MSG[295] + "veranda   >\r\n" + MSG[296];
  HELP_MODALITA = "ADD_VOCABOLI";
  HELP_PAROLA = "veranda";
  HELP& h = Forms::get<HELP>();
  QFont bold = h.Label1->font();
  bold.setBold(true);
  h.Label1->setFont(bold);
  h.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
  ASSERT_TRUE(h.Frame3->isVisible());

  // White ink of the message between the label's top and the frame's.
  const QImage img = h.grab().toImage();
  const QRect band(h.Label1->x(), h.Label1->y(), h.Label1->width(), h.Frame3->y() - h.Label1->y());
  int ink = 0;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x)
      if (img.pixelColor(x, y).lightness() > 200) ++ink;
  EXPECT_GT(ink, 200);
}

TEST(VocabularyEditor, ANewWordFitsPastTheUsualListSize) {
  std::vector<Parola> many;
  std::vector<QByteArray> names;
  for (int i = 0; i < 5001; ++i) names.push_back("parola" + QByteArray::number(i));
  for (const QByteArray& n : names) many.push_back({n.constData(), "", "", "", "", ""});
  openProject(many);
  EXPECT_EQ(NUM_VOCABOLI, 5005);  // 5001 base words, an empty row, four project words
  inEditor([](HELP& h) {
    click(h.Label9);
    EXPECT_EQ(h.rigaVocabolo(), 5006);
    QTest::keyClicks(h.Text2, "ultima");
    click(h.Command6);
    EXPECT_TRUE(items(h).contains("ultima"));
  });
  EXPECT_EQ(rows().last(), "0|ultima||||ignora||");
  EXPECT_GT(TABELLA_VOCABOLI.size(), 5001u);
}

TEST(VocabularyEditor, AFailedSaveIsReportedAndTheEditorStaysUsable) {
  openProject();
  connection().Execute("DROP TABLE VOCABOLARIO");
  inEditor([](HELP& h) {
    chooseWord(h, "casa    +");
    tick(h.OGGETTO_CBOX);
    click(h.Command5);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_TRUE(prompts()[0].startsWith("Il vocabolario del progetto non è stato aggiornato.")) << prompts()[0].toStdString();
    EXPECT_TRUE(items(h).contains("casa    +"));
  });
}

TEST(VocabularyEditor, ItsListsShowWholeRowsWhateverTheFont) {
  // The last row of a list is never cut by its bottom edge: the word list
  // is a whole number of rows high, the quantity list shows all six.
  openProject();
  for (int i = 1; i <= 80; ++i) addProjectWord("0", QString("stanza%1").arg(i), "luogo", "");
  fixtures::mainWindow().CARICA_VOCABOLARIO();
  const QFont usual = QApplication::font();
  for (const double points : {7.0, 9.0, 10.5, 13.0}) {
    SCOPED_TRACE(points);
    QFont f = usual;
    f.setPointSizeF(points);
    QApplication::setFont(f);
    inEditor([](HELP& h) {
      const int row = h.List3->sizeHintForRow(0);
      ASSERT_GT(row, 0);
      EXPECT_EQ(h.List3->viewport()->height() % row, 0) << h.List3->viewport()->height() << " / " << row;
      EXPECT_LE(h.List3->geometry().bottom(), h.Frame2->height());
      EXPECT_LE(h.Frame2->geometry().bottom(), h.height());
      ASSERT_EQ(h.List1->count(), 6);
      EXPECT_GE(h.List1->height() - 2 * h.List1->frameWidth(), 6 * h.List1->sizeHintForRow(0));
      EXPECT_LE(h.List1->geometry().bottom(), h.Frame5->height());
    });
  }
  QApplication::setFont(usual);
}
