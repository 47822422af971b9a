#include "platform/Folders.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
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
      // remove_all takes a link for itself, inside the folder too, never for its target.
      std::error_code ignored;
      if (StillOurs(folder, false)) std::filesystem::remove_all(folder.path, ignored);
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
  const QDir root(QString::fromStdString(under ? *under : SystemTempFolder()));
  int removed = 0;
  const QFileInfoList entries =
      root.entryInfoList({QString::fromLatin1(kTempPrefix) + QStringLiteral("*-*")},
                         QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo& entry : entries) {
    // Only real folders of this user, never what a link points to.
    if (entry.isSymLink() || !entry.isDir() || entry.ownerId() != ::getuid()) continue;
    const QString pidText = entry.fileName()
                                .mid(static_cast<int>(sizeof kTempPrefix) - 1)
                                .section(QLatin1Char('-'), 0, 0);
    bool ok = false;
    const long long pid = pidText.toLongLong(&ok);
    if (!ok || ProcessRuns(pid)) continue;
    if (QDir(entry.absoluteFilePath()).removeRecursively()) ++removed;
  }
  return removed;
}

void SetDriveCRootForTesting(std::optional<std::string> folder) { Override() = std::move(folder); }

}  // namespace platform
