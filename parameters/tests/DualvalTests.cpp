/*
 * Tests clsDualval, a value that is either exact or drawn from a normal, lognormal or uniform
 * distribution within optional limits. The tests go through its setters, draws, limit checks, file
 * round trips, copies and comparisons. Each test runs in the Dualval fixture, which records the
 * message boxes shown and gives a temporary folder for files. Draws are made repeatable by
 * restarting the random stream with a fixed seed. Errors that are logged rather than shown are
 * checked by searching today's log, which Log() reads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "errors/ErrorLogging.h"
#include "errors/RaisedError.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "testsupport/Seams.h"

namespace {

namespace muf = modUsefulFunctions;

// Runs the call and turns a RaisedError into its number and description, so that several refused
// setters can be checked from one table. It returns {0, ""} when nothing was raised; any other
// exception type passes through.
template <typename Call>
std::pair<long, std::string> ErrorOf(Call&& call) {
  try {
    call();
  } catch (const RaisedError& e) {
    return {e.Number(), e.Description()};
  }
  return {0, ""};
}

class Dualval : public ::testing::Test {
 protected:
  // Reads the whole of today's error log, so that a test can search it for an error's number, text
  // and routine.
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }

  // Builds an uncertain value named K. The spread is set as Range for a uniform distribution and
  // as CV for every other type.
  static clsDualval Uncertain(DistributionTypeEnum type, double mean, double spread) {
    clsDualval value;
    value.Name("K");
    value.UseUncertain(true);
    value.DistributionType(type);
    value.Mean(mean);
    if (type == uncDTUniform) {
      value.Range(spread);
    } else {
      value.CV(spread);
    }
    return value;
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::TempDir dir_;
};

// A fresh value has its class name as Name and distribution uncDTNone. Reading Value while
// properties are missing logs error 100 instead of showing a box, and gives 0.
TEST_F(Dualval, ANewValueIsIncompleteAndSavesOnlyItsChoices) {
  clsDualval value;
  EXPECT_EQ(value.Name(), "clsDualval");
  EXPECT_EQ(value.DistributionType(), uncDTNone);
  EXPECT_FALSE(value.AllPropertiesEntered());
  EXPECT_EQ(value.Value(), 0);
  EXPECT_NE(Log().find("100 Some properties are missing, unable to reset value in SUB "
                       "GenerateNewValue of clsDualval (Quendry)"),
            std::string::npos);
  EXPECT_TRUE(boxes_.Shown().empty());

  // Only the name, the distribution type (-1) and Dimmed are written as values. Every other
  // property is written as the text "No value saved", and each line ends in CR LF.
  const std::string file = dir_.File("p.txt");
  ASSERT_TRUE(value.WriteParameters(file));
  EXPECT_EQ(testsupport::ReadAll(file),
            "\"Name\",\"clsDualval\"\r\n"
            "\"UseUncertain\",\"No value saved\"\r\n"
            "\"Mean\",\"No value saved\"\r\n"
            "\"DistributionType\",-1\r\n"
            "\"CV\",\"No value saved\"\r\n"
            "\"Range\",\"No value saved\"\r\n"
            "\"LowerLimit\",\"No value saved\"\r\n"
            "\"UpperLimit\",\"No value saved\"\r\n"
            "\"Dimmed\",#FALSE#\r\n");
}

// Setting Value on a new value makes it exact. The number is stored as Mean, and the value counts
// as complete.
TEST_F(Dualval, AnExactValueFollowsItsMean) {
  clsDualval value;
  value.Value(5);
  EXPECT_FALSE(value.UseUncertain());
  EXPECT_EQ(value.Mean(), 5);
  EXPECT_TRUE(value.AllPropertiesEntered());
  EXPECT_EQ(value.Value(), 5);
  value.Mean(6);  // no GenerateNewValue in between
  EXPECT_EQ(value.Value(), 6);
}

// The stream is restarted at the same seed twice. The first pass finds the number that follows one
// draw; the second pass checks that reading the drawn value twice consumes nothing further.
TEST_F(Dualval, ADrawStaysUntilTheNextDrawIsDue) {
  clsDualval value = Uncertain(uncDTNormal, 10, 0.2);
  muf::RestartRandom(5);
  value.GenerateNewValue();
  // The random number that follows a single draw from seed 5.
  const double after = muf::NextRandom();
  muf::RestartRandom(5);
  value.GenerateNewValue();
  const double drawn = value.Value();
  EXPECT_EQ(value.Value(), drawn);
  muf::RanNorm();  // the kept deviate of the draw, so that the stream can be compared
  EXPECT_EQ(muf::NextRandom(), after);  // reading drew nothing further

  value.CV(0.3);  // changes the distribution: the next read draws again
  EXPECT_NE(value.Value(), drawn);
  const double redrawn = value.Value();
  // Dimmed and Name are not distribution properties, so changing them keeps the value already
  // drawn.
  value.Dimmed(true);
  value.Name("Other");
  EXPECT_EQ(value.Value(), redrawn);
}

// Each refused setter raises an error and leaves the earlier value in place, as the checks after
// the table show.
TEST_F(Dualval, SettersRefuseValuesOutOfRange) {
  clsDualval value;
  // Limits of 1 and 5 are the bounds that the expected error texts quote.
  value.UpperLimit(5);
  value.LowerLimit(1);
  struct Case {
    std::pair<long, std::string> error;
    std::pair<long, std::string> expected;
  } cases[] = {
      {ErrorOf([&] { value.LowerLimit(10); }),
       {100, "Lower limit must be smaller than upper limit (5)"}},
      {ErrorOf([&] { value.UpperLimit(0.5); }),
       {100, "Upper limit must be greater than lower limit (1)"}},
      {ErrorOf([&] { value.CV(0); }), {31, "CV must be greater than zero"}},
      {ErrorOf([&] { value.CV(-1); }), {31, "CV must be greater than zero"}},
      {ErrorOf([&] { value.Range(0); }), {31, "Range must be greater than zero"}},
      {ErrorOf([&] { value.DistributionType(static_cast<DistributionTypeEnum>(3)); }),
       {40, "Distribution type not allowed."}},
  };
  // Number and text are compared together, so a case that raised nothing would show as {0, ""}.
  for (const Case& c : cases) EXPECT_EQ(c.error, c.expected);
  EXPECT_EQ(value.LowerLimit(), 1);
  EXPECT_EQ(value.UpperLimit(), 5);
  EXPECT_EQ(value.CV(), 0);
  EXPECT_EQ(value.DistributionType(), uncDTNone);
}

// IsValid checks only the limits that were entered, and it compares strictly: a value equal to a
// limit is invalid. The message names the variable and the limits in force.
TEST_F(Dualval, IsValidChecksTheEnteredLimitsOnly) {
  clsDualval both;
  both.LowerLimit(0);
  both.UpperLimit(10);
  clsDualval lower;
  lower.LowerLimit(0);
  clsDualval upper;
  upper.UpperLimit(10);
  struct Case {
    const clsDualval* value;
    double x;
    const char* name;
    bool valid;
    const char* message;
  } cases[] = {
      {&both, 0, "Variable", false, "Allowed values: 0 < Variable < 10"},
      {&both, 10, "Variable", false, "Allowed values: 0 < Variable < 10"},
      {&both, 5, "Variable", true, ""},
      {&lower, -1, "K", false, "K must be greater than 0"},
      {&lower, 1e9, "K", true, ""},
      {&upper, 10, "T0", false, "T0 must be smaller than 10"},
      {&upper, -1e9, "T0", true, ""},
      // A number that is not one is never within a limit, as the distribution dialog holds.
      {&lower, std::nan(""), "K", false, "K must be greater than 0"},
      {&both, std::nan(""), "Variable", false, "Allowed values: 0 < Variable < 10"},
  };
  for (const Case& c : cases) {
    // The message starts non-empty, so that a valid value is seen to clear it to an empty string.
    std::string message = "stale";
    EXPECT_EQ(c.value->IsValid(c.x, &message, c.name), c.valid) << c.x;
    EXPECT_EQ(message, c.message);
  }
  // With no limit entered every number is valid, even -1e300. The message and name arguments can
  // be left out.
  EXPECT_TRUE(clsDualval().IsValid(-1e300));
}

// Each of 2000 normal draws from seed 11, with mean 0.5 and CV 0.5, must lie strictly inside (0,
// 1), and no message box may appear.
TEST_F(Dualval, NormalDrawsFallWithinTheLimits) {
  clsDualval value = Uncertain(uncDTNormal, 0.5, 0.5);
  value.LowerLimit(0);
  value.UpperLimit(1);
  muf::RestartRandom(11);
  for (int i = 0; i < 2000; ++i) {
    value.GenerateNewValue();
    ASSERT_GT(value.Value(), 0);
    ASSERT_LT(value.Value(), 1);
  }
  EXPECT_TRUE(boxes_.Shown().empty());
}

// With mean 1 and CV 2 the most likely value lies below the lower limit 0.5. The first draw shows
// one box giving the highest allowed CV (0.766) and logs the warning, yet every draw still lies
// above the limit.
TEST_F(Dualval, LognormalWithItsModeBelowTheLimitWarnsAndStillDrawsWithin) {
  clsDualval value = Uncertain(uncDTLognormal, 1, 2);
  value.LowerLimit(0.5);
  muf::RestartRandom(2);
  value.GenerateNewValue();
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_NE(boxes_.Last().prompt.find("Allowed values: CV < 0.766"), std::string::npos);
  EXPECT_NE(Log().find("CV probably too high, maximum probability is below the lower limit (0.5)."),
            std::string::npos);
  EXPECT_GT(value.Value(), 0.5);
  for (int i = 0; i < 500; ++i) {
    value.GenerateNewValue();
    ASSERT_GT(value.Value(), 0.5);
  }
}

// Mean 1 and range 4 give uniform draws in [-1, 3). The lower limit 0 rejects none of them, so at
// least one of 200 draws falls below 0, and the overlap is only logged.
TEST_F(Dualval, UniformDrawsAreTakenAsTheyComeAndAnOverlapIsLogged) {
  clsDualval value = Uncertain(uncDTUniform, 1, 4);
  value.LowerLimit(0);
  muf::RestartRandom(4);
  bool below = false;
  for (int i = 0; i < 200; ++i) {
    value.GenerateNewValue();
    ASSERT_GE(value.Value(), -1);
    ASSERT_LT(value.Value(), 3);
    below = below || value.Value() < 0;
  }
  EXPECT_TRUE(below);
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_NE(Log().find("100 A portion of the uniform range is smaller than 0 in FUNCTION "
                       "UniformRandomValue of clsDualval (Quendry.dll)"),
            std::string::npos);
}

// UseUncertain and Mean are enough for AllPropertiesEntered. With distribution None, however, each
// draw shows error 37 in a box, and Value stays 0.
TEST_F(Dualval, AnUncertainValueWithoutDistributionShowsErrorAtEveryDraw) {
  clsDualval value;
  value.UseUncertain(true);
  value.Mean(3);
  ASSERT_TRUE(value.AllPropertiesEntered());
  value.GenerateNewValue();
  value.GenerateNewValue();
  ASSERT_EQ(boxes_.Count(), 2u);
  EXPECT_EQ(boxes_.Last().prompt, "Selected distribution type is 'None'\r");
  EXPECT_EQ(value.Value(), 0);
  EXPECT_NE(Log().find("37 Selected distribution type is 'None' in FUNCTION RandomValue "),
            std::string::npos);
}

// A draw that gives up is logged every time but shown once per value until the stream restarts,
// and what it uses instead stays within the limits.
TEST_F(Dualval, DrawsThatGiveUpShowOneBoxPerRestartAndStayWithinTheLimits) {
  clsDualval stuck = Uncertain(uncDTNormal, 0, 0.5);  // zero spread, 0 outside the limits
  stuck.LowerLimit(1);
  stuck.UpperLimit(2);
  // The first draw that gives up shows one box, logs the number of attempts, and uses the lower
  // limit 1.
  stuck.GenerateNewValue();
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_NE(Log().find("No value of K within its limits (1 < K < 2) was drawn in 10000 attempts; "
                       "the lower limit 1 was used instead"),
            std::string::npos)
      << Log();
  EXPECT_EQ(stuck.Value(), 1);
  // A second give-up on the same value shows no further box.
  stuck.GenerateNewValue();
  EXPECT_EQ(boxes_.Count(), 1u);
  // Restarting the random stream makes the next give-up show a box again.
  muf::RestartRandom(1);
  stuck.GenerateNewValue();
  EXPECT_EQ(boxes_.Count(), 2u);

  struct Case {
    DistributionTypeEnum type;
    double mean, lower, upper, expected;
  } cases[] = {
      {uncDTNormal, 5, 1, 2, 2},      // mean above: the upper limit
      {uncDTLognormal, -1, 0, 5, 0},  // no lognormal value for a mean <= 0: the lower limit
      {uncDTLognormal, 0, -1, 5, 0},  // the mean itself when it lies within the limits
  };
  // A spread of 1e-300 keeps every draw at the mean. Three draws give one box, and the value used
  // instead is the case's limit or its mean.
  for (const Case& c : cases) {
    clsDualval value = Uncertain(c.type, c.mean, 1e-300);
    value.LowerLimit(c.lower);
    value.UpperLimit(c.upper);
    const std::size_t before = boxes_.Count();
    for (int draw = 0; draw < 3; ++draw) value.GenerateNewValue();
    EXPECT_EQ(boxes_.Count(), before + 1) << c.mean;
    EXPECT_EQ(value.Value(), c.expected) << c.mean;
  }
  EXPECT_NE(Log().find("no lognormal value of K can have the mean -1; the lower limit 0 was used"),
            std::string::npos);

  // Without limits, a lognormal value with a negative mean gives the mean itself.
  clsDualval unlimited = Uncertain(uncDTLognormal, -1, 0.5);
  unlimited.GenerateNewValue();
  EXPECT_EQ(unlimited.Value(), -1);
}

// Two blocks are written to one file and read back by name. The full block must equal the
// original, and the partial block must leave what it did not save not entered.
TEST_F(Dualval, BlockReadsBackTheSameEnteredProperties) {
  const std::string file = dir_.File("p.txt");
  clsDualval full = Uncertain(uncDTLognormal, 0.3, 0.123456789012345);
  full.LowerLimit(0.0001);
  full.UpperLimit(100);
  full.Dimmed(true);
  ASSERT_TRUE(full.WriteParameters(file));

  clsDualval partial;
  partial.Name("Linf");
  partial.Value(80);
  ASSERT_TRUE(partial.WriteParameters(file));

  // ReadParameters picks the block whose Name matches the reader's name, so this reads the block
  // of K.
  clsDualval read;
  read.Name("K");
  read.ReadParameters(file);
  EXPECT_TRUE(read.Equals(full));
  EXPECT_TRUE(read.Dimmed());
  EXPECT_TRUE(read.LowerLimitEntered());

  clsDualval readPartial;
  readPartial.Name("Linf");
  // The CV and lower limit set here are turned back to not entered by the block's "No value saved"
  // entries.
  readPartial.CV(0.5);
  readPartial.LowerLimit(1);
  readPartial.ReadParameters(file);
  EXPECT_TRUE(readPartial.AllPropertiesEntered());
  EXPECT_FALSE(readPartial.LowerLimitEntered());  // "No value saved" leaves it not entered
  EXPECT_EQ(readPartial.LowerLimit(), 1);         // and the stored number stays
  EXPECT_EQ(readPartial.Value(), 80);

  // Writing both values back in the same order must reproduce the first file byte for byte.
  const std::string again = dir_.File("again.txt");
  read.WriteParameters(again);
  readPartial.Name("Linf");
  readPartial.WriteParameters(again);
  // What was entered before reading (the CV) does not come back out.
  EXPECT_EQ(testsupport::ReadAll(again), testsupport::ReadAll(file));
}

// "nan" and "inf" are not numbers: what they stood for stays not entered, and each is logged.
TEST_F(Dualval, NonFiniteNumbersInAFileAreNotValues) {
  const std::string file = dir_.File("p.txt");
  std::ofstream(file) << "\"Name\",\"K\"\r\n\"UseUncertain\",#FALSE#\r\n\"Mean\",nan\r\n"
                         "\"DistributionType\",1\r\n\"CV\",0.2\r\n\"Range\",-inf\r\n"
                         "\"LowerLimit\",0\r\n\"UpperLimit\",inf\r\n\"Dimmed\",#FALSE#\r\n";
  clsDualval read;
  read.Name("K");
  read.ReadParameters(file);
  EXPECT_FALSE(read.MeanEntered());
  EXPECT_FALSE(read.UpperLimitEntered());
  EXPECT_TRUE(read.LowerLimitEntered());
  const std::string log = Log();
  // Counts each occurrence of the mismatch text. Mean, Range and UpperLimit give three.
  std::size_t mismatches = 0;
  for (std::size_t at = log.find("ErrorType mismatch"); at != std::string::npos;
       at = log.find("ErrorType mismatch", at + 1)) {
    ++mismatches;
  }
  EXPECT_EQ(mismatches, 3u) << log;
}

// A file with no block named K leaves every property not entered, yet Mean keeps the 0.4 set
// before the read.
TEST_F(Dualval, ReadingAMissingBlockLeavesEveryPropertyNotEntered) {
  const std::string file = dir_.File("p.txt");
  std::ofstream(file) << "\"Name\",\"Other\"\r\n";
  clsDualval value;
  value.Name("K");
  value.Value(0.4);
  value.ReadParameters(file);
  EXPECT_FALSE(value.AllPropertiesEntered());
  EXPECT_FALSE(value.MeanEntered());
  EXPECT_EQ(value.Mean(), 0.4);
}

// CopyTo sets the target through its own setters, lower limit first. LowerLimit 20 is refused
// against the target's old upper limit 10, which is logged rather than raised; UpperLimit 30 then
// succeeds.
TEST_F(Dualval, CopyToGoesThroughTheTargetsSetters) {
  clsDualval source;
  source.Name("M");
  source.LowerLimit(20);
  source.UpperLimit(30);
  clsDualval target;
  target.LowerLimit(0);
  target.UpperLimit(10);
  source.CopyTo(target);
  EXPECT_EQ(target.LowerLimit(), 0);
  EXPECT_EQ(target.UpperLimit(), 30);
  EXPECT_EQ(target.Name(), "M");
  EXPECT_NE(Log().find("100 Lower limit must be smaller than upper limit (10) in SUB CopyTo of "
                       "clsDualval (Quendry.dll)"),
            std::string::npos);

  // A source with nothing entered copies only its name. The target's entered distribution stays as
  // it was.
  clsDualval empty;
  empty.SetNothingEntered();
  empty.Name("Nothing");
  clsDualval kept = Uncertain(uncDTNormal, 2, 0.1);
  empty.CopyTo(kept);
  EXPECT_EQ(kept.Name(), "Nothing");
  EXPECT_TRUE(kept.Equals(Uncertain(uncDTNormal, 2, 0.1)));
  EXPECT_TRUE(kept.AllPropertiesEntered());
}

// Equals compares the distribution, its spread and the limits, but not Name or Dimmed.
TEST_F(Dualval, CopyFromAndEqualsCompareTheDistributionNotTheName) {
  const clsDualval source = Uncertain(uncDTUniform, 5, 2);
  clsDualval copy;
  copy.CopyFrom(source);
  EXPECT_TRUE(copy.Equals(source));
  EXPECT_TRUE(copy.AllPropertiesEntered());
  copy.Name("Else");
  copy.Dimmed(true);
  EXPECT_TRUE(copy.Equals(source));
  copy.Range(3);
  EXPECT_FALSE(copy.Equals(source));
  clsDualval limited;
  limited.CopyFrom(source);
  limited.UpperLimit(9);
  EXPECT_FALSE(limited.Equals(source));
}

}  // namespace
