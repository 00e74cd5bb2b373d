#include "system/large_pages.h"

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace large_pages {

namespace {
constexpr const char* kName = "GLIBC_TUNABLES";
constexpr const char* kHugePages = "glibc.malloc.hugetlb=";
constexpr const char* kOn = "glibc.malloc.hugetlb=1";
constexpr const char* kSelf = "/proc/self/exe";
constexpr const char* kRemoved = " (deleted)";

// Where the kernel's link to the running executable points ("" when it
// cannot be read), as the kernel says it: " (deleted)" at its end when the
// file was removed since.
std::string linkTarget() {
  std::string path(4096, '\0');
  const ssize_t n = readlink(kSelf, path.data(), path.size());
  if (n <= 0 || size_t(n) >= path.size()) return {};
  path.resize(size_t(n));
  return path;
}

// The running executable's path, when the file there is still the one
// running (not removed nor replaced since the start); "" otherwise.
std::string executablePath() {
  const std::string path = linkTarget();
  struct stat there {}, running {};
  if (path.empty() || stat(path.c_str(), &there) != 0 || stat(kSelf, &running) != 0) return {};
  if (there.st_dev != running.st_dev || there.st_ino != running.st_ino) return {};
  return path;
}

// The executable file's own name, from the kernel's link to it: without
// its folder nor the mark of a file removed.
std::string executableName(const std::string& target) {
  std::string path = target;
  const size_t removed = std::strlen(kRemoved);
  if (path.size() > removed && path.compare(path.size() - removed, removed, kRemoved) == 0)
    path.resize(path.size() - removed);
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name the process list shows (the kernel's 15 characters of it).
std::string shownName() {
  char name[17] = {};
  if (prctl(PR_GET_NAME, name) != 0) return {};
  return name;
}
}  // namespace

std::optional<std::string> tunablesToSet(const char* current) {
  if (current == nullptr || *current == '\0') return std::string(kOn);
  if (std::strstr(current, kHugePages) != nullptr) return std::nullopt;
  return std::string(current) + ":" + kOn;
}

void useForTheHeap(int argc, char** argv) {
  const std::optional<std::string> wanted = tunablesToSet(std::getenv(kName));
  if (!wanted) {
    // Restarted through the kernel's link, the process took the link's name
    // ("exe") rather than its own: the process lists and `pgrep` look for
    // the program's.
    if (shownName() == "exe") {
      const std::string own = executableName(linkTarget());
      if (!own.empty() && own != "exe") prctl(PR_SET_NAME, own.c_str());
    }
    return;  // already asked for, or the user decided
  }
  // The variable is set even if the restart fails: a failed restart then
  // does not repeat, and the program goes on as it was started.
  if (setenv(kName, wanted->c_str(), 1) != 0) return;
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  // Started by its own path, the process keeps its name; the kernel's link
  // still runs the same file when that path no longer does (the program
  // removed or replaced since it started).
  const std::string path = executablePath();
  if (!path.empty()) execv(path.c_str(), args.data());
  execv(kSelf, args.data());
}

}  // namespace large_pages
