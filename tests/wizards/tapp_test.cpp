// The shutter wizard's phases 1 to 3 as a user goes through them: the
// warning of a project without modules of the variant, the candidate pages,
// unnamed modules and the module editor hand-over, the order by drag and
// drop and the time fields.
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include "link_editor/form9.h"
#include "module_editor/moduli.h"
#include "wizards/tapp_fixture.h"

using namespace VARIABILI;

namespace {

class ShutterWizard : public tapp_fixture::Wizard {
 protected:
  // The codes of the candidate rows shown, top to bottom.
  static QStringList shownRows(TAPP& w) {
    std::vector<std::pair<double, QString>> rows;
    for (int i = 1; i <= w.NUM_CANDIDATI; ++i) {
      if (!w.Label1[i]->isVisible()) continue;
      EXPECT_TRUE(w.Check_T[i]->isVisible());
      EXPECT_EQ(twips::top(w.Check_T[i]), twips::top(w.Label1[i]));
      rows.emplace_back(twips::top(w.Label1[i]), QString::number(i));
    }
    std::sort(rows.begin(), rows.end());
    QStringList out;
    for (const auto& r : rows) out << r.second;
    return out;
  }
  static QStringList range(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QString::number(i);
    return out;
  }
};

TEST_F(ShutterWizard, WithoutModulesOfItsVariantItWarnsAndClosesItself) {
  struct Case {
    bool tz71;
    QString present, prompt, title;
  };
  const Case cases[] = {
      {false, "1A2071", MSG[326] + "\r\n" + MSG[327], MSG[263]},
      {true, "1A2011",
       QString::fromUtf8("Non ci sono moduli TZ71 in questo progetto\r\nI' utility tapparelle è applicabile solo ai "
                         "moduli TZ71"),
       "          A V V I S O "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present.toStdString());
    fixtures::newProject(c.tz71 ? "Prova71" : "Prova11");
    module(c.present, "Sala");
    TAPP& w = open(c.tz71);
    EXPECT_EQ(w.Caption(), INTESTAZIONE_PROGETTO);
    EXPECT_FALSE(w.Command5[0]->isEnabled());
    EXPECT_TRUE(w.Command5[1]->isEnabled());
    dialogs::clearShown();
    forward(w);
    EXPECT_EQ(fixtures::messages(), QStringList{c.prompt + " | " + c.title});
    ASSERT_TRUE(Forms::isLoaded<TAPP>());
    EXPECT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<TAPP>(); }, 1000));
  }
}

TEST_F(ShutterWizard, FortyFiveCandidatesTwentyToAPage) {
  for (int i = 1; i <= 45; ++i)
    module(QString("%1").arg(0x1000 + i * 0x20, 4, 16, QChar('0')).toUpper() + (i % 2 ? "11" : "12"),
           "Tapparella " + QString::number(i));
  module("2A0071", "Non in elenco");
  TAPP& w = open();
  forward(w);
  ASSERT_EQ(w.NUM_CANDIDATI, 45);
  EXPECT_EQ(w.Label11->text(), "Fase 1  -- Seleziona i moduli che desideri inserire in questa utility poi "
                               "seleziona ''Avanti''  ");
  EXPECT_EQ(w.Label1[1]->text(), "Cod  1020" "11");
  EXPECT_EQ(w.Check_T[2]->text(), "Tapparella 2");
  EXPECT_EQ(w.Check_T[2]->property("Tag").toString(), "104012");
  EXPECT_EQ(twips::top(w.Label1[20]), 500 + 285 * 20);
  struct Step {
    Image* arrow;
    QStringList rows;
    QString page;
    bool previous, next;
  };
  const Step steps[] = {
      {nullptr, range(1, 20), "Pagina  1", false, true},
      {w.Image5, range(21, 40), "Pagina  2", true, true},
      {w.Image5, range(41, 45), "Pagina  3", true, false},
      {w.Image4, range(21, 40), "Pagina  2", true, true},
      {w.Image4, range(1, 20), "Pagina  1", false, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.page.toStdString());
    if (s.arrow) fixtures::click(s.arrow);
    EXPECT_EQ(shownRows(w), s.rows);
    EXPECT_EQ(w.Label4->text(), s.page);
    EXPECT_EQ(w.Image4->isVisible(), s.previous);
    EXPECT_EQ(w.Image5->isVisible(), s.next);
  }
  // A row keeps its place on its page.
  fixtures::click(w.Image5);
  EXPECT_EQ(twips::top(w.Label1[21]), 500 + 285);
}

