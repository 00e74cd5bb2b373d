// Whole links for the wizards and the project merge: the output rows of the
// scenario wizard from the links of a wizard, the links of the modules of a
// zone being cloned, a link merged from another project, and the output of
// a link by its ID.
#include <QCheckBox>
#include <algorithm>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <array>
#include <vector>

#include "buslink/funzioni_calcolo.h"
#include "links/link_rows.h"
#include "projectdb/database.h"
#include "shared/variabili_bus.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"
#include "system/values.h"
#include "wizards/scenari.h"

using namespace VARIABILI;
using values::Mid;

namespace {

// Whole seconds of an encoded time in the base BASE_TEMPI (tenths dropped).
QString seconds(double encoded) {
  FUNZIONI_CALCOLO::SCOMPONI_TEMPO_CODIFICATO(static_cast<long>(encoded));
  return QString::number(int64_t{TEMPO_ORE} * 3600 + int64_t{TEMPO_MINUTI} * 60 + TEMPO_SECONDI);
}

// The six-character codes written one after the other in `joined`. Each is
// compared on its own, so a code that only spans the joint of two listed
// codes is not among them.
QSet<QString> moduleCodes(const QString& joined) {
  QSet<QString> codes;
  for (qsizetype at = 0; at < joined.size(); at += 6) codes.insert(joined.mid(at, 6));
  return codes;
}

using WholeLink = std::array<QString, 40>;  // 0 the ID, 1 to 39 the columns

WholeLink readWholeLink(const db::Recordset& rs) {
  WholeLink link;
  link[0] = rs.text("ID");
  for (size_t c = 0; c < links::kWholeLinkColumns.size(); ++c) link[c + 1] = rs.text(links::kWholeLinkColumns[c]);
  return link;
}

}  // namespace

void MDIForm1::CERCA_LINK_NUMERO_WIZZ2(int64_t QUANTE) {
  RS.Open("Select * From associazioni WHERE num_wizard = " + db::sqlText(NUMERO_WIZARD), CN);
  if (RS.isEOF()) return;
  SCENARI& wizard = Forms::get<SCENARI>();
  db::forEachRow(RS, [&] {
    const QString rx = RS.text("identificativoRX");
    for (int j = 1; j <= QUANTE; ++j) {
      if (rx != ELENCO_PUNTI_SCENARI(j, 2) + "/" + ELENCO_PUNTI_SCENARI(j, 1)) continue;
      BASE_TEMPI = RS.text("PROG1").startsWith('_') ? "ESTESO" : "NORMALE";  // an extended programming string
      const QString option = RS.text("opzione_wizard");
      if (option == "2") {
        wizard.Check3[j]->setChecked(true);
        wizard.Text4[j]->setText(seconds(links::timeValue(RS, "tempo_off1", "tempo_off2")));
        wizard.Text5[j]->setText(seconds(links::timeValue(RS, "tempo_on1", "tempo_on2")));
        wizard.Text6[j]->setText(RS.text("vacc"));
      }
      if (option == "1") wizard.Check2[j]->setChecked(true);
    }
  });
}

void MDIForm1::CERCA_ASS(const QString& ELENCO_C_BASE) {
  const QSet<QString> codes = moduleCodes(ELENCO_C_BASE);
  std::vector<WholeLink> found;
  RS.Open("Select * From associazioni Order by ID ", CN);
  db::forEachRow(RS, [&] {
    // A link with an empty identifier belongs to no module of the zone.
    const QString r6 = Mid(RS.text("identificativoRX"), 1, 6);
    const QString t6 = Mid(RS.text("identificativoTX"), 1, 6);
    if ((!r6.isEmpty() && codes.contains(r6)) || (!t6.isEmpty() && codes.contains(t6)))
      found.push_back(readWholeLink(RS));
  });
  // The table keeps its nominal 1000 rows and grows to hold every link.
  const auto k = static_cast<int64_t>(found.size());
  ELENCO_LINK_MODULO.ReDim({50, std::max<int64_t>(1000, k)});
  ELENCO_LINK_MODULO.set(QString::number(k), 0, 0);
  for (int64_t r = 1; r <= k; ++r)
    for (size_t c = 0; c < found[static_cast<size_t>(r - 1)].size(); ++c)
      ELENCO_LINK_MODULO.set(found[static_cast<size_t>(r - 1)][c], static_cast<int64_t>(c), r);
}

void MDIForm1::MERG_ASSOCIAZ() {
  // The merged link keeps everything the other project holds, its "Pg" mark
  // and programming strings included; only its ID is new.
  db::Transaction transaction(CN);
  QStringList bound{QString::number(CN.Scalar("Select max(ID) From associazioni").toLongLong() + 1)};
  for (int64_t i = 1; i <= 39; ++i) bound << LINK_DA_UNIRE(i);
  CN.Execute(links::wholeLinkInsert(), bound);
  transaction.commit();
}

void MDIForm1::CERCA_MESS(int64_t ID_UNIVOCO) {
  OUT_RX_TROVATO = 0;
  RS.Open("Select * From associazioni WHERE ID = " + db::sqlText(QString::number(ID_UNIVOCO)), CN);
  if (RS.isEOF()) {
    ESITO_RICERCA_LINK = "NUOVO";
    return;
  }
  OUT_RX_TROVATO = RS.integer("OUT_RX");
}
