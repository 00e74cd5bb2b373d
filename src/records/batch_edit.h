#pragma once
// Storing a walk of edits as one piece: either every edited row reaches the
// project file or none does, so a failure half-way (a full disk, a locked
// file) leaves no half-numbered or half-copied table behind.

#include "platform/database.h"

namespace records {

// Runs `edits`, which edits rows of `rs`, then stores the last edited row.
// Inside a transaction of the caller the rows become part of it.
template <class Edits>
void storeAllOrNothing(db::Connection& cn, db::Recordset& rs, Edits edits) {
  db::Transaction own(cn);
  try {
    edits();
    rs.Update();
  } catch (...) {
    rs.CancelUpdate();  // the failed row must not be stored later
    throw;
  }
  own.commit();
}

}  // namespace records
