#pragma once
#include <string>

#include "results/TempResultFile.h"

// The absolute and the relative file of a curve or projection collection, in a folder of their
// own inside the private temporary folder, so that two collections alive at once never touch each
// other's files and a file dialog that changes the current directory cannot move them. Destroying
// it closes and deletes both.
class TempResultFiles {
 public:
  TempResultFiles(const std::string& absoluteName, const std::string& relativeName);
  ~TempResultFiles();
  TempResultFiles(const TempResultFiles&) = delete;
  TempResultFiles& operator=(const TempResultFiles&) = delete;

  TempResultFile& Absolute() { return absolute_; }
  TempResultFile& Relative() { return relative_; }

  // Writes what both files still hold, failing as an append does.
  void Flush(const errors::TrapSite& site);
  // As Flush, before the files are read: a failure, which the file has already shown and logged,
  // is not raised again.
  void FlushForReading(const errors::TrapSite& site) noexcept;

 private:
  TempResultFile absolute_;
  TempResultFile relative_;
};
