// The watch on the connection's file: the stamp of what the program last
// wrote or read, the look before an action and before a write, the check of
// the file's bytes, and the file opened anew after another program's write,
// told to the user (see file_watch.h).
#include "projectdb/file_watch.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <ctime>

#include <QByteArrayView>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "projectdb/database_internal.h"

namespace db {

namespace {

std::function<void(const QString&)>& replacedNotice() {
  static std::function<void(const QString&)> told;
  return told;
}

std::function<void(const QString&, const Error&)>& unreadableNotice() {
  static std::function<void(const QString&, const Error&)> told;
  return told;
}

// The file now at `file`'s name, as the system tells one file from another
// ("" when there is none), with its size and modification time.
FileStamp statAt(const QString& file) {
  FileStamp stamp;
  struct stat info {};
  if (::stat(QFile::encodeName(file).constData(), &info) != 0) return stamp;
  stamp.identity = detail::identityOf(info);
  stamp.size = info.st_size;
  stamp.modifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return stamp;
}

QString identity(const QString& file) { return statAt(file).identity; }

// How many pages the connection has written to its file since it opened it.
int pagesWritten(sqlite3* h) {
  int now = 0, highest = 0;
  sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_WRITE, &now, &highest, 0);
  return now;
}

// The database header's change counter, which SQLite adds one to at each
// transaction that changes the file, read through the connection's own
// descriptor of the file (another descriptor, once closed, would drop the
// locks SQLite holds on the file); -1 when it cannot be read, `rc` telling
// why.
int64_t heldCounter(sqlite3* h, int* rc) {
  sqlite3_file* f = nullptr;
  *rc = sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f);
  if (*rc != SQLITE_OK || !f || !f->pMethods) return -1;
  unsigned char b[4] = {};
  *rc = f->pMethods->xRead(f, b, 4, 24);
  if (*rc != SQLITE_OK) return -1;
  return static_cast<int64_t>(uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | uint32_t{b[3]});
}

uint32_t bigEndian(const char* b, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(b[i]);
  return v;
}

// What SQLite reads of a database file's pages, summed: the bytes no read
// of the database ever uses are left out, so that a file whose content is
// the same sums the same however those bytes were left.
// - In the header: the change counter and the number the header's page
//   count is valid for, the version of the last writer (a copy of the same
//   rows by another writer differs there), and the bytes reserved for later
//   (72 to 91, which no reader reads).
// - In a page of a table or an index: the unused space between its list of
//   cells and its cells.
// A page is taken for a table's or an index's by its first byte only where
// no page of another kind can start with that byte: in a file without the
// map pages of automatic vacuum (their first byte may be that of a table
// page) and of fewer than 2^24 pages (the first byte of an overflow or free
// list page is that of a page number). Elsewhere every byte is summed.
class ContentSum {
 public:
  explicit ContentSum(int64_t size) : sum_(static_cast<size_t>(size)), size_(size) {}

  // The file's bytes from `at` on, in order, whole pages but the last.
  void add(const char* bytes, int64_t n, int64_t at) {
    if (at == 0) readHeader(bytes, n);
    if (pageSize_ == 0) {
      sum_ = qHash(QByteArrayView(bytes, n), sum_);
      return;
    }
    for (int64_t off = 0; off < n; off += pageSize_) addPage(bytes + off, std::min<int64_t>(pageSize_, n - off), at + off);
  }
  uint64_t value() const { return sum_; }
  // How many bytes to read at once: whole pages.
  int64_t chunk() const { return kChunk; }

 private:
  static constexpr int64_t kChunk = 256 * 1024;

  void readHeader(const char* b, int64_t n) {
    if (n < 100 || QByteArrayView(b, 16) != QByteArrayView("SQLite format 3\0", 16)) return;
    int64_t page = bigEndian(b + 16, 2);
    if (page == 1) page = 65536;
    if (page < 512 || page > 65536 || (page & (page - 1)) != 0 || kChunk % page != 0) return;
    pageSize_ = page;
    usable_ = page - static_cast<unsigned char>(b[20]);
    pagesKnown_ = bigEndian(b + 52, 4) == 0 && size_ / page < (int64_t{1} << 24);
  }

