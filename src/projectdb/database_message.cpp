#include "projectdb/database_message.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <cerrno>

#include "shared/lingue.h"

namespace db {
namespace {

// The sentences, the program's own (LINGUE::frase) in its language.
enum Frase : int {
  kNonEsiste = 1660,  // "Il file non esiste."
  kCartellaAlPosto,  // "Al posto del file c'è una cartella."
  kNonUnFile,        // "Non è un file."
  kNonLeggibile,     // "Il file non si può leggere."
  kVuoto,            // "Il file è vuoto."
  kInUso,            // "Il file è in uso in un'altra applicazione."
  kDiscoPieno,       // "Il disco è pieno."
  kErroreDisco,      // "Il disco non ha letto o scritto il file."
  kProtetto,         // "Il file è protetto da scrittura."
  kNonAperto,        // "Il file non è aperto."
  kSostituitoAperto, // "Il file è stato sostituito mentre era aperto: riaprire il progetto."
  kMancaTabella,     // "Nel file manca la tabella "%1"."
  kMancaColonna,     // "Nel file manca la colonna "%1"."
  kNonDatabase,      // "Il file non è un database."
  kDanneggiato,      // "Il file è danneggiato."
  kPermessi,         // "Mancano i permessi per usare il file."
  kNonApribile,      // "Il file non si può aprire."
  kRegole,           // "Un dato non rispetta le regole di una tabella del file."
  kMancaQualcosa,    // "Nel file manca una tabella o una colonna che serve."
  kErroreInterno,    // "Errore interno del programma."
  kCartellaManca,    // "La cartella del file non esiste."
  kFileNelPercorso,  // "Al posto di una cartella del percorso c'è un file."
  kCartellaProtetta, // "La cartella del file è protetta da scrittura."
  kDiscoProtetto,    // "Il disco è protetto da scrittura."
  kNomeLungo,        // "Il nome del file è troppo lungo."
  kNonScrivibile,    // "Il file non si può scrivere."
  kRigaFile,         // "File: %1"
  kSostituito,       // "Il file è stato sostituito mentre il programma lo teneva aperto."
  kRiaperto,         // "Il file è stato riaperto: da ora si lavora sul file che è sul disco."
};

QString frase(Frase f) { return LINGUE::frase(f); }

QString fileMeant(const Error& e, const QString& file) { return e.file().isEmpty() ? file : e.file(); }

// What is wrong with the file itself, when something is: "" otherwise.
QString fileFault(const QString& file) {
  if (file.isEmpty()) return QString();
  const QFileInfo info(file);
  if (!info.exists()) return frase(kNonEsiste);
  if (info.isDir()) return frase(kCartellaAlPosto);
  if (!info.isFile()) return frase(kNonUnFile);
  if (!info.isReadable()) return frase(kNonLeggibile);
  if (info.size() == 0) return frase(kVuoto);
  return QString();
}

QString kindFault(const Error& e) {
  if (e.isForUser()) return e.message();
  if (e.isNotOpen()) return frase(kNonAperto);
  // What is at the file's name now could not be opened in its place.
  if (e.code() == SQLITE_READONLY_DBMOVED) return frase(kSostituitoAperto);
  if (e.missing() == Error::Missing::Table) return frase(kMancaTabella).arg(e.missingName());
  if (e.missing() == Error::Missing::Column) return frase(kMancaColonna).arg(e.missingName());
  switch (e.code() & 0xFF) {
    case SQLITE_NOTADB:
      return frase(kNonDatabase);
    case SQLITE_CORRUPT:
      return frase(kDanneggiato);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return frase(kInUso);
    case SQLITE_READONLY:
      return frase(kProtetto);
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return frase(kPermessi);
    case SQLITE_FULL:
      return frase(kDiscoPieno);
    case SQLITE_IOERR:
      return frase(kErroreDisco);
    case SQLITE_CANTOPEN:
      return frase(kNonApribile);
    case SQLITE_CONSTRAINT:
      return frase(kRegole);
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
      return frase(kMancaQualcosa);
    default:
      return frase(kErroreInterno);
  }
}

// Why a file could not be read or written, from the system's error.
QString systemFault(const paths::FileError& e) {
  switch (e.code.value()) {
    case ENOENT:
      return frase(e.writing ? kCartellaManca : kNonEsiste);
    case ENOTDIR:
      return frase(kFileNelPercorso);
    case EISDIR:
      return frase(kCartellaAlPosto);
    case EACCES:
    case EPERM:
      if (e.fileRefused) return frase(kProtetto);
      return frase(e.writing ? kCartellaProtetta : kNonLeggibile);
    case EROFS:
      return frase(kDiscoProtetto);
    case ENOSPC:
    case EDQUOT:
      return frase(kDiscoPieno);
    case EIO:
      return frase(kErroreDisco);
    case EBUSY:
    case ETXTBSY:
      return frase(kInUso);
    case ENAMETOOLONG:
      return frase(kNomeLungo);
    default:
      return frase(e.writing ? kNonScrivibile : kNonLeggibile);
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

}  // namespace

// What could not be done, the file on its own line, and why.
QString message(const QString& what, const QString& file, const QString& why) {
  QString out = what.isEmpty() ? QString() : what + "\r\n";
  if (!file.isEmpty()) out += frase(kRigaFile).arg(file) + "\r\n";
  return out + why;
}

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
  return message(what, meant, userReason(e, meant));
}

QString replacedFileMessage(const QString& file) {
  return message(frase(kSostituito), file, frase(kRiaperto));
}

QString unreadableFileMessage(const Error& why, const QString& file) {
  // "The file was changed by another program and can no longer be read as
  // the project."
  constexpr int kCambiatoIlleggibile = 2100;
  return message(LINGUE::frase(kCambiatoIlleggibile), file, userReason(why, file));
}

QString userReason(const paths::FileError& e) {
  qWarning("file error on %s (%s): %s", qPrintable(e.file.isEmpty() ? QStringLiteral("?") : e.file),
           e.writing ? "writing" : "reading", e.code.message().c_str());
  return systemFault(e);
}

QString userMessage(const paths::FileError& e, const QString& what) {
  return message(what, e.file, userReason(e));
}

}  // namespace db
