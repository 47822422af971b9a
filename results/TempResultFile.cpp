#include "results/TempResultFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "errors/RaisedError.h"
#include "platform/Folders.h"
#include "platform/HeldTempFolder.h"
#include "results/ResultFiles.h"

namespace fs = std::filesystem;

TempResultFile::TempResultFile(std::string name, std::string subfolder)
    : name_(std::move(name)), subfolder_(std::move(subfolder)) {}

TempResultFile::~TempResultFile() { CleanUp(); }

std::string TempResultFile::Path() const {
  if (!folder_.empty()) return (fs::path(folder_) / name_).string();
  try {
    return (fs::path(platform::TempFolder()) / subfolder_ / name_).string();
  } catch (...) {
    // No private folder can be made: the name still tells which file it is.
    return (fs::path(subfolder_) / name_).string();
  }
}

namespace {

// Held records are written once they fill this many bytes: a run writes in blocks, not a call per
// simulation.
constexpr std::size_t kBlockBytes = 64 * 1024;

int& InjectedWriteError() {
  static int error = 0;
  return error;
}

std::string Reason(int error) { return std::generic_category().message(error); }

// Ends every failure's message: where the files went, and how the user can move them.
std::string WhereTheFilesAre() {
  return ". Temporary result files are kept under " + platform::SystemTempFolder() +
         "; set TMPDIR to another folder to move them.";
}

}  // namespace

void TempResultFile::FailWritesForTesting(int error) { InjectedWriteError() = error; }

void TempResultFile::Append(const Quantities& quantities, long first, long last,
                            const errors::TrapSite& site) {
  if (failed_) throw RaisedError(failedNumber_, failedDescription_);
  if (!opened_) {
    opened_ = true;
    Open(site);
  }
  const long levels = last >= first ? last - first + 1 : 0;
  std::size_t at = held_.size();
  held_.resize(at +
               quantities.size() * static_cast<std::size_t>(levels) * resultfiles::kRecordLength);
  for (const std::vector<double>* values : quantities) {
    for (long level = first; level <= last; ++level) {
      double value = 0;
      if (values != nullptr && level >= 0 && static_cast<std::size_t>(level) < values->size()) {
        value = (*values)[static_cast<std::size_t>(level)];
      } else {
        errors::RunTrapped(site, [] { throw std::out_of_range("array element"); });
      }
      unsigned char bytes[resultfiles::kRecordLength];
      resultfiles::EncodeRecord(value, bytes);
      std::memcpy(held_.data() + at, bytes, sizeof bytes);
      at += sizeof bytes;
    }
  }
  if (held_.size() >= kBlockBytes) Flush(site);
}

void TempResultFile::Flush(const errors::TrapSite& site) {
  if (failed_) throw RaisedError(failedNumber_, failedDescription_);
  if (held_.empty()) return;
  std::FILE* file = resultfiles::OpenFile(fileNumber_);
  // A result window may have moved the position by reading.
  const auto offset = static_cast<off_t>(recordsWritten_ * resultfiles::kRecordLength);
  // A full disk shows here at the latest, while the run can still stop.
  errno = 0;
  int error = InjectedWriteError();
  if (error == 0 && (fseeko(file, offset, SEEK_SET) != 0 ||
                     std::fwrite(held_.data(), 1, held_.size(), file) != held_.size() ||
                     std::fflush(file) != 0)) {
    error = errno != 0 ? errno : EIO;
  }
  if (error == ENOSPC || error == EDQUOT) {
    // A quota is a full disk to the user too, but only the system's words say which it was.
    Stop(61,
         "Disk full while writing the temporary result file " + Path() +
             (error == ENOSPC ? "" : ": " + Reason(error)) + WhereTheFilesAre(),
         site);
  }
  if (error != 0) {
    Stop(75,
         "The temporary result file " + Path() + " could not be written: " + Reason(error) +
             WhereTheFilesAre(),
         site);
  }
  recordsWritten_ += static_cast<long long>(held_.size() / resultfiles::kRecordLength);
  held_.clear();
}

void TempResultFile::Open(const errors::TrapSite& site) {
  try {
    // Made anew, and private, when the folder it was in has gone since the last run.
    heldFolder_ = std::make_unique<platform::HeldTempFolder>(subfolder_);
  } catch (const std::system_error& error) {
    Stop(75, error.what() + WhereTheFilesAre(), site);
  }
  folder_ = heldFolder_->Path();
  errno = 0;
  std::FILE* file = heldFolder_->Create(name_);
  if (file == nullptr) {
    const int error = errno != 0 ? errno : EIO;
    Stop(75,
         "The temporary result file " + Path() + " could not be opened: " + Reason(error) +
             WhereTheFilesAre(),
         site);
  }
  try {
    fileNumber_ = resultfiles::TakeFileNumber(file, Path());
  } catch (const RaisedError& error) {
    std::fclose(file);
    Stop(error.Number(), error.Description(), site);
  }
}

void TempResultFile::Stop(long number, const std::string& description,
                          const errors::TrapSite& site) {
  failed_ = true;
  failedNumber_ = number;
  failedDescription_ = description;
  errors::RunTrapped(
      site, [&] { throw RaisedError(number, description); }, true);
  throw RaisedError(number, description);
}

void TempResultFile::CleanUp() noexcept {
  held_.clear();
  resultfiles::CloseFileNumber(fileNumber_);
  fileNumber_ = 0;
  if (heldFolder_) heldFolder_->Remove(name_);
}

void TempResultFile::RemoveFolder() noexcept {
  if (heldFolder_) heldFolder_->RemoveWhenEmpty();
  heldFolder_.reset();
}
