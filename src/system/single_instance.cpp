#include "system/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <memory>

#include "system/paths.h"

namespace single_instance {

namespace {
std::unique_ptr<QLockFile> g_lock;
}

bool acquire() {
  if (g_lock) return true;
  QDir().mkpath(paths::root());
  auto lock = std::make_unique<QLockFile>(paths::root() + "/.korvo.lock");
  lock->setStaleLockTime(0);  // held as long as the copy runs; a dead copy's lock is taken over
  if (!lock->tryLock(0)) return false;
  g_lock = std::move(lock);
  return true;
}

void release() { g_lock.reset(); }

}  // namespace single_instance
