#include "platform/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/DiskSync.h"
#include "platform/RegularFile.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// The system's own limit: more links than this on one name is a loop.
constexpr int kMostLinks = 40;

std::string Reason(int error) { return std::generic_category().message(error); }

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The system's rule for shared folders: a link in a folder that everybody may write into and that
// has the sticky bit is followed only by its owner, or when it belongs to the folder's owner.
bool SharedFolderForbids(const struct stat& link, const fs::path& folder) {
  if (link.st_uid == ::geteuid()) return false;
  struct stat shared {};
  if (::stat(folder.c_str(), &shared) != 0) return false;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (shared.st_mode & kShared) == kShared && link.st_uid != shared.st_uid;
}

// ".." after `done`, a path without links in it: its real parent where it is a folder, else left
// for the system to resolve (and refuse) as it would.
fs::path Up(const fs::path& done) {
  if (done.empty() || done.filename() == "..") return done / "..";
  if (done == done.root_path()) return done;
  struct stat info {};
  if (::stat(done.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return done / "..";
  return done.parent_path();
}

std::string ReadLink(const fs::path& link, int& error) {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (length < 0) {
      error = errno;
      return "";
    }
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

// The name of the working file must fit the system's limit on a name, as the target's does.
std::size_t LongestName(const fs::path& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace

SaveDestination SaveDestinationOf(const std::string& name) {
  SaveDestination destination;
  // The parts still to walk, the next one last; a link's text takes its place.
  std::vector<std::string> rest;
  const auto walkNext = [&rest](const fs::path& path) {
    std::vector<std::string> parts;
    for (const fs::path& part : path.relative_path()) parts.push_back(part.string());
    rest.insert(rest.end(), parts.rbegin(), parts.rend());
  };
  const fs::path given(name);
  fs::path done = given.root_path();
  walkNext(given);
  int links = 0;
  while (!rest.empty() && destination.refusal.empty()) {
    const std::string part = std::move(rest.back());
    rest.pop_back();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      done = Up(done);
      continue;
    }
    const fs::path next = done / part;
    struct stat link {};
    if (::lstat(next.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
      // No link, or nothing at all: the rest of the name is the system's to resolve or refuse.
      done = next;
      continue;
    }
    const fs::path folder = done.empty() ? fs::path(".") : done;
    int error = ++links > kMostLinks ? ELOOP : 0;
    const std::string text = error != 0 ? "" : ReadLink(next, error);
    if (error != 0) {
      destination.refusal = "Its links cannot be followed: " + Reason(error) + ".";
    } else if (SharedFolderForbids(link, folder)) {
      destination.refusal = "It leads through a link that another user put in the shared folder " +
                            folder.string() + ": such a link is not followed.";
    } else {
      const fs::path to(text);
      if (to.is_absolute()) done = to.root_path();
      walkNext(to);
    }
  }
  destination.file = done.empty() ? name : done.string();
  if (destination.refusal.empty()) destination.refusal = SaveRefusal(destination.file);
  return destination;
}

std::string SaveRefusal(const std::string& file) {
  const char* kind = NotRegularKind(file);
  return kind == nullptr ? std::string() : "It is " + NotRegularFile(kind) + ".";
}

std::string HiddenWorkingName(const std::string& target, const char* suffix, int attempt) {
  const fs::path path(target);
  const fs::path folder = FolderOf(path);
  std::string ending = suffix;
  if (attempt > 0) ending += std::to_string(attempt);
  std::string name = path.filename().string();
  const std::size_t longest = LongestName(folder);
  if (1 + name.size() + ending.size() > longest) {
    // Cut where a character starts, so that the name stays readable text; the attempts that
    // follow keep it unique beside other long names of the same start.
    std::size_t keep = longest > 1 + ending.size() ? longest - 1 - ending.size() : 0;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name.resize(keep);
  }
  // Appended piece by piece: "." + string trips a false overlap warning in GCC 12.
  std::string hidden = ".";
  hidden += name;
  hidden += ending;
  return (folder / hidden).string();
}

std::string WorkingFileFailure(const WorkingFile& working) {
  return working.error == EEXIST ? "no working file could be made beside it"
                                 : Reason(working.error);
}

WorkingFile CreateWorkingFile(const std::string& target, const char* suffix) {
  WorkingFile working;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = HiddenWorkingName(target, suffix, attempt);
    const int fd = ::open(candidate.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0) {
      working.name = candidate;
      working.descriptor = fd;
      working.error = 0;
      return working;
    }
    working.error = errno != 0 ? errno : EIO;
    if (working.error != EEXIST) return working;
  }
  return working;
}

std::string ReplaceWithWorkingFile(const std::string& working, const std::string& target,
                                   bool* folderSynced) {
  if (folderSynced != nullptr) *folderSynced = true;
  // Looked at again just before the rename: what took the name meanwhile is not replaced either.
  if (const std::string refusal = SaveRefusal(target); !refusal.empty()) return refusal;
  std::error_code ec;
  const fs::file_status old = fs::status(fs::path(target), ec);
  if (!ec && fs::is_regular_file(old)) {
    fs::permissions(fs::path(working), old.permissions(), fs::perm_options::replace, ec);
    if (ec) return "its permissions could not be kept (" + ec.message() + ")";
  }
  if (!SyncFile(working)) return "the new text could not be written to the disk";
  fs::rename(fs::path(working), fs::path(target), ec);
  if (ec) return ec.message();
  // The rename is made; a folder that cannot be synced only leaves it less safe from a crash.
  if (!SyncFolder(FolderOf(fs::path(target)).string()) && folderSynced != nullptr) {
    *folderSynced = false;
  }
  return "";
}

}  // namespace platform
