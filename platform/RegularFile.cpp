#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {
namespace {

using Outcome = RegularFileText::Outcome;

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "another kind of file";
}

// A name that stands for nothing, as against one whose file could not be reached.
bool NothingThere(int error) { return error == ENOENT || error == ENOTDIR; }

RegularFileText NotReached(int error) {
  RegularFileText result;
  result.outcome = NothingThere(error) ? Outcome::Missing : Outcome::CannotRead;
  result.error = error != 0 ? error : EIO;
  return result;
}

// Fills `result` with the refusal of a file of that status; false when it may be read.
bool Refused(const struct stat& status, std::uint64_t maxBytes, RegularFileText& result) {
  if (!S_ISREG(status.st_mode)) {
    result.outcome = Outcome::NotRegular;
    result.kind = KindOf(status.st_mode);
    return true;
  }
  if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
    result.outcome = Outcome::TooLarge;
    result.size = static_cast<std::uint64_t>(status.st_size);
    return true;
  }
  return false;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

const char* NotRegularKind(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return nullptr;
  return KindOf(status.st_mode);
}

std::string NotRegularFile(const char* kind) {
  return std::string("not a regular file but ") + kind;
}

RegularFileText ReadRegularFile(const std::string& path, std::uint64_t maxBytes) {
  RegularFileText result;
  struct stat status {};
  // A look at the name first, so that a device is not even opened.
  if (::stat(path.c_str(), &status) != 0) return NotReached(errno);
  if (Refused(status, maxBytes, result)) return result;
  int fd = -1;
  do {
    // Opening a named pipe for reading waits for a writer unless O_NONBLOCK.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return NotReached(errno);
  const Descriptor file(fd);
  // What counts is the file opened: the name may stand for another one by now.
  if (::fstat(fd, &status) != 0) return NotReached(errno);
  if (Refused(status, maxBytes, result)) return result;

  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // Not even a missing file now: the file is open.
    if (got < 0) return NotReached(errno == ENOENT || errno == ENOTDIR ? EIO : errno);
    if (got == 0) break;
    // A file that grew past the limit while it was read.
    if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
      result.outcome = Outcome::TooLarge;
      result.size = text.size() + static_cast<std::uint64_t>(got);
      return result;
    }
    text.append(chunk, static_cast<std::size_t>(got));
  }
  result.outcome = Outcome::Read;
  result.text = std::move(text);
  return result;
}

}  // namespace platform
