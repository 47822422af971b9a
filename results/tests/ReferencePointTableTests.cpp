/*
 * Tests the table of results made by the reference-point windows, their Print and Help buttons,
 * and the error boxes and log lines these give. FillTableResults copies the state chosen by the
 * reference-point and display options into a clsArrayOutput. Its caption, headings and cells are
 * read back through 1-based rows and columns. ShowTableResults and the cmdTableResults button put
 * the table in a dialog. The fixture holds one yield and one yield-per-recruit window, and
 * ResultWindowButtons also restores the print settings it changes.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "errors/ErrorLogging.h"
#include "parameters/clsArrayOutput.h"
#include "parameters/frmArrayOutput.h"
#include "platform/Printing.h"
#include "results/NumberText.h"
#include "results/tests/ReferencePointTestSupport.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Locale.h"
#include "testsupport/NamedPipe.h"
#include "testsupport/Seams.h"

namespace {

using namespace resultstests;

// Collects the headings of columns 1 to Cols, in order.
std::vector<std::string> Headings(const clsArrayOutput& table) {
  std::vector<std::string> headings;
  for (short c = 1; c <= table.Cols(); ++c) headings.push_back(table.Headings(c));
  return headings;
}

// Collects one row's cells, with columns counted from 1.
std::vector<std::string> Row(const clsArrayOutput& table, long row) {
  std::vector<std::string> cells;
  for (long c = 1; c <= table.Cols(); ++c) cells.push_back(table.Data(row, c));
  return cells;
}

class ReferencePointTable : public ::testing::Test {
 protected:
  // A yield window of three simulations, the second without a solution, with every state.
  void MakeYield() {
    yield_.mobjTargets = Targets();
    yield_.NumSimulations(3);
    // Options 1 to 4 each get runs with F 0.25, -1 and 0.5, so every reference point shows the
    // same three runs.
    for (int option = 1; option <= 4; ++option) yield_.State(option, YieldState({0.25, -1, 0.5}));
    yield_.AbsenceFishing(YieldZero(3));
    yield_.DrawGraph();
  }

  testsupport::DriveC drive_;
  frmReferencePointResults yield_{refpoints::YieldWindow()};
  frmReferencePointResults ypr_{refpoints::YPRWindow()};
};

TEST_F(ReferencePointTable, AbsoluteValuesWithTheMaximumsNegativeFAsInfinite) {
  MakeYield();
  clsArrayOutput table;
  ASSERT_TRUE(yield_.FillTableResults(table));
  EXPECT_EQ(table.Caption(), "Maximum sustainable yield (absolute biomass)");
  EXPECT_EQ(table.Rows(), 3);
  EXPECT_EQ(Headings(table),
            (std::vector<std::string>{"Simulation run", "Fishing mortality", "Catch (tonnes)",
                                      "Recruitment (millions)", "Spawning biomass (tonnes)",
                                      "Fishable biomass (tonnes)", "Total biomass (tonnes)"}));
  EXPECT_EQ(table.ColAlignment(1), aoAlignCentre);
  EXPECT_EQ(table.ColAlignment(2), aoAlignRight);
  // From F 0.25 the state gives catch 2.5, recruitment 25 and biomasses 250, 500 and 750, each
  // with four decimals.
  EXPECT_EQ(Row(table, 1), (std::vector<std::string>{"1", "0.2500", "2.5000", "25.0000", "250.0000",
                                                     "500.0000", "750.0000"}));
  // The run with F -1 shows its F as Infinite and every other quantity as No solution.
  EXPECT_EQ(Row(table, 2), (std::vector<std::string>{"2", "Infinite", "No solution", "No solution",
                                                     "No solution", "No solution", "No solution"}));

  yield_.optReferencePoints[2]->click();
  clsArrayOutput second;
  ASSERT_TRUE(yield_.FillTableResults(second));
  // Option 2 is the spawning-biomass target, and its caption carries the target 0.4.
  EXPECT_EQ(second.Caption(), "Target spawning biomass 0.4 (absolute biomass)");
  EXPECT_EQ(second.Data(2, 2), "No solution");
}

TEST_F(ReferencePointTable, FractionsDivideByTheirOwnUnexploitedValue) {
  MakeYield();
  auto zero = YieldZero(3);
  // Only run 3 gets a fishable B0 of 0, which forces the division failure in that row.
  zero->FishableBiomass0(3, 0);
  yield_.AbsenceFishing(zero);
  yield_.optFractionUnexploited->click();
  clsArrayOutput table;
  ASSERT_TRUE(yield_.FillTableResults(table));
  EXPECT_EQ(table.Caption(), "Maximum sustainable yield (fraction of unexploited biomass)");
  EXPECT_EQ(Headings(table), (std::vector<std::string>{
                                 "Simulation run", "Fishing mortality", "Catch / Fishable B0",
                                 "Recruitment / R0", "Spawning biomass / SSB0",
                                 "Fishable biomass / Fishable B0", "Total biomass / Total B0"}));
  // Catch 2.5 over fishable B0 8000; recruitment 25 over R0 200.
  EXPECT_EQ(Row(table, 1), (std::vector<std::string>{"1", "0.2500", "0.0003", "0.1250", "0.0625",
                                                     "0.0625", "0.0625"}));
  // Over a fishable B0 of 0 the cells stay empty and the failure is logged.
  EXPECT_EQ(Row(table, 3),
            (std::vector<std::string>{"3", "0.5000", "", "0.2500", "0.1250", "", "0.1250"}));
  // Both columns divided by fishable B0, catch and fishable biomass, stay empty in run 3, hence
  // two log lines, while the row's other cells are filled.
  EXPECT_EQ(Count(Log(), "11 Division by zero in SUB ShowTableResults of frmYieldResults"), 2u);
}

TEST_F(ReferencePointTable, TheUnexploitedStateHasItsOwnColumnsWhateverTheDisplay) {
  MakeYield();
  yield_.optFractionUnexploited->click();
  // Option 5 is the unexploited state: even with the fraction display chosen, it shows absolute B0
  // values.
  yield_.optReferencePoints[5]->click();
  clsArrayOutput table;
  ASSERT_TRUE(yield_.FillTableResults(table));
  EXPECT_EQ(table.Caption(), "Biomasses and recruitment in the absence of fishing");
  EXPECT_EQ(Headings(table),
            (std::vector<std::string>{"Simulation run", "R0 (millions)", "SSB0 (tonnes)",
                                      "Fishable B0 (tonnes)", "Total B0 (tonnes)"}));
  EXPECT_EQ(Row(table, 1),
            (std::vector<std::string>{"1", "200.0000", "4000.0000", "8000.0000", "12000.0000"}));

  ypr_.NumSimulations(1);
  ypr_.AbsenceFishing(YPRZero(1));
  ypr_.DrawGraph();
  clsArrayOutput perRecruit;
  ASSERT_TRUE(ypr_.FillTableResults(perRecruit));
  EXPECT_EQ(Headings(perRecruit),
            (std::vector<std::string>{"Simulation run", "SSB0-per-R (kg)", "FishB0-per-R (kg)",
                                      "TotalB0-per-R (kg)"}));
  // The yield-per-recruit table has no R0 column and shows its per-recruit values with five
  // decimals.
  EXPECT_EQ(Row(perRecruit, 1), (std::vector<std::string>{"1", "0.50000", "1.00000", "2.00000"}));
}

TEST_F(ReferencePointTable, PerRecruitValuesKeepFiveDecimals) {
  ypr_.NumSimulations(2);
  auto state = YPRState({0.0004, -1});
  ypr_.State(4, state);  // yield per recruit 0.00004
  ypr_.AbsenceFishing(YPRZero(2));
  ypr_.DrawGraph();
  clsArrayOutput table;
  ASSERT_TRUE(ypr_.FillTableResults(table));
  EXPECT_EQ(Headings(table),
            (std::vector<std::string>{"Simulation run", "Fishing mortality",
                                      "Yield-per-recruit (kg)", "SSB-per-recruit (kg)",
                                      "FishB-per-recruit (kg)", "TotalB-per-recruit (kg)"}));
  // Per-recruit kilograms keep five decimals, so 0.00004 to 0.00016 stay readable, while F keeps
  // four.
  EXPECT_EQ(Row(table, 1),
            (std::vector<std::string>{"1", "0.0004", "0.00004", "0.00008", "0.00012", "0.00016"}));
  EXPECT_EQ(table.Data(2, 2), "No solution");
  ypr_.optFractionUnexploited->click();
  clsArrayOutput fractions;
  ASSERT_TRUE(ypr_.FillTableResults(fractions));
  EXPECT_EQ(fractions.Headings(3), "Yield-per-R / FishB0");
  // Fractions go back to four decimals: 0.00004 over a fishable B0 per recruit of 1 reads 0.0000.
  EXPECT_EQ(fractions.Data(1, 3), "0.0000");
}

TEST_F(ReferencePointTable, CellsAreInTheUsersFormat) {
  testsupport::DefaultLocale german("de_DE");
  MakeYield();
  clsArrayOutput table;
  ASSERT_TRUE(yield_.FillTableResults(table));
  // Under German settings the cells use the decimal comma, and numbertext::Read with the user's
  // locale turns the text back into 0.25.
  EXPECT_EQ(table.Data(1, 2), "0,2500");
  EXPECT_EQ(numbertext::Read(table.Data(1, 2), numbertext::NumberLocale::User()), 0.25);
}

TEST_F(ReferencePointTable, ShowsTheTableOrTheProgrammerErrorBox) {
  MakeYield();
  testsupport::OnDialog<frmArrayOutput>([](frmArrayOutput& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Maximum sustainable yield (absolute biomass)");
    EXPECT_EQ(form.TextMatrix(2, 1).toStdString(), "Infinite");
    testsupport::Click(form, "cmdCancel");
  });
  // The queued handler checks the opened table dialog, where row 2, column 1 reads Infinite, and
  // then cancels it.
  testsupport::Click(yield_, "cmdTableResults");

  testsupport::MessageBoxes boxes;
  for (auto* form : {&yield_, &ypr_}) {
    if (form == &ypr_) {
      // The yield-per-recruit window first gets one run and a state for option 2, as the yield
      // window already has its states.
      ypr_.NumSimulations(1);
      ypr_.State(2, YPRState({0.1}));
      ypr_.DrawGraph();
    }
    // Neither display option: no table can be made.
    form->optMassInTonnes->setAutoExclusive(false);
    form->optMassInTonnes->setChecked(false);
    form->ShowTableResults();
  }
  // The two windows word their boxes differently. The yield window's box is titled Show table of
  // results, with the programmer-error prompt and button code 0. The yield-per-recruit window's
  // box is titled Table of results.
  ASSERT_EQ(boxes.Count(), 2u);
  EXPECT_EQ(boxes.Shown()[0].prompt, "Problem displaying results (programmer error)");
  EXPECT_EQ(boxes.Shown()[0].title, "Show table of results");
  EXPECT_EQ(boxes.Shown()[0].buttons, 0);
  EXPECT_EQ(boxes.Shown()[1].title, "Table of results");
}

class ResultWindowButtons : public ReferencePointTable {
 protected:
  // Puts back the printer-dialog responder, the print-to-file target and the portrait orientation
  // that these tests change.
  void TearDown() override {
    platform::SetPrinterDialogResponder(nullptr);
    platform::PrintToFile(std::nullopt);
    platform::PrinterOrientation(platform::orientation::Portrait);
  }
  testsupport::TempDir dir_;
  testsupport::MessageBoxes boxes_;
};

TEST_F(ResultWindowButtons, PrintCancelledIsSilentAndAFailureStopsWithABox) {
  const std::string file = dir_.File("page.pdf");
  platform::PrintToFile(file);
  platform::SetPrinterDialogResponder([] { return false; });
  // Answering the printer dialog with false cancels the print without a box or a file.
  testsupport::Click(yield_, "cmdPrint");
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_FALSE(std::filesystem::exists(file));

  // A throwing dialog gives one box. Its prompt starts with error 5 and the exception text, and
  // its title names the button and the window.
  platform::SetPrinterDialogResponder([]() -> bool { throw std::runtime_error("No printer"); });
  testsupport::Click(yield_, "cmdPrint");
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt.rfind("Error 5 No printer", 0), 0u);
  EXPECT_EQ(boxes_.Last().title.rfind(" cmdPrint of frmYieldResults ", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(file));

  platform::SetPrinterDialogResponder([] { return true; });
  testsupport::Click(ypr_, "cmdPrint");
  // Once accepted, the page is written to the file and the orientation ends as portrait.
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(platform::PrinterOrientation(), platform::orientation::Portrait);

  // A file in a missing folder fails with a second box, and the orientation is still put back to
  // portrait.
  platform::PrintToFile(dir_.File("missing folder/page.pdf"));
  testsupport::Click(ypr_, "cmdPrint");
  ASSERT_EQ(boxes_.Count(), 2u);
  EXPECT_EQ(boxes_.Last().title.rfind(" cmdPrint of frmYPRResults ", 0), 0u);
  EXPECT_EQ(platform::PrinterOrientation(), platform::orientation::Portrait);
}

// A print to a file that a save would refuse is told of in a save's words, in a box of its own,
// with one line in the log; nothing is opened at that name.
TEST_F(ResultWindowButtons, APrintToWhatASaveWouldRefuseSaysWhyAndWritesNothing) {
  const testsupport::DriveC drive;
  // The pipe sits where the page would go and records whether anything opened it.
  const testsupport::NamedPipe pipe(dir_.File("page.pdf"));
  platform::PrintToFile(pipe.Path());
  platform::SetPrinterDialogResponder([] { return true; });
  testsupport::Click(ypr_, "cmdPrint");
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().title, "Print");
  EXPECT_EQ(boxes_.Last().prompt, "The file " + pipe.Path() +
                                      " could not be written. It is not a regular file but a "
                                      "named pipe.");
  const std::string log = testsupport::ReadAll(ErrorLogging::TodaysLogPath());
  // Exactly one log line is written, error 75 with the file name.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("75 The file " + pipe.Path() + " could not be written."), std::string::npos)
      << log;
  EXPECT_FALSE(pipe.Opened());
  EXPECT_EQ(platform::PrinterOrientation(), platform::orientation::Portrait);
}

TEST_F(ResultWindowButtons, HelpOpensEachWindowsTopic) {
  {
    testsupport::HelpRequests help;
    testsupport::Click(yield_, "cmdHelp");
    testsupport::Click(ypr_, "cmdHelp");
    ASSERT_EQ(help.Shown().size(), 2u);
    // Both windows use the same help file; the yield window's topic is 12265 and the
    // yield-per-recruit window's is 12261.
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    EXPECT_EQ(help.Shown()[0].context, 12265);
    EXPECT_EQ(help.Shown()[1].context, 12261);
  }
  // SetHelpResponder returns the previous responder, which is put back right after the click. A
  // responder returning false makes the window show an error box titled after itself.
  auto previous = platform::SetHelpResponder([](const platform::HelpRequest&) { return false; });
  testsupport::Click(ypr_, "cmdHelp");
  platform::SetHelpResponder(std::move(previous));
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt.rfind("Error occurred when displaying help", 0), 0u);
  EXPECT_EQ(boxes_.Last().title.rfind("frmYPRResults (Kestova.dll)", 0), 0u);
}

}  // namespace
