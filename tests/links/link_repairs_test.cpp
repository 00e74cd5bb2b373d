// The two maintenance repairs of stored second programming strings, on a
// real project file.
#include <gtest/gtest.h>

#include "fixtures/link_fixture.h"
#include "shell/mdiform1.h"

using fixtures::insertLink;
using fixtures::scalar;

namespace {

MDIForm1& main() { return fixtures::mainWindow(); }

QString prog2(int64_t id) { return scalar("SELECT PROG2 FROM associazioni WHERE ID = " + QString::number(id)); }

// All links get the same mode, so the rows differ only in their points and in the two strings the
// repairs work on.
void link(int64_t id, const QString& rx, const QString& tx, const QString& prog1, const QString& prog2) {
  insertLink(id, rx, tx, "000100001", {{"PROG1", prog1}, {"PROG2", prog2}});
}

}  // namespace

TEST(LinkRepairs, RiparaCopiesBothAddressesOfTheFirstStringIntoTheSecondOfType05ReceiversOnly) {
  fixtures::newProject();
  // Characters 1-4 hold the receiver and 8-11 the transmitter, and the second string keeps them in
  // the same places. Case 1 must therefore turn "1111" into "0A20" and "2222" into "9876", while
  // "829" at 5-7 and everything from 12 on stay.
  const QString p1 = "0A200239876000A00001001FB0905008000";  // receiver 0A20, transmitter 9876
  // Second strings that carry other addresses (1-4 "1111", 8-11 "2222").
  const QString stale = "111182922220A0501010000000000000000";
  struct Case {
    int64_t id;
    const char* rx;
    QString prog2;
    QString expected;
  };
  const Case cases[] = {
      {1, "0A2005/1", stale, "0A2082998760A0501010000000000000000"},
      {2, "0A2005/2", "0A2082998760A0501010000000000000000", "0A2082998760A0501010000000000000000"},
      {3, "0A2016/1", stale, stale},  // a dimmer of another type
      {4, "0A2005/3", "", ""},        // no second string
      {5, "0A2015/1", stale, stale},
  };
  for (const Case& c : cases) link(c.id, c.rx, "987614/1", p1, c.prog2);
  // The receiver address of a link's own first string, whatever it is.
  link(6, "0B3005/1", "123414/2", "0B3002312340", stale);

  main().RIPARA();

  for (const Case& c : cases) EXPECT_EQ(prog2(c.id), c.expected) << c.id;
  EXPECT_EQ(prog2(6), "0B3082912340A0501010000000000000000");
  // The repair must leave the first strings alone. The five are equal, so the order in which
  // group_concat joins them does not matter.
  EXPECT_EQ(scalar("SELECT group_concat(PROG1, '|') FROM associazioni WHERE ID < 6"),
            QStringList(5, p1).join('|'));
}

TEST(LinkRepairs, BugTz24SetsTheModeDigitOfStandardSecondStringsAndLeavesExtendedOnes) {
  fixtures::newProject();
  const QString standard = "0A2082904560A050101FF00000000000000";        // 35 characters
  const QString extended = "_0B30000A0000000000FF000000000000000001";  // 39: stsu at 20-21
  link(1, "0A2005/1", "045614/1", "", standard);
  // Two leading spaces would move the digit at character 21 to 23, so trimming has to come before
  // the place is counted.
  link(2, "0A2005/2", "045614/2", "", "  " + standard + " ");
  link(3, "0B3075/1", "045614/3", "_0B30", extended);
  link(4, "0A2015/1", "045614/4", "", "");
  link(5, "0A2005/3", "045614/5", "", "   ");

  main().BUG_TZ24();

  // Only character 21 differs from the stored string: "FF" at 20-21 becomes "F2".
  const QString repaired = "0A2082904560A050101F200000000000000";
  EXPECT_EQ(prog2(1), repaired);
  EXPECT_EQ(prog2(2), repaired);  // trimmed first
  EXPECT_EQ(prog2(3), extended);
  EXPECT_EQ(prog2(4), "");
  EXPECT_EQ(prog2(5), "   ");
}

// The trigger lets row 1 be written and aborts on row 2. SQLite's ABORT undoes only the failing
// statement, so equal dumps mean that the repair also left nothing of the work on row 1.
TEST(LinkRepairs, AFailureLeavesEveryStringAsItWas) {
  fixtures::newProject();
  link(1, "0A2005/1", "987614/1", "0A200239876000A00001001FB0905008000", "111182922220A0501010000000000000000");
  link(2, "0A2005/2", "987614/2", "0A200239876000A00001001FB0905008000", "111182922220A0501010000000000000000");
  // The second row cannot be written.
  fixtures::connection().Execute(
      "CREATE TRIGGER no_write BEFORE UPDATE OF PROG2 ON associazioni WHEN OLD.ID = 2 "
      "BEGIN SELECT RAISE(ABORT, 'read only'); END");
  // Taken once the trigger exists, so that a difference can only come from the repairs.
  const QString before = fixtures::dump(fixtures::connection());
  EXPECT_THROW(main().RIPARA(), db::Error);
  EXPECT_THROW(main().BUG_TZ24(), db::Error);
  EXPECT_EQ(fixtures::dump(fixtures::connection()), before);
}
