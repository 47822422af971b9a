/*
 * Shared fixture and helper for the recruitment tests. Logged routes the drive and temporary files
 * through test seams so that each test can read back the error log. Uncertain gives a value a
 * normal distribution.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "errors/ErrorLogging.h"
#include "parameters/clsDualval.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace srrtest {

// Keeps the error log in a temporary folder and reads it back.
class Logged : public ::testing::Test {
 protected:
  // Reads the whole of today's log on every call, so Logs matches any entry written earlier in the
  // same test.
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }
  bool Logs(const std::string& text) const { return Log().find(text) != std::string::npos; }
  std::string File(const std::string& name) const { return dir_.File(name); }

  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
};

// Turns uncertainty on, picks the normal distribution, then sets the mean and CV. For example,
// mean 0.001 with CV 0.1.
inline void Uncertain(clsDualval& value, double mean, double cv) {
  value.UseUncertain(true);
  value.DistributionType(uncDTNormal);
  value.Mean(mean);
  value.CV(cv);
}

}  // namespace srrtest
