#include "parameters/ParameterFileSave.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "errors/Trap.h"
#include "parameters/clsRWParameters.h"

namespace fs = std::filesystem;

namespace {

void LogSaveFailure(const std::string& description) {
  errors::ReportRaised({"FUNCTION", "Commit", "ParameterFileSave", "Quendry.dll"}, 75, description);
}

}  // namespace

std::string HiddenWorkingName(const std::string& target, const char* suffix, int attempt) {
  const fs::path path(target);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // Appended piece by piece: "." + string trips a false overlap warning in GCC 12.
  std::string hidden = ".";
  hidden += path.filename().string();
  hidden += suffix;
  if (attempt > 0) hidden += std::to_string(attempt);
  return (folder / hidden).string();
}

ParameterFileSave::ParameterFileSave(std::string target) : target_(std::move(target)) {
  if (target_.empty()) return;
  const fs::path path(target_);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    LogSaveFailure("The folder of the parameter file does not exist: " + target_);
    return;
  }
  // A hidden name beside the target, so that the final rename stays within one file system.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = HiddenWorkingName(target_, ".saving", attempt);
    if (fs::exists(candidate, ec)) continue;
    std::ofstream create(candidate, std::ios::binary | std::ios::trunc);
    if (!create.is_open()) break;
    working_ = candidate.string();
    failuresAtStart_ = clsRWParameters::WriteFailureCount(working_);
    return;
  }
  LogSaveFailure("No working file could be created beside " + target_);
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
  if (failed_ || clsRWParameters::WriteFailureCount(working_) > failuresAtStart_) {
    LogSaveFailure("A block could not be written; " + target_ + " was left as it was");
  } else if (!fs::is_regular_file(fs::path(working_), ec)) {
    LogSaveFailure("The working file disappeared; " + target_ + " was left as it was");
  } else {
    fs::rename(fs::path(working_), fs::path(target_), ec);
    if (!ec) {
      committed_ = true;
      return true;
    }
    LogSaveFailure("The parameter file could not be replaced: " + target_);
  }
  fs::remove(fs::path(working_), ec);
  working_.clear();
  return false;
}
