// A network folder that drops and comes back, for the tests: the files of
// a folder (BACKING) seen at another (MOUNTPOINT) through a file system in
// user space, every read and write passed to the file itself.
//
//   korvo_dropping_share [--coarse-times] [--server-locks] [--loses-unsynced] BACKING MOUNTPOINT
//
// With --coarse-times its files' times go in steps of two seconds, as on a
// stick's file system (FAT): two writes within one step leave one time.
// With --server-locks it keeps the locks taken on its files itself, as a
// file server does, and forgets them all when it drops: a program that
// held a file before the drop holds it no more.
// With --loses-unsynced it is a stick pulled out while the system still
// held what it had not written (or a power cut): what was synced survives,
// the rest is lost. A file's bytes are on it once the file was synced
// (fsync), as they were then; a name made, moved or removed in a folder,
// once the folder was synced. Each line "sync" makes everything on it
// so (the system's sync; answered "synced"); each line "pull" is the stick
// pulled and put back: every folder shows the names it had at its last
// sync, each file with the bytes of its last sync (none for a file never
// synced), and the files opened before fail as after a drop (answered
// "pulled"). What was there when it was mounted counts as synced.
//
// It says "mounted" once the folder is there. Each line "drop" read on
// standard input is the share going away and coming back: every file
// opened before it fails from then on with an input/output error, as a
// descriptor of a share that went away does, while the same files (the
// same device and inode numbers) open and read again at their names. It
// answers "dropped" once the drop holds. When its input closes it takes
// the folder away and ends.
//
// Reads and writes bypass the system's page cache (direct_io), so that a
// read of a dropped file reaches this program and fails; file numbers are
// the backing files' own (use_ino). Locks are the system's own, but with
// --server-locks.
#define FUSE_USE_VERSION 35
#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

std::string g_backing;
// Drops so far: a file opened before the last one no longer reads.
std::atomic<unsigned> g_drops{0};
bool g_coarseTimes = false;
bool g_serverLocks = false;
bool g_losesUnsynced = false;

// The locks kept by the share, as a server keeps them: each owner's (a
// process for the system's record locks, an open file for its own) on a
// descriptor of the backing file of its own.
std::mutex g_locksMutex;
std::map<std::pair<uint64_t, std::string>, int> g_lockFiles;

struct Handle {
  int fd;
  unsigned drops;  // the drops before it was opened
};

void say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

std::string real(const char* path) { return g_backing + path; }

int fail() { return -errno; }

Handle* handleOf(fuse_file_info* fi) { return reinterpret_cast<Handle*>(fi->fh); }

// The descriptor of an open file, or -1 once the share has dropped since it
// was opened.
int live(fuse_file_info* fi) {
  const Handle* h = handleOf(fi);
  return h->drops == g_drops.load() ? h->fd : -1;
}

// ---- what a pulled stick keeps (--loses-unsynced) ----
// Each file is known by a number of its own, given when it is made (an
// inode number may come back for another file once one is removed); what
// a sync made lasting is kept by that number and, for a folder, by its
// path.
namespace durable {

struct Entry {
  uint64_t file;  // 0 for a folder
  bool folder;
};

std::mutex g_mutex;
uint64_t g_lastFile = 0;
std::map<ino_t, uint64_t> g_fileOf;                             // a backing inode's file now
std::map<uint64_t, std::string> g_bytes;                        // a file's bytes at its last sync
std::map<std::string, std::map<std::string, Entry>> g_names;    // a folder's names at its last sync

uint64_t fileOf(ino_t ino) {
  uint64_t& f = g_fileOf[ino];
  if (f == 0) f = ++g_lastFile;
  return f;
}

std::string bytesOf(int fd) {
  std::string out;
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n <= 0) return out;
    out.append(buffer, size_t(n));
    at += n;
  }
}

// The names of the backing folder `path` ("/..." below the backing folder)
// as they are now.
std::map<std::string, Entry> namesNow(const std::string& path) {
  std::map<std::string, Entry> out;
  DIR* dir = ::opendir(real(path.c_str()).c_str());
  if (!dir) return out;
  while (dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::lstat(real((path + "/" + name).c_str()).c_str(), &st) != 0) continue;
    out[name] = S_ISDIR(st.st_mode) ? Entry{0, true} : Entry{fileOf(st.st_ino), false};
  }
  ::closedir(dir);
  return out;
}

