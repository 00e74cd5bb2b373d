// Deleting links, clearing the "Pg" marks after programming, and carrying a
// module's new code into its links.
#include <vector>

#include "links/link_rows.h"
#include "platform/database.h"
#include "platform/values.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

using values::Mid;

namespace {

// Opens link `id` into rs; false when there is none.
bool openLink(db::Recordset& rs, const db::Connection& cn, int64_t id) {
  rs.Open("Select * From associazioni WHERE ID = " + QString::number(id), cn);
  return !rs.isEOF();
}

// The ID of the other row of the value-setting pair that row `id` belongs
// to, 0 when it belongs to none. The paired row ("R" at character 9 of
// `modo_`) follows its first row directly and has the same receiver.
int64_t pairPartner(db::Recordset& rs, const db::Connection& cn, int64_t id) {
  const QString receiver = rs.text("identificativoRX");
  const bool paired = links::isPairedRow(rs.text("modo_"));
  const int64_t other = paired ? id - 1 : id + 1;
  if (!openLink(rs, cn, other) || rs.text("identificativoRX") != receiver) return 0;
  return links::isPairedRow(rs.text("modo_")) != paired ? other : 0;
}

// `s` with the four characters from position `pos` (1-based) replaced by
// `address`; an empty string stays empty.
QString withAddressAt(const QString& s, int pos, const QString& address) {
  if (s.isEmpty()) return s;
  return values::Left(s, pos - 1) + address + Mid(s, pos + 4);
}

// An identifier moved to another module: the module code (characters 1 to
// 6) replaced, the point kept.
QString movedIdentifier(const QString& identifier, const QString& newCode) {
  return values::Left(newCode + Mid(identifier, 7), 10);
}

// What a module's code change rewrites in one of its links.
struct ModuleLink {
  int64_t rowid;
  QString rx, tx, prog1, prog2;
};

// The links whose `column` (a point identifier) starts with module `code`,
// in ID order.
std::vector<ModuleLink> linksOfModule(db::Connection& cn, const char* column, const QString& code) {
  db::Recordset rs;
  rs.Open(QStringLiteral("Select identificativoRX, identificativoTX, PROG1, PROG2 From associazioni WHERE substr(") +
              column + ",1,6) = " + db::sqlText(code) + " Order by ID",
          cn);
  std::vector<ModuleLink> links;
  db::forEachRow(rs, [&] {
    links.push_back({rs.rowid(), rs.text("identificativoRX"), rs.text("identificativoTX"), rs.text("PROG1"),
                     rs.text("PROG2")});
  });
  return links;
}

// Stores a moved link: its moved identifier, its strings, and the "Pg" mark.
// A null `prog2` leaves the second string as it is.
void rewriteLink(db::Connection& cn, int64_t rowid, const char* identifierColumn, const QString& identifier,
                 const QString& prog1, const QString* prog2) {
  QStringList values{identifier, prog1, QString::number(rowid)};
  if (prog2) values << *prog2;
  cn.Execute(QStringLiteral("Update associazioni Set ") + identifierColumn + " = ?1, PROG = 'Pg', PROG1 = ?2" +
                 (prog2 ? ", PROG2 = ?4" : "") + " WHERE rowid = ?3",
             values);
}

}  // namespace

void MDIForm1::CANCELLA_LINK(int64_t SELEZIONATO) {
  // The rows and the marks of the receiving module go together.
  db::Transaction transaction(CN);
  if (!openLink(RS, CN, SELEZIONATO)) return;
  const QString module = values::Left(RS.text("identificativoRX"), 6);
  // A pair is one link: deleting either row alone would leave the other
  // behind as a link nobody can see in the editor.
  const int64_t partner = pairPartner(RS, CN, SELEZIONATO);
  for (int64_t id : {SELEZIONATO, partner}) {
    if (id != 0 && openLink(RS, CN, id)) RS.Delete();
  }
  RS.Close();
  MARCA_Pg(module);
  MARCA_ASS(module);
  transaction.commit();
}

void MDIForm1::CANCELLA_LINK_WIZZ(int64_t NUMERO_WIZZ) {
  CN.Execute("Delete From associazioni WHERE num_wizard = ?1", {QString::number(NUMERO_WIZZ)});
}

void MDIForm1::ELIMINA_COLLEGAMENTI_DEL_MODULO(const QString& NUMERO) {
  NUM_RIGHE_ELENCO = CN.Scalar("Select count(*) From associazioni").toLongLong();
  CN.Execute("Delete From associazioni WHERE substr(identificativoTX,1,6) = ?1 OR substr(identificativoRX,1,6) = ?1",
             {NUMERO});
}

void MDIForm1::PIPPO_CANCELLA() {
  // Both or neither: a link left marked on a cleared module would be
  // skipped by a programming run of the marked modules only.
  db::Transaction transaction(CN);
  CN.Execute("Update attive Set Modificato = '' WHERE Modificato LIKE 'Pg'");
  CN.Execute("Update associazioni Set PROG = '' WHERE PROG LIKE 'Pg'");
  transaction.commit();
}

void MDIForm1::AGGIORNA_NUMEROMODULO_NEI_LINK() {
  // The whole new code goes into the identifiers (a replacement may change
  // the type code too, and a link must keep naming its module); the strings
  // carry only the four address characters.
  const QString newCode = values::Left(NUOVO_CODICE_MODULO, 6);
  const QString newAddress = values::Left(NUOVO_CODICE_MODULO, 4);
  // Every link moves, or none: the rows are read first and rewritten by
  // statements of their own, so a failure leaves no unstored edit behind
  // in a shared recordset.
  db::Transaction transaction(CN);

  // Links into the module: the receiver address heads both strings.
  for (const ModuleLink& link : linksOfModule(CN, "identificativoRX", CODICE_MODULO)) {
    const int at = link.prog1.startsWith('_') ? 2 : 1;
    const QString prog2 = withAddressAt(link.prog2, at, newAddress);
    rewriteLink(CN, link.rowid, "identificativoRX", movedIdentifier(link.rx, newCode),
                withAddressAt(link.prog1, at, newAddress), &prog2);
  }

  // Links from the module: their receiving modules must be programmed again.
  for (const ModuleLink& link : linksOfModule(CN, "identificativoTX", CODICE_MODULO)) {
    CN.Execute("Update attive Set Modificato = 'Pg' WHERE rowid = (Select rowid From attive WHERE Codice LIKE " +
               db::sqlLikeText(values::Left(link.rx, 6)) + " LIMIT 1)");
    if (link.prog1.startsWith('_')) {
      // The extended second string holds no transmitter address.
      rewriteLink(CN, link.rowid, "identificativoTX", movedIdentifier(link.tx, newCode),
                  withAddressAt(link.prog1, 6, newAddress), nullptr);
    } else {
      // A Modbus receiver's output number takes two characters, so the
      // transmitter address starts one later.
      const int at = Mid(link.rx, 5, 2) == "7C" ? 9 : 8;
      const QString prog2 = withAddressAt(link.prog2, 8, newAddress);
      rewriteLink(CN, link.rowid, "identificativoTX", movedIdentifier(link.tx, newCode),
                  withAddressAt(link.prog1, at, newAddress), &prog2);
    }
  }
  transaction.commit();
}
