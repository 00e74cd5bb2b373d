// The database component: quoting, the translation of the project's schema
// statements, connections with their statement cache, and transactions. The
// recordset is in database_recordset.cpp, the watch on the connection's file
// in file_watch.cpp.
#include "projectdb/database.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>

#include "projectdb/database_internal.h"
#include "system/values.h"

namespace db {

// ====================================================================
// errors and quoting
// ====================================================================

Error::Error(const QString& message, int sqliteCode, const QString& file)
    : std::runtime_error(message.toStdString()), message_(message), code_(sqliteCode), file_(file) {}

Error Error::notOpen(const QString& message, const QString& file) {
  Error e(message, 0, file);
  e.notOpen_ = true;
  return e;
}

Error Error::forUser(const QString& reason, const QString& file) {
  Error e(reason, 0, file);
  e.forUser_ = true;
  return e;
}

namespace {

QString quoted(const QString& v) {
  QString out;
  out.reserve(v.size() + 2);
  out += '\'';
  for (const QChar c : v) {
    if (c == QChar('\'')) {
      out += "''";
    } else if (c.unicode() == 0) {
      out += "'||char(0)||'";
    } else {
      out += c;
    }
  }
  out += '\'';
  return out;
}

}  // namespace

QString sqlText(const QString& value) { return quoted(value); }

QString sqlLike(const QString& pattern) { return quoted(pattern); }

QString likeTextPattern(const QString& literal, const QString& before, const QString& after) {
  QString escaped;
  escaped.reserve(literal.size() + 4);
  for (const QChar c : literal) {
    if (c == QChar('%') || c == QChar('_') || c == QChar('\\')) escaped += '\\';
    escaped += c;
  }
  return before + escaped + after;
}

QString sqlLikeText(const QString& literal, const QString& before, const QString& after) {
  return quoted(likeTextPattern(literal, before, after)) + " ESCAPE '\\'";
}

QString sqlName(const QString& identifier) {
  QString out = identifier;
  out.replace('"', "\"\"");
  return '"' + out + '"';
}

// ====================================================================
// schema statement translation
// ====================================================================

QString sqliteType(const QString& writtenType) {
  static const QRegularExpression longRe(QStringLiteral("\\b(long|integer)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression widthRe(QStringLiteral("\\b(text|char)\\s*\\(\\s*(\\d+)\\s*\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression textRe(QStringLiteral("\\btext\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  QString t = writtenType;
  t.replace(longRe, QStringLiteral("INTEGER"));
  t.replace(widthRe, QStringLiteral("TEXT(\\2)"));
  t.replace(textRe, QStringLiteral("TEXT"));
  return t;
}

namespace {

// Translates "name type..." keeping the name and the blanks around it.
QString translateColumnDef(const QString& def) {
  int i = 0;
  while (i < def.size() && def[i].isSpace()) ++i;
  while (i < def.size() && !def[i].isSpace()) ++i;  // the name
  return def.left(i) + sqliteType(def.mid(i));
}

}  // namespace

QString translateDdl(const QString& s) {
  static const QRegularExpression addColumn(QStringLiteral("\\bADD\\s+COLUMN\\s+"),
                                            QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression create(QStringLiteral("^\\s*CREATE\\s+TABLE\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch add = addColumn.match(s);
  if (add.hasMatch()) {
    const int start = add.capturedEnd();
    return s.left(start) + translateColumnDef(s.mid(start));
  }
  if (!create.match(s).hasMatch()) return s;
  const int open = s.indexOf('(');
  const int close = s.lastIndexOf(')');
  if (open < 0 || close < open) return s;
  QString out = s.left(open + 1);
  int depth = 0, from = open + 1;
  for (int i = open + 1; i <= close; ++i) {
    const QChar c = s[i];
    if (c == '(') ++depth;
    if ((c == ',' && depth == 0) || i == close) {
      out += translateColumnDef(s.mid(from, i - from));
      out += c;
      from = i + 1;
    }
    if (c == ')') --depth;
  }
  return out + s.mid(close + 1);
}

// ====================================================================
// errors, binding
// ====================================================================

namespace detail {

QString sqliteMessage(sqlite3* h) { return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString(); }

void noteMissing(Error& e, const QString& sqliteText) {
  // SQLite's own words for a name a statement uses and the schema lacks.
  static const QRegularExpression missing(QStringLiteral("^no such (table|column): (.+)$"));
  const QRegularExpressionMatch m = missing.match(sqliteText);
  if (!m.hasMatch()) return;
  e.setMissing(m.captured(1) == QLatin1String("table") ? Error::Missing::Table : Error::Missing::Column,
               m.captured(2));
}

QString fileOf(sqlite3* h) {
  const char* file = h ? sqlite3_db_filename(h, "main") : nullptr;
  return file ? QString::fromUtf8(file) : QString();
}

void fail(sqlite3* h, const QString& what, const QString& sql) {
  QString msg = what + ": " + sqliteMessage(h);
  if (!sql.isEmpty()) msg += " [SQL: " + sql + "]";
  throw Error(msg, h ? sqlite3_extended_errcode(h) : 0, fileOf(h));
}

bool step(sqlite3* h, sqlite3_stmt* st, const QString& sql) {
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(h, "the statement failed", sql);
}

void toUtf8(QStringView text, std::string& out) {
  const qsizetype n = text.size();
  out.resize(static_cast<size_t>(n));
  const char16_t* s = text.utf16();
  // The project's values are nearly all ASCII: copied byte by byte.
  for (qsizetype i = 0; i < n; ++i) {
    if (s[i] >= 0x80) {
      const QByteArray utf8 = text.toUtf8();
      out.assign(utf8.constData(), static_cast<size_t>(utf8.size()));
      return;
    }
    out[static_cast<size_t>(i)] = static_cast<char>(s[i]);
  }
}

void bindValues(sqlite3* h, sqlite3_stmt* st, const Values& values, const QString& sql) {
  if (values.empty()) return;
  if (static_cast<int>(values.size()) > sqlite3_bind_parameter_count(st))
    throw Error(QStringLiteral("%1 values for a statement with %2 places [SQL: %3]")
                    .arg(values.size())
                    .arg(sqlite3_bind_parameter_count(st))
                    .arg(sql),
                0, fileOf(h));
  int i = 1;
  for (const Value& v : values) {
    switch (v.kind()) {
      case Value::Kind::Null:
        if (sqlite3_bind_null(st, i) != SQLITE_OK) fail(h, "cannot bind a value", sql);
        break;
      case Value::Kind::Integer:
        if (sqlite3_bind_int64(st, i, v.number()) != SQLITE_OK) fail(h, "cannot bind a value", sql);
        break;
      default:
        bindText(h, st, i, v.text(), sql);
    }
    ++i;
  }
}

void bindText(sqlite3* h, sqlite3_stmt* st, int i, QStringView text, const QString& sql) {
  thread_local std::string utf8;
  toUtf8(text, utf8);
  if (sqlite3_bind_text(st, i, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    fail(h, "cannot bind a value", sql);
}

}  // namespace detail

namespace {

// Whether the rest of an SQL text is only blanks, semicolons and comments.
bool onlyTrailingNoise(const char* p) {
  while (*p) {
    if (*p == ';' || std::isspace(static_cast<unsigned char>(*p))) {
      ++p;
    } else if (p[0] == '-' && p[1] == '-') {
      while (*p && *p != '\n') ++p;
    } else if (p[0] == '/' && p[1] == '*') {
      p += 2;
      while (*p && !(p[0] == '*' && p[1] == '/')) ++p;
      if (*p) p += 2;
    } else {
      return false;
    }
  }
  return true;
}

// Prepares exactly one statement; nullptr with `error` set when it cannot.
sqlite3_stmt* prepareOne(sqlite3* h, const QString& sql, QString* error) {
  const QByteArray utf8 = sql.toUtf8();
  sqlite3_stmt* st = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(h, utf8.constData(), static_cast<int>(utf8.size()) + 1, &st, &tail) != SQLITE_OK) {
    sqlite3_finalize(st);
    *error = detail::sqliteMessage(h);
    return nullptr;
  }
  if (!st) {
    *error = QStringLiteral("empty SQL statement");
    return nullptr;
  }
  if (tail && !onlyTrailingNoise(tail)) {
    sqlite3_finalize(st);
    *error = QStringLiteral("more than one SQL statement in one text");
    return nullptr;
  }
  return st;
}

// A statement that only reads and gives rows; everything else (a change, a
// transaction statement, a schema statement) may change what a walk that is
// under way would still read.
bool isPlainQuery(sqlite3_stmt* st) { return sqlite3_stmt_readonly(st) && sqlite3_column_count(st) > 0; }

sqlite3* requireOpen(const std::shared_ptr<ConnectionState>& s) {
  if (!s || !s->db) throw Error::notOpen("the database connection is not open", s ? s->file : QString());
  return s->db;
}

}  // namespace

// ====================================================================
// statement cache
// ====================================================================

namespace detail {

void prepare(sqlite3* h, const QString& sql, StatementCache::Kind kind, CachedStatement& entry) {
  QString error;
  if (kind == StatementCache::Kind::Recordset) {
    // A single-table query also reads each row's rowid, by which an edited
    // row is written back.
    const QueryShape shape = analyse(sql);
    if (shape.select && !shape.table.isEmpty()) {
      const QString withId =
          sql.left(shape.selectEnd) + " rowid AS korvo_rowid__," + sql.mid(shape.selectEnd);
      if (sqlite3_stmt* st = prepareOne(h, withId, &error)) {
        entry.st = st;
        entry.sql = withId;
        entry.table = shape.table;
        entry.withRowid = true;
      }
    }
  }
  if (!entry.st) {
    entry.st = prepareOne(h, sql, &error);
    if (!entry.st) {
      Error e("cannot prepare the statement: " + error + " [SQL: " + sql + "]", sqlite3_extended_errcode(h),
              fileOf(h));
      noteMissing(e, error);
      throw e;
    }
    entry.sql = sql;
  }
  entry.writes = !isPlainQuery(entry.st);
}

CachedStatement* StatementCache::get(sqlite3* h, const QString& sql, Kind kind) {
  Map& map = kind == Kind::Plain ? plain_ : recordset_;
  auto it = map.find(sql);
  if (it != map.end()) {
    if (it->second->busy) return nullptr;
    it->second->lastUse = ++clock_;
    return it->second.get();
  }
  auto entry = std::make_unique<CachedStatement>();
  prepare(h, sql, kind, *entry);
  makeRoom(map);
  entry->lastUse = ++clock_;
  return map.emplace(sql, std::move(entry)).first->second.get();
}

void StatementCache::makeRoom(Map& map) {
  if (map.size() < kCapacity) return;
  auto oldest = map.end();
  for (auto it = map.begin(); it != map.end(); ++it)
    if (!it->second->busy && (oldest == map.end() || it->second->lastUse < oldest->second->lastUse)) oldest = it;
  if (oldest != map.end()) map.erase(oldest);
}

Statement::Statement(ConnectionState& cs, const QString& sql, StatementCache::Kind kind, bool look) : cs_(&cs) {
  cs.identityJustLooked.reset();
  const uint64_t looked = cs.lookedAction;
  if (look) cs.lookAtFile();
  lend(cs, sql, kind);
  // Whether a statement writes is known once it is prepared. A write that
  // starts a transaction looks at the file again, however late in the
  // action: another program's write since the action's first statement
  // would otherwise be taken for the program's own at its commit.
  // The look may drop the statements prepared (the file taken anew, or what
  // was read of it forgotten): the statement is lent again after it.
  if (entry_->writes && look && cs.lookedAction == looked) {
    entry_ = nullptr;
    own_.reset();
    cs.lookAtFile(ConnectionState::Look::BeforeWriting);
    lend(cs, sql, kind);
  }
  if (entry_->writes && cs.reopenForWriting()) lend(cs, sql, kind);
  cs.identityJustLooked.reset();
  entry_->busy = true;
}

void Statement::lend(ConnectionState& cs, const QString& sql, StatementCache::Kind kind) {
  own_.reset();
  // While the user was told of a file opened anew, other work may have
  // closed the connection.
  if (!cs.db) throw Error::notOpen("the database connection is not open", cs.file);
  entry_ = cs.cache.get(cs.db, sql, kind);
  if (!entry_) {
    own_ = std::make_unique<CachedStatement>();
    prepare(cs.db, sql, kind, *own_);
    entry_ = own_.get();
  }
}

Statement& Statement::operator=(Statement&& o) noexcept {
  if (this != &o) {
    release();
    entry_ = o.entry_;
    own_ = std::move(o.own_);
    cs_ = o.cs_;
    o.entry_ = nullptr;
  }
  return *this;
}

void Statement::release() noexcept {
  if (!entry_) return;
  sqlite3_reset(entry_->st);
  sqlite3_clear_bindings(entry_->st);
  entry_->busy = false;
  entry_ = nullptr;
  own_.reset();
  if (cs_) cs_->afterStatement();
}

}  // namespace detail

// ====================================================================
// connection
// ====================================================================

void ConnectionState::close() {
  if (!db) return;
  // Walks under way keep their rows; recordsets keep their edits, which fail
  // to store from now on.
  Recordset::copyWalks(this);
  cache.clear();
  sqlite3_close_v2(db);
  db = nullptr;
}

void ConnectionState::release() {
  close();
  hold = file_hold::Hold();
  inUse = file_hold::InUse();
}

void runWrite(ConnectionState& cs, const QString& sql, const Values& values) {
  Recordset::copyWalks(nullptr);
  detail::Statement st(cs, sql, detail::StatementCache::Kind::Plain);
  detail::bindValues(cs.db, st.get(), values, sql);
  while (detail::step(cs.db, st.get(), sql)) {
  }
}

namespace {

// A connection is used by one thread at a time (the user-interface thread,
// or the thread that opened it): no per-call locking.
constexpr int kOpenFlags = SQLITE_OPEN_NOMUTEX;

void configure(sqlite3* h) {
  sqlite3_extended_result_codes(h, 1);
  sqlite3_busy_timeout(h, 5000);
  // One plan per statement whatever its values: otherwise SQLite prepares a
  // cached statement again each time a new value is bound to a LIKE, and
  // the program's lookups by code or insertion number are LIKEs run in
  // loops (a merge runs one per insertion number).
  sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
  // A commit ends by removing the journal; until the folder that held it is
  // written to the disk, a disk pulled out (a stick) or a power cut brings
  // the journal back, and the next opening rolls the saved work back. The
  // connection syncs the folder itself after each commit that wrote
  // (ConnectionState::afterStatement), once it has taken the stamp of what
  // the commit left: the sync takes long, and another program's write in
  // the meantime would be taken for the program's own.
  sqlite3_exec(h, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
}

// How a file is opened for reading only. SQLite reads a write-ahead-log
// file through an index file beside it, which it makes when it is missing
// and leaves there. Without that index file:
//  - Alone: no log either, so the file holds the whole database; it is read
//    as one that nothing changes (no locks, nothing made beside it).
//  - LogWithoutIndex: the log is there (a copy of the file and its log, or a
//    writer that closed it without copying the log in), and rows may be in
//    it alone. The file is read with the log and an index built in memory:
//    SQLite does that only for a connection in exclusive locking mode, and
//    takes that lock only through the file system's locks on a file open for
//    writing, so it is opened without locks.
enum class ReadOnlyWay { Plain, Alone, LogWithoutIndex };

// The header says write-ahead log by its read version, the byte SQLite goes
// by.
bool logModeHeader(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray header = f.read(20);
  return header.size() == 20 && header.startsWith(QByteArrayLiteral("SQLite format 3")) && header[19] == 2;
}

ReadOnlyWay readOnlyWay(const QString& file) {
  if (!logModeHeader(file) || QFileInfo::exists(file + "-shm")) return ReadOnlyWay::Plain;
  return QFileInfo::exists(file + "-wal") ? ReadOnlyWay::LogWithoutIndex : ReadOnlyWay::Alone;
}

// The file opened as one that nothing changes while it is open: SQLite then
// takes no locks and makes no file beside it.
QByteArray immutableUri(const QString& file) {
  return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded() + "?immutable=1";
}

int openFile(const QString& file, int mode, ReadOnlyWay way, sqlite3** h) {
  switch (way) {
    case ReadOnlyWay::Alone:
      return sqlite3_open_v2(immutableUri(file).constData(), h, mode | kOpenFlags | SQLITE_OPEN_URI, nullptr);
    case ReadOnlyWay::LogWithoutIndex:
      return sqlite3_open_v2(file.toUtf8().constData(), h, mode | kOpenFlags, "unix-none");
    case ReadOnlyWay::Plain:
      break;
  }
  return sqlite3_open_v2(file.toUtf8().constData(), h, mode | kOpenFlags, nullptr);
}

}  // namespace

namespace detail {

// Writes to the disk which files the folder of `file` holds (a file removed
// from it, a file made in it).
void syncFolder(const QString& file) {
  const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) != 0) qWarning("%s: the folder cannot be written to the disk: %s", folder.constData(), strerror(errno));
  ::close(fd);
}

// The file at `file`'s name as the system describes it; throws when there
// is no database file there to open.
struct stat fileToOpen(const QString& file) {
  const QString where = "cannot open \"" + file + "\": ";
  struct stat info {};
  if (::stat(QFile::encodeName(file).constData(), &info) != 0)
    throw Error(where + "the file does not exist", SQLITE_CANTOPEN, file);
  if (!S_ISREG(info.st_mode)) throw Error(where + "it is not a file", SQLITE_CANTOPEN, file);
  if (info.st_size == 0) throw Error(where + "the file is empty, it is not a database", SQLITE_NOTADB, file);
  return info;
}

// The name by which the system tells one file from another.
QString identityOf(const struct stat& info) {
  return QString::number(info.st_dev) + ":" + QString::number(info.st_ino);
}

// Opens an existing database file as Connection::Open says; throws. The
// file was looked at just before (`fileToOpen`).
sqlite3* openHandle(const QString& file, Connection::Access access) {
  const QString where = "cannot open \"" + file + "\": ";
  const QByteArray name = QFile::encodeName(file);
  sqlite3* h = nullptr;
  const int mode = access == Connection::Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  const ReadOnlyWay way = access == Connection::Access::ReadOnly ? readOnlyWay(file) : ReadOnlyWay::Plain;
  const int rc = openFile(file, mode, way, &h);
  if (rc != SQLITE_OK) {
    const QString msg = where + detail::sqliteMessage(h);
    sqlite3_close_v2(h);
    // Why the system refused it says more than SQLite's "unable to open".
    if (::access(name.constData(), R_OK) != 0) throw Error(where + "the file cannot be read", SQLITE_CANTOPEN, file);
    throw Error(msg, rc, file);
  }
  configure(h);
  // Reads the header and the schema without writing: a file that is not a
  // database, or whose schema is damaged, fails here.
  // The locking mode counts from the first read on.
  int prc = way == ReadOnlyWay::LogWithoutIndex
                ? sqlite3_exec(h, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr)
                : SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  if (prc == SQLITE_OK) prc = sqlite3_prepare_v2(h, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
  if (prc == SQLITE_OK) {
    prc = sqlite3_step(st);
    if (prc == SQLITE_ROW) prc = SQLITE_OK;
  }
  if (prc != SQLITE_OK) {
    const QString msg = where + detail::sqliteMessage(h);
    const int code = sqlite3_extended_errcode(h);
    sqlite3_finalize(st);
    sqlite3_close_v2(h);
    throw Error(msg, code, file);
  }
  sqlite3_finalize(st);
  return h;
}

}  // namespace detail

Connection::Connection() : state_(std::make_shared<ConnectionState>()) {}
Connection::~Connection() = default;
Connection::Connection(const Connection&) = default;
Connection& Connection::operator=(const Connection&) = default;

void Connection::Create(const QString& file) {
  Close();
  state_->file = file;
  state_->access = Access::ReadWrite;
  if (QFileInfo::exists(file)) throw Error("cannot create \"" + file + "\": the file exists already", 0, file);
  sqlite3* h = nullptr;
  const int rc = sqlite3_open_v2(file.toUtf8().constData(), &h,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOpenFlags, nullptr);
  if (rc != SQLITE_OK) {
    const QString msg = "cannot create \"" + file + "\": " + detail::sqliteMessage(h);
    sqlite3_close_v2(h);
    throw Error(msg, rc, file);
  }
  configure(h);
  // Writes the file header, so the new file is a database from now on.
  char* err = nullptr;
  if (sqlite3_exec(h, "PRAGMA user_version = 0", nullptr, nullptr, &err) != SQLITE_OK) {
    const QString msg = "cannot create \"" + file + "\": " + QString::fromUtf8(err ? err : "");
    sqlite3_free(err);
    sqlite3_close_v2(h);
    QFile::remove(file);
    throw Error(msg, 0, file);
  }
  detail::syncFolder(file);
  state_->openedByUser();
  state_->adopt(h);
}

void Connection::Open(const QString& file, Access access) {
  Close();
  state_->file = file;
  state_->access = access;
  const struct stat info = detail::fileToOpen(file);
  // A file that another copy of the program holds is left to it: opening
  // it for writing too would let the two write over each other's work.
  if (access == Access::ReadWrite) {
    file_hold::Outcome outcome;
    state_->hold = file_hold::hold(file, detail::identityOf(info), &outcome);
    if (outcome == file_hold::Outcome::HeldElsewhere)
      throw Error("cannot open \"" + file + "\": the file is open in another program", SQLITE_BUSY, file);
  }
  state_->openedByUser();
  try {
    state_->adopt(detail::openHandle(file, access));
  } catch (...) {
    state_->release();
    throw;
  }
}

bool Connection::isOpen() const { return state_ && state_->db; }

QString Connection::fileName() const { return state_ ? state_->file : QString(); }

sqlite3* Connection::handle() const { return state_ ? state_->db : nullptr; }

void Connection::Execute(const QString& sql, const Values& values) {
  requireOpen(state_);
  detail::Statement st(*state_, sql, detail::StatementCache::Kind::Plain);
  sqlite3* h = state_->db;  // the statement may have opened the file anew
  if (st.entry().writes) Recordset::copyWalks(nullptr);
  detail::bindValues(h, st.get(), values, sql);
  while (detail::step(h, st.get(), sql)) {
  }
}

bool Connection::TryExecute(const QString& sql, QString* error) noexcept {
  try {
    Execute(sql);
    if (error) error->clear();
    return true;
  } catch (const Error& e) {
    if (error) *error = e.message();
  } catch (...) {
    if (error) *error = "unknown error";
  }
  return false;
}

QStringList Connection::ExecuteEach(const QStringList& statements) noexcept {
  QStringList errors;
  const auto notOpen = [&] {
    for (int i = 0; i < statements.size(); ++i) errors << "the database connection is not open";
    return errors;
  };
  if (!isOpen()) return notOpen();
  Recordset::copyWalks(nullptr);
  state_->identityJustLooked.reset();
  const uint64_t looked = state_->lookedAction;
  state_->lookAtFile();
  if (state_->lookedAction == looked) state_->lookAtFile(ConnectionState::Look::BeforeWriting);
  state_->reopenForWriting();
  state_->identityJustLooked.reset();
  // The look closes a connection whose file can no longer be read.
  if (!isOpen()) return notOpen();
  sqlite3* h = state_->db;
  auto run = [h](const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
  const bool outer = !inTransaction() && run("BEGIN IMMEDIATE");
  for (const QString& sql : statements) {
    // A statement that cannot even be prepared (a column or table that
    // exists already, a table that does not exist) has done nothing. These
    // run once: they are not kept in the cache.
    QString error;
    sqlite3_stmt* st = prepareOne(h, sql, &error);
    if (!st) {
      errors << error;
      continue;
    }
    // One that runs is rolled back alone when it fails.
    const bool sp = run("SAVEPOINT korvo_each");
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) {
      errors << QString();
    } else {
      errors << detail::sqliteMessage(h);
      if (sp) run("ROLLBACK TO korvo_each");
    }
    sqlite3_finalize(st);
    if (sp) run("RELEASE korvo_each");
  }
  if (outer && inTransaction() && !run("COMMIT")) run("ROLLBACK");
  state_->afterStatement();
  return errors;
}

void Connection::ExecuteSchema(const QStringList& statements) {
  Transaction transaction(*this);
  sqlite3* h = state_->db;
  for (const QString& sql : statements) {
    QString error;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(prepareOne(h, sql, &error), sqlite3_finalize);
    if (!st) {
      // SQLite's refusal of what has been done already, before it runs.
      if (sqlite3_errcode(h) == SQLITE_ERROR) continue;
      detail::fail(h, "the statement cannot be prepared (" + error + ")", sql);
    }
    while (detail::step(h, st.get(), sql)) {
    }
  }
  transaction.commit();
}

QString Connection::Scalar(const QString& sql, const Values& values) {
  requireOpen(state_);
  detail::Statement st(*state_, sql, detail::StatementCache::Kind::Plain);
  sqlite3* h = state_->db;  // the statement may have opened the file anew
  if (st.entry().writes) Recordset::copyWalks(nullptr);
  detail::bindValues(h, st.get(), values, sql);
  if (!detail::step(h, st.get(), sql)) return QString();
  const auto* t = sqlite3_column_text(st.get(), 0);
  return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st.get(), 0)) : QString();
}

int64_t Connection::changes() const {
  return isOpen() ? static_cast<int64_t>(sqlite3_changes64(state_->db)) : 0;
}

int64_t Connection::lastInsertRowid() const {
  return isOpen() ? static_cast<int64_t>(sqlite3_last_insert_rowid(state_->db)) : 0;
}

void Connection::BeginTrans() {
  requireOpen(state_);
  runWrite(*state_, QStringLiteral("BEGIN"));
  state_->outerSeq = ++state_->transactionSeq;
}

void Connection::CommitTrans() {
  requireOpen(state_);
  runWrite(*state_, QStringLiteral("COMMIT"));
}

void Connection::RollbackTrans() {
  requireOpen(state_);
  runWrite(*state_, QStringLiteral("ROLLBACK"));
  Recordset::dropEditsSince(*state_, state_->outerSeq);
}

bool Connection::inTransaction() const { return isOpen() && !sqlite3_get_autocommit(state_->db); }

void Connection::Close() {
  if (!state_) return;
  if (state_.use_count() == 1) {
    state_->release();
  } else {
    // Recordsets share the state: close it for all of them, and give this
    // handle a fresh one, still naming the file.
    state_->release();
    const QString file = state_->file;
    state_ = std::make_shared<ConnectionState>();
    state_->file = file;
  }
}

// ====================================================================
// transaction
// ====================================================================

Transaction::Transaction(Connection& cn) : state_(cn.state_) {
  requireOpen(state_);
  if (!cn.inTransaction()) {
    cn.BeginTrans();
    seq_ = state_->outerSeq;
    return;
  }
  seq_ = ++state_->transactionSeq;
  savepoint_ = QStringLiteral("nested_%1").arg(seq_);
  runWrite(*state_, "SAVEPOINT " + savepoint_);
}

Transaction::~Transaction() {
  if (!done_) undo();
}

void Transaction::undo() noexcept {
  done_ = true;
  if (!state_->db) return;
  try {
    if (savepoint_.isEmpty()) {
      // An error may have ended the transaction already (SQLite rolls back
      // by itself on some of them).
      if (!sqlite3_get_autocommit(state_->db)) runWrite(*state_, QStringLiteral("ROLLBACK"));
    } else {
      runWrite(*state_, "ROLLBACK TO " + savepoint_);
      runWrite(*state_, "RELEASE " + savepoint_);
    }
  } catch (const Error& e) {
    qWarning("transaction: the undo failed: %s", qPrintable(e.message()));
  }
  Recordset::dropEditsSince(*state_, seq_);
}

void Transaction::commit() {
  if (done_) throw Error("the transaction has ended already");
  requireOpen(state_);
  runWrite(*state_, savepoint_.isEmpty() ? QStringLiteral("COMMIT") : "RELEASE " + savepoint_);
  done_ = true;
}

bool inOneTransaction(Connection& cn, const std::function<void()>& work, std::optional<Error>* failure) {
  try {
    Transaction transaction(cn);
    work();
    transaction.commit();
    return true;
  } catch (const Error& e) {
    if (failure) *failure = e;
    return false;
  }
}

// ====================================================================
// engine
// ====================================================================

namespace {
// Before SQLite starts: no memory statistics (they take a global lock at
// every allocation).
const bool g_sqliteConfigured = [] {
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  return true;
}();
}  // namespace

Engine::Engine() { sqlite3_initialize(); }

Connection Engine::NewConnection() const { return Connection(); }

}  // namespace db
