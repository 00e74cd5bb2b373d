#pragma once
// The statements of the project schema, as the project has
// always written them and as they run on SQLite (types translated by
// db::translateDdl; table and column names and their order unchanged).

#include <QString>
#include <QStringList>

namespace PROJECT_SCHEMA {

// The seven base-table statements of a new project, in their order:
// preferenze, nick, attive, logiche_HW, associazioni, VOCALI, MESSAGGI_IR.
QStringList baseTablesAsWritten();
QStringList baseTables();
// The upgrade list run at every opening: 20 column additions, then the
// creation of wizz, zone, widget and preferenze.
QStringList upgradesAsWritten();
QStringList upgrades();
// The statement that creates table VOCABOLARIO.
QString vocabolarioAsWritten();
QString vocabolario();
// The query that reads VOCABOLARIO.
QString vocabolarioQuery();

}  // namespace PROJECT_SCHEMA
