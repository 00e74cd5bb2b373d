// The bus scan of the main page against the fake programmer, which answers
// the type queries of three addresses: the frames on the wire, the three
// lists, the scan list file, the insertion question and the ways a scan
// ends.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include "climate_lighting/dali.h"
#include "kit/dialogs.h"
#include "module_editor/moduli.h"
#include "programming/programming_fixture.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_progetto.h"
#include "shared/variabili_records.h"
#include "shell/help.h"
#include "shell/scan_bus.h"
#include "system/paths.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

using scan_bus::typeAnswer;

class Scansione : public Programmazione {
 public:
  Form3* page = nullptr;

  // The project holds 005111, 006011 and 007011; 005111, 006011 and the
  // new modules answer.
  void SetUp() override {
    Programmazione::SetUp();
    scansione::attese().tick = 5;
    module(1, "005111", "Luci");
    module(2, "006011", "Rele");
    module(3, "007011", "Assente");
    answering({"005111", "006011", "009011", "009111"});
    connectSerial();
    page = &Forms::get<Form3>();
    page->Show();
  }
  void answering(const QList<QByteArray>& codes) { scan_bus::answering(fake, codes); }
  // Runs `act` once `ready` holds (looked at from the waits of the scan,
  // which serve events).
  void when(const std::function<bool()>& ready, const std::function<void()>& act) {
    auto* t = new QTimer(page);
    t->setInterval(30);
    QObject::connect(t, &QTimer::timeout, [t, ready, act] {
      if (!ready()) return;
      t->stop();
      act();
      t->deleteLater();
    });
    t->start();
  }
  // Runs `act` on the window named `name` once it shows.
  void onceShown(const QString& name, const std::function<void(Form&)>& act) {
    when(
        [name] {
          Form* w = Forms::find(name);
          return w != nullptr && w->isVisible();
        },
        [name, act] { act(*Forms::find(name)); });
  }
  // Presses a button of the insertion question once it shows.
  void answerWith(const std::function<void(HELP&)>& press) {
    onceShown("HELP", [press](Form& w) { press(static_cast<HELP&>(w)); });
  }
  bool scanEnded() {
    return fixtures::waitFor([this] { return !page->Timer1->Enabled() && SCANSIONE_ATTIVA_vuota(); }, 20000);
  }
  // Some polls have gone out, none yet to an address where a module
  // answers. At least five: a busy machine may serve two polls between two
  // looks at the counter.
  bool pollsUnderWay() {
    return fixtures::waitFor([this] { return page->Label22->text().toInt(nullptr, 16) >= 5; }, 5000);
  }
  bool SCANSIONE_ATTIVA_vuota() const { return page->SCANSIONE_ATTIVA.isEmpty(); }
  QStringList items(QListWidget* l) const {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
};

}  // namespace

