#include "platform/HeldTempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/Folders.h"

namespace platform {

HeldTempFolder::HeldTempFolder(const std::string& name) : name_(name) {
  const OpenedFolder parent = OpenTempFolder();
  parent_ = parent.descriptor;
  path_ = parent.path + "/" + name_;
  int error = 0;
  if (::mkdirat(parent_, name_.c_str(), S_IRWXU) != 0 && errno != EEXIST) error = errno;
  if (error == 0) {
    self_ = ::openat(parent_, name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A file or a link in the folder's place: the name is taken.
    if (self_ < 0) error = errno == ENOTDIR || errno == ELOOP ? EEXIST : errno;
  }
  if (error != 0) {
    ::close(parent_);
    throw std::system_error(error, std::generic_category(),
                            "Cannot make the temporary folder " + path_);
  }
}

HeldTempFolder::~HeldTempFolder() {
  ::close(self_);
  ::close(parent_);
}

std::FILE* HeldTempFolder::Create(const std::string& file) const {
  ::unlinkat(self_, file.c_str(), 0);
  const int fd =
      ::openat(self_, file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  std::FILE* opened = ::fdopen(fd, "w+b");
  if (opened == nullptr) {
    const int error = errno;
    ::close(fd);
    errno = error;
  }
  return opened;
}

void HeldTempFolder::Remove(const std::string& file) const noexcept {
  ::unlinkat(self_, file.c_str(), 0);
}

void HeldTempFolder::RemoveWhenEmpty() const noexcept {
  struct stat held {};
  struct stat named {};
  if (::fstat(self_, &held) != 0 ||
      ::fstatat(parent_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
      held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
    return;
  }
  // A folder that still holds files stays (ENOTEMPTY).
  ::unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
}

}  // namespace platform
