#include "system/paths.h"
#include "system/paths_move.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

namespace paths {

namespace {
QString& rootRef() {
  static QString r = QDir::homePath();
  return r;
}

bool hasDrive(const QString& p) {
  return p.size() >= 2 && p[1] == ':' && p[0].isLetter();
}
}  // namespace

QString root() { return rootRef(); }

void setRoot(const QString& dir) { rootRef() = QDir::cleanPath(dir); }

QString local(const QString& programPath) {
  QString p = programPath;
  if (hasDrive(p)) {
    p = p.mid(2);
    p.replace('\\', '/');
    while (p.startsWith('/')) p.remove(0, 1);
    return QDir::cleanPath(root() + "/" + p);
  }
  p.replace('\\', '/');
  return p;
}

QString toProgram(const QString& localPath) {
  const QString clean = QDir::cleanPath(localPath);
  const QString r = root();
  if (clean == r) return "C:\\";
  if (!clean.startsWith(r + "/")) return localPath;
  QString rest = clean.mid(r.size() + 1);
  rest.replace('/', '\\');
  return "C:\\" + rest;
}

bool MkDir(const QString& dir) {
  const QString p = local(dir);
  if (QFileInfo::exists(p)) return false;
  return QDir().mkdir(p);
}

bool makePath(const QString& dir) { return QDir().mkpath(local(dir)); }

namespace {

// A file descriptor closed when it goes.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// `n` bytes onto `out`; false, with errno as the failing write set it, when
// they cannot all be written.
bool writeAll(int out, const char* bytes, size_t n) {
  for (size_t done = 0; done < n;) {
    const ssize_t w = ::write(out, bytes + done, n - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(w);
  }
  return true;
}

// The bytes of `in` onto `out`; the first read or write that fails tells
// which side failed (errno is left as it set it).
bool copyBytes(int in, int out, bool* writing) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      *writing = false;
      return false;
    }
    if (!writeAll(out, buffer, size_t(n))) {
      *writing = true;
      return false;
    }
  }
}

// The hidden file a new content is made in, beside its target, before it
// takes the target's name: this prefix and six characters of mkostemp.
constexpr char kHiddenPrefix[] = ".copia";

