// An installer's whole job for every module type in the program's own list
// of types, and for the LED driver (53) that only technician mode offers,
// two cases per type (each named after its type), each in a project made
// from the start window: the module of the type added between a radio
// receiver and a relay, through the main page's code box in one case, found
// by a bus scan and added with "Tutti insieme" in the other; each module
// named in the editor that opens for it and saved; the project left for the
// start window and opened again with "Apri"; then programmed whole against
// the fake LAN programmer. The project must hold every module under its own
// code and with its name, as many point rows under its code as its type has
// points (none for a type without points of its own), each with its
// module's insertion number, and the run must reach every module.
//
// Then the radio device (35), the type whose module is its settings alone,
// through the code box with its code kind chosen, opened again after the
// project is, and programmed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <map>

#include "buslink/funzioni_calcolo.h"
#include "climate_lighting/dali.h"
#include "fixtures/fake_programmer.h"
#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "module_editor/form11.h"
#include "module_editor/grafica.h"
#include "module_editor/moduli.h"
#include "programming/form4.h"
#include "programming/programming_fixture.h"
#include "shared/lingue.h"
#include "shared/variabili.h"
#include "shared/variabili_pagina.h"
#include "shared/variabili_records.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/help.h"

using namespace VARIABILI;
using fixtures::click;
using fixtures::waitFor;

namespace {

// The points a new module of each type has: inputs and outputs of the
// wired modules, the stored items of the message modules (messages, SMS,
// DMX channels, Modbus strings), the lamps of a DALI interface. 0: the
// type has no points of its own (the radio device): its settings row is the
// whole module.
const std::map<QString, int> kPointsOfType = {
    {"04", 255}, {"05", 16}, {"07", 16}, {"0B", 16}, {"0C", 64}, {"0D", 16}, {"11", 32}, {"12", 32},
    {"14", 8},   {"15", 32}, {"16", 16}, {"17", 16}, {"19", 16}, {"1A", 16}, {"1E", 99}, {"1F", 16},
    {"24", 16},  {"28", 16}, {"2A", 8},  {"2B", 64}, {"2E", 255}, {"34", 8}, {"35", 0},  {"3A", 64},
    {"3E", 255}, {"47", 8},  {"4A", 16}, {"4E", 64}, {"50", 8},  {"52", 8},  {"53", 16}, {"65", 64},
    {"67", 64},  {"68", 64}, {"69", 64}, {"6A", 64}, {"6B", 64}, {"70", 64}, {"71", 64}, {"73", 64},
    {"75", 64},  {"7B", 64}, {"7C", 255}, {"99", 64}, {"F4", 16},
};

// The type that only technician mode accepts.
const QString kTechnicianType = QStringLiteral("53");

// The types of the job: the program's list, and the technician's type.
QStringList typesOfTheJob() { return GRAFICA::tipiSupportati() << kTechnicianType; }

// The name the DALI window stores for an interface: its (here empty) list
// of slave modules; it has no name box.
const QString kDaliName = QStringLiteral("& Slave     ");

struct Module {
  QString code;
  QString name;
};

QString typeOf(const QString& code) { return code.mid(4, 2); }

// The code as printed on the module: from address 0051 on, with its two
// check characters.
QString printedCode(const QString& code) { return code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code); }

// The installer at the editors: whichever editor shows a module of the job,
// the module's name is typed into it and it is saved, as soon as it shows.
// The DALI window is left until no module editor is open: it shows beside
// the editors the scan opens after it, and the installer turns to it once
// those are done.
class Installer {
 public:
  explicit Installer(std::map<QString, QString> names) : names_(std::move(names)) {
    clock_.start();
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }
  const QStringList& saved() const { return saved_; }

