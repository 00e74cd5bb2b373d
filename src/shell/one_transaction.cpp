#include "shell/one_transaction.h"

#include "platform/database.h"
#include "platform/dialogs.h"
#include "shared/variabili.h"
#include "shell/mdiform1.h"

bool shell::inOneTransaction(const QString& failure, const std::function<void(MDIForm1&)>& work) {
  MDIForm1& main = Forms::get<MDIForm1>();
  QString message;
  if (db::inOneTransaction(main.CN, [&] { work(main); }, &message)) return true;
  dialogs::MsgBox(failure + "\r\n\r\n(" + message + ")", dialogs::vbExclamation, VARIABILI::MSG[49]);
  return false;
}
