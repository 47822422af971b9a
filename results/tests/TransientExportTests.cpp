/*
 * Tests the CSV export of the transient results window. Each save queues a file name with the
 * FileDialogs seam, clicks cmdSaveData and reads the file back. TransientRun writes the record
 * files, and Record gives every record a distinct value, so each field's source can be read from
 * the output. The cases cover the absolute and relative layouts, F written with 15 significant
 * digits, the per-line WhileBusy calls, the one-quantity export and a cancelled dialog.
 */
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "parameters/CsvFile.h"
#include "results/tests/ResultsTestSupport.h"
#include "results/tests/TransientTestSupport.h"

namespace {

using namespace resultstests;

class TransientExport : public ::testing::Test {
 protected:
  // The path is queued as the answer to the next file dialog, so it has to be chosen before the
  // click that opens that dialog.
  std::string Export(frmTransientResults& form, const std::string& name) {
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

// Record k of the temporary file holds k + 0.5 (simulation s, quantity v, year y).
double Record(long s, int v, long y, long years) {
  // Records are numbered from 1 by simulation, then quantity, then year. Each quantity spans years
  // + 1 records and each simulation spans 5 (years + 1). With 2 years, s = 2, v = 1, y = 0 gives
  // 15 + 0 + 0 + 1 = 16, so the value is 16.5.
  return static_cast<double>(5 * (years + 1) * (s - 1) + (v - 1) * (years + 1) + y + 1) + 0.5;
}

TEST_F(TransientExport, NoYearsGiveOneFieldAQuantity) {
  const auto value = [](long s, int v, long y) { return Record(s, v, y, 0); };
  // Relative values are a hundredth of the absolute ones, so 1.5 in the first file appears as
  // 0.015 in the second.
  TransientRun run(
      2, 0, value, [&](long s, int v, long y) { return value(s, v, y) / 100; },
      [](long) { return 0.35; });
  auto form = run.Form();
  EXPECT_EQ(Export(*form, "absolute.csv"),
            "\"Simulation\",\"Yield\",\"Recruitment\",\"Spawning stock biomass\","
            "\"Fishable biomass\",\"Total biomass\",\r\n"
            "\" \",0,0,0,0,0,\r\n"
            "\"number\",0.35,0.35,0.35,0.35,0.35,\r\n"
            "1,1.5,2.5,3.5,4.5,5.5,\r\n"
            "2,6.5,7.5,8.5,9.5,10.5,\r\n");
  // In the relative layout the headings become ratios, and the year row is written before the F
  // row instead of after it.
  form->optFractionUnexploited->setChecked(true);
  EXPECT_EQ(Export(*form, "relative.csv"),
            "\"Simulation\",\"Yield / FishB0\",\"Recruitment / R0\",\"SSB / SSB0\","
            "\"FishB / FishB0\",\"TotalB / TotalB0\",\r\n"
            "\"number\",\"Year: 0\",\"Year: 0\",\"Year: 0\",\"Year: 0\",\"Year: 0\",\r\n"
            "\" \",\"F: 0.35\",\"F: 0.35\",\"F: 0.35\",\"F: 0.35\",\"F: 0.35\",\r\n"
            "1,0.015,0.025,0.035,0.045,0.055,\r\n"
            "2,0.065,0.075,0.085,0.095,0.105,\r\n");
  EXPECT_FALSE(form->prgProgressBar->isVisible());
  EXPECT_EQ(boxes_.Count(), 0u);
}

// An F such as 0.1 + 0.2 is written as 0.3 (15 significant digits); the results in full.
TEST_F(TransientExport, FIsWrittenAsMeantAndResultsInFull) {
  const auto value = [](long, int, long) { return 0.1 + 0.2; };
  TransientRun run(1, 0, value, value, [](long) { return 0.1 + 0.2; });
  auto form = run.Form();
  const std::string absolute = Export(*form, "absolute.csv");
  EXPECT_NE(absolute.find("\"number\",0.3,0.3,0.3,0.3,0.3,\r\n"), std::string::npos) << absolute;
  // F is written at 15 significant digits, but result values keep full precision, so 0.1 + 0.2
  // appears as 0.30000000000000004.
  EXPECT_NE(absolute.find("1,0.30000000000000004,"), std::string::npos) << absolute;
  form->optFractionUnexploited->setChecked(true);
  const std::string relative = Export(*form, "relative.csv");
  EXPECT_NE(relative.find("\" \",\"F: 0.3\",\"F: 0.3\","), std::string::npos) << relative;
}

TEST_F(TransientExport, EachSimulationLineHoldsItsOwnRecordsAndOneVariableRowsMatch) {
  const auto value = [](long s, int v, long y) { return Record(s, v, y, 2); };
  TransientRun run(2, 2, value, nullptr);
  auto form = run.Form();
  long lines = 0;
  form->WhileBusy = [&] { ++lines; };
  const std::string text = Export(*form, "two.csv");
  // With 2 years, simulation 2 holds records 16 to 30, and that is the final line checked below.
  EXPECT_EQ(lines, 4);  // the heading, the F lines and two simulations
  std::string second = "2,";
  for (int k = 16; k <= 30; ++k) second += csv::NumberField(k + 0.5);
  EXPECT_EQ(text.substr(text.size() - second.size() - 2), second + "\r\n");
  EXPECT_NE(text.find("\"Simulation\",\"Yield\",\" \",\" \",\"Recruitment\",\" \",\" \","),
            std::string::npos);
  // Each quantity spans three columns here, labelled with the years 0, 1 and 2.
  EXPECT_NE(text.find("\r\n\" \",0,1,2,0,1,2,"), std::string::npos);

  // Quantity 3 alone: its rows hold the SSB part of the raw lines.
  const std::string path = dir_.File("ssb.csv");
  {
    csv::CsvFile one(path);
    // In this export the second row holds each year's F (the run's default 0.1 y) rather than the
    // year numbers. Simulation 1, quantity 3 starts at record 0 + 2 × 3 + 0 + 1 = 7, hence 7.5.
    form->SaveOneVariablevYear("3", 3, one, form->YieldFileNum());
    one.Commit();
  }
  EXPECT_EQ(testsupport::ReadAll(path),
            "\"Simulation\",\"3\",\" \",\" \",\r\n\" \",0,0.1,0.2,\r\n1,7.5,8.5,9.5,\r\n"
            "2,22.5,23.5,24.5,\r\n");
  // Simulation 2's full line starts with the same records, 16.5 onward, so the one-quantity rows
  // line up with it.
  EXPECT_NE(text.find("2,16.5,17.5,18.5,19.5,20.5,21.5,22.5,23.5,24.5,"), std::string::npos);
}

TEST_F(TransientExport, ACancelledSaveWritesNothingAndShowsNoProgress) {
  TransientRun run(
      2, 1, [](long s, int v, long y) { return Record(s, v, y, 1); }, nullptr);
  auto form = run.Form();
  bool busy = false;
  form->WhileBusy = [&] { busy = true; };
  // The next file dialog returns no name, so the save must stop before any line, progress bar or
  // file.
  files_.Cancel();
  form->cmdSaveData->click();
  EXPECT_FALSE(busy);
  EXPECT_FALSE(form->prgProgressBar->isVisible());
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
  EXPECT_EQ(boxes_.Count(), 0u);
}

}  // namespace
