// Loading the voice vocabulary into memory at a project's opening: the base
// words of the vocabulary file, then the project's own words of table
// VOCABOLARIO (a word of the base takes the project's values, any other word
// is added after the base words).

#include "platform/database.h"
#include "platform/paths.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

const char* const kVocabolarioBase = "C:\\ZEZUDODE-ZENTRA\\KORVO\\Dati\\NEW_PACK_VOCE.DB";
constexpr int kRigheVocabolario = 5001;

// Columns 0 to 7 of a vocabulary row from a row of TAB1 or VOCABOLARIO,
// which have the same columns.
void copiaVocabolo(const db::Recordset& rs, RigaVocabolo& riga) {
  const char* const colonne[] = {"NOME1", "LUOGO", "OGGETTO", "VARIANTE", "IGNORA", "COMANDO", "FORMULA", "ID1"};
  for (int c = 0; c < 8; ++c) riga[size_t(c)] = rs.text(colonne[c]);
}

RigaVocabolo& riga(int64_t i) {
  if (i >= int64_t(TABELLA_VOCABOLI.size())) TABELLA_VOCABOLI.resize(size_t(i) + 1);
  return TABELLA_VOCABOLI[size_t(i)];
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
  // Without it the project opens all the same, with no vocabulary.
  {
    db::Connection base = db::Engine().NewConnection();
    db::Recordset rs;
    try {
      base.Open(paths::local(kVocabolarioBase));
      rs.Open("Select * from TAB1 order by ID1", base);
    } catch (const db::Error& e) {
      qInfo("CARICA_VOCABOLARIO: no base vocabulary: %s", qPrintable(e.message()));
      return;
    }
    STATO_VOCABOLARIO = "Il vocabolario é caricato  ";
    for (int64_t i = 0; !rs.isEOF(); ++i, rs.MoveNext()) {
      copiaVocabolo(rs, riga(i));
      riga(i)[8] = "VOCABOLO_BASE";
    }
    NUM_VOCABOLI = rs.RecordCount();
  }

  // The project's own words. Entry NUM_VOCABOLI stays empty after the base
  // words; the project's words follow it.
  const int64_t numBase = NUM_VOCABOLI;
  RS.Open("Select * from VOCABOLARIO order by ID1", CN);
  for (; !RS.isEOF(); RS.MoveNext()) {
    const QString parola = RS.text("NOME1");
    const int64_t j = cercaVocabolo(parola);
    if (j >= 0 && j < numBase) {
      copiaVocabolo(RS, riga(j));
      riga(j)[8] = "VOCABOLO_PERSONALIZZATO";
    } else if (j < 0) {
      NUM_VOCABOLI += 1;
      copiaVocabolo(RS, riga(NUM_VOCABOLI));
      riga(NUM_VOCABOLI)[8] = "VOCABOLO_PRIVATO";
    }
  }
}
