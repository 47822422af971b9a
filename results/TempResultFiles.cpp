#include "results/TempResultFiles.h"

#include <atomic>

namespace {

std::string NewCollectionFolder() {
  static std::atomic<long> next{0};
  return "results-" + std::to_string(++next);
}

}  // namespace

TempResultFiles::TempResultFiles(const std::string& absoluteName, const std::string& relativeName)
    : absolute_(absoluteName, NewCollectionFolder()),
      relative_(relativeName, absolute_.Subfolder()) {}

TempResultFiles::~TempResultFiles() {
  for (TempResultFile* file : {&absolute_, &relative_}) file->CleanUp();
  // The two files are in two folders when the private folder was made anew between them.
  for (TempResultFile* file : {&absolute_, &relative_}) file->RemoveFolder();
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
