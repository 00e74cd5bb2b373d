// The voice-command editor's point list and its store into table nick.
#include <array>
#include <vector>

#include "projectdb/database.h"
#include "shared/variabili_voce.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

bool uscitaVocale(const QString& tipologia) {
  return tipologia == "RELE" || tipologia == "RELEV" || tipologia == "DIMMER" || tipologia == "RGB";
}

void scriviRiga(int64_t k, const db::Recordset& rs) {
  ELENCO_NOMINATI.set(rs.text("codice"), k, 0);
  ELENCO_NOMINATI.set(rs.text("ID"), k, 1);
  ELENCO_NOMINATI.set(rs.text("nick"), k, 2);
  ELENCO_NOMINATI.set(rs.text("nome_vocale"), k, 3);
  ELENCO_NOMINATI.set(rs.text("eventi_on"), k, 4);
  ELENCO_NOMINATI.set(rs.text("eventi_off"), k, 5);
  ELENCO_NOMINATI.set(rs.text("tempi"), k, 6);
}

}  // namespace

void MDIForm1::CERCA_NOMINATI() {
  ELENCO_NOMINATI.ReDim({5000, 7});
  int64_t k = 0;
  // One walk of the points in name order: the named outputs are listed as
  // they come, the thermal probes (named or not, without events or times)
  // after them, in the same order. A second walk would run the sorted query
  // of every point of the project again (a third of the window's opening
  // on a large project).
  std::vector<std::array<QString, 4>> sonde;
  RS.Open("Select * From nick WHERE  substr(codice,5) NOT LIKE 'FF' order by nick", CN);
  for (; !RS.isEOF(); RS.MoveNext()) {
    if (!RS.text("nick").isEmpty() && uscitaVocale(RS.text("tipologia"))) scriviRiga(++k, RS);
    if (RS.text("codice").mid(4, 2) == "52" && RS.text("campo") == "1")
      sonde.push_back({RS.text("codice"), RS.text("ID"), RS.text("nick"), RS.text("nome_vocale")});
  }
  for (const auto& sonda : sonde) {
    ++k;
    for (int c = 0; c < 4; ++c) ELENCO_NOMINATI.set(sonda[c], k, c);
  }
  ELENCO_NOMINATI.set(QString::number(k), 0, 0);
}

void MDIForm1::SALVA_VOC(const QString& IDI, int64_t RR) {
  RS.Open("Select * From nick WHERE  ID LIKE ?1 ESCAPE '\\' ", CN, {db::likeTextPattern(IDI)});
  if (RS.isEOF()) return;
  RS("nome_vocale") = ELENCO_NOMINATI(RR, 3);
  RS("eventi_on") = ELENCO_NOMINATI(RR, 4);
  RS("eventi_off") = ELENCO_NOMINATI(RR, 5);
  RS("tempi") = ELENCO_NOMINATI(RR, 6);
  RS.Update();
}
