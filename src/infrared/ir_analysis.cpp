// The class averaging of a capture.
#include "infrared/ir_analysis.h"

#include <cstdlib>

#include "infrared/ir_capture.h"
#include "system/values.h"

namespace ir_analysis {

// Works in two passes over the entries: the first takes the mean of the lengths near the
// reference, the second rewrites the entries near that mean, so no rewritten value can enter its
// own average.
int32_t averageClass(std::array<QString, 1001>& entries, QChar kind, int32_t reference,
                     const std::function<void(int entry)>& examined) {
  double sum = 0;
  int count = 0;
  for (size_t i = 1; i < entries.size(); ++i) {
    if (ir_capture::kind(entries[i]) != kind) continue;
    const int64_t len = ir_capture::length(entries[i]);
    if (std::llabs(len - reference) <= 3) {
      sum += static_cast<double>(len);
      ++count;
    }
  }
  const int32_t average = count ? static_cast<int32_t>(values::roundHalfEven(sum / count)) : reference;
  const QString rewritten = QString(kind) + QString::number(average);
  // Distance is now measured from the average, so an entry left out of the mean can still be
  // rewritten: with reference 20, lengths 22 and 23 give 22.5, rounded to 22, and a 25 then
  // becomes 22 too.
  for (size_t i = 1; i < entries.size(); ++i) {
    QString& e = entries[i];
    if (count && ir_capture::kind(e) == kind) {
      const int64_t d = std::llabs(static_cast<int64_t>(ir_capture::length(e)) - average);
      if (d >= 1 && d <= 3) e = rewritten;
    }
    if (examined) examined(static_cast<int>(i));
  }
  return average;
}

}  // namespace ir_analysis
