/*
 * Tests clsSeasons: its defaults, and whether a step lies in the spawning or fishing season,
 * including seasons that wrap past the last step. It also checks the fraction of the year each
 * season covers, the per-value entered flags, Copy, and writing and reading the parameter block
 * with its range and type checks. Each test gets a fresh object, a temporary folder for written
 * files and a DriveC seam, and failures that are logged rather than raised are found by searching
 * the text returned by Log(). Enter sets the step count and then spawn start, spawn end, fishing
 * start and fishing end, in that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "errors/ErrorLogging.h"
#include "stock/clsSeasons.h"
#include "stock/tests/SeasonsDialog.h"
#include "testsupport/Seams.h"

namespace {

using seasonsdialog::Enter;

// Reads today's whole error log, so a test can search it for the error number, the message and the
// routine that logged it.
std::string Log() { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }

class Seasons : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;  // keeps the error log of logged failures out of the user's folder
  // Holds the parameter files the tests write and read back.
  testsupport::TempDir dir_;
  clsSeasons seasons_;
};

TEST_F(Seasons, StartsNamedWithNothingEnteredAndConversionTicked) {
  EXPECT_EQ(seasons_.Name(), "clsSeasons");
  // The conversion flag starts at 1, and 0, 1 and 2 are the values the tests set.
  EXPECT_EQ(seasons_.AutoUpdateSeasons(), 1);
  // All five values must be entered before this turns true, and the step count alone reads 0 until
  // then.
  EXPECT_FALSE(seasons_.AllPropertiesEntered());
  EXPECT_EQ(seasons_.NumDelts(), 0);
  Enter(seasons_, 12, 1, 1, 1, 1);
  EXPECT_TRUE(seasons_.AllPropertiesEntered());
  // After 3 or after -1 the flag still reads 1, the value it held before.
  for (long bad : {3L, -1L}) {
    seasons_.AutoUpdateSeasons(bad);
    EXPECT_EQ(seasons_.AutoUpdateSeasons(), 1) << bad;
  }
  seasons_.AutoUpdateSeasons(2);
  EXPECT_EQ(seasons_.AutoUpdateSeasons(), 2);
}

// Each case gives both seasons the same bounds. In the first, 12 steps from 11 to 2 wrap to take
// in 11, 12, 1 and 2, so the fraction is 4/12. In that wrapping case 0 and 13 also count as
// inside, while they fall outside the plain seasons 1 to 12 and 3 to 5. With 5 to 4, all 12 steps
// are covered, giving 1. With 153 to 182 out of 365, 30 steps are covered, giving 30/365.
TEST_F(Seasons, MembershipAndFractionForOrdinaryAndWrappingSeasons) {
  const struct {
    long numDelts, start, end;
    std::vector<long> inside, outside;
    double fraction;
  } cases[] = {
      {12, 11, 2, {11, 12, 1, 2, 0, 13}, {3, 4, 5, 6, 7, 8, 9, 10}, 4.0 / 12},
      {12, 7, 7, {7}, {6, 8, 1, 12}, 1.0 / 12},
      {12, 1, 12, {1, 6, 12}, {0, 13}, 1},
      {12, 5, 4, {1, 4, 5, 12}, {}, 1},  // wraps round the whole year
      {12, 3, 5, {3, 4, 5}, {0, 2, 6, 13}, 3.0 / 12},
      {365, 153, 182, {153, 182}, {152, 183}, 30.0 / 365},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
    Enter(seasons_, c.numDelts, c.start, c.end, c.start, c.end);
    for (long step : c.inside) {
      EXPECT_TRUE(seasons_.IsSpawnSeason(step)) << step;
      EXPECT_TRUE(seasons_.IsFishSeason(step)) << step;
    }
    for (long step : c.outside) {
      EXPECT_FALSE(seasons_.IsSpawnSeason(step)) << step;
      EXPECT_FALSE(seasons_.IsFishSeason(step)) << step;
    }
    // The tolerance allows for the fraction being computed in floating point.
    EXPECT_NEAR(seasons_.SpawnSeasonFraction(), c.fraction, 1e-15);
    EXPECT_NEAR(seasons_.FishSeasonFraction(), c.fraction, 1e-15);
  }
  // The two seasons are independent.
  Enter(seasons_, 12, 1, 3, 6, 9);
  // Spawning 1 to 3 holds step 2 and fishing 6 to 9 does not; 6 to 9 is 4 steps, so 4/12.
  EXPECT_TRUE(seasons_.IsSpawnSeason(2));
  EXPECT_FALSE(seasons_.IsFishSeason(2));
  EXPECT_DOUBLE_EQ(seasons_.FishSeasonFraction(), 4.0 / 12);
}

// The step count is never entered and stays 0, so the step count of the season is divided by zero.
// Spawning 3 to 5 gives +HUGE_VAL and logs error 11. Fishing 5 to 3 gives -HUGE_VAL, so its count
// is negative, and fishing 5 to 4 gives 0/0, which is NaN.
TEST_F(Seasons, AYearOfNoStepsLogsDivisionByZeroAndReturnsTheFormulasResult) {
  seasons_.StartSpawn(3);
  seasons_.EndSpawn(5);
  EXPECT_EQ(seasons_.SpawnSeasonFraction(), HUGE_VAL);
  EXPECT_NE(Log().find("11 Division by zero in FUNCTION SpawnSeasonFraction of clsSeasons "
                       "(Pallest.dll)"),
            std::string::npos)
      << Log();
  seasons_.StartFishing(5);
  seasons_.EndFishing(3);
  EXPECT_EQ(seasons_.FishSeasonFraction(), -HUGE_VAL);
  seasons_.EndFishing(4);
  EXPECT_TRUE(std::isnan(seasons_.FishSeasonFraction()));
  EXPECT_NE(Log().find("in FUNCTION FishSeasonFraction of clsSeasons (Pallest.dll)"),
            std::string::npos);
}

// SetNothingEntered clears every entered flag and puts the conversion flag back to 1. The stored
// bounds stay, so step 12 is still in the wrapping 11 to 2 season and the fraction stays 4/12.
TEST_F(Seasons, NothingEnteredKeepsTheValuesAndWritesNoValueSaved) {
  Enter(seasons_, 12, 11, 2, 3, 5);
  seasons_.AutoUpdateSeasons(0);
  seasons_.SetNothingEntered();
  EXPECT_FALSE(seasons_.AllPropertiesEntered());
  EXPECT_EQ(seasons_.AutoUpdateSeasons(), 1);
  EXPECT_TRUE(seasons_.IsSpawnSeason(12));
  EXPECT_NEAR(seasons_.SpawnSeasonFraction(), 4.0 / 12, 1e-15);
  const std::string file = dir_.File("seasons.txt");
  ASSERT_TRUE(seasons_.WriteParameters(file));
  const std::string text = testsupport::ReadAll(file);
  std::size_t count = 0;
  // Starting each search one past the last hit counts every occurrence; five match the five season
  // values whose flags were cleared.
  for (std::size_t at = text.find("No value saved"); at != std::string::npos;
       at = text.find("No value saved", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 5u) << text;
}

// Copy writes into its argument: the source's name and conversion flag always pass, but only
// values the source has entered. The empty source "fresh" therefore leaves the target's 52 steps
// and bounds, and "partial" passes only its step count of 4 and its spawn end of 1.
TEST_F(Seasons, CopyTakesNameAndConversionAndOnlyTheEnteredValues) {
  clsSeasons target;
  Enter(target, 52, 5, 6, 7, 8);
  target.AutoUpdateSeasons(0);
  clsSeasons fresh;
  fresh.Name("Other");
  fresh.Copy(target);
  EXPECT_EQ(target.Name(), "Other");
  EXPECT_EQ(target.AutoUpdateSeasons(), 1);
  EXPECT_EQ(target.NumDelts(), 52);
  EXPECT_EQ(target.EndFishing(), 8);
  EXPECT_TRUE(target.AllPropertiesEntered());

  clsSeasons partial;
  partial.NumDelts(4);
  partial.EndSpawn(1);
  clsSeasons empty;
  partial.Copy(empty);
  EXPECT_EQ(empty.NumDelts(), 4);
  EXPECT_EQ(empty.EndSpawn(), 1);
  EXPECT_FALSE(empty.AllPropertiesEntered());
  empty.StartSpawn(1);
  empty.StartFishing(1);
  empty.EndFishing(4);
  EXPECT_TRUE(empty.AllPropertiesEntered());
}

// Each key must be found after the one before it, so this checks the order: Name, then the five
// values alphabetically, then AutoUpdateSeasons last.
TEST_F(Seasons, BlockRoundTripsAndSkipsNoValueSaved) {
  const std::string file = dir_.File("seasons.txt");
  Enter(seasons_, 52, 44, 9, 10, 20);
  seasons_.AutoUpdateSeasons(2);
  ASSERT_TRUE(seasons_.WriteParameters(file));
  const std::string text = testsupport::ReadAll(file);
  const char* keys[] = {"Name", "EndFishing", "EndSpawn", "NumDelts", "StartFishing", "StartSpawn",
                        "AutoUpdateSeasons"};
  std::size_t at = 0;
  for (const char* key : keys) {
    const std::size_t next = text.find(std::string("\"") + key + "\"", at);
    ASSERT_NE(next, std::string::npos) << key << " in order in\n" << text;
    at = next;
  }

  clsSeasons read;
  // Clearing the flags first means only values actually read from the file can make
  // AllPropertiesEntered true.
  read.SetNothingEntered();
  read.ReadParameters(file);
  EXPECT_TRUE(read.AllPropertiesEntered());
  EXPECT_EQ(read.NumDelts(), 52);
  EXPECT_EQ(read.StartSpawn(), 44);
  EXPECT_EQ(read.EndSpawn(), 9);
  EXPECT_EQ(read.StartFishing(), 10);
  EXPECT_EQ(read.EndFishing(), 20);
  EXPECT_EQ(read.AutoUpdateSeasons(), 2);

  clsSeasons blank;
  const std::string blankFile = dir_.File("blank.txt");
  ASSERT_TRUE(blank.WriteParameters(blankFile));
  read.SetNothingEntered();
  read.ReadParameters(blankFile);
  EXPECT_FALSE(read.AllPropertiesEntered());
  // A blank object writes "No value saved" for its values, which reading skips, so the flags stay
  // clear.
  EXPECT_EQ(read.NumDelts(), 52);  // skipped values keep what the object held
  EXPECT_EQ(read.AutoUpdateSeasons(), 1);
}

// Values the engine cannot use (it divides by NumDelts and steps through the seasons) must stop the
// cross-check, so they count as not entered.
TEST_F(Seasons, ValuesOutOfRangeInTheFileCountAsNotEntered) {
  // Bounds must lie from 1 to the step count, and the step count can be at most 10000. In the
  // first case StartSpawn 13 and StartFishing 0 are refused. A step count of 0 or 10001 is itself
  // refused. The fourth case, 10000 steps with bounds of 10000 and 1, sits on the edges and is
  // accepted.
  const struct {
    long numDelts, startSpawn, endSpawn, startFishing, endFishing;
    bool numDeltsEntered;
    std::vector<std::string> logged;
  } cases[] = {
      {12, 13, 2, 0, 12, true, {"StartSpawn 13", "StartFishing 0"}},
      {0, 1, 1, 1, 1, false, {"NumDelts 0", "StartSpawn 1", "EndFishing 1"}},
      {10001, 1, 1, 1, 1, false, {"NumDelts 10001"}},
      {10000, 10000, 1, 1, 10000, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numDelts);
    testsupport::DriveC drive;
    const std::string file = dir_.File("range" + std::to_string(c.numDelts) + ".txt");
    clsSeasons written;
    Enter(written, c.numDelts, c.startSpawn, c.endSpawn, c.startFishing, c.endFishing);
    ASSERT_TRUE(written.WriteParameters(file));
    clsSeasons read;
    read.ReadParameters(file);
    EXPECT_EQ(read.AllPropertiesEntered(), c.logged.empty());
    EXPECT_EQ(read.NumDelts(), c.numDelts);  // the value stays, only its flag is cleared
    clsSeasons copy;
    // Copy passes only entered values, so the copy's step count shows whether the flag survived:
    // it stays 0 when the value was refused.
    read.Copy(copy);
    EXPECT_EQ(copy.NumDelts(), c.numDeltsEntered ? c.numDelts : 0);
    for (const std::string& text : c.logged) {
      EXPECT_NE(Log().find(text), std::string::npos) << text << " in\n" << Log();
    }
    // Out-of-range values are logged under ReadParameters instead of being raised.
    if (!c.logged.empty()) {
      EXPECT_NE(Log().find("in SUB ReadParameters of clsSeasons (Pallest.dll)"), std::string::npos);
    }
  }
}

// The written value 7 is swapped for a quoted word, and the file is rewritten in binary so its
// line endings stay as written.
TEST_F(Seasons, UnreadableValueIsLoggedAndTheOthersAreRead) {
  const std::string file = dir_.File("bad.txt");
  Enter(seasons_, 12, 6, 7, 8, 9);
  ASSERT_TRUE(seasons_.WriteParameters(file));
  std::string text = testsupport::ReadAll(file);
  const std::string from = "\"EndSpawn\",7";
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, from.size(), "\"EndSpawn\",\"seven\"");
  { std::ofstream(file, std::ios::binary) << text; }
  clsSeasons read;
  read.ReadParameters(file);
  EXPECT_EQ(read.StartSpawn(), 6);
  EXPECT_EQ(read.EndFishing(), 9);
  // The value that cannot be read keeps the fresh object's 0 and logs error 13, while the values
  // around it are still read.
  EXPECT_EQ(read.EndSpawn(), 0);
  EXPECT_FALSE(read.AllPropertiesEntered());
  EXPECT_NE(Log().find("13 Type mismatch in SUB ReadParameters of clsSeasons (Pallest.dll)"),
            std::string::npos)
      << Log();
}

}  // namespace
