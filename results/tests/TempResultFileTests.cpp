/*
 * Tests the temporary binary files behind the curve, per-recruit and projection result
 * collections. Each result is an 8-byte IEEE real at a 1-based record number computed from the
 * simulation, the quantity and the F level or year. Each collection keeps its own files in a
 * private folder under platform::TempFolder() and removes them when it ends. TempResultFile holds
 * appends in memory and writes a block when it fills or on Flush. A failed write or open raises
 * with the system's reason, shows one message box and then raises again on later calls without
 * another box.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "errors/RaisedError.h"
#include "platform/Folders.h"
#include "results/ResultFiles.h"
#include "results/ResultWindows.h"
#include "results/TempResultFile.h"
#include "results/clsTransientResults.h"
#include "results/clsYPRvFResults.h"
#include "results/clsYieldvFResults.h"
#include "results/tests/FailingWrites.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

namespace fs = std::filesystem;
using resultfiles::FCurveRecord;
using resultfiles::ProjectionRecord;
using resultfiles::ReadRecord;
using resultstests::Curve;
using resultstests::Log;

TEST(ResultRecords, NumbersFollowTheLayoutAtAnySize) {
  struct Case {
    resultfiles::RecordNumber actual, expected;
  };
  // FCurveRecord(sim, quantities, quantity, levels, level) is ((sim - 1) * quantities + quantity -
  // 1) * levels + level. For example, (1 * 5 + 2) * 3 + 3 = 24. A projection uses five quantities
  // and years 0 to numYears, so (0 * 5 + 1) * 11 + 0 + 1 = 12. The largest cases reach 1e10, which
  // needs 64-bit record numbers.
  const Case cases[] = {
      // Yield curves, 3 F levels: SSB (quantity 3) of simulation 2 at level 3.
      {FCurveRecord(2, 5, 3, 3, 3), 24},
      // Per-recruit curves, 11 levels: fishable biomass (3) of simulation 3 at level 2.
      {FCurveRecord(3, 4, 3, 11, 2), 112},
      // A 10-year projection: recruitment of simulation 1 in year 0.
      {ProjectionRecord(1, 2, 10, 0), 12},
      {ProjectionRecord(1, 1, 0, 0), 1},
      // The last record of 20,000 simulations x 5 quantities x 100,000 F levels.
      {FCurveRecord(20000, 5, 5, 100000, 100000), 10'000'000'000LL},
      {ProjectionRecord(20000, 5, 99999, 99999), 10'000'000'000LL},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  // The byte offset is (record - 1) * 8.
  EXPECT_EQ(resultfiles::RecordOffset(10'000'000'000LL), 79'999'999'992LL);
  EXPECT_EQ(resultfiles::RecordOffset(1), 0);
}

TEST(ResultRecords, AreLittleEndianIeeeReals) {
  unsigned char bytes[8];
  // Checks the byte layout against a fixed pattern and that decoding it gives 1.0 back.
  resultfiles::EncodeRecord(1.0, bytes);
  const unsigned char one[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
  EXPECT_TRUE(std::equal(bytes, bytes + 8, one));
  EXPECT_EQ(resultfiles::DecodeRecord(bytes), 1.0);
}

class TempResultFiles : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
};

TEST_F(TempResultFiles, YieldCurvesAreReadBackByRecordNumber) {
  clsYieldvFResults results;
  // Three simulations of five quantities at three levels make 45 records in each file.
  results.NumFLevels(3);
  for (long s = 1; s <= 3; ++s) {
    const double b = 100.0 * s;
    results.AppendYieldResults(Curve(3, b + 10), Curve(3, b + 20), Curve(3, b + 30),
                               Curve(3, b + 40), Curve(3, b + 50));
    results.AppendYieldZeroResults(Curve(3, -b - 10), Curve(3, -b - 20), Curve(3, -b - 30),
                                   Curve(3, -b - 40), Curve(3, -b - 50));
  }
  const short absolute = results.AbsoluteFile().FileNumber();
  const short relative = results.RelativeFile().FileNumber();
  ASSERT_GT(absolute, 0);
  ASSERT_NE(absolute, relative);
  EXPECT_EQ(fs::file_size(results.AbsoluteFile().Path()), 45u * 8u);
  EXPECT_EQ(fs::path(results.AbsoluteFile().Path()).filename(), "tmpYvF2.tmp");
  EXPECT_EQ(fs::path(results.RelativeFile().Path()).filename(), "tmpYZvF.tmp");
  // SSB of simulation 2 at level 3 is record 24.
  EXPECT_EQ(ReadRecord(absolute, 24), 233.0);
  EXPECT_EQ(ReadRecord(relative, 24), -227.0);
  for (long s = 1; s <= 3; ++s) {
    for (int v = 1; v <= 5; ++v) {
      for (long i = 1; i <= 3; ++i) {
        EXPECT_EQ(ReadRecord(absolute, FCurveRecord(s, 5, v, 3, i)), 100.0 * s + 10 * v + i);
      }
    }
  }
  // Reading past the last record raises 62.
  EXPECT_EQ(testsupport::RaisedBy([&] { ReadRecord(absolute, 46); }).number, 62);
  EXPECT_EQ(Log(), "");
}

TEST_F(TempResultFiles, ProjectionsRunFromYearZero) {
  clsTransientResults results;
  results.NumYears(10);
  std::vector<double> years(11);
  for (std::size_t y = 0; y < years.size(); ++y) years[y] = static_cast<double>(y);
  std::vector<double> recruitment = years;
  for (double& r : recruitment) r += 1000;
  results.AppendYieldResults(years, recruitment, years, years, years);
  // Ten years means years 0 to 10, 11 records per quantity. Record 12 is recruitment in year 0,
  // and ProjectionRecord(1, 2, 10, 10) = 22 is year 10.
  EXPECT_EQ(ReadRecord(results.AbsoluteFile().FileNumber(), 12), 1000.0);
  EXPECT_EQ(ReadRecord(results.AbsoluteFile().FileNumber(), ProjectionRecord(1, 2, 10, 10)),
            1010.0);
  // No relative results were appended, so that file was never opened and has number 0.
  EXPECT_EQ(results.RelativeFile().FileNumber(), 0);

  clsTransientResults single;
  single.NumYears(0);
  single.AppendYieldZeroResults({1}, {2}, {3}, {4}, {5});
  // Zero years still holds year 0, so five quantities make five records.
  EXPECT_EQ(fs::file_size(single.RelativeFile().Path()), 5u * 8u);
}

TEST_F(TempResultFiles, NoLevelsStillCreatesTheFile) {
  clsYPRvFResults results;
  // Appending empty curves still opens the file, but writes nothing.
  results.AppendYPRResults({}, {}, {}, {});
  EXPECT_TRUE(results.AbsoluteFile().Opened());
  EXPECT_EQ(fs::file_size(results.AbsoluteFile().Path()), 0u);
}

TEST_F(TempResultFiles, AMissingElementIsLoggedAndStillTakesItsRecord) {
  clsYPRvFResults results;
  results.NumFLevels(2);
  // Indexed from 0 with NumFLevels elements: level 2 is missing from the first array.
  results.AppendYPRResults({5, 6}, Curve(2, 20), Curve(2, 30), Curve(2, 40));
  const short file = results.AbsoluteFile().FileNumber();
  EXPECT_EQ(ReadRecord(file, 1), 6.0);
  EXPECT_EQ(ReadRecord(file, 2), 0.0);
  EXPECT_EQ(ReadRecord(file, 3), 21.0);
  EXPECT_EQ(fs::file_size(results.AbsoluteFile().Path()), 8u * 8u);
  EXPECT_EQ(resultstests::Count(Log(),
                                "9 Subscript out of range in SUB AppendYPRResults of "
                                "clsYPRvFResults (Kestova.dll)"),
            1u);
  // The missing element is only logged; no message box is shown.
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(TempResultFiles, TheOrderOfAbsoluteAndRelativeAppendsDoesNotMatter) {
  clsYPRvFResults first, second;
  for (auto* results : {&first, &second}) results->NumFLevels(2);
  first.AppendYPRResults(Curve(2, 1), Curve(2, 2), Curve(2, 3), Curve(2, 4));
  first.AppendYPRZeroResults(Curve(2, 5), Curve(2, 6), Curve(2, 7), Curve(2, 8));
  second.AppendYPRZeroResults(Curve(2, 5), Curve(2, 6), Curve(2, 7), Curve(2, 8));
  second.AppendYPRResults(Curve(2, 1), Curve(2, 2), Curve(2, 3), Curve(2, 4));
  // The two kinds of append go to separate files, so their order does not change the bytes in
  // either one.
  EXPECT_EQ(testsupport::ReadAll(first.AbsoluteFile().Path()),
            testsupport::ReadAll(second.AbsoluteFile().Path()));
  EXPECT_EQ(testsupport::ReadAll(first.RelativeFile().Path()),
            testsupport::ReadAll(second.RelativeFile().Path()));
}

TEST_F(TempResultFiles, TwoCollectionsOfOneClassKeepTheirOwnFiles) {
  clsYieldvFResults one, two;
  one.NumFLevels(1);
  two.NumFLevels(1);
  one.AppendYieldResults(Curve(1, 10), Curve(1, 10), Curve(1, 10), Curve(1, 10), Curve(1, 10));
  two.AppendYieldResults(Curve(1, 20), Curve(1, 20), Curve(1, 20), Curve(1, 20), Curve(1, 20));
  one.AppendYieldResults(Curve(1, 30), Curve(1, 30), Curve(1, 30), Curve(1, 30), Curve(1, 30));
  EXPECT_NE(one.AbsoluteFile().Path(), two.AbsoluteFile().Path());
  EXPECT_EQ(ReadRecord(one.AbsoluteFile().FileNumber(), 1), 11.0);
  // With one level, each append takes five records, so the second append of one starts at record
  // 6.
  EXPECT_EQ(ReadRecord(one.AbsoluteFile().FileNumber(), 6), 31.0);
  EXPECT_EQ(ReadRecord(two.AbsoluteFile().FileNumber(), 1), 21.0);
  EXPECT_EQ(fs::file_size(two.AbsoluteFile().Path()), 5u * 8u);
  // They live in a private folder, never in the current directory.
  EXPECT_NE(fs::path(one.AbsoluteFile().Path()).parent_path(), fs::current_path());
}

TEST_F(TempResultFiles, TheEndOfACollectionClosesAndDeletesItsFiles) {
  std::string absolute, relative, folder;
  short number = 0;
  {
    clsTransientResults results;
    results.NumYears(0);
    results.AppendYieldResults({1}, {2}, {3}, {4}, {5});
    results.AppendYieldZeroResults({1}, {2}, {3}, {4}, {5});
    absolute = results.AbsoluteFile().Path();
    relative = results.RelativeFile().Path();
    folder = fs::path(absolute).parent_path().string();
    number = results.AbsoluteFile().FileNumber();
    ASSERT_TRUE(fs::exists(absolute));
  }
  // Leaving scope closes and removes both files and the folder. Reading through the old number
  // then raises 52.
  EXPECT_FALSE(fs::exists(absolute));
  EXPECT_FALSE(fs::exists(relative));
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(testsupport::RaisedBy([&] { ReadRecord(number, 1); }).number, 52);

  // A collection without appends removes nothing else and leaves no folder.
  { clsYPRvFResults unused; }
}

// A window may stay open for hours. If the private folder is moved meanwhile and a link of its
// name put in its place, closing it removes its own files and folder, from where they really are,
// and nothing inside the link's target, however alike its names.
TEST_F(TempResultFiles, TheEndOfACollectionNeverRemovesThroughWhatTookItsFoldersName) {
  testsupport::TempDir elsewhere;
  const fs::path own = platform::TempFolder();
  fs::path moved;
  std::vector<std::string> names;
  {
    clsYPRvFResults results;
    results.NumFLevels(1);
    results.AppendYPRResults(Curve(1, 1), Curve(1, 1), Curve(1, 1), Curve(1, 1));
    results.AppendYPRZeroResults(Curve(1, 1), Curve(1, 1), Curve(1, 1), Curve(1, 1));
    const fs::path folder = fs::path(results.AbsoluteFile().Path()).parent_path();
    // The collection's folder sits directly under the private folder, and both files share it.
    ASSERT_EQ(folder.parent_path(), own);
    ASSERT_EQ(fs::path(results.RelativeFile().Path()).parent_path(), folder);
    // The link's target holds the same names.
    fs::create_directory(elsewhere.Path() / folder.filename());
    for (const TempResultFile* file : {&results.AbsoluteFile(), &results.RelativeFile()}) {
      names.push_back((folder.filename() / file->Name()).string());
      std::ofstream(elsewhere.File(names.back())) << "not ours";
    }
    moved = own.string() + "-moved";
    // Moves the real folder away and puts a link to a different folder under its name.
    fs::rename(own, moved);
    fs::create_directory_symlink(elsewhere.Path(), own);
  }
  for (const std::string& name : names) {
    // The files under the link's target are left alone, while the collection's own files and
    // folder are gone from where they were moved.
    EXPECT_EQ(testsupport::ReadAll(elsewhere.File(name)), "not ours");
    EXPECT_FALSE(fs::exists(moved / name));
  }
  EXPECT_FALSE(fs::exists(moved / fs::path(names.front()).parent_path()));
  // Removes the link and the moved folder so later tests start clean.
  fs::remove(own);
  fs::remove_all(moved);
}

TEST_F(TempResultFiles, AppendsAreWrittenInBlocksAndOnFlush) {
  TempResultFile file("tmpBlocks.tmp", "blocks");
  const errors::TrapSite site{"SUB", "Append", "Test", "Test.dll"};
  const std::vector<double> level = Curve(100, 0);
  // 100 records of 8 bytes an append: the first block is full after 82 appends.
  for (int k = 0; k < 81; ++k) file.Append({&level}, 1, 100, site);
  EXPECT_EQ(fs::file_size(file.Path()), 0u);
  file.Append({&level}, 1, 100, site);
  EXPECT_EQ(fs::file_size(file.Path()), 82u * 800u);
  file.Append({&level}, 1, 100, site);
  // A reader that moved the position does not move the next block.
  EXPECT_EQ(ReadRecord(file.FileNumber(), 1), 1.0);
  file.Flush(site);
  EXPECT_EQ(fs::file_size(file.Path()), 83u * 800u);
  // Curve(100, 0) holds 1 to 100, so level 37 of the 83rd append, record 82 * 100 + 37, reads 37.
  EXPECT_EQ(ReadRecord(file.FileNumber(), 82 * 100 + 37), 37.0);
  // A second Flush with nothing held leaves the size unchanged.
  file.Flush(site);
  EXPECT_EQ(fs::file_size(file.Path()), 83u * 800u);
  EXPECT_EQ(Log(), "");
}

TEST_F(TempResultFiles, AWindowGetsFilesWithEveryAppendWritten) {
  resultstests::WindowsRestored windows;
  std::vector<std::uintmax_t> sizes;
  // Records the file sizes at the moment the window is given the files, which proves Show has
  // written everything first.
  resultwindows::Windows().YieldvF = [&](const resultwindows::FCurveWindowData& data) {
    sizes = {fs::file_size(resultfiles::PathOf(data.FileNum)),
             fs::file_size(resultfiles::PathOf(data.ZeroFileNum))};
    return true;
  };
  resultwindows::Windows().Transient = [&](const resultwindows::TransientWindowData& data) {
    sizes = {fs::file_size(resultfiles::PathOf(data.YieldFileNum)),
             fs::file_size(resultfiles::PathOf(data.YieldZeroFileNum))};
    return true;
  };
  clsYieldvFResults curves;
  curves.NumFLevels(3);
  curves.DoResults(false);
  curves.NumSimulations(2);
  clsTransientResults years;
  years.NumYears(1);
  years.DoResults(false);
  years.NumSimulations(2);
  for (int s = 0; s < 2; ++s) {
    curves.AppendYieldResults(Curve(3, 1), Curve(3, 2), Curve(3, 3), Curve(3, 4), Curve(3, 5));
    curves.AppendYieldZeroResults(Curve(3, 1), Curve(3, 2), Curve(3, 3), Curve(3, 4), Curve(3, 5));
    years.AppendYieldResults({1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2});
    years.AppendYieldZeroResults({1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2});
  }
  EXPECT_EQ(curves.Show(), 1);
  // Two simulations of five quantities at three levels make 15 records each. The projection has
  // five quantities over two years, which makes 10.
  EXPECT_EQ(sizes, (std::vector<std::uintmax_t>{2 * 15 * 8, 2 * 15 * 8}));
  EXPECT_EQ(years.Show(), 1);
  EXPECT_EQ(sizes, (std::vector<std::uintmax_t>{2 * 10 * 8, 2 * 10 * 8}));
}

// While it lives the system refuses to make a file larger than `bytes` ("File too large"): a real
// write failure that is no full disk. The signal that comes with it is ignored meanwhile.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored so that an oversized write fails with an error instead of ending the
  // process. The soft limit cannot go above the hard maximum.
  explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = std::min(bytes, saved_.rlim_max);
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Puts the limit back before the signal handler, the reverse of the setup order.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  // The limits in force before this object, restored by the destructor.
  rlimit saved_{};
  void (*signal_)(int);
};

// "Disk full" only for a full disk (or quota); any other failure gives the system's reason. Both
// say where the files are kept and how to move them.
TEST_F(TempResultFiles, AFailedWriteSaysWhyAndWhereTheFilesAreKept) {
  const std::string where = ". Temporary result files are kept under " +
                            platform::SystemTempFolder() +
                            "; set TMPDIR to another folder to move them.";
  const std::string full = "Disk full while writing the temporary result file ";
  const std::string other = "The temporary result file ";
  const struct {
    // When injected is 0, the file size limit of 4096 bytes makes the write fail for real, and no
    // failure is injected.
    int injected;  // 0: a real file size limit
    long number;
    const std::string& before;
    const char* after;
  } cases[] = {
      {ENOSPC, 61, full, ""},
      {EDQUOT, 61, full, ": Disk quota exceeded"},
      {EIO, 75, other, " could not be written: Input/output error"},
      {0, 75, other, " could not be written: File too large"},
  };
  const std::vector<double> levels = Curve(1000, 0);
  const errors::TrapSite site{"SUB", "Flush", "Test", "Test.dll"};
  std::size_t boxes = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    TempResultFile file("tmpFails.tmp", "results-fails");
    // 8000 bytes stays under one block, so nothing is written until Flush.
    file.Append({&levels}, 1, 1000, site);  // 8000 bytes, held
    testsupport::Raised raised;
    {
      const resultstests::FailingWrites failing(c.injected);
      const FileSizeLimit limit(c.injected == 0 ? 4096 : RLIM_INFINITY);
      raised = testsupport::RaisedBy([&] { file.Flush(site); });
    }
    const std::string text = c.before + file.Path() + c.after + where;
    EXPECT_EQ(raised.number, c.number);
    EXPECT_EQ(raised.text, text);
    ASSERT_EQ(boxes_.Count(), ++boxes);
    std::string shown = boxes_.Last().prompt;
    // The prompt may hold \r line breaks, which are stripped before comparing with the raised
    // text.
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    EXPECT_EQ(shown, text);
    // The log entry joins the number, " System Error" and the same text.
    EXPECT_EQ(resultstests::Count(Log(), std::to_string(c.number) + " System Error" + text), 1u);
    // Later writes raise the same without a second box.
    EXPECT_EQ(testsupport::RaisedBy([&] { file.Flush(site); }).text, text);
    EXPECT_EQ(boxes_.Count(), boxes);
  }
}

TEST_F(TempResultFiles, AFileThatCannotBeOpenedStopsTheRunVisibly) {
  clsYPRvFResults results;
  results.NumFLevels(1);
  // A plain file where the collection's folder should be: nothing can be created inside it.
  const fs::path folder = fs::path(results.AbsoluteFile().Path()).parent_path();
  // A plain file with the folder's name makes creating the folder fail with "File exists".
  std::ofstream(folder.string()) << "in the way";
  const auto first = testsupport::RaisedBy(
      [&] { results.AppendYPRResults(Curve(1, 1), Curve(1, 1), Curve(1, 1), Curve(1, 1)); });
  EXPECT_EQ(first.number, 75);
  EXPECT_EQ(first.text, "Cannot make the temporary folder " + folder.string() +
                            ": File exists. Temporary result files are kept under " +
                            platform::SystemTempFolder() +
                            "; set TMPDIR to another folder to move them.");
  EXPECT_EQ(boxes_.Count(), 1u);
  // No file was opened, so the file number stays 0.
  EXPECT_EQ(results.AbsoluteFile().FileNumber(), 0);
  // The next append is refused again without a second box.
  const auto second = testsupport::RaisedBy(
      [&] { results.AppendYPRResults(Curve(1, 1), Curve(1, 1), Curve(1, 1), Curve(1, 1)); });
  EXPECT_EQ(second.number, 75);
  EXPECT_EQ(boxes_.Count(), 1u);
  // Removes the blocking file so later tests can make the folder.
  fs::remove(folder);
}

}  // namespace
