// An error that escapes a click handler is shown and the program goes on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "fixtures/project_fixture.h"
#include "fixtures/ui.h"
#include "kit/dialogs.h"
#include "projectdb/database.h"

TEST(Application, ErrorEscapingAClickIsShownAndTheProgramGoesOn) {
  QTemporaryDir dir;
  const QString file = dir.filePath("Casa.ZTP");
  fixtures::writeFile(file, "SQLite format 3");
  QPushButton button("Salva");
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    ++clicks;
    throw db::Error("database is locked", SQLITE_BUSY, file);
  });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(dialogs::shown().size(), 2u);
  // In the user's words, with the file: the database's own text is not shown.
  EXPECT_EQ(dialogs::shown()[0].prompt,
            "Operazione non riuscita:\r\nFile: " + file + "\r\nIl file è in uso in un'altra applicazione.");
  EXPECT_EQ(dialogs::shown()[0].title, "ATTENZIONE");

  // Timers go on too.
  bool ticked = false;
  QTimer::singleShot(0, [] { throw std::runtime_error("x"); });
  QTimer::singleShot(5, [&] { ticked = true; });
  EXPECT_TRUE(fixtures::waitFor([&] { return ticked; }));
}
