// Loading the voice vocabulary into memory at a project's opening: the base
// words of the vocabulary file, then the project's own words of table
// VOCABOLARIO (a word of the base takes the project's values, any other word
// is added after the base words; a project row that only repeats its base
// word is deleted).

#include <vector>

#include "kit/dialogs.h"
#include "projectdb/database.h"
#include "shared/variabili.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"
#include "system/paths.h"
#include "voice/vocabolario.h"

using namespace VARIABILI;

namespace {

constexpr int kRigheVocabolario = 5001;

// Columns 0 to 7 of a vocabulary row from a row of TAB1 or VOCABOLARIO,
// which have the same columns.
void copiaVocabolo(const db::Recordset& rs, RigaVocabolo& riga) {
  const char* const colonne[] = {"NOME1", "LUOGO", "OGGETTO", "VARIANTE", "IGNORA", "COMANDO", "FORMULA", "ID1"};
  for (int c = 0; c < 8; ++c) riga[size_t(c)] = rs.text(colonne[c]);
}

using vocabolario::riga;

// True when a project row holds exactly the classification (columns 1 to 6)
// of entry v: it only repeats that word.
bool ripeteVocabolo(const db::Recordset& rs, const RigaVocabolo& v) {
  const char* const colonne[] = {"LUOGO", "OGGETTO", "VARIANTE", "IGNORA", "COMANDO", "FORMULA"};
  for (int c = 0; c < 6; ++c)
    if (rs.text(colonne[c]) != v[size_t(c + 1)]) return false;
  return true;
}

// Entry of the base words (0 to NUM_VOCABOLI) holding `parola`, or -1.
int64_t cercaVocabolo(const QString& parola) {
  for (int64_t j = 0; j <= NUM_VOCABOLI && j < int64_t(TABELLA_VOCABOLI.size()); ++j)
    if (TABELLA_VOCABOLI[size_t(j)][0] == parola) return j;
  return -1;
}

}  // namespace

void MDIForm1::CARICA_VOCABOLARIO() {
  TABELLA_VOCABOLI.assign(kRigheVocabolario, RigaVocabolo{});
  NUM_VOCABOLI = 0;
  STATO_VOCABOLARIO = "Vocabolario non trovato   ";

  // The base file has a connection of its own, open only while it is read.
  // Without it the user is told at every load, and the project goes on with
  // its own words only: they stay editable and nothing of them is lost.
  bool baseLetta = false;
  try {
    db::Connection base = db::Engine().NewConnection();
    db::Recordset rs;
    base.Open(paths::local(vocabolario::kVocabolarioBase));
    rs.Open("Select * from TAB1 order by ID1", base);
    STATO_VOCABOLARIO = "Il vocabolario é caricato  ";
    for (int64_t i = 0; !rs.isEOF(); ++i, rs.MoveNext()) {
      copiaVocabolo(rs, riga(i));
      riga(i)[8] = "VOCABOLO_BASE";
    }
    NUM_VOCABOLI = rs.RecordCount();
    baseLetta = true;
  } catch (const db::Error& e) {
    qInfo("CARICA_VOCABOLARIO: no base vocabulary: %s", qPrintable(e.message()));
  }
  if (!baseLetta) {
    // A file that broke off while read leaves no half of its words behind.
    TABELLA_VOCABOLI.assign(kRigheVocabolario, RigaVocabolo{});
    NUM_VOCABOLI = 0;
    dialogs::MsgBox(MSG[322], dialogs::vbOKOnly, QString());
  }

  UNISCI_VOCABOLI_PERSONALIZZATI();
}

void MDIForm1::UNISCI_VOCABOLI_PERSONALIZZATI() {
  // A project row of a base word's name customises that word (a later row
  // in ID1 order wins); a row that only repeats the base word is dropped
  // from the project, so a customisation set back to the base values goes.
  const int64_t numBase = NUM_VOCABOLI;
  std::vector<int64_t> ripetute;
  RS.Open("Select * from VOCABOLARIO order by ID1", CN);
  for (; !RS.isEOF(); RS.MoveNext()) {
    const QString parola = RS.text("NOME1");
    for (int64_t j = 0; j < numBase; ++j) {
      RigaVocabolo& v = riga(j);
      if (v[0] != parola) continue;
      if (ripeteVocabolo(RS, v)) {
        ripetute.push_back(RS.rowid());
        break;
      }
      copiaVocabolo(RS, v);
      v[8] = "VOCABOLO_PERSONALIZZATO";
    }
  }
  for (int64_t rowid : ripetute)
    CN.Execute("DELETE FROM VOCABOLARIO WHERE rowid = ?1", {QString::number(rowid)});

  // Any other word is the project's own. Entry numBase stays empty after
  // the base words; they follow it, the first row of a name counting.
  RS.Open("Select * from VOCABOLARIO order by ID1", CN);
  for (; !RS.isEOF(); RS.MoveNext()) {
    if (cercaVocabolo(RS.text("NOME1")) >= 0) continue;
    NUM_VOCABOLI += 1;
    copiaVocabolo(RS, riga(NUM_VOCABOLI));
    riga(NUM_VOCABOLI)[8] = "VOCABOLO_PRIVATO";
  }
  RS.Close();
}
