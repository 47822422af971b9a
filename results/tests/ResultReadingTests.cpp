/*
 * Checks the readers of the binary results files against plain reference calculations.
 * intervals::MedianAndBounds must equal, bit for bit, the bounds from
 * modGraphs::MedianAndInterval. intervals::Summarise, which reads records in bands of bandValues,
 * must equal bounds built from each record read one at a time. ReadRecords must see records a
 * writer has not flushed. Two further tests cancel or close the window while it is busy reading,
 * using the fixture's temporary folder, chosen file names and counted message boxes.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/GraphControl.h"
#include "results/ProbabilityIntervals.h"
#include "results/ResultFiles.h"
#include "results/modGraphs.h"
#include "results/tests/FCurveTestSupport.h"
#include "results/tests/ResultsTestSupport.h"

namespace {

using namespace resultstests;

// These let the samples check that both methods place infinities and NaN in the same way.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Bit for bit, since a table cell or a graph point follows the last bit of its bound.
bool Same(double a, double b) {
  // Comparing the bits tells -0.0 from 0.0 and lets a NaN equal a NaN with the same bits, which ==
  // does not.
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::vector<double> Sample(std::vector<double> values) {
  // Slot 0 gets a marker so the sample is indexed 1 to n. The test checks that the marker is left
  // untouched.
  values.insert(values.begin(), -12345.0);
  return values;
}

TEST(MedianAndBounds, AreThoseOfAFullSortAtEveryInterval) {
  std::vector<std::pair<std::string, std::vector<double>>> samples = {
      {"one value", {4.5}},
      {"two values", {2, 1}},
      {"ties", {3, 1, 3, 3, 2, 1, 3}},
      {"infinities", {kInf, 1, -kInf, 2, kInf, 0.5}},
      {"zeros", {0, 1, 0, 0, 2, 0}},
      {"negative zeros", {0, -0.0, 1, -0.0, 0, -1, 0, -0.0}},
      {"not numbers", {3, kNaN, 1, 2, kNaN, 0.5, 4}},
  };
  // The fixed seed makes every run draw the same samples.
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> uniform(-1, 2);
  for (const long n : {10L, 101L, 1000L}) {
    std::vector<double> spread, coarse;
    for (long k = 0; k < n; ++k) {
      spread.push_back(uniform(random));
      // Multiples of 0.25 from -1 to 2 repeat often among 10 to 1000 draws.
      coarse.push_back(std::round(4 * uniform(random)) / 4);  // many ties
    }
    samples.emplace_back("spread of " + std::to_string(n), spread);
    samples.emplace_back("ties among " + std::to_string(n), coarse);
  }
  for (const auto& [name, values] : samples) {
    const auto n = static_cast<long>(values.size());
    for (int percent = 0; percent <= 100; percent += 5) {
      // Each method gets its own fresh copy, since either may reorder its array.
      std::vector<double> sorted = Sample(values);
      std::vector<double> selected = Sample(values);
      intervals::Bounds expected;
      modGraphs::MedianAndInterval(sorted, n, percent / 100.0, expected.Lower, expected.Median,
                                   expected.Upper);
      // This method takes a whole percent, while the reference takes a fraction.
      const intervals::Bounds bounds = intervals::MedianAndBounds(selected, n, percent);
      EXPECT_TRUE(Same(bounds.Lower, expected.Lower)) << name << " at " << percent;
      EXPECT_TRUE(Same(bounds.Median, expected.Median)) << name << " at " << percent;
      EXPECT_TRUE(Same(bounds.Upper, expected.Upper)) << name << " at " << percent;
      EXPECT_EQ(selected[0], -12345.0) << name;
    }
  }
}

class ResultReading : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::TempDir dir_;
  testsupport::FileDialogs files_;
};

// Per-recruit curves with ties and negative values: 7 simulations x 4 quantities x 6 levels.
double Curves(long s, int q, long i) {
  // The result is fmod(…, 4) - 1 + 0.25q. For example, s 1, q 1, i 1 gives 15, fmod 3, then 2.25.
  // Many pairs of s and i give the same remainder, so ties arise.
  return std::fmod(7.0 * static_cast<double>(s) + 3 * q + 5 * static_cast<double>(i), 4) - 1 +
         0.25 * q;
}

// The bounds of simulations 1 to N at one level, each value read by its record number.
intervals::Bounds ByRecords(short file, const intervals::Layout& layout, long level, int q,
                            int percent) {
  // Slot 0 is unused, so simulation s sits at index s.
  std::vector<double> values(static_cast<std::size_t>(layout.simulations) + 1);
  for (long s = 1; s <= layout.simulations; ++s) {
    values[static_cast<std::size_t>(s)] = resultfiles::ReadRecord(
        file, resultfiles::FCurveRecord(s, layout.quantities, q, layout.levels, level));
  }
  intervals::Bounds bounds;
  modGraphs::MedianAndInterval(values, layout.simulations, percent / 100.0, bounds.Lower,
                               bounds.Median, bounds.Upper);
  return bounds;
}

// A simulation's level holds 7 × 4 = 28 values. A band of 61 fits two levels (56) but not three,
// so 6 levels take 3 blocks. A band of 1 takes one level per block, and kBandValues fits all 6
// levels in one block.
TEST_F(ResultReading, SummariesReadInBlocksAndBandsAreThoseOfEveryRecord) {
  FCurveRun six(false, 7, 6, 0, 0.1, Curves, nullptr);
  FCurveRun forty(false, 7, 40, 0, 0.1, Curves, nullptr);
  const struct {
    const char* name;
    FCurveRun& run;
    long levels;
    std::size_t bandValues;
    long blocks;
  } cases[] = {
      {"one band", six, 6, intervals::kBandValues, 1},
      {"bands of two levels", six, 6, 2 * 7 * 4 + 5, 3},
      {"a band a level", six, 6, 1, 6},
      {"the first levels only", six, 4, intervals::kBandValues, 1},
      // Far narrower than a simulation: only the band's own records are read.
      {"one level of forty at a time", forty, 40, 1, 40},
  };
  for (const auto& c : cases) {
    const short file = c.run.Results().AbsoluteFile().FileNumber();
    const intervals::Layout layout{7, 4, c.run.Results().NumFLevels()};
    for (const int percent : {0, 50, 95, 100}) {
      std::map<std::pair<long, int>, intervals::Bounds> written;
      std::vector<long> levels;
      long blocks = 0;
      intervals::Summarise(
          file, layout, c.levels, percent,
          [&](long level, int q, const intervals::Bounds& b) {
            written[{level, q}] = b;
          },
          [&] { ++blocks; }, [&](long level) { levels.push_back(level); }, c.bandValues);
      // The second callback runs once per block, and the third reports each level in order.
      EXPECT_EQ(blocks, c.blocks) << c.name;
      ASSERT_EQ(levels.size(), static_cast<std::size_t>(c.levels)) << c.name;
      ASSERT_EQ(written.size(), static_cast<std::size_t>(4 * c.levels)) << c.name;
      for (long level = 1; level <= c.levels; ++level) {
        EXPECT_EQ(levels[static_cast<std::size_t>(level - 1)], level) << c.name;
        for (int q = 1; q <= 4; ++q) {
          const intervals::Bounds expected = ByRecords(file, layout, level, q, percent);
          const intervals::Bounds& b = written[{level, q}];
          const std::string where = std::string(c.name) + ", level " + std::to_string(level) +
                                    ", quantity " + std::to_string(q) + ", " +
                                    std::to_string(percent) + "%";
          EXPECT_TRUE(Same(b.Lower, expected.Lower)) << where;
          EXPECT_TRUE(Same(b.Median, expected.Median)) << where;
          EXPECT_TRUE(Same(b.Upper, expected.Upper)) << where;
        }
      }
    }
  }
  // A simulation more than the file holds: the error names the file, whichever way it is read.
  const short file = forty.Results().AbsoluteFile().FileNumber();
  for (const std::size_t bandValues : {intervals::kBandValues, std::size_t{1}}) {
    long written = 0;
    ExpectRaised(
        [&] {
          intervals::Summarise(
              file, {8, 4, 40}, 40, 95, [&](long, int, const intervals::Bounds&) { ++written; }, {},
              {}, bandValues);
        },
        62,
        "The results file " + forty.Results().AbsoluteFile().Path() +
            " could not be read: Input past end of file");
    EXPECT_EQ(written, 0);
  }
}

TEST_F(ResultReading, ABlockHoldsTheRecordsTheWriterHasNotFlushed) {
  std::FILE* raw = std::tmpfile();
  ASSERT_NE(raw, nullptr);
  const short number = resultfiles::TakeFileNumber(raw, "scratch");
  const auto write = [&](double value) {
    unsigned char bytes[resultfiles::kRecordLength];
    resultfiles::EncodeRecord(value, bytes);
    std::fwrite(bytes, 1, sizeof bytes, raw);
  };
  // The records hold 1.5 to 10.5, so records 3 to 6 read 3.5 to 6.5 without any flush.
  for (int k = 1; k <= 10; ++k) write(k + 0.5);
  double values[4] = {};
  resultfiles::ReadRecords(number, 3, 4, values);
  EXPECT_EQ(std::vector<double>(values, values + 4), (std::vector<double>{3.5, 4.5, 5.5, 6.5}));
  // The writer goes on at its own position after a read.
  write(11.5);
  resultfiles::ReadRecords(number, 10, 2, values);
  EXPECT_EQ(values[0], 10.5);
  EXPECT_EQ(values[1], 11.5);
  EXPECT_EQ(resultfiles::ReadRecord(number, 11), 11.5);

  const struct {
    short file;
    resultfiles::RecordNumber first;
    std::size_t count;
    long error;
  } failures[] = {{number, 10, 3, 62}, {number, 0, 1, 63}, {0, 1, 1, 52}};
  for (const auto& f : failures) {
    EXPECT_EQ(testsupport::RaisedBy([&] {
                resultfiles::ReadRecords(f.file, f.first, f.count, values);
              }).number,
              f.error)
        << f.first;
  }
  // A zero count returns without checking the file or the first record.
  resultfiles::ReadRecords(0, 0, 0, values);  // nothing to read, nothing to check
  resultfiles::CloseFileNumber(number);
}

// Quantity is in the hundreds, level in the tens and simulation in the units, so s 2, q 3, i 4
// gives 342.
double Absolute(long s, int q, long i) { return 100.0 * q + 10.0 * i + static_cast<double>(s); }

TEST_F(ResultReading, CancelWhileTheFileIsReadClosesTheWindowAndLeavesTheTableUnmade) {
  FCurveRun run(true, 3, 4, 0, 1, Absolute, Absolute);
  auto form = run.Form();
  int rows = 0;
  form->WhileBusy = [&] { ++rows; };
  // Pressed while the first block is read; the other commands wait, Cancel stays live.
  QTimer::singleShot(0, form.get(), [&] {
    EXPECT_TRUE(form->Busy());
    EXPECT_FALSE(form->cmdOK->isEnabled());
    form->cmdCancel->click();
  });
  // The first activation starts the build, so the timer's Cancel lands during it.
  Activate(*form);
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_FALSE(form->mblnOK);
  EXPECT_FALSE(form->TableMade(true));
  EXPECT_FALSE(form->Busy());
  EXPECT_FALSE(form->prgProgressBar->isVisible());
  for (auto* graph : form->gphOutput) EXPECT_FALSE(graph->Visible());
  EXPECT_EQ(boxes_.Count(), 0u);
  // After the cancel, Apply stays enabled, and pressing it builds all 4 rows.
  EXPECT_TRUE(form->cmdApply->isEnabled());

  // The next build is not stopped by the old close.
  form->cmdApply->click();
  EXPECT_TRUE(form->TableMade(true));
  EXPECT_EQ(rows, 4);
  EXPECT_TRUE(form->gphOutput[0]->Visible());
}

TEST_F(ResultReading, ClosingTheWindowDuringAnExportLeavesNoFile) {
  FCurveRun run(true, 3, 2, 0, 1, Absolute, nullptr);
  auto form = run.Form();
  int lines = 0;
  form->WhileBusy = [&] {
    // WhileBusy runs once per line written, and the third call rejects the form mid-export.
    if (++lines == 3) form->reject();  // Esc or the close box, after the first simulation
  };
  // Choose sets the file name the next save dialog returns. The folder must then stay empty.
  files_.Choose(dir_.File("closed.csv"));
  form->cmdSaveData->click();
  EXPECT_EQ(lines, 3);
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_FALSE(form->Busy());
  EXPECT_FALSE(form->prgProgressBar->isVisible());
  EXPECT_EQ(boxes_.Count(), 0u);
}

}  // namespace