TEST_F(Scansione, AFullScanListsFoundNewAndMissingModulesAndWritesTheList) {
  struct Caso {
    const char* come;
    std::function<void(HELP&)> press;
  };
  const std::vector<Caso> casi = {
      {"Non inserirli", [](HELP& h) { QTest::mouseClick(h.Command3, Qt::LeftButton); }},
      {"closed without a button", [](HELP& h) { h.Unload(); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.come);
    const size_t before = fake.frames().size();
    answerWith(c.press);
    fixtures::click(page->ImageA8);
    ASSERT_TRUE(scanEnded());

    EXPECT_EQ(items(page->List1), (QStringList{"005111", "006011", "009011", "009111"}));
    EXPECT_EQ(items(page->List2), (QStringList{"009011", "009111"}));
    ASSERT_EQ(page->List6->count(), 1);
    EXPECT_TRUE(page->List6->item(0)->text().startsWith("007011")) << page->List6->item(0)->text().toStdString();
    EXPECT_EQ(page->Label2->text(), "4");
    EXPECT_EQ(page->Label4->text(), "2");
    EXPECT_EQ(page->Label5->text(), "1");
    EXPECT_EQ(page->Label22->text(), "100");
    // Nothing inserted; the panel stays with its lists.
    EXPECT_TRUE(page->Frame5->isVisible());
    EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM attive"), "3");
    EXPECT_FALSE(Forms::find("MODULI"));
    // 256 polls, the enter broadcast before every twentieth, the leave
    // broadcast at the end.
    const auto& f = fake.frames();
    ASSERT_EQ(f.size() - before, 256u + 13u + 1u);
    EXPECT_EQ(f[before].text, kEnter);
    EXPECT_EQ(f[before + 1].text, "0000[20A01000000]");
    EXPECT_EQ(f.back().text, kLeave);
  }
  // The scan's broadcasts carry nothing after their NUL.
  const QByteArray wire = fake.ptyReceived();
  EXPECT_TRUE(wire.contains(QByteArray("00(1E600000055]\0" "0000[20A01000000]\0", 34)));
  EXPECT_TRUE(wire.contains(QByteArray("0000[4CA01FF0000]\0" "00(366000000AA]\0", 34)));
  EXPECT_FALSE(wire.contains("_"));

  const QStringList liste = QDir(paths::local(CARTELLA_PROGETTO)).entryList({"* LISTA_SCANSIONE.txt"});
  ASSERT_GE(liste.size(), 1);
  QFile lista(QDir(paths::local(CARTELLA_PROGETTO)).filePath(liste.last()));
  ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
  EXPECT_EQ(lista.readAll(), "005111\r\n006011\r\n009011\r\n009111\r\n\r\n");
}

TEST_F(Scansione, AllTogetherInsertsEveryNewModuleThroughTheModuleEditor) {
  answerWith([](HELP& h) { QTest::mouseClick(h.Command2, Qt::LeftButton); });
  fixtures::click(page->ImageA8);
  ASSERT_TRUE(scanEnded());
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM attive WHERE substr(Codice,1,6) IN ('009011', '009111')"), "2");
  ASSERT_FALSE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::shown().back().prompt, MSG[307]);
  EXPECT_EQ(dialogs::shown().back().title, MSG[304]);
  EXPECT_FALSE(page->Frame5->isVisible());
  EXPECT_EQ(AGGIUNTA_DA_SCANSIONE, 0);
}

// "Tutti insieme" with a DALI interface between two new modules. The DALI
// window does not store its interface by itself as the module editor does:
// the insertion waits while it is open (the next module's editor would
// cover it, and the scan would end without it), and goes on once the
// installer has left it. Saved, the interface is in the project and every
// module is said inserted; left without a save, the scan's end names it,
// the panel keeps it as new, and the page counts the modules the project
// holds.
struct DaliLeft {
  const char* how;
  std::function<void(DALI&)> leave;
  bool saved;
};

void PrintTo(const DaliLeft& c, std::ostream* os) { *os << c.how; }

class ScansioneDali : public Scansione, public ::testing::WithParamInterface<DaliLeft> {};

INSTANTIATE_TEST_SUITE_P(
    Ways, ScansioneDali,
    ::testing::Values(DaliLeft{"Salva", [](DALI& w) { fixtures::click(w.Image7); }, true},
                      DaliLeft{"CloseBox", [](DALI& w) { w.close(); }, false},
                      DaliLeft{"MenuPrecedente",
                               [](DALI& w) {
                                 dialogs::answer(dialogs::vbYes);
                                 fixtures::click(w.Image1);
                               },
                               false}),
    [](const ::testing::TestParamInfo<DaliLeft>& i) { return std::string(i.param.how); });

