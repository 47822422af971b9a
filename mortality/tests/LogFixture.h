#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "errors/ErrorLogging.h"
#include "testsupport/Seams.h"

namespace mortalitytests {

// Keeps the error log in a temporary folder and reads it back.
class LogFixture : public ::testing::Test {
 protected:
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }
  long LogLines() const {
    const std::string log = Log();
    return static_cast<long>(std::count(log.begin(), log.end(), '\n'));
  }
  bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }
  // How many times the text stands in the log.
  long Count(const std::string& text) const {
    const std::string log = Log();
    long n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
};

}  // namespace mortalitytests
