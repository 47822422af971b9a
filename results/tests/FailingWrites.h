#pragma once
#include "results/TempResultFile.h"

namespace resultstests {

// Writes of temporary result files fail with that system error (errno) while it lives.
class FailingWrites {
 public:
  explicit FailingWrites(int error) { TempResultFile::FailWritesForTesting(error); }
  ~FailingWrites() { TempResultFile::FailWritesForTesting(0); }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;
};

}  // namespace resultstests
