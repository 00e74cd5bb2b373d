// The preferences editor of the notice dialog, driven as a user drives it:
// typing in a row's box, clicking switch pictures and the rows' bands, then
// saving or closing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_preferenze.h"
#include "shell/help.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

// Rows of preferenze in table order as "parametro|valore".
QStringList rows() {
  db::Recordset rs;
  rs.Open("SELECT coalesce(parametro, '<NULL>') AS p, coalesce(valore, '<NULL>') AS v FROM preferenze", connection());
  QStringList out;
  for (; !rs.isEOF(); rs.MoveNext()) out << rs.text("p") + "|" + rs.text("v");
  return out;
}

// A project whose first rows hold a clone name (on), the clone numbering
// (off), an address with an empty switch and a port (on).
HELP& openEditor(const QString& project = QStringLiteral("Prova")) {
  newProject(project);
  mainWindow().SISTEMA_TABELLA_PREFERENZE();
  const char* stored[][2] = {{"Zona", "SI"}, {"", "NO"}, {"10.0.0.5", ""}, {"5000", "SI"}, {"spare", "SI"}};
  for (int i = 0; i < 5; ++i)
    connection().Execute("UPDATE preferenze SET parametro = ?1, valore = ?2 WHERE ID = ?3",
                         {stored[i][0], stored[i][1], QString::number(i + 1)});
  HELP_MODALITA = "MODALITA_PREFERENZE";
  HELP& h = Forms::get<HELP>();
  h.Show();
  QTest::qWait(1);
  return h;
}

using fixtures::click;

// A click where the user sees a picture: through the window, so whatever
// lies on top at that point gets it.
void clickWhereShown(HELP& h, QWidget* picture) {
  QTest::mouseClick(h.windowHandle(), Qt::LeftButton, {}, picture->mapTo(&h, picture->rect().center()));
  QTest::qWait(1);
}

void retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClicks(box, text);
}

// "+" for a row showing yes, "-" for no, "." for none.
QString switches(HELP& h) {
  QString s;
  for (int i = 0; i < HELP::kRighePreferenze; ++i)
    s += !h.Image7[i]->isHidden() ? '+' : !h.Image8[i]->isHidden() ? '-' : '.';
  return s;
}

// A press where the user sees it: through the window, so labels and switch
// areas let it fall through to the editor below them.
void pressOnEditor(HELP& h, double xTwips, double yTwips) {
  const QPoint inFrame(int(xTwips / twips::kPerPixel), int(yTwips / twips::kPerPixel));
  QTest::mouseClick(h.windowHandle(), Qt::LeftButton, {}, h.Frame4->mapTo(&h, inFrame));
  QTest::qWait(1);
}

}  // namespace

TEST(PreferencesEditor, ShowsTheFourRowsOfTheProject) {
  HELP& h = openEditor();
  EXPECT_EQ(h.Width(), 7284 + 60);
  EXPECT_EQ(h.Height(), 6588 + 60);
  EXPECT_TRUE(h.Label1->isHidden());
  const char* labels[] = {"Nome dei clonati", "Autoincremento clonati", "Indirizzo IP", "Porta", ""};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(h.Label10[i]->text(), labels[i]);
  EXPECT_EQ(h.Text3[0]->text(), "Zona");
  EXPECT_TRUE(h.Text3[1]->isHidden());
  EXPECT_EQ(h.Text3[2]->text(), "10.0.0.5");
  EXPECT_EQ(h.Text3[3]->text(), "5000");
  EXPECT_TRUE(h.Text3[4]->isHidden());
  EXPECT_EQ(switches(h), "+--+...........");
  EXPECT_EQ(ELENCO_PREFERENZE[4][0], "spare");
}

TEST(PreferencesEditor, SaveWritesOnlyTheEditedRow) {
  HELP& h = openEditor();
  QStringList expected = rows();

  retype(h.Text3[2], "192.168.1.9");
  EXPECT_EQ(ELENCO_PREFERENZE[2][0], "192.168.1.9");
  click(h.Image8[2]);
  EXPECT_EQ(ELENCO_PREFERENZE[2][1], "SI");
  EXPECT_EQ(rows(), expected);  // nothing written before the save

  clickWhereShown(h, h.Image2);

  expected[2] = "192.168.1.9|SI";
  EXPECT_EQ(rows(), expected);
  EXPECT_FALSE(Forms::isLoaded<HELP>());
  EXPECT_EQ(HELP_MODALITA, "");
  EXPECT_EQ(ELENCO_PREFERENZE[2][0], "192.168.1.9");
}

