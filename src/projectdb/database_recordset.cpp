// The recordset: a query's result walked with a current row, read straight
// from SQLite while it is walked forward and copied into memory when
// something needs the rows held (see database.h).

#include <sqlite3.h>

#include <QDebug>
#include <algorithm>
#include <cstring>
#include <limits>

#include "projectdb/database.h"
#include "projectdb/database_internal.h"
#include "system/values.h"

namespace db {

// ====================================================================
// query analysis
// ====================================================================

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == '_'; }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; }

struct Tok {
  enum Kind { Word, QuotedName, Str, Num, Punct } kind;
  QString text;
  int depth;
  int end;
};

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

}  // namespace

namespace detail {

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

}  // namespace detail

// ====================================================================
// names
// ====================================================================

namespace {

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


}  // namespace

namespace detail {

// A walk under way: the statement stepped by MoveNext, what it was opened
// with (to run it again when its rows must be held), and the type of each
// column of the current row as SQLite first gave it. The first row is held
// in the recordset; while it is current the statement is on the second.
struct Walk {
  Statement st;
  Values values;
  std::vector<int8_t> types;  // per SQLite column; -1 not asked yet
  bool finished = false;      // stepped past the last row: the statement is given back
  int64_t rows = 0;           // rows stepped so far
  void newRow() { std::fill(types.begin(), types.end(), int8_t{-1}); }
};

}  // namespace detail

namespace {

// The recordsets whose walk is not held in memory, on this thread (a
// connection is used by one thread at a time). Never destroyed: recordsets
// and connections of static objects go away after the thread's own objects.
std::vector<Recordset*>& openWalks() {
  thread_local auto* walks = new std::vector<Recordset*>();
  return *walks;
}

// The column facts of a recordset statement, taken anew when SQLite has
// prepared it again since they were taken (after a schema change "Select *"
// may give other columns).
std::shared_ptr<const detail::Columns> columnsOf(detail::CachedStatement& e) {
  sqlite3_stmt* s = e.st;
  const int reprepares = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
  const int total = sqlite3_column_count(s);
  if (e.columns && e.columns->reprepares == reprepares && e.columns->sqliteColumns == total) return e.columns;

  auto c = std::make_shared<detail::Columns>();
  c->first = e.withRowid ? 1 : 0;
  c->sqliteColumns = total;
  c->reprepares = reprepares;
  bool anyWritable = false;
  for (int i = c->first; i < total; ++i) {
    const QString name = QString::fromUtf8(sqlite3_column_name(s, i));
    c->names.push_back(name);
    c->folded.push_back(foldName(name));
    c->hashes.push_back(foldHash(c->folded.back().data(), c->folded.back().size()));
    QString origin;
    if (e.withRowid) {
      const char* tab = sqlite3_column_table_name(s, i);
      const char* col = sqlite3_column_origin_name(s, i);
      if (tab && col && QString::fromUtf8(tab).compare(e.table, Qt::CaseInsensitive) == 0) {
        origin = QString::fromUtf8(col);
        anyWritable = true;
      }
    }
    c->origin.push_back(origin);
  }
  if (e.withRowid && (anyWritable || c->names.empty())) c->table = e.table;
  for (size_t i = 0; i < c->origin.size(); ++i) {
    int id = -1;
    if (!c->origin[i].isEmpty()) {
      id = static_cast<int>(i);
      for (size_t j = 0; j < i; ++j)
        if (c->origin[j].compare(c->origin[i], Qt::CaseInsensitive) == 0) {
          id = c->originId[j];
          break;
        }
      c->stored.push_back(static_cast<int>(i));
      c->returning += ", " + sqlName(c->origin[i]);
    }
    c->originId.push_back(id);
  }
  e.columns = c;
  return c;
}

}  // namespace