TEST_P(ScansioneDali, AllTogetherWaitsForTheDaliWindowAndNamesTheInterfaceLeftUnsaved) {
  answering({"005111", "006011", "009011", "00954E", "009811"});
  answerWith([](HELP& h) { QTest::mouseClick(h.Command2, Qt::LeftButton); });
  QString opened;
  QStringList editorsMeanwhile, messagesMeanwhile;
  onceShown("DALI", [&](Form& w) {
    DALI& dali = static_cast<DALI&>(w);
    opened = dali.interfaceCode();
    // The installer takes longer over the window than a module editor
    // takes to store itself.
    for (int i = 0; i < 30; ++i) {
      if (Form* editor = Forms::find("MODULI")) editorsMeanwhile << CODICE_MODULO + " " + editor->formName();
      QTest::qWait(50);
    }
    editorsMeanwhile.removeDuplicates();
    messagesMeanwhile = fixtures::prompts();
    EXPECT_TRUE(dali.isVisible());
    GetParam().leave(dali);
  });
  dialogs::clearShown();
  fixtures::click(page->ImageA8);
  ASSERT_TRUE(scanEnded());

  EXPECT_EQ(opened, "00954E");
  EXPECT_EQ(editorsMeanwhile, QStringList()) << "the next module's editor opened over the DALI window";
  EXPECT_FALSE(messagesMeanwhile.contains(MSG[307]));
  EXPECT_FALSE(Forms::isLoaded<DALI>());
  EXPECT_EQ(AGGIUNTA_DA_SCANSIONE, 0);
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(Codice, ',') FROM (SELECT Codice FROM attive ORDER BY Codice)"),
            GetParam().saved ? "005111,006011,007011,009011,00954E,009811" : "005111,006011,007011,009011,009811");
  const QString count = GetParam().saved ? "6" : "5";
  EXPECT_TRUE(page->Caption().endsWith("moduli    " + count)) << page->Caption().toStdString();
  EXPECT_EQ(page->Combo1->count(), count.toInt());
  ASSERT_FALSE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::shown().back().title, MSG[304]);
  if (GetParam().saved) {
    EXPECT_EQ(dialogs::shown().back().prompt, MSG[307]);
    EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '00954E' AND tipologia = 'DALI'"), "64");
    EXPECT_FALSE(page->Frame5->isVisible());
    return;
  }
  EXPECT_EQ(dialogs::shown().back().prompt,
            MSG[291] + "\r\n\r\n00954E\r\n\r\n" + QString::fromUtf8("La loro finestra è stata chiusa senza salvare."));
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '00954E'"), "0");
  EXPECT_TRUE(page->Frame5->isVisible());
  EXPECT_EQ(items(page->List2), QStringList{"00954E"});
  EXPECT_EQ(page->Label4->text(), "1");
  EXPECT_TRUE(SCANSIONE_ATTIVA_vuota());
}

// The end of "Tutti insieme" that names a module left without a save speaks
// the program's language whole: the table's heading, the module, and why.
// The German table has no heading of its own: it keeps the Italian one.
TEST_F(Scansione, TheEndOfAllTogetherNamesTheModulesLeftUnsavedInTheProgramsLanguage) {
  const struct {
    const char* lingua;
    void (*carica)();
    const char* messaggio;
  } lingue[] = {
      {"ita", LINGUE::ITALIANO,
       "Rilevati moduli non inseriti nel progetto\r\n\r\n00954E\r\n\r\nLa loro finestra è stata chiusa senza salvare."},
      {"fra", LINGUE::FRANCESE,
       "Modules détectés non insérés dans le projet\r\n\r\n00954E\r\n\r\nLeur fenêtre a été fermée sans enregistrer."},
      {"spa", LINGUE::SPAGNOLO,
       "Detectados módulos no incluidos en el proyecto\r\n\r\n00954E\r\n\r\nSu ventana se cerró sin guardar."},
      {"ted", LINGUE::TEDESCO,
       "Rilevati moduli non inseriti nel progetto\r\n\r\n00954E\r\n\r\nIhr Fenster wurde ohne Speichern geschlossen."},
  };
  answering({"005111", "006011", "00954E"});
  for (const auto& l : lingue) {
    SCOPED_TRACE(l.lingua);
    LINGUE::ITALIANO();  // as the start window does before another language
    l.carica();
    answerWith([](HELP& h) { QTest::mouseClick(h.Command2, Qt::LeftButton); });
    onceShown("DALI", [](Form& w) { w.close(); });
    dialogs::clearShown();
    fixtures::click(page->ImageA8);
    ASSERT_TRUE(scanEnded());
    ASSERT_FALSE(dialogs::shown().empty());
    EXPECT_EQ(dialogs::shown().back().prompt, QString::fromUtf8(l.messaggio));
    EXPECT_EQ(dialogs::shown().back().title, MSG[304]);
  }
}