// Each way out without the save picture (the close picture, the close box)
// asks "Vuoi veramente uscire senza salvare ?" once a row was edited: "No"
// keeps the editor with the edits, which the save picture then writes;
// "Sì" closes, the table stays as it was and the edits are dropped from
// the preferences in use. Looked at only, it closes at once.
TEST(PreferencesEditor, EveryWayOutWithoutSavingAsksThenDropsTheEdits) {
  LINGUE::ITALIANO();
  const QStringList question{MSG[63] + " |  "};
  const struct {
    const char* name;
    void (*take)(HELP&);
  } waysOut[] = {
      {"close picture", [](HELP& h) { clickWhereShown(h, h.Image_CHIUDI); }},
      {"close box", [](HELP& h) { h.Unload(Form::vbFormControlMenu); }},
  };
  constexpr int kNothingEdited = 0;
  int projects = 0;
  for (const auto& way : waysOut) {
    for (const int answer : {int(kNothingEdited), int(dialogs::vbNo), int(dialogs::vbYes)}) {
      SCOPED_TRACE(std::string(way.name) + (answer == kNothingEdited ? ", nothing edited" : answer == dialogs::vbNo ? ", No" : ", Sì"));
      HELP& h = openEditor(QString("Prova%1").arg(++projects));
      const QStringList stored = rows();
      if (answer != kNothingEdited) {
        retype(h.Text3[2], "192.168.1.9");
        click(h.Image7[0]);
        EXPECT_EQ(ELENCO_PREFERENZE[0][1], "NO");
        dialogs::answer(answer);
      }
      dialogs::clearShown();
      const QPointer<HELP> window(&h);
      way.take(h);
      EXPECT_EQ(fixtures::messages(), answer == kNothingEdited ? QStringList() : question);
      EXPECT_EQ(rows(), stored);
      if (answer == dialogs::vbNo) {
        ASSERT_TRUE(window && window->isLoaded());
        EXPECT_EQ(h.Text3[2]->text(), "192.168.1.9");
        EXPECT_EQ(switches(h), "---+...........");
        EXPECT_EQ(ELENCO_PREFERENZE[2][0], "192.168.1.9");
        clickWhereShown(h, h.Image2);
        EXPECT_EQ(rows().mid(0, 3), QStringList({"Zona|NO", "|NO", "192.168.1.9|"}));
        EXPECT_FALSE(Forms::isLoaded<HELP>());
        continue;
      }
      EXPECT_FALSE(Forms::isLoaded<HELP>());
      EXPECT_EQ(ELENCO_PREFERENZE[2][0], "10.0.0.5");
      EXPECT_EQ(ELENCO_PREFERENZE[0][1], "SI");
    }
  }
}

TEST(PreferencesEditor, PressOnARowsBandFlipsItsSwitch) {
  struct Case {
    const char* where;
    double x, y;
    const char* after;
  };
  // Row i's band: 768 + 384 i to 250 twips below.
  const Case cases[] = {
      {"on the label of row 1", 400, 1152 + 120, "++-+..........."},
      {"on the switch area of row 3, back", 6000, 1920 + 40, "++--..........."},
      {"lower part of row 0", 400, 768 + 300, "++--..........."},
      {"band of row 5, not offered", 400, 2688 + 100, "++--..........."},
      {"title band", 400, 100, "++--..........."},
  };
  HELP& h = openEditor();
  for (const Case& c : cases) {
    pressOnEditor(h, c.x, c.y);
    EXPECT_EQ(switches(h), c.after) << c.where;
  }
  EXPECT_EQ(ELENCO_PREFERENZE[1][1], "SI");
  EXPECT_EQ(ELENCO_PREFERENZE[3][1], "NO");
}
