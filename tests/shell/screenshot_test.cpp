// Pictures of the windows a new user meets first: the start window in
// Italian and French, the calibration window, the preferences editor and the
// vocabulary editor with its add-word notice, saved under screenshots/ in
// the build folder for anyone to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_voce.h"
#include "shell/centraggio.h"
#include "shell/form1.h"
#include "shell/help.h"
#include "shell/mdiform1.h"

namespace {
QString save(QWidget& w, const QString& name) {
  const QString dir = QDir::currentPath() + "/screenshots";
  QDir().mkpath(dir);
  const QString file = dir + "/" + name + ".png";
  w.grab().save(file);
  return file;
}
}  // namespace

TEST(Screenshots, StartWindowInItalianAndFrench) {
  Form1& f = Forms::get<Form1>();
  f.Show();
  f.Frame4->show();  // the new-project panel, as after "New Project"
  QTest::qWait(50);
  const QImage italian(save(f, "start_window_it"));
  ASSERT_FALSE(italian.isNull());
  EXPECT_EQ(italian.width(), f.width());

  QTest::mouseClick(f.Image3[4], Qt::LeftButton);
  QTest::qWait(50);
  const QImage french(save(f, "start_window_fr"));
  ASSERT_FALSE(french.isNull());
  // The caption of the panel changed language, so the pictures differ.
  EXPECT_NE(italian, french);
}

TEST(Screenshots, CalibrationWindow) {
  Form1& f = Forms::get<Form1>();
  f.Show();
  fixtures::click(f.Image2);
  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<CENTRAGGIO>() && Forms::get<CENTRAGGIO>().isVisible(); }));
  CENTRAGGIO& cal = Forms::get<CENTRAGGIO>();
  QTest::qWait(50);
  const QImage picture(save(cal, "calibration_window"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), cal.width());
}

TEST(Screenshots, PreferencesEditorWithAProjectOpen) {
  using namespace VARIABILI;
  fixtures::newProject("Casa");
  fixtures::mainWindow().SISTEMA_TABELLA_PREFERENZE();
  const char* stored[][2] = {{"Zona", "SI"}, {"", "NO"}, {"192.168.1.20", "SI"}, {"5000", "NO"}};
  for (int i = 0; i < 4; ++i)
    fixtures::connection().Execute("UPDATE preferenze SET parametro = ?1, valore = ?2 WHERE ID = ?3",
                                   {stored[i][0], stored[i][1], QString::number(i + 1)});
  HELP_MODALITA = "MODALITA_PREFERENZE";
  HELP& h = Forms::get<HELP>();
  h.Show();
  QTest::qWait(50);
  const QImage picture(save(h, "preferences_editor"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), h.width());
}

namespace {
// A project whose vocabulary holds a few words of its own (a place, an
// object, commands with and without a quantity), loaded.
void projectWithWords() {
  fixtures::newProject("Casa");
  LINGUE::ITALIANO();
  const char* words[][4] = {{"garage", "luogo", "", ""},
                            {"luce", "", "", ""},
                            {"alza", "", "regola", "PERCENTUALE"},
                            {"cala", "", "diminuisci", "VOLUME"},
                            {"accendi", "", "on", ""}};
  for (const auto& w : words)
    fixtures::insertRow("VOCABOLARIO", {{"ID1", "0"}, {"NOME1", w[0]}, {"LUOGO", w[1]}, {"OGGETTO", ""},
                                        {"VARIANTE", ""}, {"IGNORA", ""}, {"COMANDO", w[2]}, {"FORMULA", w[3]}});
  // More words than the list shows at once: it scrolls.
  for (int i = 1; i <= 60; ++i)
    fixtures::insertRow("VOCABOLARIO", {{"ID1", "0"}, {"NOME1", QString("stanza%1").arg(i)}, {"LUOGO", "luogo"},
                                        {"OGGETTO", ""}, {"VARIANTE", ""}, {"IGNORA", ""}, {"COMANDO", ""},
                                        {"FORMULA", ""}});
  fixtures::mainWindow().CARICA_VOCABOLARIO();
}
}  // namespace

TEST(Screenshots, VocabularyEditorWithAWordChosen) {
  using namespace VARIABILI;
  projectWithWords();
  HELP_MODALITA = "EditaVOCABOLI";
  HELP_MESSAGGIO = "  ";
  HELP& h = Forms::get<HELP>();
  h.Show();
  QTest::qWait(20);
  const QList<QListWidgetItem*> cala = h.List3->findItems("cala", Qt::MatchExactly);
  ASSERT_EQ(cala.size(), 1);
  QTest::mouseClick(h.List3->viewport(), Qt::LeftButton, {}, h.List3->visualItemRect(cala.first()).center());
  QTest::qWait(50);
  ASSERT_TRUE(h.Frame5->isVisible());
  const QImage picture(save(h, "vocabulary_editor"));
  ASSERT_FALSE(picture.isNull());
}

TEST(Screenshots, AddWordNotice) {
  using namespace VARIABILI;
  projectWithWords();
  // As the voice-phrase check shows it for a word the vocabulary lacks.
  HELP_MESSAGGIO = MSG[295] + "veranda   >\r\n" + MSG[296];
  HELP_MODALITA = "ADD_VOCABOLI";
  HELP_PAROLA = "veranda";
  HELP& h = Forms::get<HELP>();
  h.Label2->setText("Gestione comandi vocali      AVVISO  !  ");
  h.Label2->show();
  QFont bold = h.Label1->font();
  bold.setBold(true);
  h.Label1->setFont(bold);
  h.Command1->setText("Non inserire");
  h.Command2->setText("Aggiungi  vocabolo");
  h.Command1->show();
  h.Command2->show();
  h.Show();
  QTest::qWait(50);
  const QImage picture(save(h, "add_word_notice"));
  ASSERT_FALSE(picture.isNull());
}

TEST(Screenshots, NoticeWindow) {
  using namespace VARIABILI;
  LINGUE::ITALIANO();
  // A question as the program asks it: message, title line, two answers.
  HELP_MESSAGGIO = "   Il collegamento esiste già.\r\n   Vuoi sostituirlo ?";
  HELP_LEFT = 3000;
  HELP_TOP = 3000;
  HELP& h = help::loadAfresh();
  h.Label2->setText("Collegamenti");
  h.Label2->show();
  h.Command1->setText("No");
  h.Command2->setText("Si");
  h.Command1->show();
  h.Command2->show();
  h.Show();
  QTest::qWait(50);
  const QImage picture(save(h, "notice_window"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), h.width());
}
