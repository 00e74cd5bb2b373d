// The shared lists: what is written is read back wherever it lies, however
// the list grew to hold it.
#include <gtest/gtest.h>

#include "shared/text_array.h"

namespace {

QString cell(int64_t r, int64_t c) { return QString("%1/%2").arg(r).arg(c); }

TEST(TextArray, EveryRowWrittenIsReadBackAcrossManyBlocksAndAfterTheColumnsGrow) {
  // A pick list of 8 columns filled row by row far past its nominal bound,
  // as the link editor's lists of thousands of points are.
  TextArray<2> list({5000, 7});
  const int64_t rows = 12001;
  for (int64_t r = 0; r < rows; ++r)
    for (int64_t c = 0; c <= 7; ++c) list.set(cell(r, c), r, c);
  EXPECT_EQ(list.UBound(0), rows - 1);
  for (int64_t r : {int64_t(0), int64_t(511), int64_t(512), int64_t(5000), int64_t(5001), rows - 1})
    for (int64_t c : {0, 7}) EXPECT_EQ(list(r, c), cell(r, c)) << r << "," << c;
  EXPECT_EQ(list(rows, 0), "");  // past the last row
  EXPECT_EQ(list(0, 8), "");     // past the last column

  // A column beyond the bounds: every row held keeps its texts.
  list.set("wide", 700, 40);
  EXPECT_EQ(list.UBound(1), 40);
  EXPECT_EQ(list(700, 40), "wide");
  for (int64_t r : {int64_t(0), int64_t(700), rows - 1}) {
    EXPECT_EQ(list(r, 0), cell(r, 0));
    EXPECT_EQ(list(r, 7), cell(r, 7));
    EXPECT_EQ(list(r, 8), "");
  }

  list.ReDim({10, 2});
  EXPECT_EQ(list(5, 1), "");
  EXPECT_EQ(list.UBound(1), 2);
}

TEST(TextArray, ThreeDimensionsNegativeIndexesAndRowsLeftEmpty) {
  TextArray<3> modules({2, 70, 1});
  modules.set("ultimo", 900, 70, 1);  // rows 0 to 899 take room but stay empty
  modules.set("nome", 3, 1, 0);
  modules.set("x", -1, 0, 0);  // ignored
  modules.set("x", 0, -1, 0);
  EXPECT_EQ(modules(900, 70, 1), "ultimo");
  EXPECT_EQ(modules(3, 1, 0), "nome");
  EXPECT_EQ(modules(3, 1, 1), "");
  EXPECT_EQ(modules(899, 70, 1), "");
  EXPECT_EQ(modules(-1, 0, 0), "");
  modules.set("largo", 2, 2, 5);  // the last dimension grows
  EXPECT_EQ(modules(2, 2, 5), "largo");
  EXPECT_EQ(modules(900, 70, 1), "ultimo");
  EXPECT_EQ(modules(3, 1, 0), "nome");
}

}  // namespace