  void addRange(const char* b, int64_t from, int64_t to) {
    if (to > from) sum_ = qHash(QByteArrayView(b + from, to - from), sum_);
  }

  void addPage(const char* b, int64_t n, int64_t at) {
    int64_t start = 0;
    if (at == 0) {
      addRange(b, 0, 24);
      addRange(b, 28, 72);
      start = 100;
    }
    const int64_t gap = n == pageSize_ && pagesKnown_ ? unusedFrom(b, start) : -1;
    if (gap < 0) {
      addRange(b, start, n);
      return;
    }
    addRange(b, start, gap);
    int64_t content = bigEndian(b + start + 5, 2);
    if (content == 0) content = 65536;
    addRange(b, content, n);
  }

  // Where the unused space of a table's or an index's page starts (its end
  // is where the page header says the cells start); -1 when the page is
  // summed whole.
  int64_t unusedFrom(const char* b, int64_t start) const {
    const unsigned char kind = static_cast<unsigned char>(b[start]);
    if (kind != 2 && kind != 5 && kind != 10 && kind != 13) return -1;
    const int64_t header = kind == 2 || kind == 5 ? 12 : 8;
    const int64_t from = start + header + 2 * int64_t{bigEndian(b + start + 3, 2)};
    int64_t content = bigEndian(b + start + 5, 2);
    if (content == 0) content = 65536;
    return from <= content && content <= usable_ ? from : -1;
  }

  size_t sum_;
  int64_t size_;
  int64_t pageSize_ = 0;  // 0: not a database file, summed as bytes
  int64_t usable_ = 0;
  bool pagesKnown_ = false;
};

// The sum of the database's content (ContentSum) in the file's first
// `size` bytes, read through the connection's own descriptor as
// heldCounter reads; none when they cannot all be read. Two files of one
// size and one content sum the same; two that differ in what a read of the
// database finds differ in their sums.
std::optional<uint64_t> heldSum(sqlite3* h, int64_t size) {
  sqlite3_file* f = nullptr;
  if (size < 0 || sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f ||
      !f->pMethods)
    return std::nullopt;
  ContentSum sum(size);
  thread_local std::vector<char> buffer(sum.chunk());
  for (int64_t at = 0; at < size; at += sum.chunk()) {
    const int n = static_cast<int>(std::min(sum.chunk(), size - at));
    if (f->pMethods->xRead(f, buffer.data(), n, at) != SQLITE_OK) return std::nullopt;
    sum.add(buffer.data(), n, at);
  }
  return sum.value();
}

// Two stamps of one file whose bytes may be the same: only the time differs
// (a program that touched the file, a copy of the same bytes written over
// it).
bool sameButTheTime(const FileStamp& a, const FileStamp& b) {
  return a.identity == b.identity && a.size == b.size && a.counter == b.counter;
}

int64_t wallClockNs() {
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// How long after a file's time a write gives it another time on every file
// system: those of sticks keep times in steps of two seconds, and a second
// more covers their rounding.
constexpr int64_t kTimeStepNs = 3000000000;

// What the program knows of each of its files, shared by all its
// connections: the stamp the program's own last commit left, how many
// changes by others a connection found, and the last change told.
struct FileNotes {
  FileStamp own;
  std::optional<uint64_t> ownSum;  // the sum of the file's content the commit left
  uint64_t foreign = 0;
  QString told;
  // The last copy of the same content a connection went on in without a
  // word (ConnectionState::moveToSameContent): the identities of the file
  // it left and of the copy, and the copy's size and content sum then.
  QString movedFrom, movedTo;
  int64_t movedSize = -1;
  uint64_t movedSum = 0;
  // The connections opened before this number (ConnectionState::opening)
  // were closed when the file could no longer be read: no look of theirs
  // opens what is at the name later, only an opening by the user does.
  uint64_t endedBefore = 0;
};

// The openings of files by the user (Connection::Open, Create), numbered;
// and how many times a file was found unreadable (a connection looks at its
// file's notes for it only when the count moved).
uint64_t g_openings = 0;
uint64_t g_endings = 0;

FileNotes& notesOf(const QString& file) {
  static QHash<QString, FileNotes> notes;
  return notes[file];
}

// Tells a change of the file once, whichever connection finds it first: a
// file put in the place of another is named by its identity, a rewrite in
// place by the stamp the rewrite left.
void tellChanged(const QString& file, const QString& key) {
  FileNotes& notes = notesOf(file);
  if (notes.told == key) return;
  notes.told = key;
  qWarning("database file replaced or rewritten by another program while open: %s", qPrintable(file));
  if (replacedNotice()) replacedNotice()(file);
}

// What another program left at `file`'s name (emptied, written over with
// bytes that are no database) cannot be opened: told once for what is
// there, named by its stamp, as a change is. Every connection open on the
// file is ended by it (ConnectionState::endedByUnreadableFile): the user
// was told that the project was closed, and whatever is put at the name
// later is not opened in its place.
void tellUnreadable(const QString& file, const QString& key, const Error& why) {
  FileNotes& notes = notesOf(file);
  notes.endedBefore = g_openings + 1;
  ++g_endings;
  if (notes.told == key) return;
  notes.told = key;
  qWarning("database file no longer readable after another program changed it: %s", qPrintable(file));
  if (unreadableNotice()) unreadableNotice()(file, why);
}

// The actions of the user: each input event and timer tick starts one.
std::atomic<uint64_t> g_action{1};

class ActionWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::Timer:
        actionStarts();
        break;
      default:
        break;
    }
    return false;
  }
};

