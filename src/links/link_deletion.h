#pragma once
// Deleting links so that the installation learns of it: every module that
// received a deleted link is marked to be programmed again, as a single
// deletion marks its receiver, or a run of the changed modules would leave
// the deleted links in those modules.

#include <QString>
#include <QStringList>
#include <cstdint>

class MDIForm1;

namespace links {

// Deletes the rows of `associazioni` that `WHERE condition` selects (its
// values bound as ?1, ?2 ... from `values`) and marks "Pg" the receiving
// module of every deleted row with its links. One piece of work inside the
// caller's transaction (a savepoint of it). Returns the rows deleted.
int64_t deleteAndMarkReceivers(MDIForm1& main, const QString& condition, const QStringList& values = {});

}  // namespace links
