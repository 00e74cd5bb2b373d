/*
 * Runs work on the main window through the database layer's transaction call and turns a failure
 * into a message box and a false result.
 */
#include "shell/one_transaction.h"

#include "kit/dialogs.h"
#include "projectdb/database.h"
#include "projectdb/database_message.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"

bool shell::inOneTransaction(const QString& failure, const std::function<void(MDIForm1&)>& work) {
  MDIForm1& main = Forms::get<MDIForm1>();
  std::optional<db::Error> error;
  if (db::inOneTransaction(main.CN, [&] { work(main); }, &error)) return true;
  // Dereferencing error relies on a false result having filled it.
  dialogs::MsgBox(db::userMessage(*error, failure, main.fileProgetto()), dialogs::vbExclamation, VARIABILI::MSG[49]);
  return false;
}