// The application's events are watched from the first file opened on its
// thread on.
void watchActions() {
  static bool watching = false;
  QCoreApplication* app = QCoreApplication::instance();
  if (watching || !app || app->thread() != QThread::currentThread()) return;
  watching = true;
  app->installEventFilter(new ActionWatch(app));
}

}  // namespace
QString FileStamp::text() const {
  return identity + "#" + QString::number(size) + "#" + QString::number(modifiedNs) + "#" + QString::number(counter);
}

void onFileReplaced(std::function<void(const QString&)> told) { replacedNotice() = std::move(told); }

void onFileUnreadable(std::function<void(const QString& file, const Error& why)> told) {
  unreadableNotice() = std::move(told);
}

void actionStarts() { g_action.fetch_add(1, std::memory_order_relaxed); }

void ConnectionState::openedByUser() {
  opening = ++g_openings;
  endingsSeen = g_endings;
}

FileStamp ConnectionState::stampNow(int* readRc) const {
  FileStamp stamp = statAt(file);
  int rc = SQLITE_OK;
  if (!stamp.identity.isEmpty() && db) stamp.counter = heldCounter(db, &rc);
  if (readRc) *readRc = rc;
  return stamp;
}

void ConnectionState::adopt(sqlite3* h) {
  db = h;
  committed = false;
  sqlite3_commit_hook(
      h,
      [](void* self) {
        static_cast<ConnectionState*>(self)->committed = true;
        return 0;
      },
      this);
  seen = stampNow();
  heldIdentity = seen.identity;
  // The file's bytes are summed at the first look that needs them: an
  // opening reads no more than SQLite does.
  seenSum.reset();
  seenSettled = wallClockNs() >= seen.modifiedNs + kTimeStepNs;
  pagesWrittenWhenStamped = pagesWritten(h);
  if (!inUse.counts()) inUse = file_hold::InUse(file, heldIdentity);
  if (access == Connection::Access::ReadWrite && !hold.holds()) {
    file_hold::Outcome outcome;
    hold = file_hold::hold(file, heldIdentity, &outcome);
    if (outcome == file_hold::Outcome::HeldElsewhere)
      qWarning("%s: the file now at this name is held by another program", qPrintable(file));
  }
  foreignSeen = notesOf(file).foreign;
  lookedAction = g_action.load(std::memory_order_relaxed);
  watchActions();
}

void ConnectionState::afterStatement() {
  if (!committed || !db || !sqlite3_get_autocommit(db)) return;
  committed = false;
  // A commit that wrote no page left the file as it was (SQLite's count of
  // the pages it wrote, kept in memory, tells without a read).
  const int written = pagesWritten(db);
  if (written == pagesWrittenWhenStamped) return;
  pagesWrittenWhenStamped = written;
  // What the commit left is the program's own: no connection of it takes
  // it for another program's write. Its bytes are summed at once, before
  // the folder's sync, so that another program's write after the commit is
  // told from it also where it leaves the file's size, counter and time as
  // they were.
  seen = stampNow();
  seenSum = heldSum(db, seen.size);
  seenSettled = false;
  FileNotes& notes = notesOf(file);
  notes.own = seen;
  notes.ownSum = seenSum;
  detail::syncFolder(file);
}

