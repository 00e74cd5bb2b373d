/*
 * Deletes the selected links in one transaction, collecting the receivers' six-character module
 * codes first because the rows that hold them are about to go.
 */
#include "links/link_deletion.h"

#include <set>

#include "projectdb/database.h"
#include "shell/mdiform1.h"
#include "system/values.h"

int64_t links::deleteAndMarkReceivers(MDIForm1& main, const QString& condition, const QStringList& values) {
  db::Transaction transaction(main.CN);
  std::set<QString> receivers;
  {
    db::Recordset rs;
    rs.Open("Select identificativoRX From associazioni WHERE " + condition, main.CN, values);
    db::forEachRow(rs, [&] { receivers.insert(values::Left(rs.text("identificativoRX"), 6)); });
  }
  main.CN.Execute("Delete From associazioni WHERE " + condition, values);
  // Taken before the marking below, whose own updates could replace the count.
  const int64_t deleted = main.CN.changes();
  for (const QString& module : receivers) {
    // A link with no receiver identifier gives an empty code, which names no module.
    if (module.isEmpty()) continue;
    main.MARCA_Pg(module);
    main.MARCA_ASS(module);
  }
  transaction.commit();
  return deleted;
}
