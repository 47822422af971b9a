#include "parameters/ParameterFileSave.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "errors/Trap.h"
#include "parameters/clsRWParameters.h"
#include "platform/DiskSync.h"
#include "platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {

void LogSaveFailure(const std::string& description) {
  errors::ReportRaised({"FUNCTION", "Commit", "ParameterFileSave", "Quendry.dll"}, 75, description);
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// More links than this in a chain is a loop.
constexpr int kMostLinks = 40;

// A reason as the start of a sentence: the user reads it on a line of its own.
std::string AsSentence(std::string reason) {
  if (!reason.empty()) {
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  }
  return reason;
}

}  // namespace

std::string SaveTarget(const std::string& name) {
  fs::path path(name);
  std::error_code ec;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path.string();
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : FolderOf(path) / next;
  }
  // A loop or an unreadable link: the name as given, replaced as any file would be.
  return name;
}

std::string SaveRefusal(const std::string& target) {
  const char* kind = platform::NotRegularKind(target);
  return kind == nullptr ? std::string() : "It is " + platform::NotRegularFile(kind) + ".";
}

std::string ReplaceWithWorkingFile(const std::string& working, const std::string& target) {
  // Looked at again just before the rename: what took the name meanwhile is not replaced either.
  if (const std::string refusal = SaveRefusal(target); !refusal.empty()) return refusal;
  std::error_code ec;
  const fs::file_status old = fs::status(fs::path(target), ec);
  if (!ec && fs::is_regular_file(old)) {
    fs::permissions(fs::path(working), old.permissions(), fs::perm_options::replace, ec);
    if (ec) return "its permissions could not be kept (" + ec.message() + ")";
  }
  if (!platform::SyncFile(working)) return "the new text could not be written to the disk";
  fs::rename(fs::path(working), fs::path(target), ec);
  if (ec) return ec.message();
  // The rename is made; a folder that cannot be synced only leaves it less safe from a crash.
  if (!platform::SyncFolder(FolderOf(fs::path(target)).string())) {
    LogSaveFailure("The folder of " + target + " could not be written to the disk");
  }
  return "";
}

std::string HiddenWorkingName(const std::string& target, const char* suffix, int attempt) {
  const fs::path path(target);
  const fs::path folder = FolderOf(path);
  // Appended piece by piece: "." + string trips a false overlap warning in GCC 12.
  std::string hidden = ".";
  hidden += path.filename().string();
  hidden += suffix;
  if (attempt > 0) hidden += std::to_string(attempt);
  return (folder / hidden).string();
}

ParameterFileSave::ParameterFileSave(std::string name) : name_(std::move(name)) {
  if (name_.empty()) {
    reason_ = std::generic_category().message(ENOENT);
    return;
  }
  target_ = SaveTarget(name_);
  if (const std::string refusal = SaveRefusal(target_); !refusal.empty()) {
    reason_ = refusal;
    LogSaveFailure("The parameters were not saved to " + name_ + ": " + refusal);
    return;
  }
  // A hidden name beside the target, so that the final rename stays within one file system; made
  // anew, never a file or a link that was there.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = HiddenWorkingName(target_, ".saving", attempt);
    errno = 0;
    std::FILE* created = std::fopen(candidate.c_str(), "wbx");
    if (created != nullptr) {
      std::fclose(created);
      working_ = candidate;
      clsRWParameters::ForgetWriteFailures(working_);
      return;
    }
    if (errno != EEXIST) {
      reason_ = std::generic_category().message(errno != 0 ? errno : EIO);
      break;
    }
  }
  if (reason_.empty()) reason_ = "No working file could be made beside it";
  LogSaveFailure("No working file could be created beside " + target_ + ": " + reason_);
}

ParameterFileSave::~ParameterFileSave() {
  if (committed_ || working_.empty()) return;
  std::error_code ec;
  fs::remove(fs::path(working_), ec);
}

bool ParameterFileSave::Commit() {
  if (committed_) return true;
  if (working_.empty()) return false;
  std::error_code ec;
  if (failed_ || clsRWParameters::WriteFailureCount(working_) > 0) {
    reason_ = clsRWParameters::WriteFailureReason(working_);
    if (reason_.empty()) reason_ = "A block could not be written";
    LogSaveFailure("A block could not be written; " + target_ + " was left as it was");
  } else if (!fs::is_regular_file(fs::path(working_), ec)) {
    reason_ = "The working file disappeared";
    LogSaveFailure("The working file disappeared; " + target_ + " was left as it was");
  } else {
    const std::string reason = ReplaceWithWorkingFile(working_, target_);
    if (reason.empty()) {
      committed_ = true;
      return true;
    }
    reason_ = AsSentence(reason);
    LogSaveFailure("The parameter file could not be replaced: " + target_ + ": " + reason);
  }
  fs::remove(fs::path(working_), ec);
  working_.clear();
  return false;
}