// ====================================================================
// recordset: rows held in memory
// ====================================================================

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
      cell = {arena_.append(reinterpret_cast<const char*>(&n), sizeof n), kIntCell};
      return;
    }
    default: {
      const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
      const int len = t ? sqlite3_value_bytes(v) : 0;
      cell = {arena_.append(t, static_cast<size_t>(len)), len};
    }
  }
}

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
  const size_t nc = cols_->count();
  const size_t end = rowids_.size() * nc;
  if (cells_.size() < end) [[unlikely]]
    cells_.resize(std::max({end, cells_.size() * 2, nc * 256}));
  return cells_.data() + end - nc;
}

const Recordset::Cell& Recordset::cellAt(int col) const {
  return cells_[static_cast<size_t>(physRow()) * cols_->count() + static_cast<size_t>(col)];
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


// ====================================================================
// recordset: opening, walks, copies
// ====================================================================

Recordset::Recordset() = default;

Recordset::~Recordset() {
  try {
    storePending();
  } catch (const Error& e) {
    qWarning("recordset: a pending edit could not be stored: %s", qPrintable(e.message()));
  } catch (...) {
  }
  discardPending();
  endWalk();
}

void Recordset::clear() {
  endWalk();
  discardPending();
  open_ = false;
  sql_.clear();
  cols_.reset();
  arena_.clear();
  cells_.clear();
  rowids_.clear();
  order_.clear();
  pos_ = -1;
  // The room of an earlier result is kept for the next one, which saves
  // growing it again; but a shared recordset that once held a large result
  // (every point of the project) would keep that room for the rest of the
  // session, so room beyond a modest size goes back.
  constexpr size_t kKeptBytes = 256 * 1024;
  if (arena_.cap > kKeptBytes) arena_ = Arena();
  if (cells_.capacity() * sizeof(Cell) > kKeptBytes) decltype(cells_)().swap(cells_);
  if (rowids_.capacity() * sizeof(int64_t) > kKeptBytes) std::vector<int64_t>().swap(rowids_);
  if (order_.capacity() * sizeof(uint32_t) > kKeptBytes) std::vector<uint32_t>().swap(order_);
}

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

void Recordset::Open(const QString& sql, const Connection& cn, const Values& values) {
  storePending();
  clear();
  conn_ = cn.state_;
  if (!conn_ || !conn_->db)
    throw Error::notOpen("the database connection is not open", conn_ ? conn_->file : QString());
  detail::Statement st(*conn_, sql, detail::StatementCache::Kind::Recordset);
  sqlite3* h = conn_->db;  // the statement may have opened the file anew
  const bool writes = st.entry().writes;
  if (writes) copyWalks(nullptr);
  detail::bindValues(h, st.get(), values, sql);
  const bool row = detail::step(h, st.get(), sql);
  cols_ = columnsOf(st.entry());
  sql_ = sql;
  open_ = true;

  if (row && !writes) {
    // The first row is held at once and the statement steps one row ahead:
    // a one-row result (a look-up) is then complete and its statement
    // finished. A longer one is a walk, read as MoveNext reaches its rows.
    bool more;
    try {
      copyRow(st.get());
      order_.assign(1, 0);
      pos_ = 0;
      more = detail::step(h, st.get(), sql);
    } catch (...) {
      clear();
      throw;
    }
    if (!more) return;
    if (!walk_) walk_ = std::make_unique<detail::Walk>();
    detail::Walk& w = *walk_;
    w.st = std::move(st);
    w.values = values;
    w.types.assign(static_cast<size_t>(cols_->sqliteColumns), int8_t{-1});
    w.finished = false;
    w.rows = 2;
    walkActive_ = true;
    openWalks().push_back(this);
    return;
  }
  // No rows, or a statement that changes data: held at once.
  try {
    if (row) {
      do copyRow(st.get());
      while (detail::step(h, st.get(), sql));
    }
  } catch (...) {
    clear();
    throw;
  }
  order_.resize(rowids_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<uint32_t>(i);
  pos_ = order_.empty() ? -1 : 0;
}

void Recordset::copyRow(sqlite3_stmt* st) {
  const size_t row = rowids_.size();
  if (row >= std::numeric_limits<uint32_t>::max() || arena_.size >= std::numeric_limits<uint32_t>::max() / 2)
    throw Error("the query result is too large to hold [SQL: " + sql_ + "]");
  const int first = cols_->first;
  rowids_.push_back(first ? sqlite3_column_int64(st, 0) : 0);
  Cell* rowCells = newRowCells();
  const int n = static_cast<int>(cols_->count());
  for (int i = 0; i < n; ++i) putCell(rowCells[i], st, i + first);
}

void Recordset::copyRows() {
  if (!stepping()) return;
  detail::Walk& w = *walk_;
  sqlite3* h = conn_->db;
  const int64_t keep = pos_;
  try {
    if (!w.finished && pos_ <= 1) {
      // The first row is held and the statement is on the second: the rest
      // follows.
      do copyRow(w.st.get());
      while (detail::step(h, w.st.get(), sql_));
    } else {
      // The rows passed were not kept: the query again from its start.
      // Nothing was written since it ran (a write copies every walk first),
      // so it gives the same rows.
      rowids_.clear();
      arena_.clear();
      if (w.finished) {
        w.st = detail::Statement(*conn_, sql_, detail::StatementCache::Kind::Recordset, false);
        detail::bindValues(h, w.st.get(), w.values, sql_);
      } else {
        sqlite3_reset(w.st.get());  // the values stay bound
      }
      while (detail::step(h, w.st.get(), sql_)) copyRow(w.st.get());
    }
  } catch (...) {
    clear();
    throw;
  }
  endWalk();
  order_.resize(rowids_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<uint32_t>(i);
  pos_ = std::min<int64_t>(keep, RecordCount());
}

void Recordset::endWalk() noexcept {
  if (!walkActive_) return;
  walkActive_ = false;
  walk_->st.release();
  walk_->values = Values();
  auto& walks = openWalks();
  walks.erase(std::remove(walks.begin(), walks.end(), this), walks.end());
}

void Recordset::copyWalks(const ConnectionState* only) noexcept {
  auto& walks = openWalks();
  if (walks.empty()) return;
  std::vector<Recordset*> todo;
  for (Recordset* rs : walks)
    if (!only || rs->conn_.get() == only) todo.push_back(rs);
  for (Recordset* rs : todo) {
    try {
      rs->copyRows();
    } catch (const Error& e) {
      // The recordset is closed: its next use reports it.
      qWarning("recordset: a walk could not be copied: %s", qPrintable(e.message()));
    } catch (...) {
    }
  }
}

void Recordset::dropEditsSince(ConnectionState& cs, uint64_t seq) noexcept {
  const std::vector<Recordset*> editing = cs.editing;
  for (Recordset* rs : editing)
    if (rs->editSeq_ >= seq) rs->CancelUpdate();
}

// ---- position ----

int64_t Recordset::RecordCount() const {
  if (stepping()) {
    if (walk_->finished) return walk_->rows;
    const_cast<Recordset*>(this)->copyRows();
  }
  return static_cast<int64_t>(order_.size());
}

bool Recordset::isBOF() const {
  if (stepping()) return false;  // a walk has rows and starts on the first
  return order_.empty() || pos_ < 0;
}

bool Recordset::isEOF() const {
  if (stepping()) return walk_->finished;
  return order_.empty() || pos_ >= static_cast<int64_t>(order_.size());
}

void Recordset::MoveFirst() {
  if (stepping() && pos_ == 0) return;
  copyRows();
  storePending();
  if (!order_.empty()) pos_ = 0;
}

void Recordset::MoveLast() {
  copyRows();
  storePending();
  if (!order_.empty()) pos_ = RecordCount() - 1;
}

void Recordset::MoveNext() {
  if (isEOF()) throw Error("MoveNext: the recordset is at its end (EOF)");
  if (!stepping()) {
    storePending();
    ++pos_;
    return;
  }
  detail::Walk& w = *walk_;
  if (pos_ == 0) {
    // The statement is on the second row already.
    ++pos_;
    w.newRow();
    return;
  }
  bool row;
  try {
    row = detail::step(conn_->db, w.st.get(), sql_);
  } catch (...) {
    clear();
    throw;
  }
  ++pos_;
  if (row) {
    ++w.rows;
    w.newRow();
  } else {
    // The end: the statement goes back (and with it SQLite's read lock); the
    // walk stays listed until its rows are copied or it is closed, so that a
    // write first takes the rows it may still be asked for.
    w.finished = true;
    w.st.release();
  }
}

void Recordset::MovePrevious() {
  if (isBOF()) throw Error("MovePrevious: the recordset is at its start (BOF)");
  copyRows();
  storePending();
  --pos_;
}

int64_t Recordset::rowid() const {
  requireRow("rowid");
  if (onStatement()) return cols_->first ? sqlite3_column_int64(walk_->st.get(), 0) : 0;
  return rowids_[physRow()];
}


// ====================================================================
// recordset: fields
// ====================================================================

int Recordset::fieldCount() const { return cols_ ? static_cast<int>(cols_->count()) : 0; }

QString Recordset::fieldName(int i) const {
  if (i < 0 || i >= fieldCount()) throw Error("field index out of range");
  return cols_->names[static_cast<size_t>(i)];
}

bool Recordset::updatable() const { return cols_ && !cols_->table.isEmpty(); }

QString Recordset::tableName() const { return cols_ ? cols_->table : QString(); }

int Recordset::findField(QAnyStringView name) const {
  // Names are matched without regard to letter case: ASCII names (all the
  // project's) through a hash of their lower-case form, others through
  // Unicode case folding.
  if (!cols_) return -1;
  const detail::Columns& c = *cols_;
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
  if (ascii) {
    for (size_t i = 0; i < c.hashes.size(); ++i) {
      if (c.hashes[i] != h || c.folded[i].size() != len) continue;
      const char16_t* f = c.folded[i].data();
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
  for (size_t i = 0; i < c.folded.size(); ++i)
    if (c.folded[i] == key) return static_cast<int>(i);
  return -1;
}

int Recordset::fieldOrThrow(QAnyStringView name) const {
  const int c = findField(name);
  if (c < 0) {
    Error e("the field \"" + name.toString() + "\" is not in the result of [SQL: " + sql_ + "]", SQLITE_ERROR,
            conn_ ? conn_->file : QString());
    e.setMissing(Error::Missing::Column, name.toString());
    throw e;
  }
  return c;
}

void Recordset::requireRow(const char* what) const {
  if (!open_) throw Error(QString::fromLatin1(what) + ": the recordset is not open");
  if (isBOF() || isEOF()) throw Error(QString::fromLatin1(what) + ": there is no current row (BOF or EOF)");
}

void Recordset::requireUpdatable(const char* what) const {
  if (!updatable())
    throw Error(QString::fromLatin1(what) + ": the result of this query cannot be written [SQL: " + sql_ + "]");
}

sqlite3* Recordset::liveHandle(const char* what) const {
  if (!conn_ || !conn_->db)
    throw Error::notOpen(QString::fromLatin1(what) + ": the database connection has been released",
                         conn_ ? conn_->file : QString());
  return conn_->db;
}

// On a walk the current row is SQLite's: each column's type is asked once a
// row, before any conversion of its value.
namespace {
int walkType(detail::Walk& w, int column) {
  int8_t& t = w.types[static_cast<size_t>(column)];
  if (t < 0) t = static_cast<int8_t>(sqlite3_column_type(w.st.get(), column));
  return t;
}
}  // namespace

QString Recordset::text(int col) const {
  requireRow("reading a field");
  if (col < 0 || col >= fieldCount()) throw Error("field index out of range");
  if (onStatement()) {
    const int c = col + cols_->first;
    sqlite3_stmt* st = walk_->st.get();
    switch (walkType(*walk_, c)) {
      case SQLITE_NULL:
        return QString();
      case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(st, c));
      default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        const int n = sqlite3_column_bytes(st, c);
        return n ? QString::fromUtf8(t, n) : QString(QLatin1String(""));
      }
    }
  }
  if (pendingAt(col))
    return pendingState_[static_cast<size_t>(col)] == kNull ? QString() : pending_[static_cast<size_t>(col)];
  return cellText(cellAt(col));
}

QString Recordset::text(QAnyStringView name) const { return text(fieldOrThrow(name)); }

double Recordset::numAt(int col) const {
  requireRow("reading a field");
  if (onStatement()) {
    const int c = col + cols_->first;
    const int type = walkType(*walk_, c);
    if (type == SQLITE_INTEGER) return static_cast<double>(sqlite3_column_int64(walk_->st.get(), c));
    if (type == SQLITE_NULL) return 0;
  } else if (!pendingAt(col)) {
    const Cell& cell = cellAt(col);
    if (cell.len == kIntCell) return static_cast<double>(cellInt(cell));
    if (cell.len == kNullCell) return 0;
  }
  return values::Val(text(col));
}

int64_t Recordset::integerAt(int col) const {
  requireRow("reading a field");
  if (onStatement()) {
    const int c = col + cols_->first;
    const int type = walkType(*walk_, c);
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(walk_->st.get(), c);
    if (type == SQLITE_NULL) return 0;
  } else if (!pendingAt(col)) {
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
  if (onStatement()) return walkType(*walk_, col + cols_->first) == SQLITE_NULL;
  if (pendingAt(col)) return pendingState_[static_cast<size_t>(col)] == kNull;
  return cellAt(col).len == kNullCell;
}

void Recordset::setValue(int col, const QString* value) {
  requireRow("writing a field");
  requireUpdatable("writing a field");
  if (cols_->origin[static_cast<size_t>(col)].isEmpty())
    throw Error("the field \"" + cols_->names[static_cast<size_t>(col)] + "\" is not a column of table " +
                cols_->table + " and cannot be written");
  copyRows();
  beginEdit(Edit::Existing);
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

// ====================================================================
// recordset: editing
// ====================================================================

void Recordset::beginEdit(Edit kind) {
  if (edit_ != Edit::None) return;
  const size_t n = cols_->count();
  if (pendingState_.size() != n) {
    pendingState_.assign(n, kUnset);
    pending_.assign(n, QString());
  }
  edit_ = kind;
  // Undoing a transaction begun after this number drops the edit.
  editSeq_ = conn_->transactionSeq;
  conn_->editing.push_back(this);
}

void Recordset::discardPending() {
  if (edit_ == Edit::None) return;
  std::fill(pendingState_.begin(), pendingState_.end(), kUnset);
  for (QString& p : pending_) p.clear();
  edit_ = Edit::None;
  if (conn_) {
    auto& e = conn_->editing;
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
  }
}

namespace {

// The statement that stores an edit of the fields `written` (an UPDATE of
// one row by rowid, or an INSERT), reading the stored row back.
const QString& storeStatement(const detail::Columns& c, bool insert, const std::vector<int>& written) {
  std::string key(1, insert ? 'I' : 'U');
  for (int w : written) key.append(reinterpret_cast<const char*>(&w), sizeof w);
  auto it = c.storeSql.find(key);
  if (it != c.storeSql.end()) return it->second;

  const QString table = sqlName(c.table);
  QString sql;
  if (!insert) {
    sql = "UPDATE " + table + " SET ";
    for (size_t i = 0; i < written.size(); ++i) {
      if (i) sql += ", ";
      sql += sqlName(c.origin[static_cast<size_t>(written[i])]) + " = ?";
    }
    sql += " WHERE rowid = ?";
  } else if (written.empty()) {
    sql = "INSERT INTO " + table + " DEFAULT VALUES";
  } else {
    QString names, marks;
    for (size_t i = 0; i < written.size(); ++i) {
      if (i) {
        names += ", ";
        marks += ", ";
      }
      names += sqlName(c.origin[static_cast<size_t>(written[i])]);
      marks += '?';
    }
    sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
  }
  // The stored row comes back from the statement itself, so the recordset
  // holds what the file holds (the column's type may have changed the text,
  // e.g. "007" in an INTEGER column).
  sql += " RETURNING rowid" + c.returning;
  if (c.storeSql.size() >= 64) c.storeSql.clear();
  return c.storeSql.emplace(std::move(key), sql).first->second;
}

}  // namespace

void Recordset::storePending() {
  if (edit_ == Edit::None) return;
  liveHandle("storing the row");
  const detail::Columns& c = *cols_;
  const uint32_t row = physRow();

  // The fields written, each column once (the last value written to it
  // wins).
  std::vector<int> written;
  for (size_t i = 0; i < pendingState_.size(); ++i) {
    if (pendingState_[i] == kUnset) continue;
    bool later = false;
    for (size_t j = i + 1; j < pendingState_.size() && !later; ++j)
      later = pendingState_[j] != kUnset && c.originId[j] == c.originId[i];
    if (!later) written.push_back(static_cast<int>(i));
  }
  const bool insert = edit_ == Edit::New;
  if (!insert && written.empty()) {
    discardPending();
    return;
  }
  const QString& sql = storeStatement(c, insert, written);

  copyWalks(nullptr);
  detail::Statement st(*conn_, sql, detail::StatementCache::Kind::Plain);
  sqlite3* h = conn_->db;  // the statement may have opened the file anew
  int k = 1;
  for (int w : written) {
    const size_t i = static_cast<size_t>(w);
    if (pendingState_[i] == kNull)
      sqlite3_bind_null(st.get(), k++);
    else
      detail::bindText(h, st.get(), k++, pending_[i], sql);
  }
  if (!insert) sqlite3_bind_int64(st.get(), k, rowids_[row]);
  if (!detail::step(h, st.get(), sql)) {
    if (!insert) throw Error("the row being edited is no longer in table " + c.table, 0, conn_->file);
    throw Error("the new row was not stored in table " + c.table, 0, conn_->file);
  }
  rowids_[row] = sqlite3_column_int64(st.get(), 0);
  Cell* rowCells = cells_.data() + static_cast<size_t>(row) * c.count();
  for (size_t i = 0; i < c.stored.size(); ++i) putCell(rowCells[c.stored[i]], st.get(), static_cast<int>(i) + 1);
  discardPending();
}

void Recordset::Update() {
  if (!open_) throw Error("Update: the recordset is not open");
  storePending();
}

void Recordset::CancelUpdate() {
  if (edit_ == Edit::New) {
    order_.erase(order_.begin() + pos_);
    pos_ = posBeforeAddNew_;
    if (pos_ > RecordCount()) pos_ = RecordCount();
  }
  discardPending();
}

void Recordset::AddNew() {
  if (!open_) throw Error("AddNew: the recordset is not open");
  requireUpdatable("AddNew");
  liveHandle("AddNew");
  copyRows();
  storePending();
  const size_t row = rowids_.size();
  if (row >= std::numeric_limits<uint32_t>::max()) throw Error("the recordset is too large");
  rowids_.push_back(0);
  Cell* rowCells = newRowCells();
  std::fill(rowCells, rowCells + cols_->count(), Cell{0, kNullCell});
  posBeforeAddNew_ = pos_;
  order_.push_back(static_cast<uint32_t>(row));
  pos_ = RecordCount() - 1;
  beginEdit(Edit::New);
}

void Recordset::Delete() {
  requireRow("Delete");
  requireUpdatable("Delete");
  copyRows();
  if (edit_ == Edit::New) {
    // A new row that was never stored: nothing to delete in the table.
    discardPending();
    order_.erase(order_.begin() + pos_);
    return;
  }
  liveHandle("Delete");
  copyWalks(nullptr);
  const QString sql = "DELETE FROM " + sqlName(cols_->table) + " WHERE rowid = ?";
  detail::Statement st(*conn_, sql, detail::StatementCache::Kind::Plain);
  sqlite3* h = conn_->db;  // the statement may have opened the file anew
  sqlite3_bind_int64(st.get(), 1, rowids_[physRow()]);
  detail::step(h, st.get(), sql);
  discardPending();
  order_.erase(order_.begin() + pos_);
  // The row that followed is current now (EOF after the last one).
}

}  // namespace db
