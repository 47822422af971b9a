/*
 * Keeps an open directory descriptor, self_, on a named folder inside the temporary folder, and
 * does all later file work relative to it with the *at calls. The constructor makes or opens the
 * folder and takes the descriptor. Create, Remove and RemoveWhenEmpty all act through it, and the
 * destructor closes it.
 */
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
  int error = 0;
  // An existing entry is no error here; the openat below decides whether it is a folder.
  if (::mkdirat(parent.descriptor, name_.c_str(), S_IRWXU) != 0 && errno != EEXIST) error = errno;
  if (error == 0) {
    self_ =
        ::openat(parent.descriptor, name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A file or a link in the folder's place: the name is taken.
    if (self_ < 0) error = errno == ENOTDIR || errno == ELOOP ? EEXIST : errno;
  }
  ::close(parent.descriptor);
  // The path is built before any throw so that the message can name it.
  path_ = parent.path + "/" + name_;
  if (error != 0) {
    throw std::system_error(error, std::generic_category(),
                            "Cannot make the temporary folder " + path_);
  }
}

HeldTempFolder::~HeldTempFolder() { ::close(self_); }

std::FILE* HeldTempFolder::Create(const std::string& file) const {
  ::unlinkat(self_, file.c_str(), 0);
  // The unlinkat just above clears an old file of this name, so O_EXCL can succeed. O_EXCL then
  // refuses anything put under the name in between, a link included.
  const int fd =
      ::openat(self_, file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  std::FILE* opened = ::fdopen(fd, "w+b");
  if (opened == nullptr) {
    // close may overwrite errno, so fdopen's error is saved and restored for the caller.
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
  // The folder it really lies in, whatever that is called by now.
  const int parent = ::openat(self_, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) return;
  struct stat held {};
  struct stat named {};
  // Matching device and inode means the name is removed only while it still names the held folder.
  if (::fstat(self_, &held) == 0 &&
      ::fstatat(parent, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
    // A folder that still holds files stays (ENOTEMPTY).
    ::unlinkat(parent, name_.c_str(), AT_REMOVEDIR);
  }
  ::close(parent);
}

}  // namespace platform
