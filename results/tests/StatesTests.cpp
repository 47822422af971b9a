/*
 * Tests the per-simulation result states and the reference-point collections clsYPRResults and
 * clsYieldResults. A state holds one value per simulation, numbered from 1, and raises error 9
 * outside that range. RaisedBy captures the number and text of what a call raises. Each collection
 * sizes only the states chosen through DoReferencePoints, which must come before NumSimulations.
 * Show then passes them to a result window through a callback in resultwindows::Windows() that a
 * test can replace.
 */
#include <gtest/gtest.h>

#include "results/clsTargets.h"
#include "results/clsYPRResults.h"
#include "results/clsYPRZeroState.h"
#include "results/clsYieldResults.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::RaisedBy;

TEST(States, HoldOneValuePerSimulationFromOne) {
  clsYieldState state;
  EXPECT_EQ(state.Name(), "clsYieldState");
  EXPECT_EQ(clsYPRZeroState().Name(), "clsYPRZeroState");
  // A state with no count has no slots, so even simulation 1 raises.
  EXPECT_EQ(RaisedBy([&] { state.F(1); }).number, 9);
  state.NumSimulations(5);
  // A new count gives every slot a value of zero.
  EXPECT_EQ(state.F(1), 0.0);
  EXPECT_EQ(state.TotalBiomass(5), 0.0);
  // Index 0 and one past the count are both out of range, for reading and for writing.
  for (long i : {0L, 6L}) {
    EXPECT_EQ(RaisedBy([&] { state.Recruitment(i); }).number, 9);
    EXPECT_EQ(RaisedBy([&] { state.Recruitment(i, 1); }).number, 9);
  }
  state.F(2, -1);  // a marker of a simulation without a solution
  state.Yield(2, 0.25);
  EXPECT_EQ(state.F(2), -1.0);
  EXPECT_EQ(state.Yield(2), 0.25);
  // Entering the count again clears every stored value back to zero.
  state.NumSimulations(5);
  EXPECT_EQ(state.Yield(2), 0.0);
  // A count of 0 is refused. Afterwards simulation 1 raises again, so the refused call leaves the
  // state without slots.
  EXPECT_EQ(RaisedBy([&] { state.NumSimulations(0); }).number, 9);
  EXPECT_EQ(RaisedBy([&] { state.F(1); }).number, 9);
}

TEST(States, ANewTargetsRecordIsAllFalseAndZero) {
  const clsTargets targets;
  // A default clsTargets has every flag false and every target value zero.
  EXPECT_FALSE(targets.DoSSBTarget || targets.DoTotalBiomassTarget ||
               targets.DoFishableBiomassTarget || targets.doF0pt1 || targets.doF0ptX ||
               targets.DoMaximumYPR);
  EXPECT_EQ(targets.SSBTarget + targets.TotalBiomassTarget + targets.FishableBiomassTarget +
                targets.Value0ptX,
            0.0);
}

class ReferencePoints : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;
  resultstests::WindowsRestored windows_;
};

TEST_F(ReferencePoints, OnlyChosenStatesAreSizedAndShown) {
  std::optional<resultwindows::YPRResultsWindowData> given;
  // Captures the data the window would get. Returning true makes Show return 1.
  resultwindows::Windows().YPRResults = [&](const resultwindows::YPRResultsWindowData& data) {
    given = data;
    return true;
  };
  clsYPRResults results;
  EXPECT_EQ(results.Name(), "clsYPRResults");
  // The text uses \r as its line break.
  EXPECT_EQ(RaisedBy([&] { results.NumSimulations(3); }).text,
            "You must call DoReferencePoints before\ryou enter the number of simulations");
  EXPECT_EQ(RaisedBy([&] { results.MaxYPR(); }).text,
            "Number of simulations has not been entered yet.");
  // Show without a count does not raise: it returns 0 and logs error 100.
  EXPECT_EQ(results.Show(), 0);
  EXPECT_EQ(resultstests::Count(resultstests::Log(),
                                "100 Number of simulations has not been entered. in FUNCTION "
                                "Show of clsYPRResults (Kestova.dll)"),
            1u);

  // Only the states chosen by these flags are sized. F01 is not chosen, so reading from it raises
  // 9.
  results.DoReferencePoints(true, false, false, false, false, false, true, true);
  results.NumSimulations(3);
  EXPECT_EQ(results.MaxYPR()->NumSimulations(), 3);
  EXPECT_EQ(results.AbsenceFishing()->NumSimulations(), 3);
  EXPECT_EQ(results.Parameters()->NumSimulations(), 3);
  EXPECT_EQ(RaisedBy([&] { results.F01()->F(1); }).number, 9);
  results.MaxYPR()->F(2, 0.4);
  // Entering the count again resets the chosen states, so F(2) goes back to 0.
  results.NumSimulations(3);
  EXPECT_EQ(results.MaxYPR()->F(2), 0.0);

  results.mobjTargets()->SSBTarget = 0.3;
  // After a null is set, Show passes a new state with no simulations instead of a null.
  results.AbsenceFishing(nullptr);  // an empty reference is made anew for the window
  EXPECT_EQ(results.Show(), 1);
  ASSERT_TRUE(given);
  EXPECT_EQ(given->Targets, results.mobjTargets());
  EXPECT_EQ(given->NumSimulations, 3);
  EXPECT_EQ(given->MaxYPR, results.MaxYPR());
  EXPECT_EQ(given->F01, nullptr);
  ASSERT_NE(given->AbsenceFishing, nullptr);
  EXPECT_EQ(given->AbsenceFishing->NumSimulations(), 0);
  EXPECT_EQ(given->Parameters, results.Parameters());

  // The states remain, but the count is forgotten. NumSimulations then raises 100, and Show passes
  // null for the states.
  results.SetNothingEntered();
  EXPECT_NE(results.MaxYPR(), nullptr);
  EXPECT_EQ(RaisedBy([&] { results.NumSimulations(3); }).number, 100);
  results.Show();
  EXPECT_EQ(given->MaxYPR, nullptr);
  EXPECT_EQ(given->Parameters, nullptr);
}

TEST_F(ReferencePoints, YieldCollectionHandsOverItsFourStates) {
  std::optional<resultwindows::YieldResultsWindowData> given;
  // Returning false makes Show return 0.
  resultwindows::Windows().YieldResults = [&](const resultwindows::YieldResultsWindowData& data) {
    given = data;
    return false;
  };
  clsYieldResults results;
  EXPECT_EQ(results.Name(), "clsYieldResults");
  // With nothing chosen, the window gets null for each state but still gets a Targets record.
  results.DoReferencePoints(false, false, false, false, false, false);
  results.NumSimulations(10);
  EXPECT_EQ(results.Show(), 0);
  ASSERT_TRUE(given);
  EXPECT_EQ(given->MSY, nullptr);
  EXPECT_EQ(given->Parameters, nullptr);
  EXPECT_EQ(given->NumSimulations, 10);
  ASSERT_NE(given->Targets, nullptr);

  results.DoReferencePoints(false, true, false, false, true, true);
  results.NumSimulations(10);
  results.SSBTarget()->F(10, 0.22);
  results.Show();
  // The window gets the same SSBTarget the collection filled, so it sees 0.22 for simulation 10.
  EXPECT_EQ(given->SSBTarget->F(10), 0.22);
  EXPECT_EQ(given->MSY, nullptr);
  EXPECT_EQ(given->AbsenceFishing->NumSimulations(), 10);
}

}  // namespace
