// Deleting links, clearing the "Pg" marks after programming, and carrying a
// module's new code into its links.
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

}  // namespace

void MDIForm1::CANCELLA_LINK(int64_t SELEZIONATO) {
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
  CN.Execute("Update attive Set Modificato = '' WHERE Modificato LIKE 'Pg'");
  CN.Execute("Update associazioni Set PROG = '' WHERE PROG LIKE 'Pg'");
}

void MDIForm1::AGGIORNA_NUMEROMODULO_NEI_LINK() {
  // The whole new code goes into the identifiers (a replacement may change
  // the type code too, and a link must keep naming its module); the strings
  // carry only the four address characters.
  const QString newCode = values::Left(NUOVO_CODICE_MODULO, 6);
  const QString newAddress = values::Left(NUOVO_CODICE_MODULO, 4);
  db::Transaction transaction(CN);

  // Links into the module: the receiver address heads both strings.
  RS.Open("Select * From associazioni WHERE substr(identificativoRX,1,6) = " + db::sqlText(CODICE_MODULO) +
              " Order by ID",
          CN);
  for (; !RS.isEOF(); RS.MoveNext()) {
    RS("identificativoRX") = movedIdentifier(RS.text("identificativoRX"), newCode);
    RS("PROG") = "Pg";
    const bool extended = RS.text("PROG1").startsWith('_');
    const int at = extended ? 2 : 1;
    RS("PROG1") = withAddressAt(RS.text("PROG1"), at, newAddress);
    RS("PROG2") = withAddressAt(RS.text("PROG2"), at, newAddress);
  }

  // Links from the module: their receiving modules must be programmed again.
  RS.Open("Select * From associazioni WHERE substr(identificativoTX,1,6) = " + db::sqlText(CODICE_MODULO) +
              " Order by ID",
          CN);
  for (; !RS.isEOF(); RS.MoveNext()) {
    const QString receiver = RS.text("identificativoRX");
    RS2.Open("Select * From attive WHERE Codice LIKE " + db::sqlLikeText(values::Left(receiver, 6)) + "  ", CN);
    if (!RS2.isEOF()) {
      RS2("Modificato") = "Pg";
      RS2.Update();
    }
    RS("identificativoTX") = movedIdentifier(RS.text("identificativoTX"), newCode);
    RS("PROG") = "Pg";
    if (RS.text("PROG1").startsWith('_')) {
      // The extended second string holds no transmitter address.
      RS("PROG1") = withAddressAt(RS.text("PROG1"), 6, newAddress);
    } else {
      // A Modbus receiver's output number takes two characters, so the
      // transmitter address starts one later.
      const int at = Mid(receiver, 5, 2) == "7C" ? 9 : 8;
      RS("PROG1") = withAddressAt(RS.text("PROG1"), at, newAddress);
      RS("PROG2") = withAddressAt(RS.text("PROG2"), 8, newAddress);
    }
  }
  RS.Close();
  RS2.Close();
  transaction.commit();
}
