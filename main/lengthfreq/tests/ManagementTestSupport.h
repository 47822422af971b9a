#pragma once
#include <string>

#include "errors/ErrorLogging.h"
#include "testsupport/Seams.h"

namespace mgmttest {

// Today's error log in the test's own folder.
class Log {
 public:
  std::string Text() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }
  // How many lines hold `part`.
  std::size_t Count(const std::string& part) const {
    const std::string text = Text();
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  std::size_t Lines() const { return Count("\n"); }

 private:
  testsupport::DriveC driveC_;
};

}  // namespace mgmttest
