#pragma once
// The SQL database component on SQLite 3: connections, recordsets, bound
// values and the quoting helpers, and the one helper that makes a piece of
// work all-or-nothing (db::Transaction).
//
// Errors: every operation that fails throws db::Error (a database error
// "reaches the caller"); the paths on which errors are ignored use the
// try-variants (TryExecute, ExecuteEach), which never throw.
//
// Values go into a statement in one of two ways: bound (`?` in the text and
// a list of db::Value, the preferred way), or written into the text through
// the quoting helpers below. Each connection keeps its prepared statements
// by SQL text, so a text that is run again is not prepared again.
//
// Text is UTF-8 in the file and QString in the program. Row identifiers and
// counters are 64-bit.
//
// A connection, and the recordsets opened on it, are used by one thread at a
// time (connections are opened without SQLite's per-call locking).
// Connections use SQLite's rollback journal, so a project file is complete
// in itself whenever no transaction is open (it can be copied).

#include <QAnyStringView>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <concepts>
#include <cstring>
#include <functional>
#include <optional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// ---- errors ----
// The message is the layer's own English text, for the log and for
// developers; what the user reads is made from the error by
// db::userMessage (projectdb/database_message.h).
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message, int sqliteCode = 0, const QString& file = QString());
  // A connection that is not open (never opened, its opening failed, or
  // released) was asked to run a statement.
  static Error notOpen(const QString& message, const QString& file);
  // A fault the program itself found in the data of a file, told in the
  // user's words (Italian): shown as it is.
  static Error forUser(const QString& reason, const QString& file = QString());
  QString message() const { return message_; }
  // SQLite's (extended) result code; 0 for errors of the layer itself.
  // Where the layer finds a fault before SQLite does, it gives the code
  // SQLite would: a file that Open cannot use CANTOPEN (an empty one
  // NOTADB), a field that a query's result does not have SQLITE_ERROR (as
  // "no such column").
  int code() const { return code_; }
  // The database file (real path) the error happened on; "" when the layer
  // does not know it.
  QString file() const { return file_; }
  bool isNotOpen() const { return notOpen_; }
  bool isForUser() const { return forUser_; }
  // The table or column that a statement names and the file does not have
  // (SQLITE_ERROR); None for any other error.
  enum class Missing { None, Table, Column };
  Missing missing() const { return missing_; }
  QString missingName() const { return missingName_; }
  void setMissing(Missing what, const QString& name) {
    missing_ = what;
    missingName_ = name;
  }

 private:
  QString message_;
  int code_;
  QString file_;
  bool notOpen_ = false;
  bool forUser_ = false;
  Missing missing_ = Missing::None;
  QString missingName_;
};

// ---- quoting: every value that goes into SQL text goes through these ----
// The value as an SQL text literal: in single quotes, each ' doubled
// ("Luce dell'ingresso" -> 'Luce dell''ingresso'). A NUL character, which
// would end the statement, is written as char(0).
QString sqlText(const QString& value);
// A LIKE pattern chosen by the program: % and _ keep their pattern meaning.
// Same quoting as sqlText.
QString sqlLike(const QString& pattern);
// A literal text compared with LIKE: its % and _ (and the escape character \)
// are escaped, so they match only themselves; `before` and `after` are
// pattern parts put around it as they are ("%" for "contains"). Gives the
// whole right-hand side, ESCAPE clause included:
//   "... WHERE nick LIKE " + sqlLikeText(name, "%", "%")
QString sqlLikeText(const QString& literal, const QString& before = QString(),
                    const QString& after = QString());
// The same pattern unquoted, to be bound to a `?` written with its escape
// clause: "... WHERE ID LIKE ?1 ESCAPE '\\'" bound to likeTextPattern(id).
QString likeTextPattern(const QString& literal, const QString& before = QString(),
                        const QString& after = QString());
// An identifier (table or column name) in double quotes, each " doubled.
QString sqlName(const QString& identifier);

