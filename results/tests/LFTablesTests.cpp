/*
 * Tests the length-frequency arithmetic and the code around it: bin counts, centres and bin
 * lookup; building frequency tables from bytes or from a sample file; reading records through
 * SampleFile; and writing every sampled fish to CSV, both directly and through the window's save
 * button. The pure functions are tested first, with hand-built inputs. The export tests use a
 * fixture that writes a one-year sample of two slots and feeds it to the form through LFRun.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <cmath>
#include <filesystem>
#include <limits>

#include "parameters/CsvFile.h"
#include "parameters/clsArrayOutput.h"
#include "results/LFExport.h"
#include "results/LFTables.h"
#include "results/SampleFile.h"
#include "results/tests/LFTestSupport.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/Locale.h"

namespace {

using namespace resultstests;
using lftables::Quantity;

// BinCount gives nullopt for a zero or negative step, a maximum below the minimum, a count that
// overflows the limit, and a NaN bound. Otherwise Centres must produce exactly that many centres.
TEST(LFBinCount, CountsAndCentresFollowTheRange) {
  struct Case {
    double min, max, step;
    std::optional<long> bins;
    std::vector<double> someCentres;  // the first ones
    double last;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 32767 bins need a range just short of 32767 widened steps.
  for (const Case& c :
       {Case{10, 100, 1, 90, {10, 11, 12}, 99}, Case{0, 2, 0.5, 4, {0, 0.5, 1, 1.5}, 1.5},
        Case{10, 100.5, 1, 91, {10}, 100}, Case{5, 5, 1, 1, {5}, 5},
        Case{0, 1, 0.1, 10, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}, 0.9},
        Case{0, 32769.7, 1, 32767, {0}, 32766}, Case{0, 32767 * 1.0001, 1, std::nullopt, {}, 0},
        Case{0, 10, 0, std::nullopt, {}, 0}, Case{0, 10, -1, std::nullopt, {}, 0},
        Case{10, 5, 1, std::nullopt, {}, 0}, Case{0, 1e308, 1e-300, std::nullopt, {}, 0},
        Case{0, nan, 1, std::nullopt, {}, 0}}) {
    // BinSettings takes its fields as min, step, max, which is not the min, max, step order of
    // Case.
    const lftables::BinSettings bins{c.min, c.step, c.max};
    const std::optional<long> count = lftables::BinCount(bins);
    EXPECT_EQ(count, c.bins) << c.min << " " << c.max << " " << c.step;
    if (!count) continue;
    const std::vector<double> centres = lftables::Centres(bins, *count);
    for (std::size_t r = 0; r < c.someCentres.size(); ++r) {
      EXPECT_EQ(centres[r], c.someCentres[r]) << r;  // exactly: 0.3, not 0.30000000000000004
    }
    EXPECT_EQ(centres.back(), c.last);
  }
}

// Bin numbers start at 1. A value exactly on a border goes to the upper bin, so 11 is in bin 2.
// Values past either end fall into the end bins, and NaN gets 0, which is no bin.
TEST(LFBinCount, EachValueFallsInExactlyOneBin) {
  // Centres 10, 12, 14, 16 with borders 11, 13, 15.
  const std::vector<double> centres = lftables::Centres({10, 2, 18}, 4);
  struct Case {
    double value;
    long bin;
  };
  for (const Case& c :
       {Case{-5, 1}, Case{10.99, 1}, Case{11, 2}, Case{12.5, 2}, Case{13, 3}, Case{14.999, 3},
        Case{15, 4}, Case{16, 4}, Case{1e9, 4}, Case{-std::numeric_limits<double>::infinity(), 1},
        Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    // The third argument is the step, and it fixes the borders halfway between centres.
    EXPECT_EQ(lftables::BinOf(c.value, centres, 2), c.bin) << c.value;
  }
  // One bin takes everything, two bins split at the border.
  EXPECT_EQ(lftables::BinOf(-1e9, {5}, 1), 1);
  EXPECT_EQ(lftables::BinOf(1e9, {5}, 1), 1);
  EXPECT_EQ(lftables::BinOf(5.5, {5, 6}, 1), 2);
  EXPECT_EQ(lftables::BinOf(5.49, {5, 6}, 1), 1);
  // The last border is the bin below's upper one as computed, 1.1 + 0.05 = 1.1500000000000001,
  // not 1.2 - 0.05 = 1.15: the histograms' rule.
  EXPECT_EQ(lftables::BinOf(1.15, {1, 1.1, 1.2}, 0.1), 2);
}

// Year 0 lengths give bins 1, 1, 2, 3, 4, 4, which counts {2, 1, 1, 2}: 99 lands in the top bin
// and 9 in the bottom one. Year 2's 12, 12 and 14 give {0, 2, 1, 0}.
TEST(LFTables, YearsCountTheirNonEmptySlots) {
  // Year 0: lengths around the range, one empty slot; year 1 all empty; year 2 three fish.
  const std::vector<std::vector<double>> lengths = {{9, 10.5, 11, 13, 15, 99, 0}, {}, {12, 12, 14}};
  const long S = 7;
  const std::vector<unsigned char> bytes = SampleBytes(2, S, [&](long Year, long i) {
    const auto& year = lengths[static_cast<std::size_t>(Year)];
    // The size test runs before the indexing, so slots past the listed lengths never read out of
    // range. Slot 7 of year 0 is emptied, so its 0 is never used.
    if (static_cast<std::size_t>(i) > year.size() || (Year == 0 && i == S)) return FishRecord{};
    // The ID is 100 * Year + i, never 0 for a filled slot because i starts at 1.
    return Fish(static_cast<std::int32_t>(100 * Year + i), year[static_cast<std::size_t>(i - 1)],
                static_cast<double>(i));
  });
  const lftables::FrequencyTable table =
      lftables::BuildFromBytes(bytes, {2, S}, Quantity::Lengths, {10, 2, 18});
  ASSERT_EQ(table.Bins(), 4);
  using Counts = std::vector<std::int64_t>;
  EXPECT_EQ(table.Counts[0], (Counts{2, 1, 1, 2}));
  EXPECT_EQ(table.Counts[1], (Counts{0, 0, 0, 0}));
  EXPECT_EQ(table.Counts[2], (Counts{0, 2, 1, 0}));
  EXPECT_EQ(table.MaxFrequency, 2);

  // Ages of the same records: slot numbers 1 to 6 in centres 1, 3, 5.
  const lftables::FrequencyTable ages =
      lftables::BuildFromBytes(bytes, {2, S}, Quantity::Ages, {1, 2, 7});
  // Ages equal the slot numbers 1 to 6. With borders at 2 and 4, 1 goes to bin 1, 2 and 3 to bin
  // 2, and 4 to 6 to bin 3.
  EXPECT_EQ(ages.Counts[0], (Counts{1, 2, 3}));
  EXPECT_EQ(ages.Counts[2], (Counts{1, 2, 0}));
  EXPECT_EQ(ages.MaxFrequency, 3);

  // Settings that give no bins, and years beyond a table's columns, count nothing.
  for (const auto& setting :
       {std::pair{lftables::RunShape{2, S}, lftables::BinSettings{0, 1e-9, 1}},
        std::pair{lftables::RunShape{32766, S}, lftables::BinSettings{10, 2, 16}},
        std::pair{lftables::RunShape{-1, S}, lftables::BinSettings{10, 2, 16}}}) {
    EXPECT_EQ(testsupport::RaisedBy([&] {
                lftables::BuildFromBytes(bytes, setting.first, Quantity::Lengths, setting.second);
              }).number,
              6);
  }
}

TEST(LFTables, ShortOrMissingFilesReadAsEmptySlots) {
  testsupport::TempDir dir;
  const std::string path = dir.File("short.tmp");
  std::vector<unsigned char> bytes = SampleBytes(
      2, 3, [](long Year, long i) { return Fish(static_cast<std::int32_t>(i), 20, Year); });
  // Year 0 whole, one fish of year 1 and half a record.
  bytes.resize(4 * fishrecord::kLength + fishrecord::kLength / 2);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const auto before = std::filesystem::last_write_time(path);
  const lftables::FrequencyTable table =
      lftables::BuildFromFile(path, {2, 3}, Quantity::Lengths, {20, 1, 20});
  EXPECT_EQ(table.Counts, (std::vector<std::vector<std::int64_t>>{{3}, {1}, {0}}));
  // Building the table must not write to the file: its size and time stay the same.
  EXPECT_EQ(std::filesystem::file_size(path), bytes.size());
  EXPECT_EQ(std::filesystem::last_write_time(path), before);

  SampleFile file(path);
  EXPECT_TRUE(file.Exists());
  // Only whole records are counted; the half record is dropped.
  EXPECT_EQ(file.Records(), 4);
  FishRecord fish;
  // Records are numbered from 1, so 0 and 5 both fail. The fish passed in keeps its empty ID.
  EXPECT_FALSE(file.Read(5, fish));
  EXPECT_EQ(fish.ID, 0);
  EXPECT_FALSE(file.Read(0, fish));

  const std::string missing = dir.File("missing.tmp");
  const lftables::FrequencyTable none =
      lftables::BuildFromFile(missing, {1, 3}, Quantity::Ages, {0, 1, 3});
  EXPECT_EQ(none.MaxFrequency, 0);
  // A missing file reads as empty slots and is not created.
  EXPECT_FALSE(std::filesystem::exists(missing));
  // A folder path does not count as an existing sample file.
  EXPECT_FALSE(SampleFile(dir.Path().string()).Exists());
}

// A sample of N = 0 and two slots, the second empty.
class LFExport : public ::testing::Test {
 protected:
  void SetUp() override {
    // N = 0 writes year 0 only: slot 1 holds first_ and slot 2 stays empty.
    WriteSample(sample_, 0, 2, [&](long, long i) { return i == 1 ? first_ : FishRecord{}; });
    run_.NumYears = 0;
    run_.SampleSize = 2;
    run_.LFFileName = sample_;
  }

  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
  testsupport::MessageBoxes boxes_;
  testsupport::FileDialogs files_;
  const std::string sample_ = dir_.File("LFSample.tmp");
  // Fields run ID, Age, Length, Weight, Linfinity, K, t0, Alpha, Beta, as the read-back check
  // below lists them. Values such as 1/3 and 1e-5 need many digits to round-trip.
  const FishRecord first_{7, 2.5, 31.25, 0.1, 80, 1.0 / 3, -0.25, 1e-5, 3};
  LFRun run_;
};

TEST_F(LFExport, WritesTheGoldenFileThroughTheSaveButton) {
  // Exported numbers have a point whatever the user's format.
  testsupport::DefaultLocale german("de_DE");
  auto form = run_.Form();
  form->DrawGraph();
  const std::string path = dir_.File("fish.csv");
  // The next file dialog will answer with this path.
  files_.Choose(path);
  form->cmdSaveData->click();
  const std::string text = testsupport::ReadAll(path);
  EXPECT_EQ(text, testsupport::ReadAll(std::string(KESTOVA_GOLDEN_DIR) + "/LFExport-N0-S2.csv"));
  EXPECT_EQ(files_.Shown().size(), 1u);
  EXPECT_TRUE(files_.Shown().front().save);

  // Every real reads back as the record's own double.
  const std::string line = text.substr(text.find("\r\n1,") + 2);
  std::vector<double> read;
  // Reads each field that ends in a comma before that row's CRLF.
  for (std::size_t at = 0, comma; (comma = line.find(',', at)) < line.find("\r\n");
       at = comma + 1) {
    read.push_back(std::stod(line.substr(at, comma - at)));
  }
  // Exact equality means each written real reads back as the same double: slot 1, ID 7, then the
  // nine record fields.
  EXPECT_EQ(read,
            (std::vector<double>{1, 7, first_.Age, first_.Length, first_.Weight, first_.Linfinity,
                                 first_.K, first_.t0, first_.Alpha, first_.Beta}));
  EXPECT_EQ(boxes_.Count(), 0u);
}

// Years 0 to 2 with one slot each: every year adds a block of nine columns, a caption cell
// followed by eight blank ones. Three CRLFs mean two heading rows and one data row. That row
// starts with slot 1 and then year 0's fish: ID 1, age 1, length 20, weight 0.01 * 20^3 = 80.
TEST_F(LFExport, YearsAddBlocksOfNineColumns) {
  WriteSample(sample_, 2, 1,
              [](long Year, long) { return Fish(static_cast<std::int32_t>(Year + 1), 20, 1); });
  testsupport::TempDir out;
  const std::string path = out.File("three.csv");
  {
    csv::CsvFile file(path);
    SampleFile sample(sample_);
    lfexport::WriteAllFish(file, sample, {2, 1});
    file.Commit();
  }
  const std::string text = testsupport::ReadAll(path);
  const std::string blank8 = "\" \",\" \",\" \",\" \",\" \",\" \",\" \",\" \",";
  EXPECT_EQ(text.substr(0, text.find("\r\n")),
            "\" \",\"Equilibrium\"," + blank8 + "\"Year: 1\"," + blank8 + "\"Year: 2\"," + blank8);
  EXPECT_EQ(Count(text, "\"Beta (l-w)\""), 3u);
  EXPECT_EQ(Count(text, "\r\n"), 3u);
  EXPECT_NE(text.find("\r\n1,1,1,20,80,80,0.3,-0.5,0.01,3,2,1,20,"), std::string::npos);
}

TEST_F(LFExport, CancelOrFailureWritesNothing) {
  auto form = run_.Form();
  form->DrawGraph();
  const auto filesInFolder = [&] {
    long files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
      ++files;
    }
    return files;
  };
  // A cancelled dialog writes nothing and shows no message; the sample file is the only file in
  // the folder.
  files_.Cancel();
  form->cmdSaveData->click();
  EXPECT_EQ(filesInFolder(), 1);
  EXPECT_EQ(boxes_.Count(), 0u);

  // A path inside a folder that does not exist must fail with one message box and a log entry
  // naming SaveAllFish.
  const std::string nowhere = dir_.File("no-folder/fish.csv");
  files_.Choose(nowhere);
  form->cmdSaveData->click();
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().title, "Save all sampled fish");
  EXPECT_NE(Log().find(" in SUB SaveAllFish of frmLFResults (Kestova.dll)"), std::string::npos);
  // Only the sample file stands in the folder: nothing half-written was left.
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(LFExport, TableCellsUseTheUsersFormat) {
  testsupport::DefaultLocale german("de_DE");
  // 0 to 1 in steps of 0.1 gives 10 rows, with centres 0, 0.1, ... 0.9.
  run_.LFMin = 0;
  run_.LFStep = 0.1;
  run_.LFMax = 1;
  WriteSample(sample_, 0, 2,
              [](long, long i) { return Fish(static_cast<std::int32_t>(i), 0.3, 1); });
  auto form = run_.Form();
  form->DrawGraph();
  const clsArrayOutput& table = *form->Table(Quantity::Lengths);
  EXPECT_EQ(table.Rows(), 10);
  // One column of centres plus the equilibrium year, since N is 0.
  EXPECT_EQ(table.Cols(), 2);
  EXPECT_EQ(table.Headings(1), "Length (cm)");
  EXPECT_EQ(table.Headings(2), "Equilibrium");
  // The centre is shown in the user's German format, with a comma.
  EXPECT_EQ(table.Data(4, 1), "0,3");
  // Centres kept to 15 digits: the fourth is 0.3 itself, and holds the two lengths of 0.3.
  EXPECT_EQ(table.Data(4, 2), "2");
  EXPECT_EQ(table.Data(3, 2), "0");
}

}  // namespace
