/*
 * Checks clsRandSeed: its defaults and what SetNothingEntered restores, the refusal of seeds that
 * are not positive, and how Reset seeds the shared random stream from the fixed seed or from the
 * time of day. It also checks Copy and the parameter file round trip. The fixture holds the test
 * seams and a reader for today's error log, where the component reports what it refuses without
 * raising. TearDown hands back the real clock, so a test that froze it cannot affect later ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "errors/ErrorLogging.h"
#include "errors/RaisedError.h"
#include "parameters/clsRandSeed.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/Clock.h"
#include "testsupport/Seams.h"

namespace {

namespace muf = modUsefulFunctions;

// Takes twenty uniform draws and then five normal deviates from the shared generator, so that
// comparing two runs covers both outputs and whatever Reset must clear between them.
std::vector<double> Draws() {
  std::vector<double> values;
  for (int i = 0; i < 20; ++i) values.push_back(muf::NextRandom());
  for (int i = 0; i < 5; ++i) values.push_back(muf::RanNorm());
  return values;
}

class RandSeed : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetClockForTesting(std::nullopt); }
  // Reads the whole of today's log file, so a test can search it for a message the component
  // logged.
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::TempDir dir_;
};

// A new component uses a clock seed, has a fixed seed of 999 and a current seed of 0, and still
// counts as complete; SetNothingEntered brings back these defaults rather than leaving properties
// unentered.
TEST_F(RandSeed, ANewComponentIsCompleteWithANewSeedForEachRun) {
  clsRandSeed seed;
  EXPECT_EQ(seed.Name(), "clsRandSeed");
  EXPECT_EQ(seed.FixedSeed(), 999);
  EXPECT_FALSE(seed.UseFixedSeed());
  EXPECT_EQ(seed.CurrentSeed(), 0);
  EXPECT_TRUE(seed.AllPropertiesEntered());
  seed.UseFixedSeed(true);
  seed.FixedSeed(5);
  seed.SetNothingEntered();
  EXPECT_FALSE(seed.UseFixedSeed());
  EXPECT_EQ(seed.FixedSeed(), 999);
  EXPECT_TRUE(seed.AllPropertiesEntered());
}

TEST_F(RandSeed, SeedsMustBePositive) {
  clsRandSeed seed;
  seed.CurrentSeed(3);
  const std::function<void(float)> setters[] = {[&](float s) { seed.FixedSeed(s); },
                                                [&](float s) { seed.CurrentSeed(s); }};
  // Both zero and a negative value go to both setters; each call must raise 100 with the exact
  // message.
  for (float bad : {0.0f, -5.0f}) {
    for (const auto& set : setters) {
      try {
        set(bad);
        ADD_FAILURE() << bad << " was accepted";
      } catch (const RaisedError& e) {
        EXPECT_EQ(e.Number(), 100);
        EXPECT_EQ(e.Description(), "Random seed must be greater than zero");
      }
    }
  }
  // A refused value leaves the earlier one in place: the default 999 and the 3 set above.
  EXPECT_EQ(seed.FixedSeed(), 999);
  EXPECT_EQ(seed.CurrentSeed(), 3);
}

TEST_F(RandSeed, AFixedSeedRepeatsTheWholeStream) {
  clsRandSeed seed;
  seed.UseFixedSeed(true);
  // The fraction is kept: Reset copies 1234.5 itself into the current seed.
  seed.FixedSeed(1234.5f);
  seed.Reset();
  EXPECT_EQ(seed.CurrentSeed(), 1234.5f);
  const std::vector<double> first = Draws();  // five normal deviates leave one kept
  seed.Reset();
  EXPECT_EQ(Draws(), first);
}

TEST_F(RandSeed, ClockSeedsOfTwoRunsDifferByAtLeastSeventyMilliseconds) {
  clsRandSeed seed;
  seed.Reset();
  const float first = seed.CurrentSeed();
  EXPECT_GT(first, 0);
  seed.Reset();
  // Two resets in a row under the real clock differ by at least kMinSeedStep, even when too little
  // time passed between them.
  EXPECT_GE(std::fabs(seed.CurrentSeed() - first), clsRandSeed::kMinSeedStep);
}

TEST_F(RandSeed, ClockSeedIsTheTimeOfDayAndAFrozenClockCannotHangARun) {
  platform::SetClockForTesting(platform::LocalDateTime{2026, 5, 3, 10, 0, 0.5});
  clsRandSeed seed;
  seed.Reset();
  // 10 hours and 0.5 seconds after midnight give 10 * 3600 + 0.5 = 36000.5.
  EXPECT_EQ(seed.CurrentSeed(), 36000.5f);
  seed.Reset();
  // With the clock frozen, the second Reset takes the previous seed plus kMinSeedStep and logs
  // that the clock did not move.
  EXPECT_EQ(seed.CurrentSeed(), 36000.5f + clsRandSeed::kMinSeedStep);
  EXPECT_NE(Log().find("The clock did not move"), std::string::npos);

  // Midnight reads as 0 seconds, which cannot be a seed, so Reset must produce a positive value
  // anyway.
  platform::SetClockForTesting(platform::LocalDateTime{2026, 5, 3, 0, 0, 0});
  clsRandSeed midnight;
  midnight.Reset();
  EXPECT_GT(midnight.CurrentSeed(), 0);  // a reading of 0 is never a seed
}

TEST_F(RandSeed, CopyLeavesTheOtherComponentsCurrentSeed) {
  clsRandSeed seed;
  seed.Name("Search");
  seed.FixedSeed(42);
  seed.UseFixedSeed(true);
  seed.CurrentSeed(7);
  clsRandSeed other;
  other.CurrentSeed(11);
  seed.Copy(other);
  EXPECT_EQ(other.Name(), "Search");
  EXPECT_EQ(other.FixedSeed(), 42);
  EXPECT_TRUE(other.UseFixedSeed());
  // Copy writes the name, the fixed seed and the flag into its argument but keeps the target's own
  // current seed, 11 and not 7.
  EXPECT_EQ(other.CurrentSeed(), 11);
}

TEST_F(RandSeed, BlockRoundTrip) {
  const std::string file = dir_.File("p.txt");
  clsRandSeed fresh;
  ASSERT_TRUE(fresh.WriteParameters(file));
  // Each property is a quoted name, a comma and its value, ending in CRLF; booleans are written as
  // #TRUE# or #FALSE#.
  EXPECT_EQ(testsupport::ReadAll(file),
            "\"Name\",\"clsRandSeed\"\r\n"
            "\"FixedSeed\",999\r\n"
            "\"UseFixedSeed\",#FALSE#\r\n"
            "\"CurrentSeed\",0\r\n");

  clsRandSeed used;
  used.Name("Seed2");
  used.FixedSeed(1234.567f);
  used.UseFixedSeed(true);
  used.CurrentSeed(45678.12f);
  ASSERT_TRUE(used.WriteParameters(file));
  // The file now also holds the block of the fresh component, so only a search is made for the
  // Seed2 values.
  EXPECT_NE(testsupport::ReadAll(file).find("\"FixedSeed\",1234.567\r\n\"UseFixedSeed\",#TRUE#\r\n"
                                            "\"CurrentSeed\",45678.12\r\n"),
            std::string::npos);

  clsRandSeed read;
  // The name chooses which block of the file is read.
  read.Name("Seed2");
  read.ReadParameters(file);
  EXPECT_EQ(read.FixedSeed(), 1234.567f);
  EXPECT_TRUE(read.UseFixedSeed());
  EXPECT_EQ(read.CurrentSeed(), 45678.12f);

  // A component never reset saved a current seed of 0, which reading refuses and logs.
  clsRandSeed readFresh;
  // Values set beforehand show what reading replaces: the flag comes from the file as false, while
  // the saved 0 is refused and the 3 stays.
  readFresh.CurrentSeed(3);
  readFresh.UseFixedSeed(true);
  readFresh.ReadParameters(file);
  EXPECT_FALSE(readFresh.UseFixedSeed());
  EXPECT_EQ(readFresh.CurrentSeed(), 3);
  EXPECT_NE(Log().find("100 Random seed must be greater than zero in SUB ReadParameters of "
                       "clsRandSeed (Quendry.dll)"),
            std::string::npos);
}

}  // namespace