// ---- the schema statements of the project, written for the old engine ----
// A column type as the project's statements write it ("long", "integer",
// "text(50)", "text", "CHAR(8)", "char(32)", with NOT NULL kept) translated
// to SQLite: long and integer -> INTEGER (64-bit), text(n) and char(n) ->
// TEXT(n), text -> TEXT. The width stays as written; SQLite does not enforce
// it.
QString sqliteType(const QString& writtenType);
// A "Create TABLE name(col type, ...)" or "Alter TABLE t ADD COLUMN col type"
// statement with each column's type translated by sqliteType; everything else
// (table and column names, their order, blanks) is kept exactly.
QString translateDdl(const QString& writtenStatement);

// ---- bound values ----
struct NullValue {};
// The SQL NULL as a bound value: {db::Null, "x"}.
inline constexpr NullValue Null{};

// One value bound to a `?` of a statement: a text (an unset QString binds as
// the empty text, as every stored value is text), a 64-bit integer, or NULL.
class Value {
 public:
  enum class Kind : uint8_t { Text, Integer, Null };
  Value(const QString& text) : text_(text) {}
  Value(const char* utf8) : text_(QString::fromUtf8(utf8)) {}
  Value(QLatin1String text) : text_(text) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  Value(T number) : kind_(Kind::Integer), number_(static_cast<int64_t>(number)) {}
  Value(NullValue) : kind_(Kind::Null) {}

  Kind kind() const { return kind_; }
  const QString& text() const { return text_; }
  int64_t number() const { return number_; }

 private:
  Kind kind_ = Kind::Text;
  QString text_;
  int64_t number_ = 0;
};

// The values of a statement's `?` in order (?1 is the first).
class Values {
 public:
  Values() = default;
  Values(std::initializer_list<Value> values) : values_(values) {}
  Values(std::vector<Value> values) : values_(std::move(values)) {}
  Values(const QStringList& texts) {
    values_.reserve(static_cast<size_t>(texts.size()));
    for (const QString& t : texts) values_.emplace_back(t);
  }
  bool empty() const { return values_.empty(); }
  size_t size() const { return values_.size(); }
  const Value& operator[](size_t i) const { return values_[i]; }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::vector<Value> values_;
};

class Recordset;
struct ConnectionState;
namespace detail {
struct Columns;
struct Walk;
}  // namespace detail

