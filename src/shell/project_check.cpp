// The check of a project file: its size, its header, its pages and the
// tables every project has.

#include "shell/project_check.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include "shared/lingue.h"
#include "system/paths.h"

namespace project_check {
namespace {

// The tables every project file has had from the first version on; the
// tables that the schema upgrade creates may be missing from older files.
const char* const kTabelleProgetto[] = {"nick", "attive", "associazioni"};

Difetto difettoDaErrore(const db::Error& e) {
  // Read-only, a crash journal cannot be taken back: the file stays
  // unfinished.
  if (e.code() == SQLITE_READONLY_ROLLBACK) return Difetto::Danneggiato;
  switch (e.code() & 0xFF) {
    case SQLITE_NOTADB:
      return Difetto::NonDatabase;
    case SQLITE_CORRUPT:
      return Difetto::Danneggiato;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Difetto::InUso;
    case SQLITE_READONLY:  // a crash journal that a write-protected file cannot take back
      return Difetto::NonScrivibile;
    default:
      return Difetto::Illeggibile;
  }
}

}  // namespace

// The longest path, in bytes, by which the database opens a file.
int percorsoMassimo() {
  const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  return vfs ? vfs->mxPathname - 1 : 511;
}

bool percorsoTroppoLungo(const QString& file) {
  return QFile::encodeName(QFileInfo(paths::local(file)).absoluteFilePath()).size() > percorsoMassimo();
}

Difetto verificaProgetto(const QString& file, db::Connection::Access access) {
  const QString percorso = paths::local(file);
  const QFileInfo info(percorso);
  if (info.isFile() && info.size() == 0) return Difetto::Vuoto;
  if (percorsoTroppoLungo(percorso)) return Difetto::PercorsoLungo;
  db::Connection cn = db::Engine().NewConnection();
  try {
    cn.Open(percorso, access);
    // The full check reads every page once and tells whether every index
    // agrees with its table. Only when it finds a fault is the quick check
    // (pages and tree structure alone) asked which kind of fault it is: a
    // file that lost an index entry opens and works once its indexes are
    // rebuilt, but a lookup through that index misses the row.
    const QString completo = cn.Scalar("PRAGMA integrity_check(1)");
    const QString controllo = completo == "ok" ? completo : cn.Scalar("PRAGMA quick_check(1)");
    if (controllo != "ok") {
      qWarning("%s: %s", qPrintable(percorso), qPrintable(controllo));
      return Difetto::Danneggiato;
    }
    for (const char* tabella : kTabelleProgetto)
      if (cn.Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                    {QString::fromLatin1(tabella)}) == "0")
        return Difetto::NonProgetto;
    if (completo != "ok") {
      qWarning("%s: %s", qPrintable(percorso), qPrintable(completo));
      return Difetto::Indici;
    }
    return Difetto::Nessuno;
  } catch (const db::Error& e) {
    qWarning("%s", qPrintable(e.message()));
    return difettoDaErrore(e);
  }
}

bool bloccatoDaAltri(const QString& file) {
  // A connection of its own, read-only and with no wait on a lock: the
  // program's connections wait for one (the busy timeout) in silence.
  sqlite3* h = nullptr;
  int rc = sqlite3_open_v2(QFile::encodeName(paths::local(file)).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  sqlite3_close_v2(h);
  return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
}

bool tenutoDaAltraCopia(const QString& file) {
  // The opening for writing takes the hold first, and refuses a file held
  // elsewhere before it reads a byte; one held by nobody is let go at once.
  db::Connection cn = db::Engine().NewConnection();
  try {
    cn.Open(paths::local(file));
  } catch (const db::Error& e) {
    return (e.code() & 0xFF) == SQLITE_BUSY;
  }
  return false;
}

bool ricostruisciIndici(const QString& file) {
  db::Connection cn = db::Engine().NewConnection();
  try {
    cn.Open(paths::local(file));
    cn.Execute("REINDEX");
    const QString esito = cn.Scalar("PRAGMA integrity_check(1)");
    if (esito == "ok") return true;
    qWarning("%s: %s", qPrintable(file), qPrintable(esito));
  } catch (const db::Error& e) {
    qWarning("%s", qPrintable(e.message()));
  }
  return false;
}

QString testoDifetto(Difetto d) {
  switch (d) {
    case Difetto::Vuoto:
      return LINGUE::frase(1850);  // "Il file è vuoto: non è un file di progetto"
    case Difetto::NonDatabase:
      return LINGUE::frase(1851);  // "Il file non è un database: ..."
    case Difetto::Danneggiato:
      return LINGUE::frase(1852);  // "Il file di progetto è danneggiato"
    case Difetto::NonProgetto:
      return LINGUE::frase(1853);  // "Il file non contiene le tabelle di un progetto: ..."
    case Difetto::NonScrivibile:
      return LINGUE::frase(1854);  // "Il file è protetto da scrittura: non si può modificare"
    case Difetto::Illeggibile:
      return LINGUE::frase(1855);  // "Il file non si può leggere"
    case Difetto::PercorsoLungo:
      return LINGUE::frase(1856).arg(percorsoMassimo());  // "Il percorso del file è troppo lungo: ..."
    case Difetto::InUso:
    case Difetto::Nessuno:
    case Difetto::Indici:
      break;
  }
  return QString();
}

}  // namespace project_check
