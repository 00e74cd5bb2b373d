// The radio devices (34 and 35) as the installer adds one: typed on the main
// page beside their receiver, the options page opened, the code kind
// chosen, O.K. and SALVA; then the whole programming run against the fake
// programmer. The page shows the code kind alone (no value box without a
// caption), the settings row holds the code kind alone, and the run sends
// the device nothing of its settings.
#include <QLineEdit>
#include <QTest>

#include "buslink/funzioni_calcolo.h"
#include "module_editor/editor_fixture.h"
#include "programming/programming_fixture.h"
#include "shell/form3.h"

using namespace VARIABILI;
using namespace programming_fixture;

namespace {

class RadioDeviceEditor : public Programmazione {
 protected:
  // The receiver the devices need in the project.
  void SetUp() override {
    Programmazione::SetUp();
    record_builder::newModule("005212", 32);
    fixtures::mainWindow().AGGIUNGI_MODIFICA_MODULO("005212", "");
  }

  // "Aggiungi" on the main page and the code printed on the device typed;
  // the editor it opens.
  static MODULI* addByCode(const QString& code) {
    Form3& page = Forms::get<Form3>();
    page.Show();
    fixtures::click(page.Image3);
    QTest::keyClicks(page.Text3, (code + FUNZIONI_CALCOLO::CODICE_CONTROLLO_MODULO(code)).toLower());
    if (!fixtures::waitFor([] { return Forms::isLoaded<MODULI>() && Forms::get<MODULI>().isVisible(); }))
      return nullptr;
    return &Forms::get<MODULI>();
  }

  // The boxes of the options page the installer sees.
  static QStringList boxesShown(MODULI& m) {
    QStringList shown;
    for (QLineEdit* box : m.Frame7->findChildren<QLineEdit*>())
      if (box->isVisible()) shown << box->objectName();
    return shown;
  }

  static QString settingsRow(const QString& code) {
    QStringList columns;
    for (int s = 1; s <= 8; ++s) columns << QString("ifnull(SET%1, '')").arg(s);
    return fixtures::scalar("SELECT " + columns.join(" || '|' || ") + " FROM attive WHERE Codice = " + db::sqlText(code));
  }

  QList<QByteArray> framesTo(const QString& address) const {
    QList<QByteArray> out;
    for (const FakeProgrammer::Frame& f : fake.frames())
      if (f.address() == address) out << f.text;
    return out;
  }
};

}  // namespace

TEST_F(RadioDeviceEditor, TheOptionsPageShowsTheCodeKindAloneAndTheRunSendsNoSetting) {
  struct Case {
    QString code;
    bool variable;  // the code kind chosen
    QString stored;  // SET1 .. SET8
    QList<QByteArray> sent;
  };
  const Case cases[] = {
      {"005735", true, "|||1||||", {reset("0057")}},
      {"005835", false, "|||||||", {reset("0058")}},
      // A type-34 device is never reset, and gets nothing else either.
      {"005934", true, "|||1||||", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.toStdString());
    MODULI* m = addByCode(c.code);
    ASSERT_NE(m, nullptr) << fixtures::messages().join("\n").toStdString();
    EXPECT_EQ(STATO_MODULO, "NUOVO_MODULO");
    QTest::keyClicks(m->Text24, "Cancello");
    fixtures::click(m->Image1[4]);  // "O P Z I O N I"
    ASSERT_TRUE(m->Frame7->isVisible());
    EXPECT_TRUE(m->Option1->isVisible());
    EXPECT_TRUE(m->Option2->isVisible());
    EXPECT_EQ(m->Option2->text(), "U S A      C O D I C E    V A R I A B I L E ");
    EXPECT_EQ(boxesShown(*m), QStringList{}) << "a value box without a caption";
    fixtures::click(c.variable ? m->Option2 : m->Option1);
    fixtures::click(m->Label9);  // "O.K."
    fixtures::click(m->Image1[1]);  // "SALVA"
    ASSERT_TRUE(fixtures::waitFor([] { return !Forms::isLoaded<MODULI>(); }))
        << fixtures::messages().join("\n").toStdString();
    EXPECT_EQ(settingsRow(c.code), c.stored);
  }
  EXPECT_TRUE(fixtures::messages().isEmpty()) << fixtures::messages().join("\n").toStdString();

  connectSerial();
  Form4& run = open();
  fixtures::click(run.Image1);  // "Start Tutto"
  EXPECT_EQ(run.Label11->text(), "0");
  for (const Case& c : cases) EXPECT_EQ(framesTo(c.code.left(4)), c.sent) << c.code.toStdString();
  EXPECT_TRUE(framesTo("0052").contains(reset("0052")));
}