// ---- connection ----
// A handle: copies share one SQLite connection, which is released by Close()
// or when the last handle (recordsets included) goes away.
class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&);
  Connection& operator=(const Connection&);

  // Creates a new, empty database file (real path) and opens it. Fails when
  // the file exists already or cannot be made.
  void Create(const QString& file);
  // How a file is opened: for reading and writing, or for reading only (no
  // statement may write, and nothing is ever written to the file or beside
  // it: a journal left by a crash makes the opening fail instead of being
  // rolled back).
  enum class Access { ReadWrite, ReadOnly };
  // Opens an existing database file (real path). A missing file, a folder, an
  // empty file, a file that is not an SQLite database or cannot be read is an
  // Error; the file is left exactly as it was (nothing is written to it).
  // For reading and writing, a file that cannot be written then (write-
  // protected, on a read-only disk) is opened for reading: its first write
  // once it can be written opens it anew (as does a file replaced under the
  // connection, see file_watch.h), one made while it cannot fails.
  void Open(const QString& file, Access access = Access::ReadWrite);
  bool isOpen() const;
  // The file of the last Open or Create, also of one that failed and after
  // Close ("" before the first): the file an error of this connection is
  // about. isOpen() tells whether it is open.
  QString fileName() const;

  // Runs one SQL statement (rows it gives are dropped), with the values
  // bound to its `?` in order. A text that holds more than one statement is
  // refused; so are more values than the statement has places for.
  void Execute(const QString& sql, const Values& values = {});
  // Runs one statement and reports failure instead of throwing.
  bool TryExecute(const QString& sql, QString* error = nullptr) noexcept;
  // Runs every statement on its own with its errors ignored, in one
  // transaction with a savepoint per statement: a failing statement is
  // rolled back alone and the next one runs. Returns each statement's error
  // ("" for the ones that worked).
  QStringList ExecuteEach(const QStringList& statements) noexcept;
  // Runs schema statements that may have run before, each on its own, all
  // in one transaction (a savepoint when one is open): a statement SQLite
  // refuses before it runs (the column or table it adds is there already,
  // the table it drops is gone) is passed over. Any other failure (a
  // statement that fails while it runs, on a full disk say, or the
  // transaction's start or end) undoes them all and is thrown: the cause
  // told is the first failure, not that of a later statement that needed
  // what failed.
  void ExecuteSchema(const QStringList& statements);
  // The first column of the first row of a query; "" when there is no row.
  QString Scalar(const QString& sql, const Values& values = {});

  // Rows changed by the last statement and the last inserted row id.
  int64_t changes() const;
  int64_t lastInsertRowid() const;

  // Transactions: prefer db::Transaction, which also undoes on an error.
  void BeginTrans();
  void CommitTrans();
  void RollbackTrans();
  bool inTransaction() const;

  // Releases the connection; recordsets opened on it keep what they read,
  // their edits fail from then on.
  void Close();

  // Looks now whether the file was replaced or rewritten by another program
  // since the connection last looked (as it does by itself before the first
  // statement of each action, see file_watch.h); tells it and goes on
  // with the file on the disk. Whether it was.
  bool lookAtFile();
  // How many times the connection found its file replaced or rewritten by
  // another program: work that read the file is of the file on the disk
  // while this number stays the same.
  uint64_t fileChanges() const;

  sqlite3* handle() const;

 private:
  friend class Recordset;
  friend class Transaction;
  std::shared_ptr<ConnectionState> state_;
};

// The one way to make a piece of work all-or-nothing: a transaction for the
// lifetime of the object, kept by commit(), undone when the object goes away
// without it (an error thrown through the scope undoes the work and goes on
// to the caller). Opened inside a transaction that is open already it is a
// savepoint of it: undoing it undoes only its own work, and its commit leaves
// the rest to the outer transaction.
//
// Undoing also drops the unstored edit of every recordset on the connection
// that began editing inside the scope, so a failed row is never stored later
// by a move or by Close.
class Transaction;

// All or nothing: `work` inside one transaction (a savepoint when one is
// open already), committed when it returns. On a database error the work
// is undone and the result is false, with the error in `failure` when it is
// given; the layer shows nothing itself.
bool inOneTransaction(Connection& cn, const std::function<void()>& work, std::optional<Error>* failure = nullptr);

class Transaction {
 public:
  explicit Transaction(Connection& cn);
  ~Transaction();
  void commit();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  void undo() noexcept;
  std::shared_ptr<ConnectionState> state_;
  QString savepoint_;  // empty for an outermost transaction
  uint64_t seq_ = 0;   // edits begun since this number belong to the scope
  bool done_ = false;
};

