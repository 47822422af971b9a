#pragma once
#include <string>

#include "results/TempResultFile.h"

// The absolute and the relative file of a curve or projection collection, in a folder of their
// own, so that two collections alive at once never touch each other's files and a file dialog
// that changes the current directory cannot move them. Destroying it closes and deletes both.
class TempResultFiles {
 public:
  TempResultFiles(const std::string& absoluteName, const std::string& relativeName);
  ~TempResultFiles();
  TempResultFiles(const TempResultFiles&) = delete;
  TempResultFiles& operator=(const TempResultFiles&) = delete;

  TempResultFile& Absolute() { return absolute_; }
  TempResultFile& Relative() { return relative_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  TempResultFile absolute_;
  TempResultFile relative_;
};
