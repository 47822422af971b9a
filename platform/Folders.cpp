#include "platform/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace platform {
namespace {
std::optional<std::string>& Override() {
  static std::optional<std::string> folder;
  return folder;
}

constexpr char kTempPrefix[] = "orvanta-";

std::function<void(const std::string&, StaleRemovalStep)>& StaleRemovalHook() {
  static std::function<void(const std::string&, StaleRemovalStep)> hook;
  return hook;
}

// Whether a process of that number still runs (or runs under another user).
bool ProcessRuns(long long pid) {
  if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A private folder this process made, known by what it is as well as by its name, so that
// whatever takes that name later is never taken for it.
struct MadeFolder {
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
};

// The names in an open folder but "." and "..", read through a copy of its descriptor so that the
// folder stays open.
std::vector<std::string> NamesIn(int folder) {
  std::vector<std::string> names;
  const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return names;
  DIR* listing = ::fdopendir(copy);
  if (listing == nullptr) {
    ::close(copy);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(listing);
  return names;
}

// Removes the folder `name` in the open folder `parent` with all it holds, through descriptors
// opened without following a link, so that whatever is put at a name while this runs is never
// followed: it enters only a folder of this user (with `made`, only that very folder), and the
// emptied folder goes only while its name in `parent` still stands for it. `opened` runs once the
// folder is open. Whether the folder went.
bool RemoveFolderAt(int parent, const std::string& name, const MadeFolder* made,
                    const std::function<void()>& opened = {}) {
  const int self = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (self < 0) return false;
  struct stat held {};
  if (::fstat(self, &held) != 0 || !S_ISDIR(held.st_mode) || held.st_uid != ::geteuid() ||
      (made != nullptr && (held.st_dev != made->device || held.st_ino != made->inode))) {
    ::close(self);
    return false;
  }
  if (opened) opened();
  for (const std::string& entry : NamesIn(self)) {
    struct stat info {};
    if (::fstatat(self, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // A link goes as a link; one put in a folder's place after this look is refused by the open.
    if (S_ISDIR(info.st_mode)) {
      RemoveFolderAt(self, entry, nullptr);
    } else {
      ::unlinkat(self, entry.c_str(), 0);
    }
  }
  struct stat named {};
  bool removed = false;
  if (::fstatat(parent, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
    // Anything left in it (ENOTEMPTY) keeps it.
    removed = ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
  }
  ::close(self);
  return removed;
}

// The process number in the name of a run's private folder, "orvanta-<pid>-…"; none for any
// other name.
std::optional<long long> RunOf(const std::string& name) {
  constexpr std::size_t kStart = sizeof kTempPrefix - 1;
  const std::size_t end = name.find('-', kStart);
  if (name.compare(0, kStart, kTempPrefix) != 0 || end == std::string::npos || end == kStart) {
    return std::nullopt;
  }
  long long pid = 0;
  const auto [stop, error] = std::from_chars(name.data() + kStart, name.data() + end, pid);
  if (error != std::errc() || stop != name.data() + end) return std::nullopt;
  return pid;
}

// Whether that status is the one of that very folder, as a folder (not a link) of this user; with
// `closed`, also that no other user may enter it.
bool IsThatFolder(const struct stat& info, const MadeFolder& folder, bool closed) {
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && info.st_dev == folder.device &&
         info.st_ino == folder.inode && (!closed || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0);
}

// Whether the name still stands for that very folder.
bool StillOurs(const MadeFolder& folder, bool closed) {
  struct stat info {};
  return ::lstat(folder.path.c_str(), &info) == 0 && IsThatFolder(info, folder, closed);
}

// The private folders of the process, the one in use last; those still its own go at exit.
class MadeFolders {
 public:
  static MadeFolders& Instance() {
    static MadeFolders folders;
    return folders;
  }
  ~MadeFolders() { RemoveAll(); }
  MadeFolders(const MadeFolders&) = delete;
  MadeFolders& operator=(const MadeFolders&) = delete;

  std::string Current() {
    const std::lock_guard<std::mutex> hold(lock_);
    return CurrentLocked().path;
  }

  OpenedFolder OpenCurrent() {
    const std::lock_guard<std::mutex> hold(lock_);
    int error = 0;
    // A name swapped between the look and the open is found on what was opened; the next
    // round makes a new folder.
    for (int attempt = 0; attempt < 3; ++attempt) {
      const MadeFolder folder = CurrentLocked();
      const int fd = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) {
        error = errno;
        continue;
      }
      struct stat info {};
      if (::fstat(fd, &info) == 0 && IsThatFolder(info, folder, true)) return {fd, folder.path};
      // Another folder than the one made: as if it had taken the name.
      error = EEXIST;
      ::close(fd);
    }
    throw std::system_error(error != 0 ? error : EAGAIN, std::generic_category(),
                            "Cannot open a private temporary folder under " + SystemTempFolder());
  }

  void RemoveAll() noexcept {
    const std::lock_guard<std::mutex> hold(lock_);
    for (const MadeFolder& folder : made_) {
      const std::filesystem::path path(folder.path);
      const int parent = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (parent < 0) continue;
      RemoveFolderAt(parent, path.filename().string(), &folder);
      ::close(parent);
    }
    made_.clear();
  }

 private:
  MadeFolders() = default;

  const MadeFolder& CurrentLocked() {
    if (made_.empty() || !StillOurs(made_.back(), true)) made_.push_back(Make());
    return made_.back();
  }

  // The process number in the name lets a later start remove what an ended process left.
  static MadeFolder Make() {
    const std::string root = SystemTempFolder();
    std::string path = (std::filesystem::path(root) /
                        (std::string(kTempPrefix) + std::to_string(::getpid()) + "-XXXXXX"))
                           .string();
    struct stat info {};
    if (::mkdtemp(path.data()) == nullptr || ::lstat(path.c_str(), &info) != 0) {
      throw std::system_error(errno, std::generic_category(),
                              "Cannot make a private temporary folder under " + root);
    }
    return {path, info.st_dev, info.st_ino};
  }

  std::mutex lock_;
  std::vector<MadeFolder> made_;
};
}  // namespace

std::string DriveCRoot() {
  QString folder;
  if (Override()) {
    folder = QString::fromStdString(*Override());
  } else {
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    folder = QDir(folder).filePath(QStringLiteral("Orvanta"));
  }
  QDir().mkpath(folder);
  return folder.toStdString();
}

std::string SystemTempFolder() {
  // Read here rather than through Qt, which gives no folder at all for a TMPDIR that is missing.
  const char* variable = std::getenv("TMPDIR");
  const std::filesystem::path root = variable != nullptr && *variable != '\0' ? variable : "/tmp";
  std::error_code ignored;
  // Relative, it would move with the current directory, which a file dialog may change.
  std::filesystem::path absolute = std::filesystem::absolute(root, ignored).lexically_normal();
  if (absolute.empty()) absolute = root;
  // "/tmp/" names the folder as "/tmp" does; messages name it one way.
  if (!absolute.has_filename() && absolute.has_relative_path()) absolute = absolute.parent_path();
  return absolute.string();
}

std::string TempFolder() { return MadeFolders::Instance().Current(); }

OpenedFolder OpenTempFolder() { return MadeFolders::Instance().OpenCurrent(); }

void RemoveTempFolders() noexcept { MadeFolders::Instance().RemoveAll(); }

int RemoveStaleTempFolders(const std::optional<std::string>& under) {
  // The folder itself may be a link (a TMPDIR that names another folder); nothing in it is.
  const std::string path = under ? *under : SystemTempFolder();
  const int root = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) return 0;
  int removed = 0;
  for (const std::string& name : NamesIn(root)) {
    const std::optional<long long> pid = RunOf(name);
    if (!pid || ProcessRuns(*pid)) continue;
    const auto& hook = StaleRemovalHook();
    if (hook) hook(name, StaleRemovalStep::Looked);
    const auto opened = [&] {
      if (hook) hook(name, StaleRemovalStep::Opened);
    };
    if (RemoveFolderAt(root, name, nullptr, opened)) ++removed;
  }
  ::close(root);
  return removed;
}

void SetDriveCRootForTesting(std::optional<std::string> folder) { Override() = std::move(folder); }

void SetStaleRemovalHookForTesting(
    std::function<void(const std::string& name, StaleRemovalStep step)> hook) {
  StaleRemovalHook() = std::move(hook);
}

}  // namespace platform
