// A bus scan's comparison on the page, and the project's file replaced by
// another program after it was shown: the page's next action tells it and
// compares the found modules again with the file on the disk.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtTest/QTest>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "programming/programming_fixture.h"
#include "shell/form3.h"
#include "shell/help.h"
#include "shell/scan_bus.h"

using fixtures::click;
using fixtures::messages;
using fixtures::waitFor;

namespace {

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

class ScanThenReplaced : public programming_fixture::Programmazione {};

}  // namespace

// The open project holds 007011 and 008011, the bus answers 005111, 006011
// and 009011: three new, two missing. Another project, which holds the
// three found, is written over the file: the comparison shows none new and
// none missing.
TEST_F(ScanThenReplaced, TheComparisonShownIsMadeAgainWithTheFileOnTheDisk) {
  scansione::attese().tick = 5;
  scan_bus::answering(fake, {"005111", "006011", "009011"});
  connectSerial();
  const QString file = fixtures::newProject("Scan");
  fixtures::connection().Execute("DELETE FROM attive");
  module(1, "007011", "Modulo 007011");
  module(2, "008011", "Modulo 008011");
  const QString other = file + ".altro";
  ASSERT_TRUE(QFile::copy(file, other));
  {
    db::Connection cn;
    cn.Open(other);
    cn.Execute("DELETE FROM attive");
    int id = 0;
    for (const char* code : {"005111", "006011", "009011"})
      cn.Execute("INSERT INTO attive (ID, Codice, nome) VALUES (?, ?, 'Altro')", {++id, QString(code)});
  }
  if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Unload();
  Form3& page = Forms::get<Form3>();
  page.Show();
  // The insertion question of the new modules: "Non inserirli".
  auto* answer = new QTimer(&page);
  QObject::connect(answer, &QTimer::timeout, [answer] {
    if (!Forms::isLoaded<HELP>() || !Forms::get<HELP>().isVisible()) return;
    answer->stop();
    QTest::mouseClick(Forms::get<HELP>().Command3, Qt::LeftButton);
  });
  answer->start(30);
  click(page.ImageA8);
  ASSERT_TRUE(waitFor([&page] { return page.Label22->text().toInt(nullptr, 16) >= 5; }, 5000));
  ASSERT_TRUE(waitFor([&page] { return !page.Timer1->Enabled(); }, 20000));
  ASSERT_EQ(items(page.List2), (QStringList{"005111", "006011", "009011"}));
  ASSERT_EQ(items(page.List6), (QStringList{"007011  Modulo 007011", "008011  Modulo 008011"}));

  ASSERT_EQ(QProcess::execute("cp", {other, file}), 0);
  dialogs::clearShown();
  click(page.Image3);  // "Aggiungi"

  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages().first(), fixtures::replacedNotice(file) + " | ATTENZIONE");
  EXPECT_EQ(items(page.List2), QStringList{});
  EXPECT_EQ(items(page.List6), QStringList{});
  EXPECT_EQ(page.Label4->text(), "0");
  EXPECT_EQ(page.Label5->text(), "0");
  QFile::remove(other);
}
