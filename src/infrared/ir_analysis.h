#pragma once
// The class averaging of a capture: the lengths of one kind that lie near a
// reference are averaged, and the entries near the average are rewritten
// to it, so that every entry of a class carries exactly the class length.

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace ir_analysis {

// The averaging of kind `kind` ('E' or 'B') around `reference` over entries
// 1 to 1000 of `entries`:
// - the lengths within 3 of the reference (both ends included) are summed;
//   the average is their mean rounded half to even; with none, the average
//   is the reference and nothing is rewritten;
// - every entry of the kind whose length differs from the average by 1, 2
//   or 3 is rewritten as the kind and the average.
// `examined` runs for every entry 1 to 1000 after its rewrite (progress).
// Returns the average.
int32_t averageClass(std::array<QString, 1001>& entries, QChar kind, int32_t reference,
                     const std::function<void(int entry)>& examined = {});

}  // namespace ir_analysis
