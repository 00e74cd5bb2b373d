/*
 * Appends lines as UTF-8 to the last block and finds them again by their distance from first_.
 * While lines are held, first_ + held_ - 1 equals count. After clear() first_ is out of date until
 * the next file() sets it.
 */
#include "shared/history_list.h"

#include <QByteArray>

void HistoryList::file(const QString& line) {
  ++count;
  if (blocks_.empty()) first_ = count;
  if (blocks_.empty() || static_cast<int64_t>(blocks_.back().ends.size()) == kBlockLines) {
    // The block just filled keeps only the room its lines take.
    if (!blocks_.empty()) blocks_.back().text.shrink_to_fit();
    blocks_.emplace_back();
    blocks_.back().ends.reserve(kBlockLines);
  }
  Block& block = blocks_.back();
  const QByteArray utf8 = line.toUtf8();
  block.text.append(utf8.constData(), static_cast<size_t>(utf8.size()));
  block.ends.push_back(static_cast<uint32_t>(block.text.size()));
  ++held_;
  if (held_ > kMaxLines) {
    const auto dropped = static_cast<int64_t>(blocks_.front().ends.size());
    blocks_.pop_front();
    first_ += dropped;
    held_ -= dropped;
  }
}

void HistoryList::clear() {
  // Swapping with an empty deque gives the storage back.
  std::deque<Block>().swap(blocks_);
  held_ = 0;
}

QString HistoryList::at(int64_t i) const {
  if (blocks_.empty()) return QString();
  if (i == 0) return QString::number(count);
  if (i < first_ || i > count) return QString();
  const int64_t offset = i - first_;
  const Block& block = blocks_[static_cast<size_t>(offset / kBlockLines)];
  const auto k = static_cast<size_t>(offset % kBlockLines);
  const uint32_t begin = k == 0 ? 0 : block.ends[k - 1];
  return QString::fromUtf8(block.text.data() + begin, static_cast<qsizetype>(block.ends[k] - begin));
}

size_t HistoryList::memoryBytes() const {
  size_t bytes = 0;
  for (const Block& b : blocks_) bytes += sizeof(Block) + b.text.capacity() + b.ends.capacity() * sizeof(uint32_t);
  return bytes;
}