TEST_F(ShutterWizard, AnUnnamedModuleIsNamedOrDeletedThroughTheModuleEditor) {
  module("1A2011", "");
  module("1A4011", "Sala");
  module("1A6012", "Studio");
  TAPP& w = open();
  forward(w);
  ASSERT_EQ(w.NUM_CANDIDATI, 3);
  EXPECT_EQ(w.Check_T[1]->text(), " ?");
  dialogs::clearShown();
  tick(w, "1A2011");
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[325] + " | KORVO"});
  EXPECT_FALSE(w.Check_T[1]->isChecked());
  tick(w, "1A6012");

  // The code label hands the module to the editor with the wizard hidden;
  // the user names it there and saves.
  bool editorOpen = false, wizardHidden = false;
  QTimer::singleShot(0, [&] {
    editorOpen = Forms::isLoaded<MODULI>() && Forms::get<MODULI>().isVisible();
    wizardHidden = !w.isVisible();
    MODULI& editor = Forms::get<MODULI>();
    editor.Text24->setText("Cucina");
    fixtures::click(editor.Image1[1]);
  });
  fixtures::click(w.Label1[1]);
  EXPECT_TRUE(editorOpen);
  EXPECT_TRUE(wizardHidden);
  EXPECT_EQ(CODICE_MODULO, "1A2011");
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Check_T[1]->text(), "Cucina");
  EXPECT_TRUE(w.Check_T[3]->isChecked());
  EXPECT_EQ(fixtures::scalar("SELECT nome FROM attive WHERE Codice = '1A2011'"), "Cucina");

  // Deleted in the editor: the list no longer has it.
  QTimer::singleShot(0, [] {
    dialogs::answer(dialogs::vbYes);
    dialogs::answer(dialogs::vbYes);
    fixtures::click(Forms::get<MODULI>().Image1[2]);
  });
  fixtures::click(w.Label1[2]);
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(w.NUM_CANDIDATI, 2);
  EXPECT_EQ(w.Label1[1]->text(), "Cod  1A2011");
  EXPECT_EQ(w.Label1[2]->text(), "Cod  1A6012");
  EXPECT_TRUE(w.Label1[2]->isVisible());

  // Forward with nothing ticked: the message and phase 1 again.
  dialogs::clearShown();
  forward(w);
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[328] + " | KORVO"});
  EXPECT_EQ(w.FASE_CORRENTE, 1);
  EXPECT_TRUE(w.Check_T[1]->isVisible());
  EXPECT_FALSE(w.Command5[0]->isEnabled());
}

