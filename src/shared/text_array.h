#pragma once
// A text array indexed from 0 in every dimension, as the shared lists of the
// program are: re-dimensioned empty with their upper bounds, read with "" for
// an element that does not exist, and grown on write, so that item r of a
// list always has its row r however many items there are.

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

template <int N>
class TextArray {
 public:
  using Index = std::array<int64_t, N>;

  TextArray() { ReDim(Index{}); }
  explicit TextArray(const Index& upper) { ReDim(upper); }

  // Empties the array and gives it the upper bounds `upper` (0 To upper[d]).
  // Rows take room only once one of their elements is written: a list
  // dimensioned for thousands of items holds only the ones it was given.
  void ReDim(const Index& upper) {
    for (int d = 0; d < N; ++d) ext_[d] = upper[d] + 1;
    std::vector<Block>().swap(blocks_);
    rows_ = 0;
  }

  // Upper bound of dimension d (0-based).
  int64_t UBound(int d = 0) const { return ext_[d] - 1; }

  // The element at `i`; "" outside the bounds.
  template <class... I>
  QString operator()(I... i) const {
    const Index at{static_cast<int64_t>(i)...};
    return inside(at) && at[0] < rows_ ? *element(at) : QString();
  }

  // Writes the element at `i`, growing the bounds when it lies beyond them.
  // A negative index is ignored.
  template <class... I>
  void set(const QString& value, I... i) {
    const Index at{static_cast<int64_t>(i)...};
    for (int64_t v : at)
      if (v < 0) return;
    if (!inside(at)) grow(at);
    if (at[0] >= rows_) addRows(at[0] + 1);
    *element(at) = value;
  }

 private:
  // The rows are kept in blocks of equal size that are never moved: a list
  // that grows row by row to thousands of items takes the room of its rows
  // and at most one block more, where one growing buffer would double its
  // room (and copy every row) each time it filled up.
  using Block = std::unique_ptr<QString[]>;
  static constexpr int64_t kElementsPerBlock = 4096;

  // Elements in one row: the product of every dimension but the first.
  static int64_t inner(const Index& ext) {
    int64_t n = 1;
    for (int d = 1; d < N; ++d) n *= ext[d];
    return n;
  }
  static int64_t rowsPerBlock(const Index& ext) { return std::max<int64_t>(1, kElementsPerBlock / inner(ext)); }
  // Position of `at` within its row.
  static int64_t inRow(const Index& at, const Index& ext) {
    int64_t o = 0;
    for (int d = 1; d < N; ++d) o = o * ext[d] + at[d];
    return o;
  }
  QString* element(const Index& at) const {
    const int64_t perBlock = rowsPerBlock(ext_);
    const Block& b = blocks_[static_cast<size_t>(at[0] / perBlock)];
    return &b[static_cast<size_t>((at[0] % perBlock) * inner(ext_) + inRow(at, ext_))];
  }
  // Makes room for rows 0 To rows - 1.
  void addRows(int64_t rows) {
    const int64_t perBlock = rowsPerBlock(ext_);
    const auto blocks = static_cast<size_t>((rows + perBlock - 1) / perBlock);
    while (blocks_.size() < blocks) blocks_.push_back(std::make_unique<QString[]>(static_cast<size_t>(perBlock * inner(ext_))));
    rows_ = rows;
  }
  bool inside(const Index& at) const {
    for (int d = 0; d < N; ++d)
      if (at[d] < 0 || at[d] >= ext_[d]) return false;
    return true;
  }
  void grow(const Index& at) {
    Index ext = ext_;
    for (int d = 0; d < N; ++d)
      if (at[d] >= ext[d]) ext[d] = at[d] + 1;
    if (std::equal(ext.begin() + 1, ext.end(), ext_.begin() + 1)) {
      ext_ = ext;  // only more rows: the rows held keep their layout
      return;
    }
    // The rows held, laid out again with the wider inner bounds.
    TextArray wider;
    wider.ext_ = ext;
    wider.addRows(rows_);
    Index i{};
    for (int64_t n = 0; n < rows_ * inner(ext_); ++n) {  // i runs over the old bounds
      *wider.element(i) = std::move(*element(i));
      for (int d = N - 1; d >= 0 && ++i[d] == ext_[d]; --d)
        if (d > 0) i[d] = 0;
    }
    *this = std::move(wider);
  }

  Index ext_{};
  int64_t rows_ = 0;  // rows that take room: 0 To rows_ - 1
  std::vector<Block> blocks_;
};
