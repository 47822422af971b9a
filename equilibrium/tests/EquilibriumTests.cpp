/*
 * Checks clsEquilibrium on its own: the setters' ranges and error numbers, writing and reading the
 * parameter file, reading a chosen occurrence of a block, and Copy. The fixture gives each test a
 * temporary file, today's error log and a record of message boxes. Range builds a complete range
 * by calling the three setters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "equilibrium/clsEquilibrium.h"
#include "errors/ErrorLogging.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::RaisedBy;

// The numbers each setter raises for a refused value; the tests only compare them.
constexpr long kStartFError = -2147219103;
constexpr long kStepFError = -2147219102;
constexpr long kEndFError = -2147219101;

class Equilibrium : public ::testing::Test {
 protected:
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }
  std::string File() const { return testsupport::ReadAll(file_); }
  // Binary mode keeps CR LF line ends exactly as written.
  void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

  // Each setter marks its value entered, so the result is complete.
  static clsEquilibrium Range(double start, double step, double end) {
    clsEquilibrium range;
    range.StartF(start);
    range.StepF(step);
    range.EndF(end);
    return range;
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::TempDir dir_;
  std::string file_ = dir_.File("p.txt");
};

TEST_F(Equilibrium, SettersKeepEachValueInItsOwnRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::string startText = "Outside range or not a number: 0 <= StartF <= 100";
  const std::string stepText = "Outside range or not a number: 1E-07 <= StepF <= 100";
  const std::string endText = "Outside range or not a number: 0 <= EndF <= 100";
  // Bounds are inclusive: 0 and 100 pass for start and end, and 1E-7 and 100 pass for step. NaN,
  // infinity and values just outside the bounds raise.
  const struct {
    void (clsEquilibrium::*set)(double);
    double value;
    long error;  // 0: accepted
    std::string text;
  } cases[] = {
      {&clsEquilibrium::StartF, 0, 0, ""},
      {&clsEquilibrium::StartF, 100, 0, ""},
      {&clsEquilibrium::StartF, -1e-12, kStartFError, startText},
      {&clsEquilibrium::StartF, 100.0000001, kStartFError, startText},
      {&clsEquilibrium::StartF, nan, kStartFError, startText},
      {&clsEquilibrium::StepF, 1E-7, 0, ""},
      {&clsEquilibrium::StepF, 100, 0, ""},
      {&clsEquilibrium::StepF, 0, kStepFError, stepText},
      {&clsEquilibrium::StepF, 9.9e-8, kStepFError, stepText},
      {&clsEquilibrium::StepF, inf, kStepFError, stepText},
      {&clsEquilibrium::EndF, 0, 0, ""},
      {&clsEquilibrium::EndF, 100, 0, ""},
      {&clsEquilibrium::EndF, -0.5, kEndFError, endText},
      {&clsEquilibrium::EndF, nan, kEndFError, endText},
  };
  for (const auto& c : cases) {
    // A fresh complete range per case lets the test show that a refused value leaves all three
    // untouched.
    clsEquilibrium range = Range(7, 0.5, 9);
    const testsupport::Raised raised = RaisedBy([&] { (range.*c.set)(c.value); });
    EXPECT_EQ(raised.number, c.error) << c.value;
    EXPECT_EQ(raised.text, c.text) << c.value;
    if (c.error != 0) {
      // A refused value changes nothing.
      EXPECT_EQ(range.StartF(), 7);
      EXPECT_EQ(range.StepF(), 0.5);
      EXPECT_EQ(range.EndF(), 9);
      EXPECT_TRUE(range.AllPropertiesEntered());
    }
  }
  // The class itself accepts an end below the start: that rule is the dialog's.
  EXPECT_EQ(RaisedBy([] { Range(5, 1, 1); }).number, 0);
}

TEST_F(Equilibrium, ANewRangeSavesNoValuesAndReadsBackEveryEnteredOne) {
  clsEquilibrium fresh;
  EXPECT_EQ(fresh.Name(), "clsEquilibrium");
  EXPECT_FALSE(fresh.AllPropertiesEntered());
  ASSERT_TRUE(fresh.WriteParameters(file_));
  // A new range writes the name line and then EndF, StartF and StepF in that order, each as "No
  // value saved", with CR LF line ends.
  EXPECT_EQ(File(),
            "\"Name\",\"clsEquilibrium\"\r\n\"EndF\",\"No value saved\"\r\n"
            "\"StartF\",\"No value saved\"\r\n\"StepF\",\"No value saved\"\r\n");

  std::filesystem::remove(file_);
  // Entered values are written as bare numbers.
  ASSERT_TRUE(Range(0.1, 0.05, 2.5).WriteParameters(file_));
  EXPECT_EQ(File(),
            "\"Name\",\"clsEquilibrium\"\r\n\"EndF\",2.5\r\n\"StartF\",0.1\r\n"
            "\"StepF\",0.05\r\n");
  clsEquilibrium read;
  read.ReadParameters(file_);
  EXPECT_TRUE(read.AllPropertiesEntered());
  EXPECT_EQ(read.StartF(), 0.1);
  EXPECT_EQ(read.StepF(), 0.05);
  EXPECT_EQ(read.EndF(), 2.5);
}

TEST_F(Equilibrium, ReadingClearsFirstAndTakesAnyOtherKeyAsTheStep) {
  Write(
      "\"Name\",\"clsEquilibrium\"\r\n\"EndF\",3\r\n\"StartF\",\"No value saved\"\r\n"
      "\"stepf\",0.25\r\n");
  clsEquilibrium range = Range(1, 1, 1);
  range.ReadParameters(file_);
  // StartF reads "No value saved", so the range is incomplete, while the lower-case "stepf" key
  // still sets the step. The start of 1 held earlier stays held but not entered.
  EXPECT_FALSE(range.AllPropertiesEntered());
  EXPECT_EQ(range.EndF(), 3);
  EXPECT_EQ(range.StepF(), 0.25);
  EXPECT_EQ(range.StartF(), 1);  // kept, but not entered: not written
  ASSERT_TRUE(range.WriteParameters(dir_.File("out.txt")));
  EXPECT_NE(testsupport::ReadAll(dir_.File("out.txt")).find("\"StartF\",\"No value saved\""),
            std::string::npos);
}

TEST_F(Equilibrium, AMissingBlockLogsThreeRefusedStepsAndLeavesNothingEntered) {
  // The file holds only a clsFishery block. Reading it logs the step refusal three times and shows
  // no message box.
  Write("\"Name\",\"clsFishery\"\r\n");
  clsEquilibrium range = Range(1, 1, 1);
  range.ReadParameters(file_);
  EXPECT_FALSE(range.AllPropertiesEntered());
  const std::string logged =
      "-2147219102 Outside range or not a number: 1E-07 <= StepF <= 100 in SUB ReadParameters "
      "of clsEquilibrium (Hovrit.dll)";
  const std::string log = Log();
  std::size_t count = 0;
  for (std::size_t at = log.find(logged); at != std::string::npos; at = log.find(logged, at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 3u);
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(Equilibrium, TwoRangesOfOneNameReadTheirOwnBlockByOccurrence) {
  // A file saved while both ranges still carried the default name.
  ASSERT_TRUE(Range(0, 0.1, 1).WriteParameters(file_));
  ASSERT_TRUE(Range(0.5, 0.05, 2).WriteParameters(file_));

  clsEquilibrium perRecruit;
  clsEquilibrium yield;
  perRecruit.ReadParameters(file_);
  yield.ReadParameters(file_, 2);
  EXPECT_EQ(perRecruit.StepF(), 0.1);
  EXPECT_EQ(perRecruit.EndF(), 1);
  EXPECT_EQ(yield.StartF(), 0.5);
  EXPECT_EQ(yield.StepF(), 0.05);
  EXPECT_EQ(yield.EndF(), 2);

  // There is no third: the range ends with nothing entered.
  clsEquilibrium third = Range(1, 1, 1);
  // Asking for an occurrence the file lacks still leaves nothing entered.
  third.ReadParameters(file_, 3);
  EXPECT_FALSE(third.AllPropertiesEntered());
}

TEST_F(Equilibrium, CopyTakesOnlyEnteredValuesAndTheName) {
  clsEquilibrium source;
  source.Name("EqmYield");
  source.StepF(0.2);
  clsEquilibrium target = Range(1, 0.5, 4);
  // Copy passes on the name and only the entered step; the target keeps its own start and end and
  // stays complete.
  source.Copy(target);
  EXPECT_EQ(target.Name(), "EqmYield");
  EXPECT_EQ(target.StepF(), 0.2);
  EXPECT_EQ(target.StartF(), 1);
  EXPECT_EQ(target.EndF(), 4);
  EXPECT_TRUE(target.AllPropertiesEntered());
}

}  // namespace
