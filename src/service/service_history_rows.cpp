#include "service/service_history_rows.h"

#include <algorithm>

#include "shared/history_list.h"

void HistoryRows::clear() {
  std::deque<Run>().swap(runs_);
  std::deque<int64_t>().swap(joins_);
  base_ = end_ = 0;
}

void HistoryRows::append(int list, int64_t number, const QString& text) {
  const int64_t ordinal = end_++;
  if (!runs_.empty()) {
    Run& last = runs_.back();
    if (last.list == list && last.first + last.length == number) {
      ++last.length;
    } else {
      runs_.push_back({ordinal, number, 1, static_cast<uint8_t>(list)});
    }
  } else {
    runs_.push_back({ordinal, number, 1, static_cast<uint8_t>(list)});
  }
  if (!text.endsWith('\n')) joins_.push_back(ordinal);
}

int HistoryRows::dropGone(const std::function<int64_t(int list)>& firstHeld) {
  const int before = rowCount();
  while (!runs_.empty()) {
    Run& front = runs_.front();
    const int64_t gone = firstHeld(front.list) - front.first;
    const int64_t beyond = (end_ - front.ordinal) - HistoryList::kMaxLines;
    const int64_t cut = std::max(gone, beyond);
    if (cut <= 0) break;
    if (cut >= front.length) {
      runs_.pop_front();
      continue;
    }
    front.first += cut;
    front.ordinal += cut;
    front.length -= static_cast<uint32_t>(cut);
    break;
  }
  base_ = runs_.empty() ? end_ : runs_.front().ordinal;
  while (!joins_.empty() && joins_.front() < base_) joins_.pop_front();
  return before - rowCount();
}

// Each entry without a line end joins the next one into its line.
int HistoryRows::rowCount() const {
  const int64_t entries = end_ - base_;
  if (entries == 0) return 0;
  const bool lastJoins = !joins_.empty() && joins_.back() == end_ - 1;
  return static_cast<int>(entries - static_cast<int64_t>(joins_.size()) + (lastJoins ? 1 : 0));
}

// Join i (0 the first held) lies in line joins_[i] - base_ - i, a number
// that never falls from one join to the next: the joins of the lines before
// `row` are found by a binary search.
int64_t HistoryRows::rowStart(int row, size_t* joinsBefore) const {
  size_t low = 0, high = joins_.size();
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (joins_[mid] - base_ - static_cast<int64_t>(mid) < row)
      low = mid + 1;
    else
      high = mid;
  }
  *joinsBefore = low;
  return base_ + row + static_cast<int64_t>(low);
}

std::vector<HistoryRows::Entry> HistoryRows::entriesOf(int row) const {
  std::vector<Entry> out;
  if (row < 0 || row >= rowCount()) return out;
  size_t join = 0;
  int64_t ordinal = rowStart(row, &join);
  out.push_back(entryAt(ordinal));
  // The line goes on while its entry has no line end.
  for (; join < joins_.size() && joins_[join] == ordinal && ordinal + 1 < end_; ++join)
    out.push_back(entryAt(++ordinal));
  return out;
}

HistoryRows::Entry HistoryRows::entryAt(int64_t ordinal) const {
  auto after = std::upper_bound(runs_.begin(), runs_.end(), ordinal,
                                [](int64_t o, const Run& r) { return o < r.ordinal; });
  const Run& run = *std::prev(after);
  return {run.list, run.first + (ordinal - run.ordinal)};
}
