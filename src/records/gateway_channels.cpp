// The gateway-channel pseudo-module "FFFEFF": the 255 virtual command points
// through which the network gateway acts on the installation, kept as point
// rows of table nick so they can be named and linked like real inputs.

#include "platform/database.h"
#include "platform/values.h"
#include "shell/mdiform1.h"

namespace {

const char* const kCodiceCanali = "FFFEFF";
constexpr int kCanali = 255;

// Highest insertion number of table nick (0 for an empty table).
int64_t maxNumeroInserimento(db::Connection& cn) {
  return values::ValInt(cn.Scalar("SELECT max(CAST(n_ins AS INTEGER)) FROM nick"));
}

}  // namespace

void MDIForm1::CONTROLLA_PRESENZA_QWG() {
  // Channels already there (even only some of them) are left as they are.
  RS.Open("Select * From nick WHERE codice =" + db::sqlText(kCodiceCanali) + " Order by ID", CN);
  if (RS.RecordCount() > 0) return;

  const int64_t nIns = maxNumeroInserimento(CN) + 1;
  RS.Open("Select * From nick Order by ID ASC", CN);
  int64_t base = 0;
  if (RS.RecordCount() > 0) {
    RS.MoveLast();
    base = RS.integer("ID");
  }

  db::Transaction t(CN);
  for (int n = 1; n <= kCanali; ++n) {
    RS.AddNew();
    RS("ID") = base + n;
    RS("n_ins") = nIns;
    RS("codice") = kCodiceCanali;
    RS("campo") = n;
    RS("numero_filo") = n;
    RS("tipologia") = "QWG";
    RS("Ing") = "C";
    for (const char* vuota : {"Usc", "Spec", "Proj", "Ris", "_and", "reciproci", "S1", "S2", "S3",
                              "S4", "S5", "S6", "testo"})
      RS(vuota) = "";
    // "QWG " and the number with its sign position: "QWG  1".
    RS("nick") = "QWG " + values::Str(n);
  }
  RS.Update();
  t.commit();
}
