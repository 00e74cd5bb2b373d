#pragma once
// The indexes behind the link store's look-ups, made when a project opens.
// An index changes no table, column or row: a project file with them reads
// and writes as one without them.

#include <QStringList>

namespace links {

// The statements that make the indexes a project lacks, run at the opening
// each on its own with the schema's upgrades. One that cannot be made (a
// table or column missing in an odd file, a name taken) is left out: the
// look-ups work without it, only slower, so the project still opens.
QStringList indexStatements();

}  // namespace links
