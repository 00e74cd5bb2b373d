/*
 * Opens SQLite files, runs SQL on them and keeps query results in memory as rows that can be
 * walked and edited. A connection and the recordsets opened from it share one state object, so
 * after the connection closes they can still read their rows but not store changes. A recordset
 * reads its whole result at once and finds the row to write through a hidden leading rowid column.
 * Changes to a row are gathered and stored by Update or before the position changes.
 */
#include "platform/database.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "platform/values.h"

namespace db {

// ====================================================================
// errors and quoting
// ====================================================================

Error::Error(const QString& message, int sqliteCode)
    : std::runtime_error(message.toStdString()), message_(message), code_(sqliteCode) {}

namespace {

// Doubles each quote, so l'uno becomes 'l''uno'. A zero character would end the SQL text for
// SQLite, so the literal is closed there and joined with char(0): a, zero, b becomes
// 'a'||char(0)||'b'.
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

// Escapes only the literal part; before and after are taken as written and can hold wildcards. The
// literal 50% with % on both sides gives '%50\%%' ESCAPE '\'. A backslash is escaped too, or it
// would act on the character behind it.
QString sqlLikeText(const QString& literal, const QString& before, const QString& after) {
  QString escaped;
  escaped.reserve(literal.size() + 4);
  for (const QChar c : literal) {
    if (c == QChar('%') || c == QChar('_') || c == QChar('\\')) escaped += '\\';
    escaped += c;
  }
  return quoted(before + escaped + after) + " ESCAPE '\\'";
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
  // SQLite derives a column's affinity from the type name: "long" would give NUMERIC, INTEGER
  // gives integer affinity. A width is kept, so "char ( 20 )" becomes TEXT(20).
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

// Rewrites the column types of ADD COLUMN and CREATE TABLE; other statements come back unchanged.
// CREATE TABLE t (a long, b char(5)) becomes CREATE TABLE t (a INTEGER, b TEXT(5)).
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
    // A definition ends at a comma outside inner parentheses, so the one in DECIMAL(10,2) does not
    // split its column. The list's closing parenthesis ends the last definition.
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
// connection
// ====================================================================

struct ConnectionState {
  sqlite3* db = nullptr;
  QString file;
  ~ConnectionState() { close(); }
  void close() {
    // sqlite3_close_v2 also accepts a handle with unfinalized statements and frees it when the
    // last one goes. Clearing db lets requireOpen and liveHandle notice the closing in objects
    // that share this state.
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }
};

namespace {

QString sqliteMessage(sqlite3* h) { return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString(); }

int errCode(sqlite3* h) { return h ? sqlite3_extended_errcode(h) : 0; }

// SQLite keeps only the message of the latest call on a handle, so message and code are taken
// before anything else uses it.
[[noreturn]] void fail(sqlite3* h, const QString& what, const QString& sql) {
  QString msg = what + ": " + sqliteMessage(h);
  if (!sql.isEmpty()) msg += " [SQL: " + sql + "]";
  throw Error(msg, errCode(h));
}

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

// A prepared statement finalized when it goes away.
class Stmt {
 public:
  // A null st_ without an error means the text held only blanks or comments. The statement is
  // finalized by hand before the last throw, because a constructor that throws does not get its
  // destructor run.
  Stmt(sqlite3* h, const QString& sql) : h_(h) {
    utf8_ = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(h, utf8_.constData(), static_cast<int>(utf8_.size()) + 1, &st_, &tail) !=
        SQLITE_OK)
      fail(h, "cannot prepare the statement", sql);
    if (!st_) throw Error("empty SQL statement [SQL: " + sql + "]");
    if (tail && !onlyTrailingNoise(tail)) {
      sqlite3_finalize(st_);
      st_ = nullptr;
      throw Error("more than one SQL statement in one text [SQL: " + sql + "]");
    }
  }
  // Prepares without throwing; ok() tells whether it worked, error() why
  // not when SQLite's own message does not say it.
  Stmt(sqlite3* h, const QString& sql, std::nothrow_t) : h_(h) {
    utf8_ = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(h, utf8_.constData(), static_cast<int>(utf8_.size()) + 1, &st_, &tail) !=
        SQLITE_OK) {
      sqlite3_finalize(st_);
      st_ = nullptr;
    } else if (!st_) {
      error_ = QStringLiteral("empty SQL statement");
    } else if (tail && !onlyTrailingNoise(tail)) {
      sqlite3_finalize(st_);
      st_ = nullptr;
      error_ = QStringLiteral("more than one SQL statement in one text");
    }
  }
  const QString& error() const { return error_; }
  ~Stmt() { sqlite3_finalize(st_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  bool ok() const { return st_ != nullptr; }
  sqlite3_stmt* get() const { return st_; }

  void bindText(int i, const QString& v) {
    // The bytes stay where they are while the statement lives (a
    // QByteArray's data does not move when the vector grows).
    binds_.push_back(v.toUtf8());
    const QByteArray& b = binds_.back();
    sqlite3_bind_text(st_, i, b.constData(), static_cast<int>(b.size()), SQLITE_STATIC);
  }
  void bindNull(int i) { sqlite3_bind_null(st_, i); }
  void bindInt64(int i, int64_t v) { sqlite3_bind_int64(st_, i, v); }
  void bindAll(const QStringList& values) {
    for (int i = 0; i < values.size(); ++i) bindText(i + 1, values[i]);
  }

  // One step: true for a row, false when done; throws on error.
  bool step(const QString& sql) {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(h_, "the statement failed", sql);
  }

 private:
  sqlite3* h_;
  sqlite3_stmt* st_ = nullptr;
  QByteArray utf8_;
  QString error_;
  std::vector<QByteArray> binds_;
};

sqlite3* requireOpen(const std::shared_ptr<ConnectionState>& s) {
  if (!s || !s->db) throw Error("the database connection is not open");
  return s->db;
}

// A connection is used by one thread at a time (the user-interface thread,
// or the thread that opened it): no per-call locking.
constexpr int kOpenFlags = SQLITE_OPEN_NOMUTEX;

void configure(sqlite3* h) {
  sqlite3_extended_result_codes(h, 1);
  // A statement that meets another connection's lock is retried for up to five seconds before it
  // fails as busy.
  sqlite3_busy_timeout(h, 5000);
}

}  // namespace

Connection::Connection() : state_(std::make_shared<ConnectionState>()) {}
Connection::~Connection() = default;
Connection::Connection(const Connection&) = default;
Connection& Connection::operator=(const Connection&) = default;

// Fills state_ only after the header has been written, so a failure leaves this connection closed.
// What it had open before is closed first, even when the new file is then refused.
void Connection::Create(const QString& file) {
  Close();
  if (QFileInfo::exists(file)) throw Error("cannot create \"" + file + "\": the file exists already");
  sqlite3* h = nullptr;
  const int rc = sqlite3_open_v2(file.toUtf8().constData(), &h,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOpenFlags, nullptr);
  if (rc != SQLITE_OK) {
    const QString msg = "cannot create \"" + file + "\": " + sqliteMessage(h);
    sqlite3_close_v2(h);
    throw Error(msg, rc);
  }
  configure(h);
  // Writes the file header, so the new file is a database from now on.
  char* err = nullptr;
  if (sqlite3_exec(h, "PRAGMA user_version = 0", nullptr, nullptr, &err) != SQLITE_OK) {
    const QString msg = "cannot create \"" + file + "\": " + QString::fromUtf8(err ? err : "");
    sqlite3_free(err);
    sqlite3_close_v2(h);
    QFile::remove(file);
    throw Error(msg);
  }
  state_->db = h;
  state_->file = file;
}

void Connection::Open(const QString& file) {
  Close();
  const QFileInfo info(file);
  const QString where = "cannot open \"" + file + "\": ";
  if (!info.exists()) throw Error(where + "the file does not exist");
  if (!info.isFile()) throw Error(where + "it is not a file");
  if (!info.isReadable()) throw Error(where + "the file cannot be read");
  // SQLite would take an empty file for a new database without tables, so it is refused before
  // opening.
  if (info.size() == 0) throw Error(where + "the file is empty, it is not a database");
  sqlite3* h = nullptr;
  const int rc = sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | kOpenFlags, nullptr);
  if (rc != SQLITE_OK) {
    const QString msg = where + sqliteMessage(h);
    sqlite3_close_v2(h);
    throw Error(msg, rc);
  }
  configure(h);
  // Reads the header and the schema without writing: a file that is not a
  // database, or whose schema is damaged, fails here.
  sqlite3_stmt* st = nullptr;
  int prc = sqlite3_prepare_v2(h, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
  if (prc == SQLITE_OK) {
    prc = sqlite3_step(st);
    if (prc == SQLITE_ROW) prc = SQLITE_OK;
  }
  if (prc != SQLITE_OK) {
    // Message and code are read before the statement is finalized and the handle closed, since
    // those calls could replace or free them.
    const QString msg = where + sqliteMessage(h);
    const int code = sqlite3_extended_errcode(h);
    sqlite3_finalize(st);
    sqlite3_close_v2(h);
    throw Error(msg, code);
  }
  sqlite3_finalize(st);
  state_->db = h;
  state_->file = file;
}

bool Connection::isOpen() const { return state_ && state_->db; }

QString Connection::fileName() const { return state_ ? state_->file : QString(); }

sqlite3* Connection::handle() const { return state_ ? state_->db : nullptr; }

void Connection::Execute(const QString& sql) { Execute(sql, QStringList()); }

void Connection::Execute(const QString& sql, const QStringList& values) {
  sqlite3* h = requireOpen(state_);
  Stmt st(h, sql);
  st.bindAll(values);
  while (st.step(sql)) {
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

// Runs the statements one by one and goes on after a failure. The result has one element for each
// statement, in the same order: an unset text for success, the message otherwise.
QStringList Connection::ExecuteEach(const QStringList& statements) noexcept {
  QStringList errors;
  if (!isOpen()) {
    for (int i = 0; i < statements.size(); ++i) errors << "the database connection is not open";
    return errors;
  }
  sqlite3* h = state_->db;
  auto run = [h](const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
  // One transaction around the list spares a commit to disk after each statement. It is begun only
  // when the caller has none open; otherwise the caller's transaction decides about the work.
  const bool outer = !inTransaction() && run("BEGIN IMMEDIATE");
  for (const QString& sql : statements) {
    // A statement that cannot even be prepared (a column or table that
    // exists already, a table that does not exist) has done nothing.
    Stmt st(h, sql, std::nothrow);
    if (!st.ok()) {
      errors << (st.error().isEmpty() ? sqliteMessage(h) : st.error());
      continue;
    }
    // One that runs is rolled back alone when it fails.
    const bool sp = run("SAVEPOINT korvo_each");
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) {
      errors << QString();
    } else {
      // The message is taken before ROLLBACK TO runs, which would replace it.
      errors << sqliteMessage(h);
      if (sp) run("ROLLBACK TO korvo_each");
    }
    // ROLLBACK TO undoes the work but leaves the savepoint in place, so it is released after a
    // failure too.
    if (sp) run("RELEASE korvo_each");
  }
  if (outer && inTransaction() && !run("COMMIT")) run("ROLLBACK");
  return errors;
}

// Gives the first column of the first row as text; no row and an SQL NULL both give an unset
// QString. The length comes from SQLite, so text with zero characters inside arrives whole.
QString Connection::Scalar(const QString& sql, const QStringList& values) {
  sqlite3* h = requireOpen(state_);
  Stmt st(h, sql);
  st.bindAll(values);
  if (!st.step(sql)) return QString();
  const auto* t = sqlite3_column_text(st.get(), 0);
  return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st.get(), 0))
           : QString();
}

int64_t Connection::changes() const {
  return isOpen() ? static_cast<int64_t>(sqlite3_changes64(state_->db)) : 0;
}

int64_t Connection::lastInsertRowid() const {
  return isOpen() ? static_cast<int64_t>(sqlite3_last_insert_rowid(state_->db)) : 0;
}

void Connection::BeginTrans() { Execute("BEGIN"); }
void Connection::CommitTrans() { Execute("COMMIT"); }
void Connection::RollbackTrans() { Execute("ROLLBACK"); }
bool Connection::inTransaction() const { return isOpen() && !sqlite3_get_autocommit(state_->db); }

// Closes the file for the recordsets and connection copies that share the state too. Recordsets
// keep the rows they hold, but storing an edit throws from then on.
void Connection::Close() {
  if (!state_) return;
  if (state_.use_count() == 1) {
    state_->close();
  } else {
    // Recordsets share the state: close it for all of them, and give this
    // handle a fresh one.
    state_->close();
    state_ = std::make_shared<ConnectionState>();
  }
}

// SQLite does not nest BEGIN, so inside an open transaction a savepoint with its own name is used:
// nested_1, nested_2 and so on. An empty savepoint_ marks the outermost level; commit and the
// destructor go by it.
Transaction::Transaction(Connection& cn) : cn_(cn) {
  if (!cn_.inTransaction()) {
    cn_.BeginTrans();
    return;
  }
  static int64_t counter = 0;
  savepoint_ = QStringLiteral("nested_%1").arg(++counter);
  cn_.Execute("SAVEPOINT " + savepoint_);
}

// Undoes the work unless commit succeeded. TryExecute is used because a destructor must not throw
// while an error is already travelling up. The savepoint is released after its rollback, as it
// would otherwise stay on SQLite's stack.
Transaction::~Transaction() {
  if (done_) return;
  if (savepoint_.isEmpty()) {
    cn_.TryExecute("ROLLBACK");
    return;
  }
  cn_.TryExecute("ROLLBACK TO " + savepoint_);
  cn_.TryExecute("RELEASE " + savepoint_);
}

// done_ is set last: if COMMIT or RELEASE throws, the destructor still rolls back. Releasing an
// inner savepoint only hands its changes to the enclosing transaction, which can still undo them.
void Transaction::commit() {
  if (savepoint_.isEmpty())
    cn_.CommitTrans();
  else
    cn_.Execute("RELEASE " + savepoint_);
  done_ = true;
}

// ====================================================================
// recordset
// ====================================================================

namespace {

// The parts of a query the recordset needs: where the select list starts,
// the one table it reads, and whether its rows can be written back.
struct QueryShape {
  bool select = false;
  int selectEnd = 0;   // offset right after the SELECT keyword
  QString table;       // "" when not a single-table, updatable query
};

bool isIdentStart(QChar c) { return c.isLetter() || c == '_'; }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; }

// depth counts the open parentheses around a token, and end is the offset just behind it. Both
// parentheses of a pair carry the depth outside them: in "f(a)" only a has depth 1.
struct Tok {
  enum Kind { Word, QuotedName, Str, Num, Punct } kind;
  QString text;
  int depth;
  int end;
};

// Splits SQL just far enough for analyse: comments and blanks vanish, and words inside strings or
// quoted names cannot be mistaken for keywords. Strings keep no text, since only their place
// matters. An unclosed quote runs to the end of the text without an error here.
std::vector<Tok> tokenize(const QString& s) {
  std::vector<Tok> out;
  int depth = 0;
  const int n = s.size();
  int i = 0;
  while (i < n) {
    const QChar c = s[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) ++i;
      i = std::min(n, i + 2);
    } else if (c == '\'') {
      int j = i + 1;
      while (j < n) {
        if (s[j] == '\'') {
          if (j + 1 < n && s[j + 1] == '\'') {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      out.push_back({Tok::Str, QString(), depth, std::min(n, j + 1)});
      i = j + 1;
    } else if (c == '"' || c == '`' || c == '[') {
      const QChar close = c == '[' ? QChar(']') : c;
      int j = i + 1;
      QString name;
      while (j < n) {
        if (s[j] == close) {
          if (close != ']' && j + 1 < n && s[j + 1] == close) {
            name += close;
            j += 2;
            continue;
          }
          break;
        }
        name += s[j++];
      }
      out.push_back({Tok::QuotedName, name, depth, std::min(n, j + 1)});
      i = j + 1;
    } else if (isIdentStart(c)) {
      int j = i;
      while (j < n && isIdentChar(s[j])) ++j;
      out.push_back({Tok::Word, s.mid(i, j - i), depth, j});
      i = j;
    } else if (c.isDigit()) {
      int j = i;
      while (j < n && (s[j].isLetterOrNumber() || s[j] == '.')) ++j;
      out.push_back({Tok::Num, s.mid(i, j - i), depth, j});
      i = j;
    } else {
      if (c == ')') --depth;
      out.push_back({Tok::Punct, QString(c), depth, i + 1});
      if (c == '(') ++depth;
      ++i;
    }
  }
  return out;
}

bool isWord(const Tok& t, const char* w) {
  return t.kind == Tok::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

// Decides whether rows can be traced back to one table. An early return leaves table empty, which
// makes Open treat the result as read-only. Only tokens outside parentheses count, so a subselect
// such as (SELECT max(x) FROM u) in the column list does not matter.
QueryShape analyse(const QString& sql) {
  QueryShape q;
  const std::vector<Tok> toks = tokenize(sql);
  if (toks.empty() || !isWord(toks[0], "SELECT")) return q;
  q.select = true;
  q.selectEnd = toks[0].end;
  static const char* const kReadOnly[] = {"DISTINCT", "ALL",    "GROUP",  "UNION", "INTERSECT",
                                          "EXCEPT",   "JOIN",   "WINDOW", "OVER",  "VALUES"};
  static const char* const kAggregates[] = {"count", "max", "min", "sum", "avg", "total",
                                            "group_concat"};
  QString table;
  bool sawFrom = false;
  for (size_t k = 1; k < toks.size(); ++k) {
    const Tok& t = toks[k];
    if (t.depth != 0) continue;
    for (const char* w : kReadOnly)
      if (isWord(t, w)) return q;
    // An aggregate name counts only with a parenthesis behind it; a column called total or count
    // leaves the query writable.
    if (t.kind == Tok::Word && k + 1 < toks.size() && toks[k + 1].kind == Tok::Punct &&
        toks[k + 1].text == "(") {
      for (const char* w : kAggregates)
        if (isWord(t, w)) return q;
    }
    if (!sawFrom && isWord(t, "FROM")) {
      sawFrom = true;
      size_t j = k + 1;
      if (j >= toks.size() || (toks[j].kind != Tok::Word && toks[j].kind != Tok::QuotedName))
        return q;
      table = toks[j].text;
      // schema.table
      if (j + 2 < toks.size() && toks[j + 1].kind == Tok::Punct && toks[j + 1].text == "." &&
          (toks[j + 2].kind == Tok::Word || toks[j + 2].kind == Tok::QuotedName)) {
        j += 2;
        table = toks[j].text;
      }
      // An optional alias, then no second table.
      size_t a = j + 1;
      if (a < toks.size() && isWord(toks[a], "AS")) ++a;
      // A word that continues the query is not an alias. NATURAL, LEFT, INNER and CROSS are left
      // for the outer loop, which then meets JOIN and gives up.
      if (a < toks.size() && (toks[a].kind == Tok::QuotedName ||
                              (toks[a].kind == Tok::Word && !isWord(toks[a], "WHERE") &&
                               !isWord(toks[a], "ORDER") && !isWord(toks[a], "LIMIT") &&
                               !isWord(toks[a], "NATURAL") && !isWord(toks[a], "LEFT") &&
                               !isWord(toks[a], "INNER") && !isWord(toks[a], "CROSS") &&
                               !isWord(toks[a], "INDEXED") && !isWord(toks[a], "NOT"))))
        ++a;
      if (a < toks.size() && toks[a].kind == Tok::Punct && toks[a].text == ",") return q;
      k = j;
    }
  }
  q.table = table;
  return q;
}

// findField computes the same hash while it folds the name it looks for. A change to the start
// value, the factor or the order of the steps must be made in both places, or ASCII names are no
// longer found.
uint32_t foldHash(const char16_t* s, size_t n) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < n; ++i) {
    h ^= s[i];
    h *= 16777619u;
  }
  return h;
}

char16_t unitOf(QChar c) { return c.unicode(); }
char16_t unitOf(QLatin1Char c) { return c.unicode(); }
char16_t unitOf(char c) { return static_cast<unsigned char>(c); }
#if defined(__cpp_char8_t)
char16_t unitOf(char8_t c) { return c; }
#endif

char16_t foldAscii(char16_t c) { return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c; }

std::u16string foldName(const QString& name) {
  const QString f = name.toCaseFolded();
  return std::u16string(reinterpret_cast<const char16_t*>(f.utf16()), static_cast<size_t>(f.size()));
}

const char* const kRowidAlias = "korvo_rowid__";

}  // namespace

Recordset::Recordset() = default;

// An edit still pending is stored here, but a destructor must not throw, so a failure is only
// logged. Code that has to know whether the row was stored calls Update or Close first.
Recordset::~Recordset() {
  try {
    storePending();
  } catch (const Error& e) {
    qWarning("recordset: a pending edit could not be stored: %s", qPrintable(e.message()));
  } catch (...) {
  }
}


void Recordset::clear() {
  open_ = false;
  sql_.clear();
  table_.clear();
  names_.clear();
  origin_.clear();
  folded_.clear();
  hashes_.clear();
  arena_.clear();
  cells_.clear();
  rowids_.clear();
  order_.clear();
  pos_ = -1;
  edit_ = Edit::None;
  pendingState_.clear();
  pending_.clear();
}

// A failing store throws before anything is cleared, so the recordset and its edit are still there
// to be corrected or cancelled.
void Recordset::Close() {
  storePending();
  clear();
  conn_.reset();
  // A released recordset gives its memory back.
  arena_ = Arena();
  decltype(cells_)().swap(cells_);
  std::vector<int64_t>().swap(rowids_);
  std::vector<uint32_t>().swap(order_);
}

[[gnu::always_inline]] inline void Recordset::putCell(Cell& cell, sqlite3_stmt* st, int i) {
  // The column's value is read at once, on this thread, while the row is
  // current (the connection is used by one thread at a time).
  sqlite3_value* v = sqlite3_column_value(st, i);
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
      cell = {0, kNullCell};
      return;
    case SQLITE_INTEGER: {
      // Kept as the number itself: no text is made for it until it is read.
      const int64_t n = sqlite3_value_int64(v);
      // The raw bytes of the number go into the arena, and kIntCell in place of a length marks
      // them. 42 takes eight bytes here and becomes the text "42" only in cellText.
      cell = {arena_.append(reinterpret_cast<const char*>(&n), sizeof n), kIntCell};
      return;
    }
    default: {
      const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
      // The text is asked for first: that call converts a floating point value to UTF-8, and the
      // byte count then refers to the converted text.
      const int len = t ? sqlite3_value_bytes(v) : 0;
      cell = {arena_.append(t, static_cast<size_t>(len)), len};
    }
  }
}

// Capacity at least doubles, starting from 64 KiB, so many small additions copy little: with 65536
// bytes full, eight more bring 131072. The buffer moves, which is why cells keep offsets and not
// pointers.
void Recordset::Arena::grow(size_t n) {
  const size_t want = std::max({size + n, cap * 2, size_t{64 * 1024}});
  std::unique_ptr<char[]> bigger(new char[want]);
  if (size) std::memcpy(bigger.get(), buf.get(), size);
  buf = std::move(bigger);
  cap = want;
}

[[gnu::always_inline]] inline Recordset::Cell* Recordset::newRowCells() {
  // The cells of the physical row just added (the last of rowids_); room is
  // made in large steps, not row by row.
  const size_t nc = names_.size();
  // rowids_ must already hold the new row, as its size decides the position. With 3 columns the
  // first row makes room for 768 cells and gets the first three. The pointer lasts only until
  // cells_ grows again.
  const size_t end = rowids_.size() * nc;
  if (cells_.size() < end) [[unlikely]]
    cells_.resize(std::max({end, cells_.size() * 2, nc * 256}));
  return cells_.data() + end - nc;
}

// Cells lie row after row in physical order, which stays fixed while order_ changes: with 4
// columns, column 1 of physical row 2 is cell 9. The caller must have checked that a row is
// current.
const Recordset::Cell& Recordset::cellAt(int col) const {
  return cells_[static_cast<size_t>(physRow()) * names_.size() + static_cast<size_t>(col)];
}

int64_t Recordset::cellInt(const Cell& cell) const {
  int64_t v;
  std::memcpy(&v, arena_.data() + cell.off, sizeof v);
  return v;
}

QString Recordset::cellText(const Cell& cell) const {
  if (cell.len == kNullCell) return QString();
  if (cell.len == kIntCell) return QString::number(cellInt(cell));
  if (cell.len == 0) return QString(QLatin1String(""));
  return QString::fromUtf8(arena_.data() + cell.off, cell.len);
}

bool Recordset::pendingAt(int col) const {
  return edit_ != Edit::None && pendingState_[static_cast<size_t>(col)] != kUnset;
}

// Reads the whole result into memory. An edit pending on the earlier result is stored first, while
// its table and connection are still known. The recordset shares the connection's state, so the
// Connection object itself may go away earlier.
void Recordset::Open(const QString& sql, const Connection& cn) {
  storePending();
  clear();
  conn_ = cn.state_;
  sqlite3* h = requireOpen(conn_);

  const QueryShape shape = analyse(sql);
  std::unique_ptr<Stmt> st;
  bool withRowid = false;
  if (shape.select && !shape.table.isEmpty()) {
    // "SELECT a FROM t" becomes "SELECT rowid AS korvo_rowid__, a FROM t". When that cannot be
    // prepared, for instance on a WITHOUT ROWID table, the query runs as written and its result is
    // read-only.
    const QString withId =
        sql.left(shape.selectEnd) + " rowid AS " + kRowidAlias + "," + sql.mid(shape.selectEnd);
    st = std::make_unique<Stmt>(h, withId, std::nothrow);
    withRowid = st->ok();
    if (!withRowid) st.reset();
  }
  if (!st) st = std::make_unique<Stmt>(h, sql);

  sqlite3_stmt* s = st->get();
  const int first = withRowid ? 1 : 0;
  const int total = sqlite3_column_count(s);
  const int n = total - first;
  names_.reserve(static_cast<size_t>(n));
  bool anyWritable = false;
  for (int i = first; i < total; ++i) {
    const QString name = QString::fromUtf8(sqlite3_column_name(s, i));
    names_.push_back(name);
    folded_.push_back(foldName(name));
    hashes_.push_back(foldHash(folded_.back().data(), folded_.back().size()));
    QString origin;
    if (withRowid) {
      // SQLite names no origin for an expression, so in "SELECT a, a+1 AS b FROM t" only a can be
      // written. A renamed column is written under its real name, kept in origin_.
      const char* tab = sqlite3_column_table_name(s, i);
      const char* col = sqlite3_column_origin_name(s, i);
      if (tab && col &&
          QString::fromUtf8(tab).compare(shape.table, Qt::CaseInsensitive) == 0) {
        origin = QString::fromUtf8(col);
        anyWritable = true;
      }
    }
    origin_.push_back(origin);
  }
  if (withRowid && (anyWritable || n == 0)) table_ = shape.table;

  const size_t nc = static_cast<size_t>(n);
  try {
    while (st->step(sql)) {
      const size_t row = rowids_.size();
      // order_ keeps row numbers in 32 bits. The arena is measured before a row is read, so half
      // the 32-bit range is left for what that row adds.
      if (row >= std::numeric_limits<uint32_t>::max() ||
          arena_.size >= std::numeric_limits<uint32_t>::max() / 2)
        throw Error("the query result is too large to hold [SQL: " + sql + "]");
      rowids_.push_back(withRowid ? sqlite3_column_int64(s, 0) : 0);
      Cell* rowCells = newRowCells();
      for (int i = 0; i < n; ++i) putCell(rowCells[i], s, i + first);
    }
  } catch (...) {
    clear();
    throw;
  }
  // order_ maps positions to physical rows and starts as 0, 1, 2 and so on. Deleting a row removes
  // only its entry here; rowids_ and cells_ stay as they are.
  order_.resize(rowids_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<uint32_t>(i);
  pos_ = order_.empty() ? -1 : 0;
  pendingState_.assign(nc, kUnset);
  pending_.assign(nc, QString());
  sql_ = sql;
  open_ = true;
}

// ---- moving ----

void Recordset::MoveFirst() {
  storePending();
  if (!order_.empty()) pos_ = 0;
}

void Recordset::MoveLast() {
  storePending();
  if (!order_.empty()) pos_ = RecordCount() - 1;
}

// From the last row this moves one place further, behind the rows, and a second call throws. The
// edit is stored before pos_ changes, so if that fails the edited row is still current.
void Recordset::MoveNext() {
  if (isEOF()) throw Error("MoveNext: the recordset is at its end (EOF)");
  storePending();
  ++pos_;
}

void Recordset::MovePrevious() {
  if (isBOF()) throw Error("MovePrevious: the recordset is at its start (BOF)");
  storePending();
  --pos_;
}

// Gives 0 for a row from AddNew that is not stored yet, and for rows read without the rowid
// column.
int64_t Recordset::rowid() const {
  requireRow("rowid");
  return rowids_[physRow()];
}

// ---- fields ----

int Recordset::findField(QAnyStringView name) const {
  // Names are matched without regard to letter case: ASCII names (all the
  // project's) through a hash of their lower-case form, others through
  // Unicode case folding.
  uint32_t h = 2166136261u;
  bool ascii = true;
  size_t len = 0;
  name.visit([&](auto s) {
    len = static_cast<size_t>(s.size());
    for (auto ch : s) {
      const char16_t u = unitOf(ch);
      ascii = ascii && u < 0x80;
      h = (h ^ foldAscii(u)) * 16777619u;
    }
  });
  // Equal hashes are not proof, so length and characters are compared as well. When two columns
  // have the same name, the first is found.
  if (ascii) {
    for (size_t i = 0; i < hashes_.size(); ++i) {
      if (hashes_[i] != h || folded_[i].size() != len) continue;
      const char16_t* f = folded_[i].data();
      bool same = true;
      name.visit([&](auto s) {
        size_t k = 0;
        for (auto ch : s)
          if (foldAscii(unitOf(ch)) != f[k++]) {
            same = false;
            break;
          }
      });
      if (same) return static_cast<int>(i);
    }
    return -1;
  }
  const std::u16string key = foldName(name.toString());
  for (size_t i = 0; i < folded_.size(); ++i)
    if (folded_[i] == key) return static_cast<int>(i);
  return -1;
}

int Recordset::fieldOrThrow(QAnyStringView name) const {
  const int c = findField(name);
  if (c < 0)
    throw Error("the field \"" + name.toString() + "\" is not in the result of [SQL: " + sql_ + "]");
  return c;
}

void Recordset::requireRow(const char* what) const {
  if (!open_) throw Error(QString::fromLatin1(what) + ": the recordset is not open");
  if (isBOF() || isEOF())
    throw Error(QString::fromLatin1(what) + ": there is no current row (BOF or EOF)");
}

void Recordset::requireUpdatable(const char* what) const {
  if (table_.isEmpty())
    throw Error(QString::fromLatin1(what) +
                ": the result of this query cannot be written [SQL: " + sql_ + "]");
}

sqlite3* Recordset::liveHandle(const char* what) const {
  if (!conn_ || !conn_->db)
    throw Error(QString::fromLatin1(what) + ": the database connection has been released");
  return conn_->db;
}

QString Recordset::text(int col) const {
  requireRow("reading a field");
  if (col < 0 || col >= fieldCount()) throw Error("field index out of range");
  if (pendingAt(col))
    return pendingState_[static_cast<size_t>(col)] == kNull ? QString()
                                                           : pending_[static_cast<size_t>(col)];
  return cellText(cellAt(col));
}

QString Recordset::text(QAnyStringView name) const { return text(fieldOrThrow(name)); }

// Integers are converted without passing through text, and NULL counts as 0. Beyond 2 to the 53rd
// a double may round the number; integerAt returns it unchanged.
double Recordset::numAt(int col) const {
  requireRow("reading a field");
  if (!pendingAt(col)) {
    const Cell& cell = cellAt(col);
    if (cell.len == kIntCell) return static_cast<double>(cellInt(cell));
    if (cell.len == kNullCell) return 0;
  }
  return values::Val(text(col));
}

int64_t Recordset::integerAt(int col) const {
  requireRow("reading a field");
  if (!pendingAt(col)) {
    const Cell& cell = cellAt(col);
    if (cell.len == kIntCell) return cellInt(cell);
    if (cell.len == kNullCell) return 0;
  }
  return values::ValInt(text(col));
}

double Recordset::num(QAnyStringView name) const { return numAt(fieldOrThrow(name)); }

int64_t Recordset::integer(QAnyStringView name) const { return integerAt(fieldOrThrow(name)); }

bool Recordset::isNull(QAnyStringView name) const { return isNullAt(fieldOrThrow(name)); }

bool Recordset::isNullAt(int col) const {
  requireRow("reading a field");
  if (pendingAt(col)) return pendingState_[static_cast<size_t>(col)] == kNull;
  return cellAt(col).len == kNullCell;
}

// A write begins an edit by itself; nothing reaches the file until storePending. A null pointer
// means SQL NULL. The column index is not checked here: it comes from fieldOrThrow, directly or
// through a Field.
void Recordset::setValue(int col, const QString* value) {
  requireRow("writing a field");
  requireUpdatable("writing a field");
  if (origin_[static_cast<size_t>(col)].isEmpty())
    throw Error("the field \"" + names_[static_cast<size_t>(col)] +
                "\" is not a column of table " + table_ + " and cannot be written");
  // An edit begun by AddNew must stay Edit::New, or storePending would issue an UPDATE for a row
  // that has no rowid yet.
  if (edit_ == Edit::None) edit_ = Edit::Existing;
  if (value) {
    pendingState_[static_cast<size_t>(col)] = kValue;
    // Every stored value is text; an unset QString is the empty text.
    pending_[static_cast<size_t>(col)] = value->isNull() ? QString(QLatin1String("")) : *value;
  } else {
    pendingState_[static_cast<size_t>(col)] = kNull;
    pending_[static_cast<size_t>(col)].clear();
  }
}

void Recordset::set(QAnyStringView name, const QString& value) { setValue(fieldOrThrow(name), &value); }

void Recordset::set(QAnyStringView name, int64_t value) {
  const QString v = QString::number(value);
  setValue(fieldOrThrow(name), &v);
}

void Recordset::setNull(QAnyStringView name) { setValue(fieldOrThrow(name), nullptr); }

// The Field remembers the recordset and the column, not the row: used after a move, it reads and
// writes the row that is current then. After an Open with another query, its index may mean a
// different column.
Recordset::Field Recordset::operator()(QAnyStringView name) { return Field(this, fieldOrThrow(name)); }

double Recordset::Field::num() const { return rs_->numAt(col_); }
int64_t Recordset::Field::integer() const { return rs_->integerAt(col_); }
bool Recordset::Field::isNull() const { return rs_->isNullAt(col_); }
Recordset::Field& Recordset::Field::operator=(const QString& v) {
  rs_->setValue(col_, &v);
  return *this;
}
Recordset::Field& Recordset::Field::operator=(int64_t v) {
  const QString s = QString::number(v);
  rs_->setValue(col_, &s);
  return *this;
}

// ---- editing ----

void Recordset::discardPending() {
  std::fill(pendingState_.begin(), pendingState_.end(), kUnset);
  for (QString& p : pending_) p.clear();
  edit_ = Edit::None;
}

// Writes the changed fields of the current row and reads the row back. Callers run it before they
// change the position, as the edit belongs to it. If the UPDATE or INSERT fails, the edit stays
// pending and the next move tries again, until CancelUpdate drops it.
void Recordset::storePending() {
  if (edit_ == Edit::None) return;
  sqlite3* h = liveHandle("storing the row");
  const uint32_t row = physRow();
  const QString table = sqlName(table_);

  // The columns written, each origin column once (the last value written to
  // it wins).
  std::vector<int> cols;
  for (size_t i = 0; i < pendingState_.size(); ++i) {
    if (pendingState_[i] == kUnset) continue;
    bool dup = false;
    for (int& c : cols) {
      if (origin_[static_cast<size_t>(c)].compare(origin_[i], Qt::CaseInsensitive) == 0) {
        c = static_cast<int>(i);
        dup = true;
      }
    }
    if (!dup) cols.push_back(static_cast<int>(i));
  }
  auto bindPending = [&](Stmt& st) {
    int k = 1;
    for (int c : cols) {
      if (pendingState_[static_cast<size_t>(c)] == kNull)
        st.bindNull(k++);
      else
        st.bindText(k++, pending_[static_cast<size_t>(c)]);
    }
    // The number of the next free parameter: after two changed columns it is 3, which the UPDATE
    // uses for the rowid.
    return k;
  };

  int64_t rowid = rowids_[row];
  if (edit_ == Edit::Existing) {
    if (cols.empty()) {
      discardPending();
      return;
    }
    QString sql = "UPDATE " + table + " SET ";
    for (size_t i = 0; i < cols.size(); ++i) {
      if (i) sql += ", ";
      sql += sqlName(origin_[static_cast<size_t>(cols[i])]) + " = ?";
    }
    sql += " WHERE rowid = ?";
    Stmt st(h, sql);
    const int k = bindPending(st);
    st.bindInt64(k, rowid);
    st.step(sql);
    // SQLite counts a matched row even when its values stay the same, so 0 means that no row with
    // this rowid was found.
    if (sqlite3_changes64(h) == 0)
      throw Error("the row being edited is no longer in table " + table_);
  } else {
    QString sql = "INSERT INTO " + table;
    if (cols.empty()) {
      sql += " DEFAULT VALUES";
    } else {
      QString names, marks;
      for (size_t i = 0; i < cols.size(); ++i) {
        if (i) {
          names += ", ";
          marks += ", ";
        }
        names += sqlName(origin_[static_cast<size_t>(cols[i])]);
        marks += "?";
      }
      // Columns that were not set are left out, so they get the table's defaults; the reading back
      // below brings those into the cells.
      sql += " (" + names + ") VALUES (" + marks + ")";
    }
    Stmt st(h, sql);
    bindPending(st);
    st.step(sql);
    rowid = sqlite3_last_insert_rowid(h);
    rowids_[row] = rowid;
  }

  // Read the stored row back, so the recordset holds what the file holds
  // (the column's type may have changed the text, e.g. "007" in an INTEGER
  // column).
  std::vector<int> reread;
  for (size_t i = 0; i < origin_.size(); ++i)
    if (!origin_[i].isEmpty()) reread.push_back(static_cast<int>(i));
  if (reread.empty()) {
    discardPending();
    return;
  }
  QString sql = "SELECT ";
  for (size_t i = 0; i < reread.size(); ++i) {
    if (i) sql += ", ";
    sql += sqlName(origin_[static_cast<size_t>(reread[i])]);
  }
  sql += " FROM " + table + " WHERE rowid = ?";
  Stmt st(h, sql);
  st.bindInt64(1, rowid);
  // Columns without an origin are not read again and keep their cells. New values are appended to
  // the arena; the old bytes stay there unused until the recordset is cleared.
  if (st.step(sql)) {
    Cell* rowCells = cells_.data() + static_cast<size_t>(row) * names_.size();
    for (size_t i = 0; i < reread.size(); ++i)
      putCell(rowCells[reread[i]], st.get(), static_cast<int>(i));
  }
  discardPending();
}

void Recordset::Update() {
  if (!open_) throw Error("Update: the recordset is not open");
  storePending();
}

// Takes the row of an AddNew out of order_ and returns to the earlier position: with 3 rows and
// position 1, AddNew goes to 3 and this goes back to 1. An edit of an existing row only loses its
// pending values.
void Recordset::CancelUpdate() {
  if (edit_ == Edit::New) {
    order_.erase(order_.begin() + pos_);
    pos_ = posBeforeAddNew_;
    if (pos_ > RecordCount()) pos_ = RecordCount();
  }
  discardPending();
}

// The new row goes behind the others and its fields read as NULL until they are set. The INSERT
// follows when the row is stored, even if no field was set.
void Recordset::AddNew() {
  if (!open_) throw Error("AddNew: the recordset is not open");
  requireUpdatable("AddNew");
  liveHandle("AddNew");
  storePending();
  const size_t row = rowids_.size();
  if (row >= std::numeric_limits<uint32_t>::max()) throw Error("the recordset is too large");
  rowids_.push_back(0);
  Cell* rowCells = newRowCells();
  std::fill(rowCells, rowCells + names_.size(), Cell{0, kNullCell});
  posBeforeAddNew_ = pos_;
  order_.push_back(static_cast<uint32_t>(row));
  pos_ = RecordCount() - 1;
  edit_ = Edit::New;
}

// The position number stays and the next row slides into it: deleting position 1 of A, B, C leaves
// C at 1. A loop that also calls MoveNext after Delete would pass over C.
void Recordset::Delete() {
  requireRow("Delete");
  requireUpdatable("Delete");
  if (edit_ == Edit::New) {
    // A new row that was never stored: nothing to delete in the table.
    discardPending();
    order_.erase(order_.begin() + pos_);
    return;
  }
  sqlite3* h = liveHandle("Delete");
  const QString sql = "DELETE FROM " + sqlName(table_) + " WHERE rowid = ?";
  Stmt st(h, sql);
  st.bindInt64(1, rowids_[physRow()]);
  st.step(sql);
  // Without this, changes pending for the deleted row would be written at the next move into the
  // row that takes its place.
  discardPending();
  order_.erase(order_.begin() + pos_);
  // The row that followed is current now (EOF after the last one).
}

// ====================================================================
// engine
// ====================================================================

namespace {
// Before SQLite starts: no memory statistics (they take a global lock at
// every allocation).
const bool g_sqliteConfigured = [] {
  // SQLite accepts this setting only before it is initialized, so it is made while static objects
  // are built and not in Engine's constructor.
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  return true;
}();
}  // namespace

Engine::Engine() { sqlite3_initialize(); }

Connection Engine::NewConnection() const { return Connection(); }

}  // namespace db
