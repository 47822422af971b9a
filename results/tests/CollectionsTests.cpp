/*
 * Tests the result collections that pass their data to a result window. Each Show builds a window
 * record from what has been entered and calls the window function installed in
 * resultwindows::Windows(). The tests check the order the collections need (DoResults before
 * NumSimulations, years before F), the errors and log lines raised when that order is broken, and
 * what SetNothingEntered keeps and drops.
 */
#include <gtest/gtest.h>

#include <optional>

#include "results/clsLFResults.h"
#include "results/clsSimulationParameters.h"
#include "results/clsTransientResults.h"
#include "results/clsYPRvFResults.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/Raised.h"

namespace {

using resultstests::Count;
using resultstests::Log;
using testsupport::RaisedBy;

constexpr const char* kDoResultsFirst =
    "You must call DoResults before\ryou enter the number of simulations";
constexpr const char* kNotYet = "Number of simulations has not been entered yet.";

class Collections : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;
  resultstests::WindowsRestored windows_;
};

TEST_F(Collections, FCurveShowHandsTheGridRecordAndFilesToItsWindow) {
  std::optional<resultwindows::FCurveWindowData> given;
  resultwindows::Windows().YPRvF = [&](const resultwindows::FCurveWindowData& data) {
    given = data;
    return true;
  };
  clsYPRvFResults results;
  EXPECT_EQ(results.Name(), "clsYPRvFResults");
  // Before DoResults a count is refused and there is no record, so Show logs error 100, returns 0
  // and never calls the window.
  EXPECT_EQ(RaisedBy([&] { results.NumSimulations(5); }).text, kDoResultsFirst);
  EXPECT_EQ(RaisedBy([&] { results.Parameters(); }).text, kNotYet);
  EXPECT_EQ(results.Show(), 0);
  EXPECT_FALSE(given);
  EXPECT_EQ(Count(Log(),
                  "100 Number of simulations has not been entered. in FUNCTION Show of "
                  "clsYPRvFResults (Kestova.dll)"),
            1u);

  results.StartF(0.1);
  results.StepF(0.05);
  results.NumFLevels(2);
  results.DoResults(true);
  // After DoResults(true) the count creates a record, and every later call to Parameters returns
  // that same pointer.
  results.NumSimulations(4);
  const auto record = results.Parameters();
  EXPECT_EQ(record->NumSimulations(), 4);
  EXPECT_EQ(results.Parameters(), record);
  EXPECT_EQ(results.Show(), 1);
  ASSERT_TRUE(given);
  EXPECT_EQ(given->NumSimulations, 4);
  EXPECT_EQ(given->StartF, 0.1);
  EXPECT_EQ(given->StepF, 0.05);
  EXPECT_EQ(given->NumFLevels, 2);
  EXPECT_EQ(given->Parameters, record);
  // No append yet: no file is open.
  EXPECT_EQ(given->FileNum, 0);
  EXPECT_EQ(given->ZeroFileNum, 0);

  // Appending zero-F results opens the relative file, whose number reaches the window as
  // ZeroFileNum, while FileNum stays 0.
  results.AppendYPRZeroResults({0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2});
  EXPECT_EQ(results.Show(), 1);
  EXPECT_EQ(given->FileNum, 0);
  EXPECT_EQ(given->ZeroFileNum, results.RelativeFile().FileNumber());
  EXPECT_GT(given->ZeroFileNum, 0);

  // Back before DoResults: Show still works, a new count is refused.
  results.SetNothingEntered();
  EXPECT_EQ(results.Show(), 1);
  // SetNothingEntered takes the record away from the window but keeps the count already entered.
  EXPECT_EQ(given->Parameters, nullptr);
  EXPECT_EQ(RaisedBy([&] { results.NumSimulations(3); }).number, 100);
  EXPECT_EQ(results.NumSimulations(), 4);
}

TEST_F(Collections, WithoutARecordOrAWindowShowGivesNoRecordOrZero) {
  clsYPRvFResults results;
  results.DoResults(false);
  results.NumSimulations(2);
  const auto record = results.Parameters();
  // DoResults(false) still yields a record, but that record reports that no count was entered.
  EXPECT_FALSE(record->NumSimulationsEntered());
  // No window installed: logged, result 0.
  resultwindows::Windows().YPRvF = nullptr;
  EXPECT_EQ(results.Show(), 0);
  EXPECT_EQ(Count(Log(), "91 Object variable not set in FUNCTION Show of clsYPRvFResults"), 1u);
  bool cancelled = false;
  resultwindows::Windows().YPRvF = [&](const resultwindows::FCurveWindowData& data) {
    // After DoResults(false) the window gets no record, and a window that returns false makes Show
    // return 0.
    cancelled = data.Parameters == nullptr;
    return false;
  };
  EXPECT_EQ(results.Show(), 0);
  EXPECT_TRUE(cancelled);
}

