// An error that escapes a click handler is shown and the program goes on.
#include <gtest/gtest.h>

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
    throw db::Error("database is locked");
  });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(dialogs::shown().size(), 2u);
  EXPECT_EQ(dialogs::shown()[0].prompt, "Operazione non riuscita:\r\ndatabase is locked");
  EXPECT_EQ(dialogs::shown()[0].title, "ATTENZIONE");

  // Timers go on too.
  bool ticked = false;
  QTimer::singleShot(0, [] { throw std::runtime_error("x"); });
  QTimer::singleShot(5, [&] { ticked = true; });
  EXPECT_TRUE(fixtures::waitFor([&] { return ticked; }));
}