// ---- recordset ----
// A query's result walked with a current row.
//
// - Open runs the query. RecordCount is known whenever it is asked (the
//   first time it may read the rest of the result). An empty result has both
//   isBOF() and isEOF() true (MoveFirst and MoveLast then do nothing);
//   otherwise the first row is current. The rows are a snapshot: what other
//   statements change shows at the next Open.
// - A result of one row is held at once. A longer one is a walk, read
//   straight from SQLite row by row as MoveNext moves: its rows are copied
//   into the recordset only when something needs them (RecordCount before
//   the end, moving back, an edit, or a write on any connection, which could
//   change what the walk would still read). The snapshot and every
//   operation below are the same either way.
// - Fields are found by name without regard to case. A NULL (a column never
//   written) reads as the empty text, and as 0 through num()/integer().
//   Reading or writing a field with no current row (BOF or EOF), or a name
//   the result does not have, is an Error.
// - Editing: writing a field edits the current row; AddNew starts a new row
//   at the end. The row being edited is stored by Update and by everything
//   that leaves it: Move*, AddNew, Open, Close. CancelUpdate drops the edit.
//   Delete removes the current row from the table (dropping its edit) and
//   makes the next row current (EOF after the last one).
// - Rows are written back by their SQLite rowid, with bound values, to the
//   one table the query reads (a field named by an alias writes its
//   column). A query over several tables, or with DISTINCT, GROUP BY, UNION
//   or an aggregate, is read-only: an edit of it is an Error. Every value is
//   written as text (an unset QString as ""), setNull writes NULL; after a
//   store the row holds what the file holds ("007" in an INTEGER column
//   reads "7").
// - A failing store (a NOT NULL column left empty, a released connection)
//   is an Error and the edit stays pending: CancelUpdate drops it, and so
//   does undoing the db::Transaction inside which the edit began.
class Recordset {
 public:
  class Field;

  Recordset();
  ~Recordset();  // stores a pending edit (errors are only logged)
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // Stores what this recordset was editing, then replaces its content with
  // the result of `sql` on `cn`, the values bound to its `?` in order.
  void Open(const QString& sql, const Connection& cn, const Values& values = {});
  // Stores a pending edit and releases the content.
  void Close();
  bool isOpen() const { return open_; }

  int64_t RecordCount() const;
  bool isBOF() const;
  bool isEOF() const;
  // 0-based position of the current row (-1 before the first, RecordCount
  // after the last).
  int64_t position() const { return pos_; }

  void MoveFirst();
  void MoveLast();
  void MoveNext();      // an Error when isEOF() already
  void MovePrevious();  // an Error when isBOF() already

  void AddNew();
  void Update();
  void CancelUpdate();
  void Delete();
  bool editing() const { return edit_ != Edit::None; }
  bool updatable() const;
  QString tableName() const;
  // SQLite rowid of the current row (0 for a new row not stored yet).
  int64_t rowid() const;

  // Fields of the current row by name (any letter case).
  int fieldCount() const;
  QString fieldName(int i) const;
  bool hasField(QAnyStringView name) const { return findField(name) >= 0; }
  QString text(QAnyStringView name) const;
  double num(QAnyStringView name) const;       // values::Val of the text
  int64_t integer(QAnyStringView name) const;  // values::ValInt of the text
  bool isNull(QAnyStringView name) const;
  void set(QAnyStringView name, const QString& value);
  void set(QAnyStringView name, int64_t value);
  void setNull(QAnyStringView name);
  // By position (0-based, in the query's column order).
  QString text(int column) const;

  // rs("codice") reads or writes a field: QString v = rs("codice");
  // rs("PROG") = "Pg";
  Field operator()(QAnyStringView name);
  Field Fields(QAnyStringView name) { return (*this)(name); }

  class Field {
   public:
    operator QString() const { return rs_->text(col_); }
    QString text() const { return rs_->text(col_); }
    double num() const;
    int64_t integer() const;
    bool isNull() const;
    Field& operator=(const QString& v);
    Field& operator=(const char* v) { return *this = QString::fromUtf8(v); }
    Field& operator=(int64_t v);
    Field& operator=(int v) { return *this = static_cast<int64_t>(v); }
    Field& operator=(const Field& other) { return *this = other.text(); }
    friend bool operator==(const Field& f, const QString& s) { return f.text() == s; }
    friend bool operator!=(const Field& f, const QString& s) { return f.text() != s; }

   private:
    friend class Recordset;
    Field(Recordset* rs, int col) : rs_(rs), col_(col) {}
    Recordset* rs_;
    int col_;
  };

