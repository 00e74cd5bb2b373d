#pragma once
// A text array indexed from 0 in every dimension, as the shared lists of the
// program are: re-dimensioned empty with their upper bounds, read with "" for
// an element that does not exist, and grown on write, so that item r of a
// list always has its row r however many items there are.

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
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
    data_.clear();
    data_.shrink_to_fit();
    rows_ = 0;
  }

  // Upper bound of dimension d (0-based).
  int64_t UBound(int d = 0) const { return ext_[d] - 1; }

  // The element at `i`; "" outside the bounds.
  template <class... I>
  QString operator()(I... i) const {
    const Index at{static_cast<int64_t>(i)...};
    return inside(at) && at[0] < rows_ ? data_[static_cast<size_t>(offset(at, ext_))] : QString();
  }

  // Writes the element at `i`, growing the bounds when it lies beyond them.
  // A negative index is ignored.
  template <class... I>
  void set(const QString& value, I... i) {
    const Index at{static_cast<int64_t>(i)...};
    for (int64_t v : at)
      if (v < 0) return;
    if (!inside(at)) grow(at);
    if (at[0] >= rows_) {  // the rows up to this one take room now
      rows_ = at[0] + 1;
      data_.resize(static_cast<size_t>(rows_ * inner(ext_)));
    }
    data_[static_cast<size_t>(offset(at, ext_))] = value;
  }

 private:
  // Elements in one row: the product of every dimension but the first.
  static int64_t inner(const Index& ext) {
    int64_t n = 1;
    for (int d = 1; d < N; ++d) n *= ext[d];
    return n;
  }
  // Row-major: the first dimension is the outermost, so adding rows only
  // appends to the storage.
  static int64_t offset(const Index& at, const Index& ext) {
    int64_t o = 0;
    for (int d = 0; d < N; ++d) o = o * ext[d] + at[d];
    return o;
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
    std::vector<QString> data(static_cast<size_t>(rows_ * inner(ext)));
    Index i{};
    for (int64_t n = 0; n < rows_ * inner(ext_); ++n) {  // i runs over the old bounds
      data[static_cast<size_t>(offset(i, ext))] = std::move(data_[static_cast<size_t>(n)]);
      for (int d = N - 1; d >= 0 && ++i[d] == ext_[d]; --d)
        if (d > 0) i[d] = 0;
    }
    data_ = std::move(data);
    ext_ = ext;
  }

  Index ext_{};
  int64_t rows_ = 0;  // rows that take room: 0 To rows_ - 1
  std::vector<QString> data_;
};
