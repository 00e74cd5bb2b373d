// The phrase check of a voice command against the vocabulary, with the
// notices answered as a user answers them.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "fixtures/project_fixture.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "shared/variabili.h"
#include "shared/lingue.h"
#include "shared/variabili_voce.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "voice/gestione_db.h"
#include "voice/vocabolario.h"
#include "voice/vocale.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

struct Notice {
  QString message, title, no, add;
};

// Answers every notice the check opens, in turn: true presses
// "Aggiungi  vocabolo", false "Non inserire". Returns what each notice showed.
std::vector<Notice> check(const QString& phrase, std::vector<bool> answers = {}) {
  Forms::get<VOCALE>().Text1->setText(phrase);
  std::vector<Notice> seen;
  QTimer poll;
  bool waiting = false;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!Forms::isLoaded<HELP>()) {
      waiting = false;
      return;
    }
    HELP& h = Forms::get<HELP>();
    if (waiting || !h.isVisible()) return;
    waiting = true;
    seen.push_back({h.Label1->text(), h.Label2->text(), h.Command1->text(), h.Command2->text()});
    const bool add = seen.size() <= answers.size() && answers[seen.size() - 1];
    QTest::mouseClick(add ? h.Command2 : h.Command1, Qt::LeftButton);
  });
  poll.start(5);
  GESTIONE_DB::CONTROLLA_VOCABOLI();
  return seen;
}

QStringList words(const std::vector<Notice>& notices) {
  QStringList out;
  for (const Notice& n : notices) out << n.message.section('<', 1).section('>', 0, 0).trimmed();
  return out;
}

// A project with the program's own base vocabulary.
void projectWithBase() {
  newProject();
  LINGUE::ITALIANO();
  ASSERT_TRUE(vocabolario::installaVocabolarioBase());
  mainWindow().CARICA_VOCABOLARIO();
  ASSERT_EQ(TABELLA_VOCABOLI[0][0], "accendi");
}

}  // namespace

TEST(PhraseCheck, KnownWordsPassTheFirstBaseWordIncluded) {
  projectWithBase();
  EXPECT_TRUE(check("  Accendi   LUCE  cucina ").empty());
  EXPECT_TRUE(check("").empty());
  EXPECT_TRUE(check("accendi le luci").empty());  // "luci" is a base word of its own
  EXPECT_EQ(check("tapparell").size(), 1u);
  EXPECT_EQ(Forms::get<VOCALE>().Text1->text(), "tapparell");  // the phrase is never changed
}

TEST(PhraseCheck, UnknownWordsGetOneNoticeEachInOrder) {
  projectWithBase();
  const std::vector<Notice> n = check("accendi lampadario sala veranda");
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0].message, "La parola       <  lampadario   >\r\nnon è presente nel vocabolario.");
  EXPECT_EQ(n[0].title, "Gestione comandi vocali      AVVISO  !  ");
  EXPECT_EQ(n[0].no, "Non inserire");
  EXPECT_EQ(n[0].add, "Aggiungi  vocabolo");
  EXPECT_EQ(words(n), QStringList({"lampadario", "veranda"}));
}

TEST(PhraseCheck, AddedWordPassesLater) {
  projectWithBase();
  // Added at its first notice, the word is known to the rest of the phrase
  // and to later checks; a word not added comes back.
  EXPECT_EQ(words(check("veranda pergola veranda pergola", {true, false})),
            QStringList({"veranda", "pergola", "pergola"}));
  EXPECT_TRUE(check("veranda").empty());
  db::Recordset rs;
  rs.Open("Select NOME1 From VOCABOLARIO", mainWindow().CN);
  EXPECT_EQ(rs.text("NOME1"), "veranda");
}

TEST(PhraseCheck, ShortenedWordsMatchByTheirLength) {
  newProject();
  LINGUE::ITALIANO();
  dialogs::answer(dialogs::vbOK);  // no base vocabulary: told once
  mainWindow().CARICA_VOCABOLARIO();
  struct Case {
    const char* vocab;
    const char* word;
    bool found;
  };
  const Case cases[] = {
      {"luc", "luci", true}, {"lu", "luci", true}, {"lu", "luc", true}, {"lu", "lux", true},
      {"t", "tv", false},    {"t", "tvx", false},  {"Luce", "luce", false}, {"tv", "tv", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vocab) + " " + c.word);
    TABELLA_VOCABOLI[1][0] = c.vocab;
    NUM_VOCABOLI = 1;
    EXPECT_EQ(check(c.word).empty(), c.found);
  }
  NUM_VOCABOLI = 0;
  EXPECT_EQ(check("uno due").size(), 2u);
}