 private:
  // The name the job gives `code`, once: an editor seen again for a module
  // already saved is no editor of the job's.
  bool take(const QString& code, QString& name) {
    const auto it = names_.find(code);
    if (it == names_.end() || saved_.contains(code)) return false;
    name = it->second;
    saved_ << code;
    return true;
  }
  static void typeName(QLineEdit* box, const QString& name) {
    box->clear();
    QTest::keyClicks(box, name);
  }
  void tick() {
    if (clock_.elapsed() > kPatienceMs) return giveUp();
    QString name;
    if (Forms::isLoaded<MODULI>() && Forms::get<MODULI>().isVisible() && take(CODICE_MODULO, name)) {
      MODULI& m = Forms::get<MODULI>();
      typeName(m.Text24, name);
      click(m.Image1[1]);
    } else if (Forms::isLoaded<Form11>() && Forms::get<Form11>().isVisible() && take(CODICE_MODULO, name)) {
      Form11& w = Forms::get<Form11>();
      typeName(w.Text4, name);
      click(w.Image1[0]);
    } else if (Forms::isLoaded<DALI>() && Forms::get<DALI>().isVisible() && EDITOR_MODULO_APERTO != -1 &&
               take(Forms::get<DALI>().interfaceCode(), name)) {
      click(Forms::get<DALI>().Image7);
    }
  }

  // An editor that did not close after its save keeps the scan's insertion
  // waiting in it: the case fails, with what was shown, and the editors are
  // closed so that the wait ends.
  void giveUp() {
    timer_.stop();
    ADD_FAILURE() << "the editors were not done after " << kPatienceMs << " ms; shown: "
                  << fixtures::messages().join(" / ").toStdString();
    for (Form* f : {Forms::find("MODULI"), Forms::find("Form11"), Forms::find("DALI")})
      if (f) f->Unload();
  }

  static constexpr int kPatienceMs = 40000;
  std::map<QString, QString> names_;
  QStringList saved_;
  QElapsedTimer clock_;
  QTimer timer_;
};

// A module's answer to the type query of its address.
QByteArray typeAnswer(const QString& code) {
  return programming_fixture::framed(("[8" + code.left(4) + "FF" + code.mid(4, 2) + "]").toLatin1()).mid(2);
}

// The installer's steps from the start window to the programming run, on a
// fake LAN programmer.
class InstallerJob : public ::testing::Test {
 protected:
  FakeProgrammer fake;

  void SetUp() override {
    LINGUE::ITALIANO();
    scansione::attese() = {5, 0};
    programming::attese() = {60000, 20, 50};
    fixtures::connectLanProgrammer(fake);
  }

  static Form3& page() {
    Form3& p = Forms::get<Form3>();
    p.Show();
    return p;
  }

