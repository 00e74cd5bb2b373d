#pragma once
// What the database layer's own files share and nothing else uses: the state
// of one SQLite connection, its cache of prepared statements, the column
// facts of a recordset query, and the helpers that raise errors and bind
// values.

#include <sqlite3.h>
#include <sys/stat.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "projectdb/database.h"
#include "projectdb/file_hold.h"

namespace db {

namespace detail {

[[noreturn]] void fail(sqlite3* h, const QString& what, const QString& sql);
QString sqliteMessage(sqlite3* h);
// The database file of a connection handle ("" when none).
QString fileOf(sqlite3* h);
// Marks `e` with the table or column that SQLite's message says is missing.
void noteMissing(Error& e, const QString& sqliteText);
// The file at `file`'s name as the system describes it; throws when there
// is no database file there to open.
struct stat fileToOpen(const QString& file);
// The name by which the system tells one file from another.
QString identityOf(const struct stat& info);
// Opens an existing database file as Connection::Open says; throws. The
// file was looked at just before (`fileToOpen`).
sqlite3* openHandle(const QString& file, Connection::Access access);
// Writes to the disk which files the folder of `file` holds (a file removed
// from it, a file made in it).
void syncFolder(const QString& file);
// One step of a statement: true for a row, false when done; throws on error.
bool step(sqlite3* h, sqlite3_stmt* st, const QString& sql);

// The UTF-8 bytes of a text, written into `out` (which keeps its room from
// one call to the next).
void toUtf8(QStringView text, std::string& out);
// Binds `values` to the `?` of `st` in order; more values than places is an
// Error.
void bindValues(sqlite3* h, sqlite3_stmt* st, const Values& values, const QString& sql);
// Binds one text to place i (1-based).
void bindText(sqlite3* h, sqlite3_stmt* st, int i, QStringView text, const QString& sql);

// The parts of a query a recordset needs: where the select list starts, the
// one table it reads, and whether its rows can be written back.
struct QueryShape {
  bool select = false;
  int selectEnd = 0;  // offset right after the SELECT keyword
  QString table;      // "" when not a single-table, updatable query
};
QueryShape analyse(const QString& sql);

// What a recordset needs to know of its query's columns. Taken once per
// prepared statement and shared by every recordset opened on the same text;
// taken again when SQLite prepared the statement anew (the schema changed).
struct Columns {
  QString table;          // the table rows are written back to; "" = read-only
  int first = 0;          // 1 when SQLite's column 0 is the rowid, else 0
  int sqliteColumns = 0;  // column count of the statement
  int reprepares = 0;     // SQLite's re-prepare count when these were taken
  std::vector<QString> names;
  std::vector<QString> origin;  // column of `table` a field writes, "" = none
  std::vector<std::u16string> folded;  // lower-case names
  std::vector<uint32_t> hashes;
  // Fields that write the same column (any letter case) share a number;
  // -1 for a field that writes none.
  std::vector<int> originId;
  // The fields a store reads back, and the RETURNING list that reads them.
  std::vector<int> stored;
  QString returning;
  // The store statements made so far, by kind and written fields.
  mutable std::unordered_map<std::string, QString> storeSql;
  size_t count() const { return names.size(); }
};

// One prepared statement of a connection, kept by its SQL text.
struct CachedStatement {
  QString sql;  // the text prepared (a recordset's has the rowid added)
  sqlite3_stmt* st = nullptr;
  bool busy = false;  // lent out; a second use of the same text prepares its own
  uint64_t lastUse = 0;
  bool writes = false;  // anything but a plain query: other walks are copied first
  QString table;        // recordset statements: the one table of the query
  bool withRowid = false;
  std::shared_ptr<const Columns> columns;  // recordset statements, once taken
  ~CachedStatement() { sqlite3_finalize(st); }
};

// The prepared statements of one connection, by SQL text, the least
// recently used dropped past a bound (texts with values written in them are
// each used once).
class StatementCache {
 public:
  enum class Kind { Plain, Recordset };
  static constexpr size_t kCapacity = 128;

