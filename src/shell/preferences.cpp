// The project's preferences: table preferenze kept at 20 rows, its first
// 15 rows mirrored in ELENCO_PREFERENZE, and the mirror written back when the
// preferences editor saves.

#include <array>
#include <vector>

#include "projectdb/database.h"
#include "shared/variabili_preferenze.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

// Rows a repaired table holds, and rows mirrored in ELENCO_PREFERENZE.
constexpr int kRigheTabella = 20;
constexpr int kRigheCaricate = 15;

// The value a repair gives the switch of a row it adds.
const char* const kValoreNuovo = "False";

void svuotaElenco() {
  for (auto& riga : ELENCO_PREFERENZE)
    for (QString& colonna : riga) colonna.clear();
}

}  // namespace

void MDIForm1::SISTEMA_TABELLA_PREFERENZE() {
  RS.Open("Select * From preferenze order by ID", CN);
  if (RS.RecordCount() == kRigheTabella) return;

  // The first rows keep their values; the table is rewritten as rows 1 to 20
  // so that table order and ID order agree again.
  struct Riga {
    QString nIns, parametro, valore;
  };
  std::vector<Riga> tenute;
  for (; !RS.isEOF() && tenute.size() < size_t(kRigheTabella); RS.MoveNext())
    tenute.push_back({RS.text("n_ins"), RS.text("parametro"), RS.text("valore")});
  RS.Close();

  db::Transaction t(CN);
  CN.Execute("DELETE FROM preferenze");
  for (int i = 0; i < kRigheTabella; ++i) {
    const Riga r = size_t(i) < tenute.size() ? tenute[size_t(i)] : Riga{QString(), "", kValoreNuovo};
    CN.Execute("INSERT INTO preferenze (ID, n_ins, parametro, valore) VALUES (?1, NULLIF(?2, ''), ?3, ?4)",
               {QString::number(i + 1), r.nIns, r.parametro, r.valore});
  }
  t.commit();
}

void MDIForm1::LEGGI_PREFERENZE() {
  svuotaElenco();
  if (!CN.isOpen()) return;
  RS.Open("Select * From preferenze ", CN);
  for (int i = 0; i < kRigheCaricate && !RS.isEOF(); ++i, RS.MoveNext()) {
    ELENCO_PREFERENZE[i][0] = RS.text("parametro");
    ELENCO_PREFERENZE[i][1] = RS.text("valore");
  }
}

void MDIForm1::SCRIVI_PREFERENZE() {
  RS.Open("Select * From preferenze ", CN);
  int i = 0;
  // Rows are paired by position; a value is written only where it differs,
  // so rows the user did not touch stay exactly as stored.
  for (; i < kRigheCaricate && !RS.isEOF(); ++i, RS.MoveNext()) {
    if (RS.text("parametro") != ELENCO_PREFERENZE[i][0]) RS("parametro") = ELENCO_PREFERENZE[i][0];
    if (RS.text("valore") != ELENCO_PREFERENZE[i][1]) RS("valore") = ELENCO_PREFERENZE[i][1];
  }
  RS.Close();
  // A short table (a damaged backup opened directly) gets the missing rows,
  // so no edit is lost.
  for (; i < kRigheCaricate; ++i) {
    const QString id = CN.Scalar("SELECT coalesce(max(ID), 0) + 1 FROM preferenze");
    CN.Execute("INSERT INTO preferenze (ID, parametro, valore) VALUES (?1, ?2, ?3)",
               {id, ELENCO_PREFERENZE[i][0], ELENCO_PREFERENZE[i][1]});
  }
}
