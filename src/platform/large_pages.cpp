#include "platform/large_pages.h"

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
}  // namespace

std::optional<std::string> tunablesToSet(const char* current) {
  if (current == nullptr || *current == '\0') return std::string(kOn);
  if (std::strstr(current, kHugePages) != nullptr) return std::nullopt;
  return std::string(current) + ":" + kOn;
}

void useForTheHeap(int argc, char** argv) {
  const std::optional<std::string> wanted = tunablesToSet(std::getenv(kName));
  if (!wanted) return;  // already asked for, or the user decided
  // The variable is set even if the restart fails: a failed restart then
  // does not repeat, and the program goes on as it was started.
  if (setenv(kName, wanted->c_str(), 1) != 0) return;
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  execv("/proc/self/exe", args.data());
}

}  // namespace large_pages