  // The cached statement of `sql`, prepared when missing; nullptr when it is
  // lent out already (the caller prepares one of its own).
  CachedStatement* get(sqlite3* h, const QString& sql, Kind kind);
  void clear() {
    plain_.clear();
    recordset_.clear();
  }

 private:
  using Map = std::unordered_map<QString, std::unique_ptr<CachedStatement>>;
  void makeRoom(Map& map);
  Map plain_, recordset_;
  uint64_t clock_ = 0;
};

// Prepares `sql` as the statement of `entry` (kind Plain: the text as it is;
// kind Recordset: with the rowid added for a single-table query). Throws.
void prepare(sqlite3* h, const QString& sql, StatementCache::Kind kind, CachedStatement& entry);

// A statement lent by the cache (or prepared for this use alone when the
// cached one is in use), given back reset and with its values cleared.
class Statement {
 public:
  Statement() = default;
  // `look`: the connection first looks whether its file changed under it
  // (ConnectionState::lookAtFile); false where a statement is run again to
  // copy rows already being read.
  Statement(ConnectionState& cs, const QString& sql, StatementCache::Kind kind, bool look = true);
  ~Statement() { release(); }
  Statement(Statement&& o) noexcept : entry_(o.entry_), own_(std::move(o.own_)), cs_(o.cs_) { o.entry_ = nullptr; }
  Statement& operator=(Statement&& o) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  explicit operator bool() const { return entry_ != nullptr; }
  CachedStatement& entry() { return *entry_; }
  sqlite3_stmt* get() const { return entry_->st; }
  void release() noexcept;