// While "Tutti insieme" waits for the DALI window, the first of three new
// modules, the installer leaves the panel with ESCI and scans again, "Tutti
// insieme" once more: that second insertion takes the DALI window still
// open and the two relays after it. Once the DALI window is saved, the
// second insertion stores the relays and ends; the first one ends with it:
// no editor opens again for a module already stored, each module is stored
// once, and the end is said once.
TEST_F(Scansione, AllTogetherEndsWhenASecondScanInsertedItsModulesMeanwhile) {
  answering({"005111", "006011", "00854E", "009011", "009811"});
  // Every opening of the module editor, with its module (an editor shown
  // for another module, or a new editor); one for a module the project
  // holds already is left at once, as the installer would.
  QStringList opened;
  QTimer editors;
  editors.setInterval(20);
  QPointer<Form> last;
  QObject::connect(&editors, &QTimer::timeout, [&opened, &last] {
    Form* editor = Forms::find("MODULI");
    if (editor == nullptr || !editor->isVisible()) return;
    if (editor == last && !opened.isEmpty() && opened.back() == CODICE_MODULO) return;
    last = editor;
    opened << CODICE_MODULO;
    if (opened.count(CODICE_MODULO) > 1) editor->Unload();
  });
  editors.start();
  const auto tuttiInsieme = [](HELP& h) { QTest::mouseClick(h.Command2, Qt::LeftButton); };
  bool secondAnswered = false;
  answerWith(tuttiInsieme);
  onceShown("DALI", [&](Form&) {
    fixtures::click(page->Command2[0]);  // ESCI
    EXPECT_FALSE(page->Frame5->isVisible());
    answerWith([&](HELP& h) {
      EXPECT_EQ(items(page->List2), (QStringList{"00854E", "009011", "009811"}));
      tuttiInsieme(h);
      secondAnswered = true;
    });
    fixtures::click(page->ImageA8);
  });
  // Saved once the second insertion waits for it.
  when([&] { return secondAnswered && AGGIUNTA_DA_SCANSIONE == -1 && Forms::isLoaded<DALI>(); },
       [] { fixtures::click(Forms::get<DALI>().Image7); });
  dialogs::clearShown();
  fixtures::click(page->ImageA8);
  // The second scan and its insertion run inside the first one's wait: the
  // scan is seen ended once both have returned.
  ASSERT_TRUE(scanEnded());
  ASSERT_TRUE(secondAnswered);

  EXPECT_EQ(opened, (QStringList{"009011", "009811"}));
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(Codice, ',') FROM (SELECT Codice FROM attive ORDER BY Codice)"),
            "005111,006011,007011,00854E,009011,009811");
  EXPECT_EQ(fixtures::scalar("SELECT COUNT(*) FROM nick WHERE codice = '00854E' AND tipologia = 'DALI'"), "64");
  EXPECT_TRUE(page->Caption().endsWith("moduli    6")) << page->Caption().toStdString();
  EXPECT_EQ(fixtures::messages().count(MSG[307] + " | " + MSG[304]), 1);
  EXPECT_EQ(fixtures::messages().back(), MSG[307] + " | " + MSG[304]);
  EXPECT_FALSE(page->Frame5->isVisible());
  EXPECT_TRUE(SCANSIONE_ATTIVA_vuota());
}

// A module the program refuses at once (a type the editor does not
// support, a radio device in a project without a radio module: its own
// message says so) is not named again at the end. The modules whose window
// was left without a save are: the DALI interface closed, and a module
// whose editor asked for a name (its address is below 80) and was closed
// by its close box.
TEST_F(Scansione, AllTogetherNamesTheModulesLeftUnsavedButNotThoseRefused) {
  answering({"003011", "005111", "006011", "009011", "009301", "009434", "00954E", "009811"});
  answerWith([](HELP& h) { QTest::mouseClick(h.Command2, Qt::LeftButton); });
  onceShown("MODULI", [](Form& w) {
    EXPECT_EQ(CODICE_MODULO, "003011");
    ASSERT_TRUE(fixtures::waitFor([] { return fixtures::prompts().contains(MSG[314]); }, 5000));
    dialogs::answer(dialogs::vbYes);  // leave without saving
    w.close();
  });
  onceShown("DALI", [](Form& w) { w.close(); });
  dialogs::clearShown();
  fixtures::click(page->ImageA8);
  ASSERT_TRUE(scanEnded());

  const QStringList messages = fixtures::messages();
  EXPECT_EQ(messages.count(MSG[53] + " | " + MSG[49]), 1);
  EXPECT_EQ(messages.count(MSG[52] + " | " + MSG[49]), 1);
  EXPECT_FALSE(messages.contains(MSG[307] + " | " + MSG[304]));
  ASSERT_FALSE(messages.isEmpty());
  EXPECT_EQ(messages.back(), MSG[291] + "\r\n\r\n003011\r\n00954E\r\n\r\n" +
                                 QString::fromUtf8("La loro finestra è stata chiusa senza salvare.") + " | " + MSG[304]);
  EXPECT_EQ(items(page->List2), (QStringList{"003011", "00954E"}));
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(Codice, ',') FROM (SELECT Codice FROM attive ORDER BY Codice)"),
            "005111,006011,007011,009011,009811");
}

