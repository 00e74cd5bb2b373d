// Stored codes expanded back into pulse lengths: the carrier period carried
// as decimal text, the class fields read as signed 16-bit, every symbol
// position of the twenty pieces written as a 5-character value and ",".
#include <gtest/gtest.h>

#include "fixtures/print_qt.h"
#include "infrared/ir_stored_code.h"
#include "infrared/library_fixture.h"

namespace {

// Value k (from 1) of an expanded record, with its comma.
QString valore(const QString& espanso, int k) { return espanso.mid(6 * (k - 1), 6); }

}  // namespace

TEST(StoredCode, ExpandsEverySymbolPositionOfTheTwentyPieces) {
  EXPECT_DOUBLE_EQ(ir_stored_code::carrierPeriod("0000375400170000"), 26.23625);
  const QString e = ir_stored_code::expand(library_fixture::seqEsempio());
  ASSERT_EQ(e.size(), 3840);
  EXPECT_TRUE(e.startsWith("00603,01574,00603,00577,"));
  EXPECT_EQ(valore(e, 33), "00577,");   // the first "0" of SEQ6: pause class 1
  EXPECT_EQ(valore(e, 129), "00000,");  // SEQ9 is empty
  EXPECT_EQ(valore(e, 640), "00000,");
}

TEST(StoredCode, OddFieldsAndSymbols) {
  struct Caso {
    const char* what;
    QStringList seq;
    int k;
    QString value;
  };
  QStringList negativa = library_fixture::seqEsempio();
  negativa[2] = "FFFF003C00000000";  // pause class 1 is -1 period
  QStringList strani = library_fixture::seqEsempio();
  strani[4] = "8 a9Z";                 // a blank, a lower-case letter, a symbol of an empty class
  QStringList lunga = library_fixture::seqEsempio();
  lunga[0] = "0000FFFF7FFF0000";       // emission class 1: 32767 periods of 96.2625 microseconds
  const std::vector<Caso> casi = {
      {"a negative class length keeps its sign within the 5 characters", negativa, 33, "00-27,"},
      {"a blank", strani, 2, "00000,"},
      {"a lower-case letter", strani, 3, "00000,"},
      {"a symbol whose class field is 0000", strani, 4, "00000,"},
      {"past the end of a short piece", strani, 6, "00000,"},
      {"a missing header", QStringList{}, 1, "00000,"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.what);
    const QString e = ir_stored_code::expand(c.seq);
    EXPECT_EQ(e.size(), 3840);
    EXPECT_EQ(valore(e, c.k), c.value);
  }
  // A value of seven digits keeps them all; the later values shift.
  const QString e = ir_stored_code::expand(lunga);
  EXPECT_TRUE(e.startsWith(QString::number(static_cast<qint64>(32767 * 96.2625)) + ","));
  EXPECT_GT(e.size(), 3840);
}
