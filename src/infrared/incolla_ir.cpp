// Appending the infrared messages of another project to the open one.
#include "infrared/ir_message_columns.h"
#include "projectdb/database.h"
#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;

// Copies the messages held in IR_DA_UNIRE into MESSAGGI_IR within one transaction, committed after
// the last insert. Cell (0, 0) gives the message count; column c of a row feeds kMessageColumns[c
// - 1], so both must keep the same order.
void MDIForm1::INCOLLA_IR() {
  ensureMessaggiIr();
  const QString sql = infrared::insertMessage();
  db::Transaction transaction(CN);
  const int64_t n = values::ValInt(IR_DA_UNIRE(0, 0));
  for (int64_t i = 1; i <= n; ++i) {
    QStringList row;
    for (size_t c = 1; c <= infrared::kMessageColumns.size(); ++c) row << IR_DA_UNIRE(i, c);
    CN.Execute(sql, row);
  }
  transaction.commit();
}
