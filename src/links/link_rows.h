#pragma once
// Rules about rows of table `associazioni` that several link operations share.

#include <QString>

namespace links {

// A value-setting link is two rows with consecutive IDs; the second, the
// paired row, has "R" as character 9 of its `modo_` ("01000000R").
inline bool isPairedRow(const QString& modo) { return modo.size() >= 9 && modo[8] == QLatin1Char('R'); }

}  // namespace links
