/*
 * Checks that an error capture holds back the log lines written on its own thread while it is in
 * scope. Captures nest, and the innermost one takes each line. Writing or discarding a capture
 * decides what reaches the log, and in what order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "errors/ErrorCapture.h"
#include "errors/ErrorLogging.h"
#include "testsupport/Seams.h"

namespace {

std::string Log() {
  std::ifstream in(ErrorLogging::TodaysLogPath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ErrorCapture, HoldsTheLinesOfItsThreadUntilWrittenAndNests) {
  testsupport::DriveC drive;
  errors::ErrorCapture outer, inner;
  {
    errors::ScopedErrorCapture holdOuter(outer);
    ErrorLogging::WriteErrorLog(5, "first", " A");
    {
      errors::ScopedErrorCapture holdInner(inner);
      ErrorLogging::WriteErrorLog(5, "second", " B");
    }
    // Another thread is not captured.
    std::thread([] { ErrorLogging::WriteErrorLog(5, "elsewhere", " C"); }).join();
    ErrorLogging::WriteErrorLog(5, "third", " D");
  }
  EXPECT_EQ(errors::CurrentErrorCapture(), nullptr);
  ASSERT_EQ(outer.Lines().size(), 2u);
  ASSERT_EQ(inner.Lines().size(), 1u);
  // The held line is not in the file yet, while the other thread's line went straight in.
  EXPECT_EQ(Log().find("first"), std::string::npos);
  EXPECT_NE(Log().find("elsewhere C"), std::string::npos);

  inner.WriteToLog();
  outer.WriteToLog();
  EXPECT_TRUE(outer.Empty());
  const std::string log = Log();
  // The inner capture is written first, so "second B" comes before "first A"; the outer capture
  // keeps its own order.
  EXPECT_LT(log.find("second B"), log.find("first A"));
  EXPECT_LT(log.find("first A"), log.find("third D"));

  errors::ErrorCapture dropped;
  {
    errors::ScopedErrorCapture hold(dropped);
    ErrorLogging::WriteErrorLog(5, "dropped", " E");
  }
  // Discard empties the capture, so the WriteToLog after it adds nothing.
  dropped.Discard();
  dropped.WriteToLog();
  EXPECT_EQ(Log().find("dropped"), std::string::npos);
}

}  // namespace
