// An older project file without the infrared message table gets it as a new
// project has it; a project that has it keeps its rows.
#include <gtest/gtest.h>

#include "fixtures/project_fixture.h"
#include "shell/mdiform1.h"

TEST(MessaggiIrTable, MadeWhenMissingAndKeptWhenPresent) {
  fixtures::newProject("Casa");
  db::Connection& cn = fixtures::connection();
  const QStringList asNew = fixtures::tableInfo(cn, "MESSAGGI_IR");
  ASSERT_FALSE(asNew.isEmpty());

  fixtures::insertRow("MESSAGGI_IR", {{"ID", "1"}, {"NAME1", "TV"}});
  fixtures::mainWindow().ensureMessaggiIr();
  EXPECT_EQ(fixtures::scalar("SELECT NAME1 FROM MESSAGGI_IR"), "TV");

  cn.Execute("DROP TABLE MESSAGGI_IR");  // as an older file has it
  fixtures::mainWindow().ensureMessaggiIr();
  EXPECT_EQ(fixtures::tableInfo(cn, "MESSAGGI_IR"), asNew);
  EXPECT_EQ(fixtures::count("MESSAGGI_IR"), 0);
}
