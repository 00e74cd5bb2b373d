#pragma once
// What one history window shows of the history lists, without a copy of
// their lines: the entries that passed the window's filter when they were
// appended, in order, as runs of consecutive entries of one list (a window
// that shows every line of its class holds a few numbers however long the
// list). Entries become display lines as they did in a text box: an entry
// without a line end runs on into the next one shown.
//
// The window shows at most as many entries as a list holds: the entries a
// list has dropped leave the window's top with it (dropGone).

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

class HistoryRows {
 public:
  // One shown entry: its list (0 to 9) and its number in the list.
  struct Entry {
    int list = 0;
    int64_t number = 0;
  };

  void clear();
  // Entry `number` of list `list`, read as `text`, goes after the last one.
  void append(int list, int64_t number, const QString& text);
  // Drops from the top the entries their list no longer holds (those below
  // `firstHeld(list)`), and the oldest beyond the most a list holds.
  // Returns the display lines that left the top.
  int dropGone(const std::function<int64_t(int list)>& firstHeld);

  int rowCount() const;
  // The entries that make display line `row`, in order.
  std::vector<Entry> entriesOf(int row) const;

 private:
  // Shown entries are counted from the window's last emptying: a run's
  // `ordinal` is the count of its first entry.
  struct Run {
    int64_t ordinal = 0;
    int64_t first = 0;
    uint32_t length = 0;
    uint8_t list = 0;
  };
  Entry entryAt(int64_t ordinal) const;
  // The ordinal of the first entry of display line `row`.
  int64_t rowStart(int row, size_t* joinsBefore) const;

  std::deque<Run> runs_;
  std::deque<int64_t> joins_;  // ordinals of the entries without a line end
  int64_t base_ = 0;           // ordinal of the first entry held
  int64_t end_ = 0;            // ordinal after the last
};
