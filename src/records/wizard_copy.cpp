// Appending the wizards of another project (scenarios, light paths, shutter
// groups) to the open project, after its own.

#include "platform/values.h"
#include "platform/database.h"
#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

void MDIForm1::COPIA_WIZZ() {
  RS.Open("Select * From wizz order by ID", CN);
  int64_t base = 0;
  if (RS.RecordCount() > 0) {
    RS.MoveLast();
    base = RS.integer("ID");
  }
  // All or nothing: a wizard list copied in part would leave the merged
  // links pointing at wizards that are not there.
  db::Transaction transaction(CN);
  for (int64_t r = 1; r <= NUM_WIZZ_DA_UNIRE; ++r) {
    RS.AddNew();
    RS("ID") = base + values::roundHalfEven(values::Val(WIZZ_DA_UNIRE(r, 1)));
    RS("nome") = WIZZ_DA_UNIRE(r, 2);
    RS("stato") = WIZZ_DA_UNIRE(r, 3);
    RS("allocato") = WIZZ_DA_UNIRE(r, 4);
    RS("ris2") = WIZZ_DA_UNIRE(r, 5);
    RS("ris3") = WIZZ_DA_UNIRE(r, 6);
  }
  RS.Update();
  transaction.commit();
}
