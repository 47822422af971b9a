/*
 * Tests the full-data export of the yield-versus-F window. The file chosen in the test's file
 * dialog gets one block per quantity, and each block has a heading line, a line of F levels and
 * one line per simulation, every line ending in CR LF. Further tests cover relative and
 * per-recruit headings, the text of summed F levels, replacing a file and cancelling, failures
 * shown in a message box, and the decimal point and disabled commands while an export runs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "results/tests/FCurveTestSupport.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/Locale.h"

namespace {

using namespace resultstests;

class FCurveExport : public ::testing::Test {
 protected:
  // Chooses the path in the test dialog, clicks the export button and returns the bytes found at
  // that path.
  std::string Export(frmFCurveResults& form, const std::string& name) {
    const std::string path = dir_.File(name);
    files_.Choose(path);
    form.cmdSaveData->click();
    return testsupport::ReadAll(path);
  }

  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
  testsupport::MessageBoxes boxes_;
  testsupport::FileDialogs files_;
};

// The example of the file format: two simulations, F 1, 3 and 5.
double Example(long s, int q, long i) {
  const double first[] = {120.5, 240, 310.25};
  // Simulation 1's yield takes fixed values with decimals; every other value encodes quantity,
  // simulation and level, e.g. quantity 2, simulation 1, level 3 gives 2000 + 10 + 3 = 2013.
  return s == 1 && q == 1 ? first[i - 1] : 1000.0 * q + 10.0 * static_cast<double>(s) + i;
}

TEST_F(FCurveExport, AbsoluteYieldFileHasOneBlockPerQuantity) {
  FCurveRun run(true, 2, 3, 1, 2, Example, nullptr);
  auto form = run.Form();
  const std::string text = Export(*form, "yield.csv");
  const std::string firstBlock =
      "\"Simulation\",\"Yield\",\" \",\" \",\r\n"
      "\" \",1,3,5,\r\n"
      "1,120.5,240,310.25,\r\n"
      "2,1021,1022,1023,\r\n"
      "\"Simulation\",\"Recruitment\",\" \",\" \",\r\n";
  EXPECT_EQ(text.substr(0, firstBlock.size()), firstBlock);
  // Five quantities of four lines each (heading, F levels, two simulations) give 20 line ends.
  EXPECT_EQ(Count(text, "\r\n"), 5u * 4u);
  for (const char* name : {"Spawning stock biomass", "Fishable biomass", "Total biomass"}) {
    EXPECT_NE(text.find(std::string("\"Simulation\",\"") + name + "\","), std::string::npos);
  }
  // The last line holds the last simulation's total biomass, the last records of the file.
  const std::string lastLine = "\r\n2,5021,5022,5023,\r\n";
  EXPECT_EQ(text.substr(text.size() - lastLine.size()), lastLine);
  // The save dialog was opened with its second filter selected.
  EXPECT_EQ(files_.Shown().at(0).filterIndex, 2);
  EXPECT_FALSE(form->prgProgressBar->isVisible());
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(FCurveExport, RelativeAndPerRecruitFilesNameTheirQuantities) {
  FCurveRun yield(true, 1, 1, 0.25, 0.1, Example, Example);
  auto form = yield.Form();
  form->optFractionUnexploited->setChecked(true);
  const std::string relative = Export(*form, "relative.csv");
  // One F level and one simulation: two fields a heading and three lines a block.
  const std::string block =
      "\"Simulation\",\"Yield / FishB0\",\r\n\"Number\",0.25,\r\n1,120.5,\r\n";
  EXPECT_EQ(relative.substr(0, block.size()), block);
  EXPECT_NE(relative.find("\"TotalB / TotalB0\""), std::string::npos);
  // With one simulation, five blocks of three lines give 15 line ends.
  EXPECT_EQ(Count(relative, "\r\n"), 15u);

  FCurveRun ypr(false, 2, 2, 0, 1, Example, nullptr);
  auto perRecruit = ypr.Form();
  const std::string text = Export(*perRecruit, "ypr.csv");
  // The per-recruit export has four blocks, each heading in kg; total biomass is quantity 4, so
  // simulation 1 at level 1 reads 4011.
  EXPECT_EQ(Count(text, "\"Simulation\""), 4u);
  EXPECT_EQ(Count(text, "(kg)\""), 4u);
  EXPECT_NE(text.find("\"TotalB-per-recruit (kg)\",\" \",\r\n\" \",0,1,\r\n1,4011,4012,\r\n"),
            std::string::npos);
}

// F levels summed step by step are written as the levels meant, so that a script finds F 0.8;
// the results keep every digit they have.
TEST_F(FCurveExport, FLevelsAreWrittenAsMeantAndResultsInFull) {
  FCurveRun run(
      true, 1, 6, 0.3, 0.1, [](long, int, long i) { return i == 1 ? 0.1 + 0.2 : 1.0; }, nullptr);
  auto form = run.Form();
  const std::string text = Export(*form, "levels.csv");
  const std::string block =
      "\"Simulation\",\"Yield\",\" \",\" \",\" \",\" \",\" \",\r\n"
      "\" \",0.3,0.4,0.5,0.6,0.7,0.8,\r\n"
      "1,0.30000000000000004,1,1,1,1,1,\r\n";
  EXPECT_EQ(text.substr(0, block.size()), block);
}

TEST_F(FCurveExport, ExportingTwiceReplacesTheFileAndCancelWritesNothing) {
  FCurveRun run(true, 2, 3, 1, 2, Example, nullptr);
  auto form = run.Form();
  const std::string first = Export(*form, "twice.csv");
  EXPECT_EQ(Export(*form, "twice.csv"), first);  // a complete new file, never appended
  files_.Cancel();
  form->cmdSaveData->click();
  // Cancelling writes nothing, so the folder still holds only twice.csv.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(FCurveExport, AFailureIsShownAndLeavesTheOldFileAsItWas) {
  FCurveRun run(true, 2, 3, 1, 2, Example, nullptr);
  auto form = run.Form();
  // A path in a folder that does not exist cannot be opened; the box names the file and the
  // system's reason.
  const std::string missing = dir_.File("no folder/out.csv");
  files_.Choose(missing);
  form->cmdSaveData->click();
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt,
            "The file " + missing + " could not be written: No such file or directory");
  EXPECT_EQ(boxes_.Last().title, "Save all data");
  EXPECT_FALSE(form->prgProgressBar->isVisible());

  // A record past the end of the temporary file stops the export; the old file stays.
  const std::string kept = dir_.File("kept.csv");
  std::ofstream(kept) << "old";
  // Asking for a third simulation when the run wrote only two makes the export read past the end
  // of the results file.
  form->NumSimulations(3);
  files_.Choose(kept);
  form->cmdSaveData->click();
  ASSERT_EQ(boxes_.Count(), 2u);
  EXPECT_EQ(boxes_.Last().prompt, "The results file " + run.Results().AbsoluteFile().Path() +
                                      " could not be read: Input past end of file");
  // The failed export leaves kept.csv with its old bytes and adds no second file to the folder.
  EXPECT_EQ(testsupport::ReadAll(kept), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);
  // The export button is enabled again after the failure.
  EXPECT_TRUE(form->cmdSaveData->isEnabled());
}

TEST_F(FCurveExport, AReadOnlyFolderIsAFailureToo) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  FCurveRun run(true, 1, 1, 1, 2, Example, nullptr);
  auto form = run.Form();
  const auto folder = dir_.Path() / "locked";
  std::filesystem::create_directory(folder);
  // Read and execute only: the folder can be listed, but no file can be created in it.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  files_.Choose((folder / "out.csv").string());
  form->cmdSaveData->click();
  // Write permission is restored before the assertions, so the folder can still be removed even if
  // an assertion stops the test.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(FCurveExport, NumbersKeepThePointInAGermanLocaleAndCommandsWaitForTheExport) {
  // The German locale uses a decimal comma by default; the file must still show points, e.g.
  // simulation 1 at level 1 gives 0.5 + 1 = 1.5.
  testsupport::DefaultLocale german("de_DE");
  FCurveRun run(
      true, 2, 2, 0.25, 0.5, [](long s, int, long i) { return 0.5 * s + i; }, nullptr);
  auto form = run.Form();
  int lines = 0;
  // WhileBusy runs once per line written, 5 quantities of 4 lines giving 20, while both commands
  // are disabled.
  form->WhileBusy = [&] {
    ++lines;
    EXPECT_FALSE(form->cmdSaveData->isEnabled());
    EXPECT_FALSE(form->cmdTableResults->isEnabled());
    form->SaveRawDataToFile();  // no export inside an export
  };
  const std::string text = Export(*form, "german.csv");
  EXPECT_EQ(lines, 5 * 4);
  const std::string start = "\"Simulation\",\"Yield\",\" \",\r\n\" \",0.25,0.75,\r\n1,1.5,2.5,\r\n";
  EXPECT_EQ(text.substr(0, start.size()), start);
  // The commands become available again once the export has finished.
  EXPECT_TRUE(form->cmdSaveData->isEnabled());
}

}  // namespace
