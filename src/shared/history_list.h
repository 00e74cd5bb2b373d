#pragma once
// One history list of received frames, read by index as the service window
// reads it: element 0 holds the line count as text, elements 1 to the count
// the lines.
//
// - The count is never reset. Emptying the list (the windows re-dimension
//   it) gives its memory back but keeps the count, so new lines go after a
//   run of empty elements, which take no room.
// - At most 500,000 lines are kept, as many as the lists ever had room for.
//   Past that the oldest lines are dropped (a block of them at a time) and
//   read as empty, so recording goes on with the newest lines and the
//   memory stays bounded however long the program runs.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class HistoryList {
 public:
  static constexpr int64_t kMaxLines = 500000;

  // Adds a line after the last one: the count goes up by one.
  void file(const QString& line);
  // Empties the list; the count goes on.
  void clear();
  // Element i: the count as text for 0 (empty while the list is empty), a
  // line, or "" for a line that was emptied, dropped or never filed.
  QString at(int64_t i) const;

  // The number of the oldest line still held (count + 1 when none is).
  int64_t firstHeld() const { return blocks_.empty() ? count + 1 : first_; }

  // Lines filed since the program started.
  int64_t count = 0;

  // Bytes the list holds for its lines.
  size_t memoryBytes() const;

 private:
  // Lines are kept in blocks: their texts one after the other in one string,
  // and where each ends. Every block but the last is full, so line i is
  // found by arithmetic, and dropping the oldest lines frees a whole block.
  static constexpr int64_t kBlockLines = 4096;
  struct Block {
    std::string text;  // UTF-8
    std::vector<uint32_t> ends;
  };
  std::deque<Block> blocks_;
  int64_t first_ = 1;  // number of the first line held
  int64_t held_ = 0;
};
