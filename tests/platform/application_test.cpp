// An error that escapes a click handler is shown and the program goes on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "fixtures/ui.h"
#include "platform/database.h"
#include "platform/dialogs.h"

TEST(Application, ErrorEscapingAClickIsShownAndTheProgramGoesOn) {
  QPushButton button("Salva");
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    ++clicks;
    throw db::Error("database is locked", SQLITE_BUSY, "/dati/Casa.ZTP");
  });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(dialogs::shown().size(), 2u);
  // In the user's words, with the file: the database's own text is not shown.
  EXPECT_EQ(dialogs::shown()[0].prompt,
            "Operazione non riuscita:\r\nFile: /dati/Casa.ZTP\r\nIl file è in uso in un'altra applicazione.");
  EXPECT_EQ(dialogs::shown()[0].title, "ATTENZIONE");

  // Timers go on too.
  bool ticked = false;
  QTimer::singleShot(0, [] { throw std::runtime_error("x"); });
  QTimer::singleShot(5, [&] { ticked = true; });
  EXPECT_TRUE(fixtures::waitFor([&] { return ticked; }));
}
