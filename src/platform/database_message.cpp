#include "platform/database_message.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <cerrno>

namespace db {
namespace {

// The sentences that a database error and a file error share.
const char* const kNonEsiste = "Il file non esiste.";
const char* const kCartellaAlPosto = "Al posto del file c'è una cartella.";
const char* const kNonLeggibile = "Il file non si può leggere.";
const char* const kInUso = "Il file è in uso in un'altra applicazione.";
const char* const kDiscoPieno = "Il disco è pieno.";
const char* const kErroreDisco = "Il disco non ha letto o scritto il file.";
const char* const kProtetto = "Il file è protetto da scrittura.";

QString fileMeant(const Error& e, const QString& file) { return e.file().isEmpty() ? file : e.file(); }

// What is wrong with the file itself, when something is: "" otherwise.
QString fileFault(const QString& file) {
  if (file.isEmpty()) return QString();
  const QFileInfo info(file);
  if (!info.exists()) return kNonEsiste;
  if (info.isDir()) return kCartellaAlPosto;
  if (!info.isFile()) return QStringLiteral("Non è un file.");
  if (!info.isReadable()) return kNonLeggibile;
  if (info.size() == 0) return QStringLiteral("Il file è vuoto.");
  return QString();
}

QString kindFault(const Error& e) {
  if (e.isForUser()) return e.message();
  if (e.isNotOpen()) return QStringLiteral("Il file non è aperto.");
  // What is at the file's name now could not be opened in its place.
  if (e.code() == SQLITE_READONLY_DBMOVED)
    return QStringLiteral("Il file è stato sostituito mentre era aperto: riaprire il progetto.");
  if (e.missing() == Error::Missing::Table) return "Nel file manca la tabella \"" + e.missingName() + "\".";
  if (e.missing() == Error::Missing::Column) return "Nel file manca la colonna \"" + e.missingName() + "\".";
  switch (e.code() & 0xFF) {
    case SQLITE_NOTADB:
      return QStringLiteral("Il file non è un database.");
    case SQLITE_CORRUPT:
      return QStringLiteral("Il file è danneggiato.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return kInUso;
    case SQLITE_READONLY:
      return kProtetto;
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return QStringLiteral("Mancano i permessi per usare il file.");
    case SQLITE_FULL:
      return kDiscoPieno;
    case SQLITE_IOERR:
      return kErroreDisco;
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

// Why a file could not be read or written, from the system's error.
QString systemFault(const paths::FileError& e) {
  switch (e.code.value()) {
    case ENOENT:
      return e.writing ? QStringLiteral("La cartella del file non esiste.") : kNonEsiste;
    case ENOTDIR:
      return QStringLiteral("Al posto di una cartella del percorso c'è un file.");
    case EISDIR:
      return kCartellaAlPosto;
    case EACCES:
    case EPERM:
      if (e.fileRefused) return kProtetto;
      return e.writing ? QStringLiteral("La cartella del file è protetta da scrittura.") : kNonLeggibile;
    case EROFS:
      return QStringLiteral("Il disco è protetto da scrittura.");
    case ENOSPC:
    case EDQUOT:
      return kDiscoPieno;
    case EIO:
      return kErroreDisco;
    case EBUSY:
    case ETXTBSY:
      return kInUso;
    case ENAMETOOLONG:
      return QStringLiteral("Il nome del file è troppo lungo.");
    default:
      return e.writing ? QStringLiteral("Il file non si può scrivere.") : kNonLeggibile;
  }
}

// Before it changes a file, the database makes its journal beside it: in a
// folder that cannot be written it cannot, and says only that a file could
// not be opened or was read-only, of a file that is neither. What is wrong
// with the folder, when the error is of that kind and something is: ""
// otherwise.
QString folderFault(const Error& e, const QString& file) {
  const int kind = e.code() & 0xFF;
  if (file.isEmpty() || e.code() == SQLITE_READONLY_DBMOVED || (kind != SQLITE_CANTOPEN && kind != SQLITE_READONLY))
    return QString();
  paths::FileError why;
  return paths::canWriteBeside(file, &why) ? QString() : systemFault(why);
}

// What could not be done, the file on its own line, and why.
QString compose(const QString& what, const QString& file, const QString& why) {
  QString out = what.isEmpty() ? QString() : what + "\r\n";
  if (!file.isEmpty()) out += "File: " + file + "\r\n";
  return out + why;
}

}  // namespace

QString userReason(const Error& e, const QString& file) {
  const QString meant = fileMeant(e, file);
  qWarning("database error on %s: %s", qPrintable(meant.isEmpty() ? QStringLiteral("?") : meant),
           qPrintable(e.message()));
  QString fault = fileFault(meant);
  if (fault.isEmpty()) fault = folderFault(e, meant);
  return fault.isEmpty() ? kindFault(e) : fault;
}

QString userMessage(const Error& e, const QString& what, const QString& file) {
  const QString meant = fileMeant(e, file);
  return compose(what, meant, userReason(e, meant));
}

QString replacedFileMessage(const QString& file) {
  return compose(QStringLiteral("Il file è stato sostituito mentre il programma lo teneva aperto."), file,
                 QStringLiteral("Il file è stato riaperto: da ora si lavora sul file che è sul disco."));
}

QString userReason(const paths::FileError& e) {
  qWarning("file error on %s (%s): %s", qPrintable(e.file.isEmpty() ? QStringLiteral("?") : e.file),
           e.writing ? "writing" : "reading", e.code.message().c_str());
  return systemFault(e);
}

QString userMessage(const paths::FileError& e, const QString& what) {
  return compose(what, e.file, userReason(e));
}

}  // namespace db