namespace {

// Opens the file at `file`'s name for `access`; nothing when what is there
// cannot be opened (the cause is logged, and kept in `why` when given).
sqlite3* openAnew(const QString& file, Connection::Access access, std::optional<Error>* why = nullptr) {
  try {
    detail::fileToOpen(file);
    return detail::openHandle(file, access);
  } catch (const Error& e) {
    qWarning("%s", qPrintable(e.message()));
    if (why) why->emplace(e);
    return nullptr;
  }
}

}  // namespace

bool ConnectionState::stillHoldsWhatWasSeen(const FileStamp& at, bool quick) {
  const FileNotes& notes = notesOf(file);
  if (!sameButTheTime(at, seen) && sameButTheTime(at, notes.own)) {
    // A commit of another connection of the program: SQLite itself drops
    // what this connection read before it.
    seen = notes.own;
    seenSum = notes.ownSum;
    seenSettled = false;
  }
  if (at == seen && (quick || (seenSettled && seenSum))) return true;
  // Another size is another content; another header counter, a time alone
  // that differs, or a write since `seen` that may have left the same time
  // (within its step): what the file holds tells.
  if (at.identity != seen.identity || at.size != seen.size || (!seenSum && !sameButTheTime(at, seen))) return false;
  const int64_t now = wallClockNs();
  const std::optional<uint64_t> sum = heldSum(db, at.size);
  if (!sum || (seenSum && *sum != *seenSum) || (!seenSum && at != seen)) return false;
  seen = at;
  seenSum = sum;
  seenSettled = now >= at.modifiedNs + kTimeStepNs;
  return true;
}

std::optional<uint64_t> ConnectionState::sumOfWhatWasSeen() {
  // The file held, read through the connection's own descriptor: it is
  // still there when the name was given to another file, removed or not.
  int rc = SQLITE_OK;
  const int64_t counter = heldCounter(db, &rc);
  if (counter < 0) return std::nullopt;
  // As the connection last knew it.
  const std::optional<uint64_t> now = heldSum(db, seen.size);
  if (now && seenSum && *now == *seenSum) return now;
  // Never summed since it was opened: its header counter, which any writer
  // of a database moves on, tells whether it is still what was read.
  if (now && !seenSum && counter == seen.counter) return now;
  // As the program's last commit on it (of another connection) left it.
  const FileNotes& notes = notesOf(file);
  if (notes.own.identity != heldIdentity || !notes.ownSum || notes.own.counter != counter) return std::nullopt;
  const std::optional<uint64_t> own = heldSum(db, notes.own.size);
  return own && *own == *notes.ownSum ? own : std::nullopt;
}

bool ConnectionState::moveToSameContent(sqlite3* h, const FileStamp& at) {
  FileNotes& notes = notesOf(file);
  // Another connection of the program went on in this copy already: the
  // file held is as that connection found it then, and the copy holds the
  // same, or what the program has written into it since.
  const bool followed = notes.movedFrom == heldIdentity && notes.movedTo == at.identity;
  std::optional<uint64_t> known;
  if (followed) {
    const std::optional<uint64_t> held = heldSum(db, notes.movedSize);
    if (held && *held == notes.movedSum) known = held;
  } else {
    known = sumOfWhatWasSeen();
  }
  const std::optional<uint64_t> there = heldSum(h, at.size);
  if (!known || !there) return false;
  const bool ownSince = followed && notes.own.identity == at.identity && notes.ownSum && *there == *notes.ownSum;
  if (*there != *known && !ownSince) return false;
  // The program's project under another identity (a copy of it renamed
  // over it by a backup or synchronising program, the file removed and put
  // back): every row read of it is still what the file holds. The
  // connection goes on in the file at the name, which is held against
  // other copies of the program in place of the old one.
  if (!followed) {
    notes.movedFrom = heldIdentity;
    notes.movedTo = at.identity;
    notes.movedSize = at.size;
    notes.movedSum = *known;
  }
  release();
  adopt(h);
  seenSum = there;
  qWarning("%s: the file at this name is a copy of the open project's, taken in its place", qPrintable(file));
  return true;
}

