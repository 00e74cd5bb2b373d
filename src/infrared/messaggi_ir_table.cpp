// The table of a project's infrared messages, made when an older project
// file lacks it.
#include "platform/database.h"
#include "shell/mdiform1.h"
#include "shell/project_database.h"

void MDIForm1::ensureMessaggiIr() {
  const bool present =
      CN.Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'MESSAGGI_IR' COLLATE NOCASE")
          .toLongLong() > 0;
  if (present) return;
  for (const QString& statement : PROJECT_SCHEMA::baseTables())
    if (statement.contains("MESSAGGI_IR", Qt::CaseInsensitive)) CN.Execute(statement);
}
