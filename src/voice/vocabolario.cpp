// Storing the project's own words: the entries the vocabulary editor marked
// "VOCABOLO_EDITATO" are written to table VOCABOLARIO, and a word's project
// rows are removed. Values are bound, so a word such as "dell'" or "100%" is
// stored and found as it is.

#include "voice/vocabolario.h"

#include <algorithm>
#include <vector>

#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

namespace vocabolario {

RigaVocabolo& riga(int64_t i) {
  if (i >= int64_t(TABELLA_VOCABOLI.size())) TABELLA_VOCABOLI.resize(size_t(i) + 1);
  return TABELLA_VOCABOLI[size_t(i)];
}

}  // namespace vocabolario

namespace {

const QString kEditato = QStringLiteral("VOCABOLO_EDITATO");
const QString kSalvato = QStringLiteral("GIA_SALVATO");

// Rewrites the project rows of an edited word; true when it had any.
bool aggiornaRighe(db::Connection& cn, const RigaVocabolo& v) {
  cn.Execute(
      "UPDATE VOCABOLARIO SET LUOGO = ?1, OGGETTO = ?2, VARIANTE = ?3, IGNORA = ?4, COMANDO = ?5, FORMULA = ?6, "
      "ID1 = ?7 WHERE NOME1 = ?8",
      {v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[0]});
  return cn.changes() > 0;
}

void aggiungiRiga(db::Connection& cn, const RigaVocabolo& v) {
  // A word made in the editor has no identifier yet: it is stored as 0.
  cn.Execute(
      "INSERT INTO VOCABOLARIO (ID1, NOME1, LUOGO, OGGETTO, VARIANTE, IGNORA, COMANDO, FORMULA) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
      {QString::number(values::ValInt(v[7])), v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
}

}  // namespace

void MDIForm1::SALVA_VOCABOLI_PERSONALIZZATI() {
  // The entries are marked saved only once every row is written, so a failed
  // save leaves them waiting and the project file as it was.
  std::vector<size_t> salvate;
  db::Transaction t(CN);
  // Words the project has rows for get those rows rewritten ...
  for (int64_t i = 0; i <= NUM_VOCABOLI && i < int64_t(TABELLA_VOCABOLI.size()); ++i) {
    const RigaVocabolo& v = TABELLA_VOCABOLI[size_t(i)];
    if (v[8] == kEditato && aggiornaRighe(CN, v)) salvate.push_back(size_t(i));
  }
  // ... every other edited entry, the new word being prepared above the
  // loaded ones included, becomes a new row.
  for (size_t i = 0; i < TABELLA_VOCABOLI.size(); ++i) {
    const RigaVocabolo& v = TABELLA_VOCABOLI[i];
    if (v[8] != kEditato || std::find(salvate.begin(), salvate.end(), i) != salvate.end()) continue;
    aggiungiRiga(CN, v);
    salvate.push_back(i);
  }
  t.commit();
  for (size_t i : salvate) TABELLA_VOCABOLI[i][8] = kSalvato;
}

void MDIForm1::CANCELLA_VOCABOLI_PERSONALIZZATI(const QString& NOME) {
  CN.Execute("DELETE FROM VOCABOLARIO WHERE NOME1 = ?1", {NOME});
}