TEST_F(Collections, TransientShowGivesYearsOnlyWhenEntered) {
  std::optional<resultwindows::TransientWindowData> given;
  resultwindows::Windows().Transient = [&](const resultwindows::TransientWindowData& data) {
    given = data;
    return false;
  };
  clsTransientResults results;
  EXPECT_EQ(results.Name(), "clsTransientResults");
  // Setting F before NumYears raises a text error, and reading it raises error 9.
  EXPECT_EQ(RaisedBy([&] { results.F(3, 0.2); }).text,
            "You must enter the number of years before entering F");
  EXPECT_EQ(RaisedBy([&] { results.F(3); }).number, 9);
  results.DoResults(true);
  results.NumSimulations(50);
  EXPECT_EQ(results.Parameters()->NumSimulations(), 50);
  // The window returns false, so Show returns 0; with no years entered, NumYears is empty and F
  // has no entries.
  EXPECT_EQ(results.Show(), 0);
  ASSERT_TRUE(given);
  EXPECT_FALSE(given->NumYears);
  EXPECT_TRUE(given->F.empty());

  results.NumYears(10);
  // Years run from 0 to NumYears, so ten years hold eleven F values and year 11 is out of range.
  for (long y = 0; y <= 10; ++y) results.F(y, 0.1 * y);
  EXPECT_EQ(RaisedBy([&] { results.F(11, 1); }).number, 9);
  results.Show();
  EXPECT_EQ(given->NumYears, 10);
  ASSERT_EQ(given->F.size(), 11u);
  EXPECT_DOUBLE_EQ(given->F[10], 1.0);
  // Entering the same number of years again clears the values, so year 4, which held 0.4, now
  // reads 0.
  results.NumYears(10);
  EXPECT_EQ(results.F(4), 0.0);
  results.NumYears(-1);  // no years, and the collection stays usable
  EXPECT_EQ(RaisedBy([&] { results.F(0); }).number, 9);

  results.SetNothingEntered();
  // After SetNothingEntered a new count needs DoResults again, while the count of 50 is kept.
  EXPECT_EQ(RaisedBy([&] { results.NumSimulations(5); }).text, kDoResultsFirst);
  EXPECT_EQ(results.NumSimulations(), 50);
}

TEST_F(Collections, TransientSSBDisplaysGetTheirTexts) {
  std::string shown;
  std::optional<resultwindows::SSBRefPtWindowData> graph;
  resultwindows::Windows().TransientSSB = [&](const std::string& result) { shown = result; };
  resultwindows::Windows().SSBRefPt = [&](const resultwindows::SSBRefPtWindowData& data) {
    graph = data;
  };
  clsTransientResults results;
  results.ShowSSBRefPt1("0.2", "converged", "F = 0.31", "100 simulations");
  // The one-sentence display receives only the third argument.
  EXPECT_EQ(shown, "F = 0.31");
  EXPECT_EQ(results.showSSBRefPt({0, 0.1, 0.2, 0.3}, {0, 0.02, 0.08, 0}, 3, true), 0);
  ASSERT_TRUE(graph);
  // The graph leaves out element 0 of the X values and puts the count 3 into its ZBrent text.
  EXPECT_EQ(graph->X, (std::vector<double>{0.1, 0.2, 0.3}));
  EXPECT_EQ(graph->ZBrentResult, "ZBrent used 3 iterations");
  // The last probability is 0, so the point before it is the estimate.
  EXPECT_EQ(graph->MortRefPt, "estimate of F to produce 10% of sims with SSB < 20% SSBo = 0.2");
}

TEST_F(Collections, LengthFrequencyShowDefaultsTheAgeRange) {
  std::optional<resultwindows::LFWindowData> given;
  resultwindows::Windows().LFResults = [&](const resultwindows::LFWindowData& data) {
    given = data;
    return true;
  };
  clsLFResults carrier;
  carrier.NumYears(5);
  // With years entered but no sample size, Show logs error 100 and returns 0.
  EXPECT_EQ(carrier.Show(), 0);
  EXPECT_EQ(Count(Log(),
                  "100 Number of years or samples not entered. in SUB Show of "
                  "clsLFResults (Kestova.dll)"),
            1u);
  carrier.SampleSize(200);
  carrier.Parameters()->NumSimulations(1);
  carrier.Parameters()->SaveMaxAge(1, 25);

  struct Case {
    std::optional<double> step;
    double expectedStep;
    long expectedMax;
  };
  // 25 / 40 = 0.625 rounds to 0.62, halves to even.
  for (const Case& c : {Case{std::nullopt, 0.62, 25}, Case{2.0, 2.0, 25}}) {
    // Only the second case sets a step; the first case uses the default derived from the maximum
    // age of 25 saved above.
    if (c.step) carrier.AgeFStep(*c.step);
    EXPECT_EQ(carrier.Show(), 1);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->AgeFMin, 0);
    EXPECT_EQ(given->AgeFMax, c.expectedMax);
    EXPECT_DOUBLE_EQ(given->AgeFStep, c.expectedStep);
  }
  EXPECT_EQ(given->SampleSize, 200);
  // F holds one value for each year from 0 to 5: six zeros for five years.
  EXPECT_EQ(given->F, std::vector<double>(6, 0.0));
  EXPECT_FALSE(given->LFMin);
  EXPECT_FALSE(given->LFFileName);
  EXPECT_EQ(given->Parameters, carrier.Parameters());

  // An empty age range still gives a usable step.
  clsLFResults empty;
  empty.NumYears(1);
  empty.SampleSize(1);
  EXPECT_EQ(empty.Show(), 1);
  EXPECT_EQ(given->AgeFMax, 0);
  EXPECT_GT(given->AgeFStep, 0);

  // SetNothingEntered makes Show fail again but keeps the sample size.
  carrier.SetNothingEntered();
  EXPECT_EQ(carrier.Show(), 0);
  EXPECT_EQ(carrier.SampleSize(), 200);
}

}  // namespace
