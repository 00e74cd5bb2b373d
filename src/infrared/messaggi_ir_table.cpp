// The table of a project's infrared messages, made when an older project
// file lacks it, and the statement that adds a whole message to it.
#include <QStringList>

#include "infrared/ir_message_columns.h"
#include "projectdb/database.h"
#include "shell/mdiform1.h"
#include "shell/project_database.h"

bool MDIForm1::messaggiIrPresente() {
  return CN.Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'MESSAGGI_IR' COLLATE NOCASE")
             .toLongLong() > 0;
}

void MDIForm1::ensureMessaggiIr() {
  if (messaggiIrPresente()) return;
  for (const QString& statement : PROJECT_SCHEMA::baseTables())
    if (statement.contains("MESSAGGI_IR", Qt::CaseInsensitive)) CN.Execute(statement);
}

QString infrared::insertMessage() {
  QStringList columns, marks;
  for (size_t c = 0; c < kMessageColumns.size(); ++c) {
    columns << QLatin1String(kMessageColumns[c]);
    marks << QStringLiteral("?%1").arg(c + 1);
  }
  return "Insert Into MESSAGGI_IR (" + columns.join(", ") + ") Values (" + marks.join(", ") + ")";
}
