// Deleting links, clearing the "Pg" marks after programming, and carrying a
// module's new code into its links.
#include <vector>

#include "links/link_deletion.h"
#include "links/link_rows.h"
#include "projectdb/database.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "shell/mdiform1.h"
#include "system/values.h"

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

// The IDs of the three channel rows of the RGB link that row `id` belongs
// to, as far as they are there; empty when the row is no channel row of an
// RGB link. An RGB link is stored as one row per colour channel (outputs
// 1, 2, 3 of points 9 to 11 of kind "RGB"), with consecutive IDs, the same
// command point and the receivers in the same module; a row that differs in
// any of these belongs to another link.
std::vector<int64_t> rgbChannelRows(db::Recordset& rs, db::Connection& cn, int64_t id) {
  const QString transmitter = rs.text("identificativoTX");
  const QString receiver = rs.text("identificativoRX");
  const QString module = values::Left(receiver, 6);
  const int64_t output = values::ValInt(Mid(receiver, 8));
  if (output < 1 || output > 3 || Mid(receiver, 7, 1) != "/") return {};
  const QString kind = cn.Scalar("Select tipologia From nick WHERE codice = ?1 AND campo = ?2 LIMIT 1",
                                 {module, QString::number(output + 8)});
  if (kind != "RGB") return {};
  std::vector<int64_t> rows;
  for (int64_t channel = 1; channel <= 3; ++channel) {
    const int64_t other = id + channel - output;
    if (other == id || (openLink(rs, cn, other) && rs.text("identificativoTX") == transmitter &&
                        rs.text("identificativoRX") == module + "/" + QString::number(channel)))
      rows.push_back(other);
  }
  return rows;
}

// The IDs of every row of the link that row `id` (open in rs) belongs to:
// both rows of a value-setting pair, the channel rows of an RGB link, or
// the row alone.
std::vector<int64_t> linkRows(db::Recordset& rs, db::Connection& cn, int64_t id) {
  if (!links::isPairedRow(rs.text("modo_"))) {
    std::vector<int64_t> rows = rgbChannelRows(rs, cn, id);
    if (rows.size() > 1) return rows;
    if (!openLink(rs, cn, id)) return {};
  }
  return {id, pairPartner(rs, cn, id)};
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
  // The rows and the marks of the receiving module go together: a failure
  // on the way leaves every row where it was.
  db::Transaction transaction(CN);
  if (!openLink(RS, CN, SELEZIONATO)) return;
  const QString module = values::Left(RS.text("identificativoRX"), 6);
  // A link is deleted whole: a row of a pair or of an RGB link left behind
  // would go on being programmed as a link nobody sees in the editor.
  for (int64_t id : linkRows(RS, CN, SELEZIONATO)) {
    if (id != 0 && openLink(RS, CN, id)) RS.Delete();
  }
  RS.Close();
  MARCA_Pg(module);
  MARCA_ASS(module);
  transaction.commit();
}

void MDIForm1::CANCELLA_LINK_WIZZ(int64_t NUMERO_WIZZ) {
  links::deleteAndMarkReceivers(*this, "num_wizard = ?1", {QString::number(NUMERO_WIZZ)});
}

void MDIForm1::ELIMINA_COLLEGAMENTI_DEL_MODULO(const QString& NUMERO) {
  const int64_t before = CN.Scalar("Select count(*) From associazioni").toLongLong();
  // The modules the deleted module drove lose those links only when they
  // are programmed again: they are marked.
  links::deleteAndMarkReceivers(*this, "substr(identificativoTX,1,6) = ?1 OR substr(identificativoRX,1,6) = ?1",
                                {NUMERO});
  NUM_RIGHE_ELENCO = before;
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