  // The start window's "Nuovo": the name typed and confirmed. In technician
  // mode the installer first types the code of the hour into the start
  // window's hidden box.
  static void createProject(const QString& name, bool technician = false) {
    Form1& start = Forms::get<Form1>();
    start.Show();
    if (technician) {
      Form1::clock = [] { return QTime(9, 5); };
      click(start.Frame21);
      QTest::keyClicks(start.Text5, Form1::technicianCode(QTime(9, 5)));
      ASSERT_EQ(MODO_SERVICE, "SI");
    }
    click(start.Image1[1]);
    QTest::keyClicks(start.Text2, name);
    QTest::keyClick(start.Text2, Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(); }));
  }

  // "Aggiungi" on the main page and the printed code typed.
  static void typeCode(const QString& code) {
    Form3& p = page();
    click(p.Image3);
    QTest::keyClicks(p.Text3, printedCode(code).toLower());
  }

  // The editor is done and the page is back.
  static bool backOnThePage() {
    return EDITOR_MODULO_APERTO == 0 && !Forms::isLoaded<DALI>() && Forms::isLoaded<Form3>() &&
           Forms::get<Form3>().isVisible();
  }

  // "Aggiungi" and the printed code typed; the editor that opens is the
  // installer's, and the page comes back when it is saved.
  static void addByCode(const Module& m, const Installer& installer) {
    SCOPED_TRACE(m.code.toStdString());
    typeCode(m.code);
    ASSERT_TRUE(waitFor([&] { return installer.saved().contains(m.code) && backOnThePage(); }, 30000));
  }

  // "Torna alla pagina iniziale", then "Apri" and the project's file.
  static void reopen(const QString& folder, const QString& file) {
    click(page().Label1[6]);
    ASSERT_TRUE(waitFor([] { return Forms::isLoaded<Form1>(); }));
    Form1& start = Forms::get<Form1>();
    start.Show();
    dialogs::answerText("C:\\ZEZUDODE-ZENTRA\\KORVO\\Progetti\\" + folder + "\\" + file);
    click(start.Image1[0]);
    ASSERT_TRUE(waitFor([] { return Forms::isLoaded<Form3>() && Forms::get<Form3>().isVisible(); }));
  }

  // "Programma impianto" and "Start Tutto"; returns when the run is over.
  Form4& programWhole() {
    if (!fake.tcpClientConnected()) fixtures::connectLanProgrammer(fake);
    click(page().Image8);
    Form4& run = Forms::get<Form4>();
    click(run.Image1);
    EXPECT_TRUE(waitFor([&] { return fake.frameTexts().contains(programming_fixture::kLeave); }, 10000));
    return run;
  }

  // The frames that carry an address.
  QList<QByteArray> framesTo(const QString& address) const {
    QList<QByteArray> out;
    for (const FakeProgrammer::Frame& f : fake.frames())
      if (f.address() == address) out << f.text;
    return out;
  }
};

class EveryModuleType : public InstallerJob, public ::testing::WithParamInterface<QString> {
 protected:
  QString type;
  int points = 0;
  // The job's modules, in the order they are added (by the code box) or
  // found (by the scan, in address order): a radio receiver first (a radio
  // device needs one in the project), the module of the type, a relay after
  // it, which must not take the rows of the module before it.
  Module before, ofType, after;

  void SetUp() override {
    InstallerJob::SetUp();
    type = GetParam();
    const auto known = kPointsOfType.find(type);
    ASSERT_NE(known, kPointsOfType.end())
        << "type " << type.toStdString() << " is new in the program's list: add its point count to the table";
    points = known->second;
    before = {"005212", "Quadro A"};
    ofType = {"005B" + type, type == "4E" ? kDaliName : "Modulo " + type};
    after = {"005D11", "Quadro B"};
    // The modules answer the scan's type query of their address.
    fake.setResponder([this](const QByteArray& frame) -> QByteArray {
      const qsizetype i = frame.indexOf("[");
      if (i < 0 || frame.mid(i + 3, 3) != "A01") return {};
      const QString index = QString::fromLatin1(frame.mid(i + 6, 2));
      for (const Module* m : {&before, &ofType, &after})
        if (m->code.mid(2, 2) == index) return typeAnswer(m->code);
      return {};
    });
    createProject("Casa", type == kTechnicianType);
  }

  std::vector<Module> modules() const { return {before, ofType, after}; }
  std::map<QString, QString> names() const {
    std::map<QString, QString> n;
    for (const Module& m : modules()) n[m.code] = m.name;
    return n;
  }
  int pointsOf(const QString& code) const { return typeOf(code) == type ? points : 32; }