// After "Tutti insieme" the page's finder is the installer's next way to a
// module: a module chosen in it opens in its editor.
TEST_F(Scansione, AfterAllTogetherAModuleChosenInTheFinderOpens) {
  answerWith([](HELP& h) { QTest::mouseClick(h.Command2, Qt::LeftButton); });
  fixtures::click(page->ImageA8);
  ASSERT_TRUE(scanEnded());
  ASSERT_TRUE(fixtures::waitFor([] { return EDITOR_MODULO_APERTO == 0 && !Forms::isLoaded<MODULI>(); }, 5000));

  fixtures::click(page->Image6);
  ASSERT_TRUE(page->Combo1->isVisible());
  const int row = page->Combo1->findText("009111", Qt::MatchStartsWith);
  ASSERT_GE(row, 0);
  // Chosen in the dropped list with the mouse, as the installer does.
  page->Combo1->showPopup();
  QAbstractItemView* list = page->Combo1->view();
  ASSERT_TRUE(fixtures::waitFor([list] { return list->isVisible(); }));
  const QRect item = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());

  ASSERT_TRUE(fixtures::waitFor([] { return Forms::isLoaded<MODULI>(); }, 3000)) << "the finder opened nothing";
  EXPECT_EQ(CODICE_MODULO, "009111");
  EXPECT_TRUE(Forms::get<MODULI>().isVisible());
}

// In a project without modules the first module inserted is also the first
// row of the page's finder: listing it must not choose it, or the page
// opens that module's editor once more by itself and goes, and the
// insertion ends with the first module.
TEST_F(Scansione, AllTogetherInsertsEveryModuleIntoAProjectWithoutModules) {
  fixtures::connection().Execute("DELETE FROM attive");
  page->Unload();
  page = &Forms::get<Form3>();
  page->Show();
  ASSERT_EQ(page->Combo1->count(), 0);
  answerWith([](HELP& h) { QTest::mouseClick(h.Command2, Qt::LeftButton); });
  fixtures::click(page->ImageA8);
  ASSERT_TRUE(scanEnded());
  ASSERT_TRUE(fixtures::waitFor([] { return AGGIUNTA_DA_SCANSIONE == 0 && EDITOR_MODULO_APERTO == 0; }, 20000));
  EXPECT_EQ(fixtures::scalar("SELECT group_concat(Codice, ',') FROM (SELECT Codice FROM attive ORDER BY Codice)"),
            "005111,006011,009011,009111");
  ASSERT_FALSE(dialogs::shown().empty());
  EXPECT_EQ(dialogs::shown().back().prompt, MSG[307]);
  EXPECT_FALSE(page->Timer2->Enabled());
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
}

// FERMA and ESCI end a running scan as the scan button does: the polls stop
// and the modules are told to leave programming mode.
TEST_F(Scansione, FermaAndEsciStopThePollsAndSendTheLeaveBroadcast) {
  for (int bottone : {1, 0}) {
    SCOPED_TRACE(bottone);
    if (bottone == 0) page->SCANSIONE_ATTIVA.clear();  // after FERMA the scan button would compare
    fixtures::click(page->ImageA8);
    ASSERT_TRUE(pollsUnderWay());
    fixtures::click(page->Command2[bottone]);
    EXPECT_FALSE(page->Timer1->Enabled());
    EXPECT_EQ(SCANSIONE_IN_CORSO, "");
    EXPECT_TRUE(fixtures::waitFor([this] { return fake.frames().back().text == kLeave; }));
    const size_t sent = fake.frames().size();
    QTest::qWait(100);
    EXPECT_EQ(fake.frames().size(), sent);
  }
  EXPECT_FALSE(page->Frame5->isVisible());
}

