#include "projectdb/file_hold.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <cerrno>
#include <cstring>

namespace file_hold {

namespace {

// The byte locked: past the range SQLite locks on a database file (from
// 1 GiB on, 512 bytes), so the two never meet. A lock does not keep anybody
// from reading or writing the byte, which the file seldom has anyway.
constexpr off_t kHoldByte = 0x40000000 + 0x1000;

}  // namespace

// The program's descriptor of one file (by identity), opened when a hold
// first needs it and closed when nothing of the program uses the file any
// more.
struct Entry {
  QString key;
  QString file;
  int fd = -1;
  bool writable = false;
  ~Entry() {
    if (fd >= 0) ::close(fd);
  }
  bool openDescriptor() {
    if (fd >= 0) return true;
    const QByteArray name = QFile::encodeName(file);
    fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    writable = fd >= 0;
    // A write-protected file is held with a shared lock: it conflicts with
    // a program holding it for writing, which is all a hold is for.
    if (fd < 0) fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    return fd >= 0;
  }
};

// This program's lock on one file, dropped when the last holder goes (by
// the closing of the descriptor, when nothing else uses it).
struct Lock {
  std::shared_ptr<Entry> entry;
  ~Lock() {
    if (!entry || entry->fd < 0 || entry.use_count() == 1) return;
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kHoldByte;
    fl.l_len = 1;
    ::fcntl(entry->fd, F_OFD_SETLK, &fl);
  }
};

namespace {

QHash<QString, std::weak_ptr<Entry>>& entries() {
  static QHash<QString, std::weak_ptr<Entry>> map;
  return map;
}

QHash<QString, std::weak_ptr<Lock>>& locks() {
  static QHash<QString, std::weak_ptr<Lock>> map;
  return map;
}

std::shared_ptr<Entry> entryOf(const QString& file, const QString& key) {
  std::weak_ptr<Entry>& slot = entries()[key];
  if (std::shared_ptr<Entry> e = slot.lock()) return e;
  auto e = std::make_shared<Entry>();
  e->key = key;
  e->file = file;
  slot = e;
  return e;
}

}  // namespace

InUse::InUse(const QString& file, const QString& identity) {
  if (!identity.isEmpty()) entry_ = entryOf(file, identity);
}

Hold hold(const QString& file, const QString& identity, Outcome* outcome) {
  Outcome dummy;
  Outcome& out = outcome ? *outcome : dummy;
  out = Outcome::NotHeld;
  const QString& key = identity;
  if (key.isEmpty()) return Hold();
  std::weak_ptr<Lock>& slot = locks()[key];
  if (std::shared_ptr<Lock> held = slot.lock()) {
    out = Outcome::Held;
    return Hold(held);
  }
  std::shared_ptr<Entry> entry = entryOf(file, key);
  if (!entry->openDescriptor()) return Hold();
  struct flock fl {};
  fl.l_type = entry->writable ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = kHoldByte;
  fl.l_len = 1;
  if (::fcntl(entry->fd, F_OFD_SETLK, &fl) != 0) {
    if (errno == EAGAIN || errno == EACCES) {
      out = Outcome::HeldElsewhere;
    } else {
      // No locks on this file system (or none of this kind): nothing can
      // be held, and nothing keeps the file from being opened.
      qWarning("%s: the file cannot be held against other programs: %s", qPrintable(file), strerror(errno));
    }
    return Hold();
  }
  auto lock = std::make_shared<Lock>();
  lock->entry = std::move(entry);
  slot = lock;
  out = Outcome::Held;
  return Hold(lock);
}

}  // namespace file_hold