  // The main page's scan button, and "Tutti insieme" when the scan asks.
  void addAllFoundByScan(const Installer& installer) {
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
      if (!Forms::isLoaded<HELP>() || !Forms::get<HELP>().isVisible()) return;
      answer.stop();
      click(Forms::get<HELP>().Command2);  // "Tutti insieme"
    });
    answer.start();
    click(page().ImageA8);
    ASSERT_TRUE(waitFor(
        [&] {
          bool saved = true;
          for (const Module& m : modules()) saved = saved && installer.saved().contains(m.code);
          return saved && AGGIUNTA_DA_SCANSIONE == 0 && EDITOR_MODULO_APERTO == 0 && !Forms::isLoaded<DALI>();
        },
        60000));
    EXPECT_EQ(fixtures::messages(), QStringList{MSG[307] + " | " + MSG[304]});  // every module inserted
  }

  // What the reopened project holds: one settings row per module, under its
  // own code and with its name; every point row under a module's code, as
  // many as the type has, each with its module's insertion number (the ID
  // of the module's settings row), and no two modules with one number. A
  // module of a type without points has no point row at all.
  void expectEveryModuleStoredWhole() const {
    QStringList rows, counts;
    for (const Module& m : modules()) {
      rows << m.code + "|" + m.name;
      if (pointsOf(m.code) > 0) counts << m.code + "|" + QString::number(pointsOf(m.code));
    }
    rows.sort();
    counts.sort();
    EXPECT_EQ(fixtures::scalar("SELECT group_concat(r, ',') FROM (SELECT Codice || '|' || nome AS r FROM attive "
                               "ORDER BY Codice)"),
              rows.join(','));
    EXPECT_EQ(fixtures::scalar("SELECT group_concat(r, ',') FROM (SELECT codice || '|' || count(*) AS r FROM nick "
                               "WHERE codice <> 'FFFEFF' GROUP BY codice ORDER BY codice)"),
              counts.join(','));
    EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM nick n JOIN attive a ON a.Codice = n.codice "
                               "WHERE CAST(a.ID AS INTEGER) <> CAST(n.n_ins AS INTEGER)"),
              "0");
    EXPECT_EQ(fixtures::scalar("SELECT count(DISTINCT CAST(ID AS INTEGER)) FROM attive"),
              QString::number(modules().size()));
  }

  // The whole run: every module is reset at its address (a module of type
  // 0B with 67); a radio command module is left to its receiver and gets
  // nothing.
  void expectTheWholeRunReachesEveryModule() {
    // An infrared emitter is programmed only when the installer says it
    // alone is connected: not in this job.
    if (type == "07") dialogs::answer(dialogs::vbNo);
    Form4& run = programWhole();
    if (HasFailure()) return;
    EXPECT_EQ(run.Label11->text(), "0");  // no module left unanswered
    for (const Module& m : modules()) {
      SCOPED_TRACE(m.code.toStdString());
      const QString address = m.code.left(4);
      if (typeOf(m.code) == "34") {
        EXPECT_EQ(framesTo(address), QList<QByteArray>{});
        continue;
      }
      const QByteArray reset = programming_fixture::reset(address.toLatin1(), typeOf(m.code) == "0B" ? "67" : "68");
      EXPECT_TRUE(framesTo(address).contains(reset)) << reset.toStdString();
    }
  }
};

std::string nameOfCase(const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); }

// The radio device's job: a receiver in the project, the device added by its
// code.
class RadioDevice : public InstallerJob {
 protected:
  const Module receiver{"005212", "Quadro A"};
  const QString device = "005B35";

  void SetUp() override {
    InstallerJob::SetUp();
    createProject("Casa");
    if (HasFatalFailure()) return;
    Installer installer(std::map<QString, QString>{{receiver.code, receiver.name}});
    addByCode(receiver, installer);
  }