 private:
  friend class Connection;
  friend class Transaction;
  friend struct ConnectionState;
  friend void runWrite(ConnectionState& cs, const QString& sql, const Values& values);
  enum class Edit { None, Existing, New };
  // A value of a row: `len` bytes of UTF-8 text at `off` in the arena, or
  // NULL, or a 64-bit integer (8 bytes at `off`).
  struct Cell {
    uint32_t off;
    int32_t len;
  };
  static constexpr int32_t kNullCell = -1;
  static constexpr int32_t kIntCell = -2;
  // The bytes of the values of a result, one after the other.
  struct Arena {
    std::unique_ptr<char[]> buf;
    size_t size = 0, cap = 0;
    const char* data() const { return buf.get(); }
    void clear() { size = 0; }
    void grow(size_t n);
    uint32_t append(const char* p, size_t n) {
      if (size + n > cap) grow(n);
      char* d = buf.get() + size;
      if (n <= 32) {
        for (size_t i = 0; i < n; ++i) d[i] = p[i];  // short values: no call
      } else {
        std::memcpy(d, p, n);
      }
      const auto off = static_cast<uint32_t>(size);
      size += n;
      return off;
    }
  };
  // Room for cells is made without clearing it: every cell is written when
  // its row is read.
  template <class T>
  struct UninitAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = UninitAllocator<U>;
    };
    template <class U>
    void construct(U* p) noexcept {
      ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
      ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
  };
  enum : uint8_t { kUnset = 0, kValue = 1, kNull = 2 };

  int findField(QAnyStringView name) const;
  int fieldOrThrow(QAnyStringView name) const;
  bool isNullAt(int col) const;
  double numAt(int col) const;
  int64_t integerAt(int col) const;
  bool pendingAt(int col) const;
  const Cell& cellAt(int col) const;
  Cell* newRowCells();
  int64_t cellInt(const Cell& cell) const;
  QString cellText(const Cell& cell) const;
  void requireRow(const char* what) const;
  void requireUpdatable(const char* what) const;
  void setValue(int col, const QString* value);  // nullptr: NULL
  void beginEdit(Edit kind);
  void storePending();
  void discardPending();
  void clear();
  uint32_t physRow() const { return order_[static_cast<size_t>(pos_)]; }
  void putCell(Cell& cell, sqlite3_stmt* st, int column);
  void copyRow(sqlite3_stmt* st);
  sqlite3* liveHandle(const char* what) const;

  // The walk read straight from SQLite (see the class comment).
  bool stepping() const { return walk_ != nullptr && walkActive_; }
  // The current row is the statement's (a walk holds its first row).
  bool onStatement() const { return stepping() && pos_ > 0; }
  void copyRows();  // turns a walk into held rows, the position kept
  void endWalk() noexcept;
  // Copies the walks under way (of one connection, or of every one) before
  // a statement that may change what they would still read.
  static void copyWalks(const ConnectionState* only) noexcept;
  // Drops the unstored edits begun since transaction number `seq`.
  static void dropEditsSince(ConnectionState& cs, uint64_t seq) noexcept;

  std::shared_ptr<ConnectionState> conn_;
  std::shared_ptr<const detail::Columns> cols_;
  std::unique_ptr<detail::Walk> walk_;
  bool walkActive_ = false;
  bool open_ = false;
  QString sql_;
  Arena arena_;
  std::vector<Cell, UninitAllocator<Cell>> cells_;  // physical row * fieldCount + column (may be longer)
  std::vector<int64_t> rowids_;  // per physical row
  std::vector<uint32_t> order_;  // position -> physical row
  int64_t pos_ = -1;
  Edit edit_ = Edit::None;
  uint64_t editSeq_ = 0;  // the connection's transaction number when the edit began
  int64_t posBeforeAddNew_ = -1;
  std::vector<uint8_t> pendingState_;
  std::vector<QString> pending_;
};

// ---- engine ----
// The component's application object: gives new connections.
class Engine {
 public:
  Engine();
  Connection NewConnection() const;
};

// Calls `f` on every row of `rs`, from the first.
template <class F>
void forEachRow(Recordset& rs, F f) {
  for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) f();
}

}  // namespace db
