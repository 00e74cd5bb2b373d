// Whether a point is used by a link, and deletion of every link into or from
// a point. Identifiers are compared whole: point 1 does not match point 10.
#include "links/link_deletion.h"
#include "projectdb/database.h"
#include "shared/variabili_links.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

bool anyLink(db::Connection& cn, const char* column, const QString& ident) {
  return !cn.Scalar(QStringLiteral("Select 1 From associazioni WHERE ") + column + " = ?1 LIMIT 1", {ident}).isEmpty();
}

// Deletes every link whose `column` is `point`; reports the lowest ID. The
// modules that received the deleted links are marked "Pg", so a programming
// of the changed modules clears the links from them too.
void deleteLinksOf(MDIForm1& main, const char* column, const QString& point) {
  const QString lowest =
      main.CN.Scalar(QStringLiteral("Select min(ID) From associazioni WHERE ") + column + " = ?1", {point});
  if (lowest.isEmpty()) {
    ESITO_LETTURA_LINK = "NUOVO";
    return;
  }
  ESITO_LETTURA_LINK = "ESISTE_GIA";
  ID_LINK_TROVATO = lowest.toLongLong();
  links::deleteAndMarkReceivers(main, QString::fromLatin1(column) + " = ?1", {point});
}

}  // namespace

// Callers empty COLLEGATO before this test; a point without links leaves it
// as it was.
void MDIForm1::CERCA_IN_SE_COLLEGATO(const QString& IDENT) {
  if (anyLink(CN, "identificativoTX", IDENT)) COLLEGATO = "SI";
}

void MDIForm1::CERCA_OUT_SE_COLLEGATO(const QString& IDENT) {
  COLLEGATO.clear();
  if (anyLink(CN, "identificativoRX", IDENT)) COLLEGATO = "SI";
}

void MDIForm1::CANCELLA_ASSOCIAZIONE_MAT(const QString& CHI) { deleteLinksOf(*this, "identificativoRX", CHI); }

void MDIForm1::CANCELLA_CHI_ATTIVA_MAT(const QString& CHI) { deleteLinksOf(*this, "identificativoRX", CHI); }

void MDIForm1::CANCELLA_CHI_USA_MAT(const QString& CHI) { deleteLinksOf(*this, "identificativoTX", CHI); }
