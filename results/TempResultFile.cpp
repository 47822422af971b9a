#include "results/TempResultFile.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "errors/RaisedError.h"
#include "results/ResultFiles.h"

namespace fs = std::filesystem;

TempResultFile::TempResultFile(std::string name, std::string folder)
    : name_(std::move(name)), folder_(std::move(folder)) {}

TempResultFile::~TempResultFile() { CleanUp(); }

std::string TempResultFile::Path() const { return (fs::path(folder_) / name_).string(); }

void TempResultFile::Append(const Quantities& quantities, long first, long last,
                            const errors::TrapSite& site) {
  if (failed_) throw RaisedError(failedNumber_, failedDescription_);
  if (!opened_) {
    opened_ = true;
    Open(site);
  }
  // A result window may have moved the position by reading.
  const auto offset = static_cast<off_t>(recordsWritten_ * resultfiles::kRecordLength);
  if (fseeko(resultfiles::OpenFile(fileNumber_), offset, SEEK_SET) != 0) {
    Stop(61, "Disk full while writing " + Path(), site);
  }
  for (const std::vector<double>* values : quantities) {
    for (long level = first; level <= last; ++level) {
      double value = 0;
      errors::RunTrapped(site, [&] {
        if (values == nullptr || level < 0 || static_cast<std::size_t>(level) >= values->size()) {
          throw std::out_of_range("array element");
        }
        value = (*values)[static_cast<std::size_t>(level)];
      });
      WriteRecord(value, site);
    }
  }
  // A full disk shows here at the latest, while the run can still stop.
  if (std::fflush(resultfiles::OpenFile(fileNumber_)) != 0) {
    Stop(61, "Disk full while writing " + Path(), site);
  }
}

void TempResultFile::Open(const errors::TrapSite& site) {
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  if (fs::exists(Path(), ignored)) fs::remove(Path(), ignored);
  std::FILE* file = std::fopen(Path().c_str(), "w+b");
  if (file == nullptr) Stop(75, "Cannot open the temporary result file " + Path(), site);
  try {
    fileNumber_ = resultfiles::TakeFileNumber(file, Path());
  } catch (const RaisedError& error) {
    std::fclose(file);
    Stop(error.Number(), error.Description(), site);
  }
}

void TempResultFile::WriteRecord(double value, const errors::TrapSite& site) {
  std::FILE* file = resultfiles::OpenFile(fileNumber_);
  unsigned char bytes[resultfiles::kRecordLength];
  resultfiles::EncodeRecord(value, bytes);
  if (std::fwrite(bytes, 1, sizeof bytes, file) != sizeof bytes) {
    Stop(61, "Disk full while writing " + Path(), site);
  }
  ++recordsWritten_;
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
  resultfiles::CloseFileNumber(fileNumber_);
  fileNumber_ = 0;
  std::error_code ignored;
  fs::remove(Path(), ignored);
}