  static MODULI& editorShown() {
    EXPECT_TRUE(waitFor([] { return Forms::isLoaded<MODULI>() && Forms::get<MODULI>().isVisible(); }, 10000));
    return Forms::get<MODULI>();
  }
  static void typeName(MODULI& m, const QString& name) {
    m.Text24->clear();
    QTest::keyClicks(m.Text24, name);
  }
  static QString settingsRow(const QString& code) {
    return fixtures::scalar("SELECT ID || '|' || Codice || '|' || nome || '|' || ifnull(SET4, '') || '|' || "
                            "ifnull(Modificato, '') FROM attive WHERE Codice = " +
                            db::sqlText(code));
  }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(TheProgramsList, EveryModuleType, ::testing::ValuesIn(typesOfTheJob()), nameOfCase);

TEST_P(EveryModuleType, AddedByTheCodeBoxNamedReopenedAndProgrammed) {
  {
    Installer installer(names());
    for (const Module& m : modules()) {
      addByCode(m, installer);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_TRUE(fixtures::messages().isEmpty());
  reopen("Casa", "Casa(Ver ).ZTP");
  if (HasFatalFailure()) return;
  expectEveryModuleStoredWhole();
  expectTheWholeRunReachesEveryModule();
}

TEST_P(EveryModuleType, FoundByTheScanAddedAllTogetherNamedReopenedAndProgrammed) {
  {
    Installer installer(names());
    addAllFoundByScan(installer);
    if (HasFatalFailure()) return;
  }
  reopen("Casa", "Casa(Ver ).ZTP");
  if (HasFatalFailure()) return;
  expectEveryModuleStoredWhole();
  expectTheWholeRunReachesEveryModule();
}

// The device is named and given the variable code on its options page,
// saved, found by the reopened project as it was stored (a settings row and
// no point row), opened again from the code box with its name and code kind
// shown, renamed, and programmed: the run resets it at its address and sends
// it nothing else (its code kind is no register of the module's).
TEST_F(RadioDevice, AddedByTheCodeBoxWithItsCodeKindReopenedEditedAndProgrammed) {
  typeCode(device);
  MODULI& m = editorShown();
  EXPECT_TRUE(fixtures::messages().isEmpty());
  typeName(m, "Cancello");
  click(m.Image1[4]);  // "O P Z I O N I"
  ASSERT_TRUE(m.Option2->isVisible());
  click(m.Option2);  // variable code
  click(m.Label9);   // "O.K."
  click(m.Image1[1]);  // "SALVA"
  ASSERT_TRUE(waitFor(backOnThePage, 10000));
  EXPECT_TRUE(fixtures::messages().isEmpty());

  reopen("Casa", "Casa(Ver ).ZTP");
  if (HasFatalFailure()) return;
  const QString id = fixtures::scalar("SELECT ID FROM attive WHERE Codice = " + db::sqlText(device));
  EXPECT_EQ(settingsRow(device), id + "|005B35|Cancello|1|Pg");
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM nick WHERE substr(codice,1,4) = '005B'"), "0");
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM attive"), "2");
  EXPECT_GE(page().Combo1->findText(device + "  Cancello"), 0);

  // A module of another type may not take the device's address.
  dialogs::clearShown();
  typeCode("005B11");
  ASSERT_TRUE(waitFor([] { return !fixtures::messages().isEmpty(); }, 10000));
  EXPECT_EQ(fixtures::messages(), QStringList{MSG[51] + " | " + MSG[49]});
  EXPECT_FALSE(Forms::isLoaded<MODULI>());
  dialogs::clearShown();

  typeCode(device);
  MODULI& again = editorShown();
  EXPECT_EQ(STATO_MODULO, "MODULO_ESISTENTE");
  EXPECT_EQ(again.Text24->text(), "Cancello");
  click(again.Image1[4]);
  EXPECT_TRUE(again.Option2->isChecked());
  click(again.Label9);
  typeName(again, "Cancello garage");
  click(again.Image1[1]);
  ASSERT_TRUE(waitFor(backOnThePage, 10000));
  EXPECT_TRUE(fixtures::messages().isEmpty());
  EXPECT_EQ(settingsRow(device), id + "|005B35|Cancello garage|1|Pg");
  EXPECT_EQ(fixtures::scalar("SELECT count(*) FROM nick WHERE substr(codice,1,4) = '005B'"), "0");

  Form4& run = programWhole();
  if (HasFailure()) return;
  EXPECT_EQ(run.Label11->text(), "0");
  EXPECT_EQ(framesTo("005B"), QList<QByteArray>{programming_fixture::reset("005B")});
  EXPECT_TRUE(framesTo("0052").contains(programming_fixture::reset("0052")));
  EXPECT_EQ(settingsRow(device), id + "|005B35|Cancello garage|1|");
}