// Everything below `path` as it is now made lasting.
void syncAll(const std::string& path) {
  g_names[path] = namesNow(path);
  for (const auto& [name, entry] : g_names[path]) {
    const std::string below = path + "/" + name;
    if (entry.folder) {
      syncAll(below);
      continue;
    }
    const int fd = ::open(real(below.c_str()).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    g_bytes[entry.file] = bytesOf(fd);
    ::close(fd);
  }
}

// Puts the backing folder `path` back to what its last sync made lasting.
void restore(const std::string& path) {
  const auto kept = g_names.find(path);
  const std::map<std::string, Entry> names = kept == g_names.end() ? std::map<std::string, Entry>{} : kept->second;
  for (const auto& [name, now] : namesNow(path)) {
    const auto was = names.find(name);
    if (was == names.end() || was->second.folder != now.folder)
      std::filesystem::remove_all(real((path + "/" + name).c_str()));
  }
  for (const auto& [name, entry] : names) {
    const std::string below = path + "/" + name;
    if (entry.folder) {
      ::mkdir(real(below.c_str()).c_str(), 0755);
      restore(below);
      continue;
    }
    const auto bytes = g_bytes.find(entry.file);
    std::ofstream(real(below.c_str()), std::ios::binary | std::ios::trunc)
        << (bytes == g_bytes.end() ? std::string() : bytes->second);
  }
}

void syncFile(int fd) {
  struct stat st {};
  if (!g_losesUnsynced || ::fstat(fd, &st) != 0) return;
  // Read through a descriptor of its own: the file may be open for
  // writing only.
  const int readable = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
  if (readable < 0) return;
  std::lock_guard<std::mutex> guard(g_mutex);
  g_bytes[fileOf(st.st_ino)] = bytesOf(readable);
  ::close(readable);
}

void syncFolder(const char* path) {
  if (!g_losesUnsynced) return;
  std::lock_guard<std::mutex> guard(g_mutex);
  g_names[std::strcmp(path, "/") == 0 ? std::string() : std::string(path)] = namesNow(path);
}

// A file made: a number of its own, whatever file its inode was before.
void made(int fd) {
  struct stat st {};
  if (!g_losesUnsynced || ::fstat(fd, &st) != 0) return;
  std::lock_guard<std::mutex> guard(g_mutex);
  g_fileOf[st.st_ino] = ++g_lastFile;
}

void syncEverything() {
  std::lock_guard<std::mutex> guard(g_mutex);
  g_names.clear();
  g_bytes.clear();
  syncAll(std::string());
}

// The stick pulled and put back: what was not synced is gone, and what is
// there now is all there is.
void pull() {
  std::lock_guard<std::mutex> guard(g_mutex);
  restore(std::string());
  g_fileOf.clear();
  g_names.clear();
  g_bytes.clear();
  syncAll(std::string());
}

}  // namespace durable

void* init(fuse_conn_info*, fuse_config* cfg) {
  cfg->use_ino = 1;
  cfg->direct_io = 1;
  cfg->hard_remove = 1;
  // Every look at a name reaches the backing folder: a file put there is
  // seen at once.
  cfg->entry_timeout = 0;
  cfg->attr_timeout = 0;
  cfg->negative_timeout = 0;
  return nullptr;
}

// A time as the share keeps it.
void keptTime(timespec& t) {
  if (!g_coarseTimes) return;
  t.tv_sec -= t.tv_sec % 2;
  t.tv_nsec = 0;
}

int getattr(const char* path, struct stat* st, fuse_file_info* fi) {
  if (fi) {
    const int fd = live(fi);
    if (fd < 0) return -EIO;
    if (::fstat(fd, st) != 0) return fail();
  } else if (::lstat(real(path).c_str(), st) != 0) {
    return fail();
  }
  keptTime(st->st_atim);
  keptTime(st->st_mtim);
  keptTime(st->st_ctim);
  return 0;
}

int access(const char* path, int mask) { return ::access(real(path).c_str(), mask) == 0 ? 0 : fail(); }

int readdir(const char* path, void* buf, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
  DIR* dir = ::opendir(real(path).c_str());
  if (!dir) return fail();
  while (dirent* e = ::readdir(dir)) {
    struct stat st {};
    st.st_ino = e->d_ino;
    st.st_mode = static_cast<mode_t>(e->d_type) << 12;
    if (fill(buf, e->d_name, &st, 0, fuse_fill_dir_flags{}) != 0) break;
  }
  ::closedir(dir);
  return 0;
}

int mkdir(const char* path, mode_t mode) { return ::mkdir(real(path).c_str(), mode) == 0 ? 0 : fail(); }
int rmdir(const char* path) { return ::rmdir(real(path).c_str()) == 0 ? 0 : fail(); }
int unlink(const char* path) { return ::unlink(real(path).c_str()) == 0 ? 0 : fail(); }

int rename(const char* from, const char* to, unsigned int flags) {
  if (flags != 0) return -EINVAL;
  return ::rename(real(from).c_str(), real(to).c_str()) == 0 ? 0 : fail();
}

int chmod(const char* path, mode_t mode, fuse_file_info*) {
  return ::chmod(real(path).c_str(), mode) == 0 ? 0 : fail();
}

int truncate(const char* path, off_t size, fuse_file_info* fi) {
  if (fi) {
    const int fd = live(fi);
    if (fd < 0) return -EIO;
    return ::ftruncate(fd, size) == 0 ? 0 : fail();
  }
  return ::truncate(real(path).c_str(), size) == 0 ? 0 : fail();
}