TEST_F(ShutterWizard, TheOrderIsDraggedAndTheTimesAreKeptInRange) {
  module("1A2011", "A");
  module("1A4011", "B");
  module("1A6011", "C");
  TAPP& w = open();
  chooseAndOrder(w, {"1A2011", "1A4011", "1A6011"});
  ASSERT_EQ(w.NUM_ORDINATI, 3);
  EXPECT_EQ(order(w), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(w.ORDINE_MODULI(1, 0), "Cod  1A2011");
  EXPECT_FALSE(w.Check_T[1]->isVisible());
  EXPECT_FALSE(w.Label1[1]->isVisible());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(w.Label10[i]->isVisible());
    EXPECT_EQ(twips::left(w.Label10[i]), 3360);
  }

  // B dropped above A.
  drag(w, 2, 600);
  EXPECT_EQ(order(w), (QStringList{"B", "A", "C"}));
  EXPECT_EQ(w.ORDINE_MODULI(1, 0), "Cod  1A4011");
  EXPECT_EQ(twips::top(w.Label10[2]), 785);
  EXPECT_EQ(twips::top(w.Label10[1]), 1070);
  // C dropped into A's band (its top 1070, dropped at 1035): the lower
  // index, A, comes first.
  drag(w, 3, 1035);
  EXPECT_EQ(order(w), (QStringList{"B", "A", "C"}));

  forward(w);
  EXPECT_TRUE(w.Text1->isVisible());
  EXPECT_EQ(w.Text1->text(), "35");
  EXPECT_EQ(w.Text2->text(), "1");
  EXPECT_EQ(w.Label11->text(), "Fase 3   -- Imposta i tempi  desiderati poi seleziona ''Avanti''  ");
  typeTime(w.Text1, "300");
  EXPECT_EQ(w.Text1->text(), "255");
  typeTime(w.Text2, "75");
  EXPECT_EQ(w.Text2->text(), "60");
  typeTime(w.Text2, "4x5");
  EXPECT_EQ(w.Text2->text(), "45");
  // A pasted sign is refused whole, as a typed one is: the times stay.
  for (QLineEdit* box : {w.Text1, w.Text2}) {
    const QString before = box->text();
    box->selectAll();
    QGuiApplication::clipboard()->setText("-5");
    box->paste();
    EXPECT_EQ(box->text(), before);
  }

  // Back to phase 2: the order of the list again.
  back(w);
  EXPECT_EQ(order(w), (QStringList{"A", "B", "C"}));
  EXPECT_FALSE(w.Text1->isVisible());
}

TEST_F(ShutterWizard, ADropPlacesEveryChosenModuleHoweverMany) {
  for (int i = 1; i <= 63; ++i)
    module(QString("%1").arg(0x1000 + i * 0x20, 4, 16, QChar('0')).toUpper() + "11", "T" + QString::number(i));
  TAPP& w = open();
  forward(w);
  // Every row of every page ticked as the user does.
  for (;;) {
    for (int i = 1; i <= w.NUM_CANDIDATI; ++i)
      if (w.Check_T[i]->isVisible())
        QTest::mouseClick(w.Check_T[i], Qt::LeftButton, {}, QPoint(6, w.Check_T[i]->height() / 2));
    if (!w.Image5->isVisible()) break;
    fixtures::click(w.Image5);
  }
  forward(w);
  ASSERT_EQ(w.NUM_ORDINATI, 63);
  drag(w, 63, 600);
  const QStringList names = order(w);
  ASSERT_EQ(names.size(), 63);
  EXPECT_EQ(names.first(), "T63");
  EXPECT_EQ(names.mid(1, 2), (QStringList{"T1", "T2"}));
  EXPECT_EQ(names.last(), "T62");
  EXPECT_EQ(twips::top(w.Label10[62]), 500 + 285 * 63);
  EXPECT_EQ(w.ORDINE_MODULI.UBound(0), 63);
  EXPECT_EQ(twips::top(w.Label10[0]), 20000) << "the template is no row of the order";
}

}  // namespace

namespace {

// With a calibrated screen the window is scaled once per load, where the
// page opened it: the link editor's place is taken only from a link editor
// that is open, and reading it never opens one.
TEST_F(ShutterWizard, ScaledOnceWithoutOpeningTheLinkEditor) {
  module("1A2011", "A");
  SCALA_ATTIVA = -1;
  SCALA_ALTEZZA = 100;
  SCALA_LARGHEZZA = 100;
  LARGHEZZA_FINESTRA = 22900;
  ALTEZZA_FINESTRA = 12000;
  FINESTRA_LEFT = 300;
  FINESTRA_TOP = 450;
  TAPP& w = open();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
  EXPECT_EQ(w.FINESTRA_SCALATA, -1);
  EXPECT_FALSE(Forms::isLoaded<Form9>());
  EXPECT_EQ(w.Left(), 300);
  EXPECT_EQ(w.Top(), 450);
}

}  // namespace