 private:
  void lend(ConnectionState& cs, const QString& sql, StatementCache::Kind kind);
  CachedStatement* entry_ = nullptr;
  std::unique_ptr<CachedStatement> own_;  // set when not lent by the cache
  ConnectionState* cs_ = nullptr;
};

}  // namespace detail

// What the system and the file's header tell of a database file: two
// stamps differ when the file was written between them. The change counter
// alone does not tell: two files of one history share it easily.
struct FileStamp {
  QString identity;  // device:inode, "" when nothing is at the name
  int64_t size = -1;
  int64_t modifiedNs = -1;
  int64_t counter = -1;  // -1 when the header cannot be read
  bool operator==(const FileStamp&) const = default;
  QString text() const;
};

struct ConnectionState {
  sqlite3* db = nullptr;
  QString file;
  Connection::Access access = Connection::Access::ReadWrite;  // as asked of Open
  detail::StatementCache cache;
  // Recordsets with an edit not stored yet, and the number of the last
  // transaction begun: undoing a transaction drops the edits begun since.
  std::vector<Recordset*> editing;
  uint64_t transactionSeq = 0;
  uint64_t outerSeq = 0;  // the number of the outermost transaction open
  // What the connection knows of its file, to tell when another program
  // replaced or rewrote it: the file's identity when it was opened, the
  // stamp of the file (size, modification time, SQLite's change counter) as
  // the connection last knew it to match what it has read, the action whose
  // first statement last looked, the changes to the file this connection
  // found made by others, the program's count of those when it last took
  // the file, and whether it committed since a statement began.
  QString heldIdentity;
  FileStamp seen;
  // The sum of the file's bytes when it was as `seen` says (none until it
  // has been read), and whether a write since `seen` would show in the
  // file's time: a file system that keeps times in steps (two seconds on a
  // stick's) gives a write within the step of the last one the same time.
  std::optional<uint64_t> seenSum;
  bool seenSettled = false;
  uint64_t lookedAction = 0;
  uint64_t changesFound = 0;
  uint64_t foreignSeen = 0;
  bool committed = false;
  // The identity of the file at the name as a look before this statement
  // read it: what reopenForWriting would read again.
  std::optional<QString> identityJustLooked;
  int pagesWrittenWhenStamped = 0;  // SQLite's count of the pages it wrote, when last stamped
  // The number of the user's opening of the file (Open, Create) this
  // connection has it by: a file found unreadable ends the connections
  // opened before (endedByUnreadableFile).
  uint64_t opening = 0;
  uint64_t endingsSeen = 0;  // the program's count of files found unreadable, when last looked
  // The file held against other copies of the program (a connection that
  // may write), and the program's count of connections that have it open.
  file_hold::Hold hold;
  file_hold::InUse inUse;
  ~ConnectionState() { close(); }
  void close();
  // close(), and the file let go: no longer held, nor counted in use.
  void release();
  // Takes `h` as the connection's handle (the file just opened).
  void adopt(sqlite3* h);
  // Numbers an opening of the file by the user (Open, Create).
  void openedByUser();
  // Whether the file was found unreadable since the user opened it on this
  // connection: the connection is then closed (its file let go) and stays
  // so, whatever is put at the name later, until the user opens a file.
  bool endedByUnreadableFile();
  // The file at the connection's name now, its counter read through the
  // handle held (`readRc`: SQLite's result of that read).
  FileStamp stampNow(int* readRc = nullptr) const;
  // When a connection looks whether its file changed under it: once per
  // action of the user, before its first statement outside a transaction;
  // at once; or before a transaction that writes (its stamp alone, unless
  // it differs: cheap enough for every one).
  enum class Look { OncePerAction, Now, BeforeWriting };
  // Whether the file at the name is still the one held and changed only by
  // this program. A file put in its place (a copy back from a stick, a
  // stick put back) is opened anew; one rewritten in place is read as it is
  // now. Either is told to the user once. A file only touched (its time
  // changed, not its bytes) is neither. Whether the file was found changed.
  bool lookAtFile(Look look = Look::OncePerAction);
  // Whether the file, of the stamp `at`, still holds what the connection
  // last knew of it (or a commit of another connection of the program).
  // `quick`: the bytes are not read when the stamp is the same.
  bool stillHoldsWhatWasSeen(const FileStamp& at, bool quick);
  // The sum of the content of the file held (ContentSum), when it is still
  // what the connection last knew of it or what the program last wrote
  // into it; none else.
  std::optional<uint64_t> sumOfWhatWasSeen();
  // `h`, the file now at the name (of the stamp `at`), another file than
  // the one held: when its content is the one held's as the connection knew
  // it, the connection goes on in it without a word (held against other
  // copies of the program in place of the old one) and true is returned;
  // else nothing is done.
  bool moveToSameContent(sqlite3* h, const FileStamp& at);
  // Takes `h`, the file now at the connection's name, in the place of the
  // one held (nothing cached of the old one is used again), and tells the
  // user the file was replaced (once for the change `key`). `sameFile`: the
  // file held, rewritten in place, which stays held.
  void takeFileAtName(sqlite3* h, const QString& key, bool sameFile);
  // Drops the pages and prepared statements the connection holds, so that
  // its next statement reads the file anew.
  void forgetWhatWasRead();
  // After a statement: a commit of this connection is noted as the
  // program's own change of the file.
  void afterStatement();
  // Called before a statement that writes: a connection asked for writing
  // whose file cannot take the write for a cause that may have gone since
  // it was opened is opened anew on its file's name, when no transaction is
  // open. SQLite opens a file it cannot write then (a write-protected file,
  // a read-only disk) read-only without a word, and keeps it so; and it
  // refuses to write a file that is no longer at its name (removed, or
  // replaced by a copy put back). Whether it was opened anew: the prepared
  // statements and `db` are then new.
  bool reopenForWriting();
};

// Runs a statement that changes data or transactions on `cs` (walks are
// copied first); throws.
void runWrite(ConnectionState& cs, const QString& sql, const Values& values = {});

}  // namespace db