int utimens(const char* path, const timespec tv[2], fuse_file_info*) {
  return ::utimensat(AT_FDCWD, real(path).c_str(), tv, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : fail();
}

int keep(fuse_file_info* fi, int fd) {
  if (fd < 0) return fail();
  fi->fh = reinterpret_cast<uint64_t>(new Handle{fd, g_drops.load()});
  return 0;
}

int open(const char* path, fuse_file_info* fi) { return keep(fi, ::open(real(path).c_str(), fi->flags)); }

int create(const char* path, mode_t mode, fuse_file_info* fi) {
  const int fd = ::open(real(path).c_str(), fi->flags | O_CREAT, mode);
  if (fd >= 0) durable::made(fd);
  return keep(fi, fd);
}

int read(const char*, char* buf, size_t size, off_t at, fuse_file_info* fi) {
  const int fd = live(fi);
  if (fd < 0) return -EIO;
  const ssize_t n = ::pread(fd, buf, size, at);
  return n < 0 ? fail() : static_cast<int>(n);
}

int write(const char*, const char* buf, size_t size, off_t at, fuse_file_info* fi) {
  const int fd = live(fi);
  if (fd < 0) return -EIO;
  const ssize_t n = ::pwrite(fd, buf, size, at);
  return n < 0 ? fail() : static_cast<int>(n);
}

int fsync(const char*, int dataOnly, fuse_file_info* fi) {
  const int fd = live(fi);
  if (fd < 0) return -EIO;
  if ((dataOnly ? ::fdatasync(fd) : ::fsync(fd)) != 0) return fail();
  durable::syncFile(fd);
  return 0;
}

int fsyncdir(const char* path, int, fuse_file_info*) {
  durable::syncFolder(path);
  return 0;
}

int lock(const char* path, fuse_file_info* fi, int cmd, struct flock* fl) {
  if (live(fi) < 0) return -EIO;
  std::lock_guard<std::mutex> guard(g_locksMutex);
  int& fd = g_lockFiles[{fi->lock_owner, path}];
  if (fd <= 0) fd = ::open(real(path).c_str(), O_RDWR);
  if (fd < 0) return fail();
  fl->l_pid = 0;
  const int ofd = cmd == F_GETLK ? F_OFD_GETLK : cmd == F_SETLKW ? F_OFD_SETLKW : F_OFD_SETLK;
  return ::fcntl(fd, ofd, fl) == 0 ? 0 : fail();
}

// A server that went away and came back knows no lock taken before.
void forgetLocks() {
  std::lock_guard<std::mutex> guard(g_locksMutex);
  for (const auto& held : g_lockFiles) ::close(held.second);
  g_lockFiles.clear();
}

int statfs(const char* path, struct statvfs* st) { return ::statvfs(real(path).c_str(), st) == 0 ? 0 : fail(); }

int release(const char*, fuse_file_info* fi) {
  Handle* h = handleOf(fi);
  ::close(h->fd);
  delete h;
  return 0;
}

fuse_operations operations() {
  fuse_operations ops{};
  ops.init = init;
  ops.getattr = getattr;
  ops.access = access;
  ops.readdir = readdir;
  ops.mkdir = mkdir;
  ops.rmdir = rmdir;
  ops.unlink = unlink;
  ops.rename = rename;
  ops.chmod = chmod;
  ops.truncate = truncate;
  ops.utimens = utimens;
  ops.open = open;
  ops.create = create;
  ops.read = read;
  ops.write = write;
  ops.fsync = fsync;
  ops.fsyncdir = fsyncdir;
  ops.statfs = statfs;
  ops.release = release;
  if (g_serverLocks) ops.lock = lock;
  return ops;
}

// Serves the lines of standard input; at its end the folder goes, and so
// does the program, whatever is still open there.
void listen(std::string mountpoint) {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "drop") {
      g_drops.fetch_add(1);
      forgetLocks();
      say("dropped");
    } else if (line == "sync") {
      durable::syncEverything();
      say("synced");
    } else if (line == "pull") {
      durable::pull();
      g_drops.fetch_add(1);
      forgetLocks();
      say("pulled");
    }
  }
  ::umount2(mountpoint.c_str(), MNT_DETACH);
  std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  const char* program = argv[0];
  for (; argc > 3; --argc, ++argv) {
    const std::string option = argv[1];
    if (option == "--coarse-times") g_coarseTimes = true;
    if (option == "--server-locks") g_serverLocks = true;
    if (option == "--loses-unsynced") g_losesUnsynced = true;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s [--coarse-times] [--server-locks] [--loses-unsynced] BACKING MOUNTPOINT\n",
                 program);
    return 2;
  }
  g_backing = argv[1];
  if (g_losesUnsynced) durable::syncEverything();
  fuse_args args = FUSE_ARGS_INIT(0, nullptr);
  fuse_opt_add_arg(&args, program);
  fuse_opt_add_arg(&args, "-ofsname=korvo_share");
  const fuse_operations ops = operations();
  fuse* fs = fuse_new(&args, &ops, sizeof ops, nullptr);
  if (!fs || fuse_mount(fs, argv[2]) != 0) {
    std::fprintf(stderr, "the share cannot be mounted on %s\n", argv[2]);
    return 1;
  }
  say("mounted");
  std::thread(listen, std::string(argv[2])).detach();
  const int rc = fuse_loop(fs);
  fuse_unmount(fs);
  fuse_destroy(fs);
  fuse_opt_free_args(&args);
  return rc == 0 ? 0 : 1;
}
