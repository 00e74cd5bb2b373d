#include "platform/database_message.h"

#include <sqlite3.h>

#include <QFileInfo>

namespace db {
namespace {

QString fileMeant(const Error& e, const QString& file) { return e.file().isEmpty() ? file : e.file(); }

// What is wrong with the file itself, when something is: "" otherwise.
QString fileFault(const QString& file) {
  if (file.isEmpty()) return QString();
  const QFileInfo info(file);
  if (!info.exists()) return QStringLiteral("Il file non esiste.");
  if (info.isDir()) return QStringLiteral("Al posto del file c'è una cartella.");
  if (!info.isFile()) return QStringLiteral("Non è un file.");
  if (!info.isReadable()) return QStringLiteral("Il file non si può leggere.");
  if (info.size() == 0) return QStringLiteral("Il file è vuoto.");
  return QString();
}

QString kindFault(const Error& e) {
  if (e.isForUser()) return e.message();
  if (e.isNotOpen()) return QStringLiteral("Il file non è aperto.");
  if (e.missing() == Error::Missing::Table) return "Nel file manca la tabella \"" + e.missingName() + "\".";
  if (e.missing() == Error::Missing::Column) return "Nel file manca la colonna \"" + e.missingName() + "\".";
  switch (e.code() & 0xFF) {
    case SQLITE_NOTADB:
      return QStringLiteral("Il file non è un database.");
    case SQLITE_CORRUPT:
      return QStringLiteral("Il file è danneggiato.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return QStringLiteral("Il file è in uso in un'altra applicazione.");
    case SQLITE_READONLY:
      return QStringLiteral("Il file è protetto da scrittura.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return QStringLiteral("Mancano i permessi per usare il file.");
    case SQLITE_FULL:
      return QStringLiteral("Il disco è pieno.");
    case SQLITE_IOERR:
      return QStringLiteral("Il disco non ha letto o scritto il file.");
    case SQLITE_CANTOPEN:
      return QStringLiteral("Il file non si può aprire.");
    case SQLITE_CONSTRAINT:
      return QStringLiteral("Un dato non rispetta le regole di una tabella del file.");
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
      return QStringLiteral("Nel file manca una tabella o una colonna che serve.");
    default:
      return QStringLiteral("Errore interno del programma.");
  }
}

}  // namespace

QString userReason(const Error& e, const QString& file) {
  const QString meant = fileMeant(e, file);
  qWarning("database error on %s: %s", qPrintable(meant.isEmpty() ? QStringLiteral("?") : meant),
           qPrintable(e.message()));
  const QString fault = fileFault(meant);
  return fault.isEmpty() ? kindFault(e) : fault;
}

QString userMessage(const Error& e, const QString& what, const QString& file) {
  const QString meant = fileMeant(e, file);
  QString out = what.isEmpty() ? QString() : what + "\r\n";
  if (!meant.isEmpty()) out += "File: " + meant + "\r\n";
  return out + userReason(e, meant);
}

}  // namespace db
