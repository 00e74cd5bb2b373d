// The modules of a run and their programming marks: the list built at the
// start of every run (module code, "Pg" mark, failure mark), the test the
// partial run applies to each row, and the clearing of the marks at the end.
#include <QSet>

#include "programming/form4.h"
#include "programming/variabili_programmazione.h"

using namespace VARIABILI;

void Form4::CARICA_ELENCO_MODULI_PG() {
  RS4.Open("Select * From attive order by ID", CN4);
  const int64_t n = RS4.RecordCount();
  ELENCO_MODULI_PG.ReDim({2, n});
  NUM_MODULI_PG = n;
  for (int64_t i = 1; i <= n; ++i, RS4.MoveNext()) {
    ELENCO_MODULI_PG.set(RS4.text("codice").left(6), 0, i);
    ELENCO_MODULI_PG.set(RS4.text("Modificato"), 1, i);
  }
}

void Form4::VERIFICA_SE_DA_PROGRAMMARE(const QString& codice) {
  MODULO_DA_PROGRAMMARE = "NO";
  const QString indirizzo = codice.left(4);
  for (int64_t i = 1; i <= NUM_MODULI_PG; ++i)
    if (ELENCO_MODULI_PG(0, i).left(4) == indirizzo && ELENCO_MODULI_PG(1, i) == "Pg") MODULO_DA_PROGRAMMARE = "SI";
}

// Clears the mark of every module the run programmed and that answered all
// its frames, and the marks of the links such a module receives. A run for
// one module programmed only that module, a partial run only the modules
// marked when it started: the others, and the links into them, keep their
// marks. (A run that was suspended or stopped does not come here.)
void Form4::AZZERA_MARCHE_PG() {
  QSet<QString> riusciti;
  for (int64_t j = 1; j <= NUM_MODULI_PG; ++j) {
    const QString codice = ELENCO_MODULI_PG(0, j);
    if (!INDIRIZZO_MODULO_SINGOLO.isEmpty() && codice.left(4) != INDIRIZZO_MODULO_SINGOLO) continue;
    if (MODO_PROGRAMMAZIONE != "P_totale" && ELENCO_MODULI_PG(1, j) != "Pg") continue;
    if (ELENCO_MODULI_PG(2, j).isEmpty()) riusciti.insert(codice);
  }
  db::Transaction t(CN4);
  RS4.Open("Select * From attive WHERE Modificato LIKE 'Pg'", CN4);
  for (; !RS4.isEOF(); RS4.MoveNext())
    if (riusciti.contains(RS4.text("codice").left(6))) RS4.set("Modificato", QString());
  RS4.Open("Select * From associazioni   WHERE PROG LIKE 'Pg'", CN4);
  for (; !RS4.isEOF(); RS4.MoveNext())
    if (riusciti.contains(RS4.text("identificativoRX").left(6))) RS4.set("PROG", QString());
  RS4.Close();
  t.commit();
}