bool ConnectionState::endedByUnreadableFile() {
  if (endingsSeen == g_endings) return false;
  endingsSeen = g_endings;
  if (opening >= notesOf(file).endedBefore) return false;
  release();
  return true;
}

bool ConnectionState::lookAtFile(Look look) {
  if (!db || access != Connection::Access::ReadWrite || !sqlite3_get_autocommit(db)) return false;
  if (endedByUnreadableFile()) return false;
  const uint64_t action = g_action.load(std::memory_order_relaxed);
  if (look == Look::OncePerAction && lookedAction == action) return false;
  if (look != Look::BeforeWriting) lookedAction = action;
  int readRc = SQLITE_OK;
  const FileStamp at = stampNow(&readRc);
  identityJustLooked = at.identity;
  // Nothing at the name: the statement fails on the file held, and the
  // user is told what is at the name.
  if (at.identity.isEmpty()) return false;
  FileNotes& notes = notesOf(file);
  QString key;
  const bool sameFile = at.identity == heldIdentity && (readRc & 0xFF) != SQLITE_IOERR;
  if (!sameFile) {
    // Another file at the name, or the file held no longer read while it is
    // back at its name (a stick pulled and put back, a network folder that
    // went away and came back): the file at the name is opened in its place.
    key = at.identity;
  } else if (notes.foreign != foreignSeen) {
    // Another connection of the program found the file changed by another
    // program: what this one has read of it is of the old file too.
    key = notes.told;
  } else if (stillHoldsWhatWasSeen(at, look == Look::BeforeWriting)) {
    return false;
  } else {
    // Written by another program in place. Nothing the connection read
    // before is used again, whatever the header's counter says: two files
    // of one history may well have the same.
    ++notes.foreign;
    key = at.text();
  }
  std::optional<Error> why;
  sqlite3* h = openAnew(file, access, &why);
  if (!h) {
    // What is there now is no database this program can open: nothing
    // cached of the old file is used for it, nor anything put at the name
    // later (the statements fail: the connection is closed). The user is
    // told why, and the work on it ends there.
    if (why) tellUnreadable(file, "unreadable#" + at.text(), *why);
    endedByUnreadableFile();
    return false;
  }
  if (!sameFile && notes.foreign == foreignSeen && moveToSameContent(h, at)) return false;
  takeFileAtName(h, key, sameFile);
  return true;
}

bool ConnectionState::reopenForWriting() {
  if (!db || access != Connection::Access::ReadWrite || !sqlite3_get_autocommit(db)) return false;
  if (endedByUnreadableFile()) return false;
  const QString at = identityJustLooked ? *identityJustLooked : identity(file);
  const bool moved = at.isEmpty() || at != heldIdentity;
  if (!moved && sqlite3_db_readonly(db, "main") != 1) return false;
  // Nothing usable at the name: the write fails on the file held, and the
  // user is told what is at the name.
  sqlite3* h = openAnew(file, Connection::Access::ReadWrite);
  if (!h) return false;
  if (!moved && sqlite3_db_readonly(h, "main") == 1) {
    // Still read-only: the cause is still there, and the write says so.
    sqlite3_close_v2(h);
    return false;
  }
  if (moved) {
    const FileStamp there = statAt(file);
    if (notesOf(file).foreign == foreignSeen && moveToSameContent(h, there)) return true;
    takeFileAtName(h, there.identity, false);
  } else {
    close();
    adopt(h);
  }
  return true;
}

void ConnectionState::forgetWhatWasRead() {
  Recordset::copyWalks(this);
  cache.clear();
  sqlite3_db_release_memory(db);
}

void ConnectionState::takeFileAtName(sqlite3* h, const QString& key, bool sameFile) {
  if (sameFile) {
    close();  // the file stays held and counted
  } else {
    release();
  }
  adopt(h);
  ++changesFound;
  tellChanged(file, key);
}

bool Connection::lookAtFile() { return state_ && state_->lookAtFile(ConnectionState::Look::Now); }

uint64_t Connection::fileChanges() const { return state_ ? state_->changesFound : 0; }

}  // namespace db