// The scan button pressed again while the polls run: they stop, the leave
// broadcast goes out, and the comparison runs once, with what answered so
// far (here nothing: every module of the project is missing).
TEST_F(Scansione, TheScanButtonStopsARunningScanAndComparesOnce) {
  fixtures::click(page->ImageA8);
  ASSERT_TRUE(pollsUnderWay());
  dialogs::clearShown();
  fixtures::click(page->ImageA8);

  EXPECT_FALSE(page->Timer1->Enabled());
  EXPECT_TRUE(fixtures::waitFor([this] { return fake.frames().back().text == kLeave; }));
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[303] + " | " + MSG[304]});
  EXPECT_EQ(page->Label9->text(), "SCANSIONE  TERMINATA");
  EXPECT_EQ(page->Label5->text(), "3");
  EXPECT_EQ(page->List2->count(), 0);
  const size_t sent = fake.frames().size();
  QTest::qWait(100);
  EXPECT_EQ(fake.frames().size(), sent) << "no poll after the stop";
  EXPECT_EQ(fixtures::messages().size(), 1) << "the comparison ran once";
  // The scan is over for the receive path too: a type answer that comes
  // later (a module powered on, the page's module type query) is not
  // collected as found by the scan.
  EXPECT_EQ(SCANSIONE_IN_CORSO, "");
  fake.sendPty(typeAnswer("009011"));
  QTest::qWait(300);
  EXPECT_EQ(page->List1->count(), 0);
  EXPECT_EQ(page->Label2->text(), "0");
  EXPECT_EQ(QDir(paths::local(CARTELLA_PROGETTO)).entryList({"* LISTA_SCANSIONE.txt"}).size(), 1);
}

// A module that answers at the address of a project module with another
// type is a new module, and the project's module is missing.
TEST_F(Scansione, AnAddressAnsweringWithAnotherTypeIsNewAndTheProjectsModuleMissing) {
  answering({"005111", "006011", "007012"});
  answerWith([](HELP& h) { QTest::mouseClick(h.Command3, Qt::LeftButton); });
  fixtures::click(page->ImageA8);
  ASSERT_TRUE(scanEnded());

  EXPECT_EQ(items(page->List1), (QStringList{"005111", "006011", "007012"}));
  EXPECT_EQ(items(page->List2), QStringList{"007012"});
  ASSERT_EQ(page->List6->count(), 1);
  EXPECT_TRUE(page->List6->item(0)->text().startsWith("007011")) << page->List6->item(0)->text().toStdString();
}

// One at a time: each new module opens in the module editor in turn, and
// after each one but the last the installer is asked whether to stop. The
// editor is closed as soon as it shows; the modules it was opened for are
// returned.
static QStringList oneAtATime(Scansione& t, bool stop) {
  QStringList opened;
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&opened] {
    Form* editor = Forms::find("MODULI");
    if (editor == nullptr || !editor->isVisible()) return;
    opened << CODICE_MODULO;
    editor->Unload();
  });
  closer.start();
  t.answerWith([](HELP& h) { QTest::mouseClick(h.Command1, Qt::LeftButton); });
  dialogs::clearShown();
  dialogs::answer(stop ? dialogs::vbYes : dialogs::vbNo);
  fixtures::click(t.page->ImageA8);
  EXPECT_TRUE(t.scanEnded());
  EXPECT_EQ(fixtures::prompts(), QStringList{MSG[305]});
  EXPECT_EQ(AGGIUNTA_DA_SCANSIONE, 0);
  return opened;
}

TEST_F(Scansione, OneAtATimeStopsWhenTheInstallerSaysSo) {
  EXPECT_EQ(oneAtATime(*this, true), QStringList{"009011"});
}

TEST_F(Scansione, OneAtATimeGoesOnToTheLastNewModule) {
  EXPECT_EQ(oneAtATime(*this, false), (QStringList{"009011", "009111"}));
}
