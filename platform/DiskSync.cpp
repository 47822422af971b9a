/*
 * Syncs a file or a folder by opening it read-only and calling fsync on the descriptor, after
 * calling the observer set by the test seam.
 */
#include "platform/DiskSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {
namespace {

std::function<void(const std::string&)>& Observer() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

bool Sync(const std::string& path, int flags) {
  if (Observer()) Observer()(path);
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

bool SyncFile(const std::string& path) { return Sync(path, O_RDONLY); }

bool SyncFolder(const std::string& folder) { return Sync(folder, O_RDONLY | O_DIRECTORY); }

void SetSyncObserverForTesting(std::function<void(const std::string& path)> observer) {
  Observer() = std::move(observer);
}

}  // namespace platform
