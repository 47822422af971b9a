/*
 * Saves a parameter file through a working file beside the target. The constructor resolves the
 * target and creates the working file. Block writers then write to that name. Commit checks for
 * write failures and replaces the target. The destructor removes a working file that was never
 * committed. Failures are logged as error 75 and kept in reason_ for the user.
 */
#include "parameters/ParameterFileSave.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "errors/Trap.h"
#include "parameters/clsRWParameters.h"
#include "platform/SaveFile.h"

namespace fs = std::filesystem;

namespace {

void LogSaveFailure(const std::string& description) {
  errors::ReportRaised({"FUNCTION", "Commit", "ParameterFileSave", "Quendry.dll"}, 75, description);
}

// A reason as the start of a sentence: the user reads it on a line of its own.
std::string AsSentence(std::string reason) {
  if (!reason.empty()) {
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  }
  return reason;
}

}  // namespace

std::string ReplaceWithWorkingFile(const std::string& working, const std::string& target) {
  bool folderSynced = true;
  // The replacement counts as done even when the folder was not synced to disk; that case is only
  // logged.
  std::string reason = platform::ReplaceWithWorkingFile(working, target, &folderSynced);
  if (!folderSynced)
    LogSaveFailure("The folder of " + target + " could not be written to the disk");
  return reason;
}

ParameterFileSave::ParameterFileSave(std::string name) : name_(std::move(name)) {
  if (name_.empty()) {
    // An empty name gets the system's no-such-file text as the reason and no working file, so
    // Ready is false.
    reason_ = std::generic_category().message(ENOENT);
    return;
  }
  const platform::SaveDestination destination = platform::SaveDestinationOf(name_);
  target_ = destination.file;
  if (!destination.refusal.empty()) {
    reason_ = destination.refusal;
    LogSaveFailure("The parameters were not saved to " + name_ + ": " + reason_);
    return;
  }
  // Beside the target, so that the final rename stays within one file system.
  const platform::WorkingFile working = platform::CreateWorkingFile(target_, ".saving");
  if (working.descriptor >= 0) {
    ::close(working.descriptor);
    working_ = working.name;
    // Clears failure counts left under this name, so earlier writes cannot fail this save.
    clsRWParameters::ForgetWriteFailures(working_);
    return;
  }
  reason_ = AsSentence(platform::WorkingFileFailure(working));
  LogSaveFailure("No working file could be created beside " + target_ + ": " + reason_);
}

ParameterFileSave::~ParameterFileSave() {
  // A committed working file has become the target and must not be removed.
  if (committed_ || working_.empty()) return;
  std::error_code ec;
  fs::remove(fs::path(working_), ec);
}

bool ParameterFileSave::Commit() {
  // A second Commit after success returns true without replacing again.
  if (committed_) return true;
  if (working_.empty()) return false;
  std::error_code ec;
  // A failure may come from Failed() or from the write-failure count clsRWParameters keeps for
  // this file name.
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
  // Every failure path removes the working file and clears its name, so Ready turns false and a
  // later Commit returns false.
  fs::remove(fs::path(working_), ec);
  working_.clear();
  return false;
}
