// Two maintenance repairs of stored second programming strings. No window
// offers them; each one changes every string it is about, or none.
#include <vector>

#include "projectdb/database.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using values::Mid;

namespace {

struct SecondString {
  int64_t rowid;
  QString prog1, prog2;
};

// The links that `where` selects, in ID order, with both strings.
std::vector<SecondString> secondStrings(db::Connection& cn, const QString& where, const QStringList& values = {}) {
  db::Recordset rs;
  rs.Open("Select PROG1, PROG2 From associazioni " + where + " Order by ID", cn, values);
  std::vector<SecondString> rows;
  db::forEachRow(rs, [&] { rows.push_back({rs.rowid(), rs.text("PROG1"), rs.text("PROG2")}); });
  return rows;
}

// Overwrites the characters of `s` from position `pos` (1-based) with
// those of `part`, never past the end of `s`: the length stays.
void overwrite(QString& s, int pos, const QString& part) {
  for (int i = 0; i < part.size() && pos - 1 + i < s.size(); ++i) s[pos - 1 + i] = part[i];
}

void storeSecondString(db::Connection& cn, int64_t rowid, const QString& prog2) {
  cn.Execute("Update associazioni Set PROG2 = ?1 WHERE rowid = ?2", {prog2, QString::number(rowid)});
}

// In a second string of the standard layout character 21 is the low digit
// of the colour or event mode byte; in the extended layout (leading "_") it
// belongs to the `stsu` value and is not touched.
constexpr int kModeDigit = 21;

}  // namespace

void MDIForm1::RIPARA() {
  db::Transaction transaction(CN);
  for (const SecondString& link : secondStrings(CN, "WHERE substr(identificativoRX,5,2) = ?1", {"05"})) {
    if (link.prog2.isEmpty()) continue;
    // The receiver address (1-4) and the transmitter address (8-11) of the
    // first string, the rest of the second string as it is.
    QString prog2 = link.prog2;
    overwrite(prog2, 1, Mid(link.prog1, 1, 4));
    overwrite(prog2, 8, Mid(link.prog1, 8, 4));
    if (prog2 != link.prog2) storeSecondString(CN, link.rowid, prog2);
  }
  transaction.commit();
}

void MDIForm1::BUG_TZ24() {
  db::Transaction transaction(CN);
  for (const SecondString& link : secondStrings(CN, QString())) {
    QString prog2 = link.prog2.trimmed();
    if (prog2.isEmpty() || prog2.startsWith('_')) continue;
    overwrite(prog2, kModeDigit, "2");
    if (prog2 != link.prog2) storeSecondString(CN, link.rowid, prog2);
  }
  transaction.commit();
}
