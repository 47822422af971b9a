#include "results/TempResultFiles.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "platform/Folders.h"

namespace {

std::string NewCollectionFolder() {
  static std::atomic<long> next{0};
  const long number = ++next;
  return (std::filesystem::path(platform::TempFolder()) / ("results-" + std::to_string(number)))
      .string();
}

}  // namespace

TempResultFiles::TempResultFiles(const std::string& absoluteName, const std::string& relativeName)
    : folder_(NewCollectionFolder()),
      absolute_(absoluteName, folder_),
      relative_(relativeName, folder_) {}

TempResultFiles::~TempResultFiles() {
  absolute_.CleanUp();
  relative_.CleanUp();
  std::error_code ignored;
  std::filesystem::remove(folder_, ignored);
}

void TempResultFiles::Flush(const errors::TrapSite& site) {
  absolute_.Flush(site);
  relative_.Flush(site);
}

void TempResultFiles::FlushForReading(const errors::TrapSite& site) noexcept {
  for (TempResultFile* file : {&absolute_, &relative_}) {
    try {
      file->Flush(site);
    } catch (...) {
      // Shown and logged where the file failed; the reader finds the records that were written.
    }
  }
}
