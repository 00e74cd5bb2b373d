// The phrase check of a voice command against the vocabulary, with the
// notices answered as a user answers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_voce.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "voice/gestione_db.h"
#include "voice/vocabolario.h"
#include "voice/vocale.h"

using namespace VARIABILI;
using namespace fixtures;

namespace {

struct Notice {
  QString message, title, no, add;
};

// What the user does with one notice.
using Answer = std::function<void(HELP&)>;

void pressNo(HELP& h) { click(h.Command1); }
void pressAdd(HELP& h) { click(h.Command2); }

// Reads every notice the moment it appears and answers it once the check
// waits for it, as the user would. A notice is its window being shown: the
// check opens the next one as soon as the last one closes, with no event in
// between, so nothing but the showing tells one notice from the next.
class NoticeAnswerer : public QObject {
 public:
  explicit NoticeAnswerer(std::vector<Answer> answers) : answers_(std::move(answers)) {
    qApp->installEventFilter(this);
  }
  std::vector<Notice> seen;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    HELP* h = qobject_cast<HELP*>(o);
    if (e->type() != QEvent::Show || !h) return false;
    seen.push_back({h->Label1->text(), h->Label2->text(), h->Command1->text(), h->Command2->text()});
    const Answer answer = seen.size() <= answers_.size() ? answers_[seen.size() - 1] : Answer(pressNo);
    QTimer::singleShot(0, h, [h, answer] { answer(*h); });
    return false;
  }

 private:
  std::vector<Answer> answers_;
};

// Checks `phrase` in the voice-command editor's box, answering the notices in
// turn (unlisted ones with "Non inserire"); what each notice showed. A check
// still waiting after ten seconds ends the test: it would never end.
std::vector<Notice> check(const QString& phrase, std::vector<Answer> answers = {}) {
  Forms::get<VOCALE>().Text1->setText(phrase);
  NoticeAnswerer answerer(std::move(answers));
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { qFatal("the phrase check still waits for a closed notice"); });
  watchdog.start(10000);
  GESTIONE_DB::CONTROLLA_VOCABOLI();
  return answerer.seen;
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
  // The user classifies the word in the notice and adds it: the word is
  // stored as classified and known to the rest of the phrase and to later
  // checks; a word not added comes back.
  const Answer addAsPlace = [](HELP& h) {
    ASSERT_TRUE(h.Frame3->isVisible());
    QTest::mouseClick(h.LUOGO_CBOX, Qt::LeftButton, {}, QPoint(6, h.LUOGO_CBOX->height() / 2));
    pressAdd(h);
  };
  EXPECT_EQ(words(check("veranda pergola veranda pergola", {addAsPlace, pressNo})),
            QStringList({"veranda", "pergola", "pergola"}));
  EXPECT_TRUE(check("veranda").empty());
  EXPECT_EQ(scalar("Select NOME1 || '|' || LUOGO || '|' || IGNORA From VOCABOLARIO"), "veranda|luogo|");
  EXPECT_EQ(count("VOCABOLARIO"), 1);
}

// However the notice goes away, the check goes on with the next word.
TEST(PhraseCheck, EveryWayOfClosingTheNoticeEndsItsWait) {
  projectWithBase();
  struct Case {
    const char* how;
    Answer close;
  };
  const Case cases[] = {
      {"Non inserire", pressNo},
      {"close picture", [](HELP& h) { click(h.Image_CHIUDI); }},
      {"close box", [](HELP& h) { h.close(); }},
      {"hidden", [](HELP& h) { h.Hide(); }},
      {"unloaded by the program", [](HELP& h) { h.Unload(); }},
      {"destroyed", [](HELP& h) { h.deleteLater(); }},
      // Another caller's notice in the same window while this one waits:
      // closing the window ends both waits.
      {"shown again by another caller",
       [](HELP& h) {
         QTimer::singleShot(0, &h, [&h] { click(h.Image_CHIUDI); });
         h.Show(Form::vbModal);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const std::vector<Notice> n = check("veranda pergola", {c.close});
    EXPECT_EQ(words(n), QStringList({"veranda", "pergola"}));
    EXPECT_FALSE(Forms::isLoaded<HELP>() && Forms::get<HELP>().isVisible());
  }
  EXPECT_EQ(count("VOCABOLARIO"), 0);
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