// Whether `file`, the descriptor's regular file, still has the name `path`
// (no other file took it since it was opened).
bool stillNamed(int file, const QByteArray& path) {
  struct stat held {}, named {};
  return ::fstat(file, &held) == 0 && S_ISREG(held.st_mode) && ::lstat(path.constData(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Removes from `folder` the hidden files that writes stopped on their way
// left there (the program killed, the machine switched off). A write holds
// a lock on its hidden file for as long as it lives, also in another
// instance of the program on the same folder, and the system lets the lock
// go with the process: a file whose lock can be taken belongs to no live
// write. Only regular files of the hidden files' pattern are looked at.
void removeLeftovers(const QString& folder) {
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({QLatin1String(kHiddenPrefix) + "??????"}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    Fd left{::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
    if (left.fd < 0 || ::flock(left.fd, LOCK_EX | LOCK_NB) != 0) continue;
    // Locked by now: a write that made the file has let it go, or renamed
    // it to its target already.
    if (stillNamed(left.fd, path)) ::unlink(path.constData());
  }
}

// Makes the hidden file of a new content for `dst` (a real path), locked
// for the life of `lock` (a second descriptor of the same open file, which
// outlives the one written and closed), or fails with errno set.
int makeHidden(const QString& dst, QByteArray& hidden, Fd& lock) {
  const QByteArray pattern = QFile::encodeName(QFileInfo(dst).absolutePath() + "/" + kHiddenPrefix + "XXXXXX");
  for (int tries = 1;; ++tries) {
    hidden = pattern;
    const int out = ::mkostemp(hidden.data(), O_CLOEXEC);
    if (out < 0) return -1;
    lock.fd = ::fcntl(out, F_DUPFD_CLOEXEC, 0);
    // A disk whose files take no lock keeps the file unlocked: nothing
    // removes it as a leftover there either, the lock being refused alike.
    int locked;
    do locked = lock.fd < 0 ? -1 : ::flock(lock.fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    // Between its making and its lock, another program's clean-up may have
    // taken it for a leftover: a new one is made then (a few times; after
    // that, the rename says the file has gone).
    if (locked != 0 || tries == 3 || stillNamed(out, hidden)) return out;
    ::close(out);
    ::close(std::exchange(lock.fd, -1));
  }
}

// Why the file `dst` (a real path), when it is there, may not be written:
// the system's error, as opening it for writing would give (its own
// permissions, a file the system holds, a read-only disk), or 0. A new
// content takes the file's name, which its folder alone allows: without
// this, a file kept from being changed would be replaced all the same.
int refusal(const QString& dst) {
  const QByteArray path = QFile::encodeName(dst);
  struct stat info {};
  if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// What filling a new file came to: 0 or the system's error, and whether
// that came from writing it (a copy also reads its source).
struct Filled {
  int code = 0;
  bool writing = true;
};

// Writes the entries of a folder to the disk (its files' names as they are
// now); a failure is only logged, the files themselves are written.
void syncFolder(const QString& dir) {
  Fd d{::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd < 0 || ::fsync(d.fd) != 0) qWarning("%s: the folder cannot be synced: %s", qPrintable(dir), strerror(errno));
}

// Makes `dst` (a real path) anew through a hidden file beside it that takes
// its name only once `fill` has written it whole and it is closed, with the
// permissions `mode`: a failure at any point leaves `dst` as it was, and no
// piece of the new file. `fill` writes into the descriptor it is given;
// `src` is the file an error of reading is about. The system's own error is
// kept, so that the user is told why (a folder that cannot be written, a
// full disk, a missing file).
bool replaceWhole(const QString& dst, mode_t mode, const std::function<Filled(int)>& fill, const QString& src,
                  FileError& e) {
  if (const int refused = refusal(dst)) {
    e = FileError{std::error_code(refused, std::generic_category()), dst, true, refused != EROFS};
    return false;
  }
  removeLeftovers(QFileInfo(dst).absolutePath());
  QByteArray hidden;
  Fd lock;
  Fd out{makeHidden(dst, hidden, lock)};
  if (out.fd < 0) {
    e = FileError{std::error_code(errno, std::generic_category()), dst, true};
    return false;
  }
  Filled f = fill(out.fd);
  if (f.code == 0 && ::fchmod(out.fd, mode) != 0) f.code = errno;
  // On the disk before it takes the name: a disk pulled out (a stick) or a
  // power cut must not leave the name on a file whose bytes never got there.
  if (f.code == 0 && ::fsync(out.fd) != 0) f.code = errno;
  // A disk that fills up may say so only when the file is closed.
  if (::close(std::exchange(out.fd, -1)) != 0 && f.code == 0) f.code = errno;
  if (f.code == 0 && ::rename(hidden.constData(), QFile::encodeName(dst).constData()) != 0) f.code = errno;
  if (f.code == 0) {
    // The new name on the disk too: a caller that goes on to remove the
    // original (a project moved to its backup) relies on it.
    syncFolder(QFileInfo(dst).absolutePath());
    return true;
  }
  ::unlink(hidden.constData());
  e = FileError{std::error_code(f.code, std::generic_category()), f.writing ? dst : src, f.writing};
  return false;
}

// Copies `src` to `dst` (real paths), whole or not at all, with the
// permissions of `src`.
bool copyFile(const QString& src, const QString& dst, FileError& e) {
  const auto fail = [&e](const QString& file, bool writing, int code) {
    e = FileError{std::error_code(code, std::generic_category()), file, writing};
    return false;
  };
  // Not blocking: a pipe in the file's place must not hold the program.
  Fd in{::open(QFile::encodeName(src).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat info {};
  if (in.fd < 0 || ::fstat(in.fd, &info) != 0) return fail(src, false, errno);
  if (!S_ISREG(info.st_mode)) return fail(src, false, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  const auto fill = [&in](int out) {
    Filled f;
    if (!copyBytes(in.fd, out, &f.writing)) f.code = errno;
    return f;
  };
  return replaceWhole(dst, info.st_mode & 07777, fill, src, e);
}

// The permissions a new file gets: those of the file it replaces, else
// what the process's mask leaves of read and write for everyone.
mode_t newFileMode(const QString& file) {
  struct stat info {};
  if (::stat(QFile::encodeName(file).constData(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool FileError::inUse() const { return code == std::errc::device_or_resource_busy || code == std::errc::text_file_busy; }

bool FileCopy(const QString& from, const QString& to, FileError* why) {
  const QString src = local(from), dst = local(to);
  // A copy onto itself has nothing to do.
  if (QFileInfo(src).isFile() && QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath())
    return true;
  FileError e;
  if (copyFile(src, dst, e)) return true;
  if (why) *why = e;
  return false;
}

bool writeFile(const QString& file, const QByteArray& bytes, FileError* why) {
  const QString dst = local(file);
  const auto fill = [&bytes](int out) {
    Filled f;
    if (!writeAll(out, bytes.constData(), size_t(bytes.size()))) f.code = errno;
    return f;
  };
  FileError e;
  if (replaceWhole(dst, newFileMode(dst), fill, dst, e)) return true;
  if (why) *why = e;
  return false;
}

bool canWriteBeside(const QString& file, FileError* why) {
  const QString real = local(file);
  QByteArray probe = QFile::encodeName(QFileInfo(real).absolutePath() + "/.provaXXXXXX");
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) {
    if (why) *why = FileError{std::error_code(errno, std::generic_category()), real, true};
    return false;
  }
  ::close(fd);
  ::unlink(probe.constData());
  return true;
}

bool canCreate(const QString& file, FileError* why) {
  const QString real = local(file);
  const QByteArray name = QFile::encodeName(real);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return true;
    if (why) *why = FileError{std::error_code(errno, std::generic_category()), real, true};
    return false;
  }
  ::close(fd);
  ::unlink(name.constData());
  return true;
}

bool Name(const QString& from, const QString& to) {
  const QString dst = local(to);
  if (QFileInfo::exists(dst)) return false;
  return QFile::rename(local(from), dst);
}

bool Kill(const QString& file) { return QFile::remove(local(file)); }

bool Move(const QString& from, const QString& to, FileError* why) {
  const QString src = local(from), dst = local(to);
  FileError e;
  if (const int refused = refusal(dst)) {
    e = FileError{std::error_code(refused, std::generic_category()), dst, true, refused != EROFS};
  } else if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) == 0) {
    syncFolder(QFileInfo(dst).absolutePath());
    syncFolder(QFileInfo(src).absolutePath());
    return true;
  } else if (errno == EXDEV) {
    if (FileCopy(from, to, why) && Kill(from)) return true;
    return false;
  } else {
    e = FileError{std::error_code(errno, std::generic_category()), src, false};
  }
  if (why) *why = e;
  return false;
}

bool exists(const QString& path) { return QFileInfo::exists(local(path)); }

bool isDir(const QString& path) { return QFileInfo(local(path)).isDir(); }

}  // namespace paths
