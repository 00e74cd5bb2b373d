// Appending the wizards of another project (scenarios, light paths, shutter
// groups) to the open project, after its own.

#include <cmath>
#include <vector>

#include "projectdb/database.h"
#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace {

// A wizard's ID in the open project: its ID in the other project (the
// nearest whole number) after `base`. An ID past the range of whole IDs
// cannot be placed, and is refused rather than stored wrong.
int64_t idDopo(int64_t base, const QString& id) {
  const double v = std::nearbyint(values::Val(id));
  constexpr double kFuori = 9223372036854775808.0;  // 2^63, the first value out of range
  int64_t out = 0;
  if (!(v >= -kFuori && v < kFuori) || __builtin_add_overflow(base, values::roundHalfEven(v), &out))
    throw db::Error::forUser("wizz: ID " + id + " fuori dai limiti");
  return out;
}

}  // namespace

void MDIForm1::COPIA_WIZZ() {
  RS.Open("Select * From wizz order by ID", CN);
  int64_t base = 0;
  if (RS.RecordCount() > 0) {
    RS.MoveLast();
    base = RS.integer("ID");
  }
  // All or nothing: a wizard list copied in part would leave the merged
  // links pointing at wizards that are not there.
  // Every ID first: a refused one stops the copy before a row is begun.
  std::vector<int64_t> ids;
  for (int64_t r = 1; r <= NUM_WIZZ_DA_UNIRE; ++r) ids.push_back(idDopo(base, WIZZ_DA_UNIRE(r, 1)));
  db::Transaction transaction(CN);
  for (int64_t r = 1; r <= NUM_WIZZ_DA_UNIRE; ++r) {
    RS.AddNew();
    RS("ID") = ids[size_t(r - 1)];
    RS("nome") = WIZZ_DA_UNIRE(r, 2);
    RS("stato") = WIZZ_DA_UNIRE(r, 3);
    RS("allocato") = WIZZ_DA_UNIRE(r, 4);
    RS("ris2") = WIZZ_DA_UNIRE(r, 5);
    RS("ris3") = WIZZ_DA_UNIRE(r, 6);
  }
  RS.Update();
  transaction.commit();
}
