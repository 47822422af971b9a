/*
 * Checks that transient projections run as drivers::ProjectionJob objects on a
 * drivers::SimulationRunner give, simulation by simulation, exactly what the model's own members
 * give when called in order, and leave the random stream at the same point. ByMembers is the
 * reference: it resets the seed, then draws each simulation's values, finds its unexploited
 * equilibrium and projects the schedule. ByJobs does the same through the runner's Prepare and
 * Append steps, on one or four threads, with or without a StartGuess, and counts the rollbacks
 * that Settle reports. The fixture fixes seed 11 and makes steepness uncertain, so every
 * simulation draws.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "main/drivers/ProjectionJob.h"
#include "main/drivers/SimulationRunner.h"
#include "main/tests/DriverTestSupport.h"
#include "parameters/clsRandSeed.h"
#include "parameters/modUsefulFunctions.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "stock/clsStockState.h"
#include "testsupport/Seams.h"

namespace {

struct Projected {
  bool ok = false;
  // The five series sit end to end, each NumYears + 1 long, so a single vector comparison covers
  // every year of every series.
  std::vector<double> values;  // yield, recruitment, SSB, fishable, total, year by year
  double R0 = 0;
  std::vector<double> unexploited;  // SSB0, fishable and total biomass
};

// Years run from 0 to NumYears inclusive, so 8 years give a schedule of 9 F values.
drivers::ProjectionSchedule ScheduleOf(clsSimpleModel& model) {
  clsTransientFishing& fishing = *model.TransientFishing();
  drivers::ProjectionSchedule schedule{fishing.NumYears(), {}};
  for (long y = 0; y <= schedule.NumYears; ++y) schedule.F.push_back(fishing.FInYear(y));
  return schedule;
}

// Each simulation drawn, its unexploited equilibrium and its projection by the model's members,
// then the next uniform value of the stream.
std::vector<Projected> ByMembers(clsSimpleModel& model, long n, double& next) {
  const drivers::ProjectionSchedule schedule = ScheduleOf(model);
  std::vector<Projected> all;
  model.RandSeed()->Reset();
  clsStockState zero;
  for (long s = 1; s <= n; ++s) {
    model.GenerateNewValues();
    Projected p;
    double ssb0 = 0, fb0 = 0, tb0 = 0;
    // The projection runs only if the unexploited equilibrium was found; otherwise the five series
    // stay all zero, and the jobs must give the same zeros.
    p.ok = model.EquilNoFishing(zero, &ssb0, &fb0, &tb0, &p.R0);
    p.unexploited = {ssb0, fb0, tb0};
    std::vector<std::vector<double>> q(5, std::vector<double>(schedule.F.size(), 0.0));
    if (p.ok) {
      p.ok =
          model.SimulateFishing(zero, schedule.NumYears, schedule.F, q[0], q[1], q[2], q[3], q[4]);
    }
    for (const auto& quantity : q)
      p.values.insert(p.values.end(), quantity.begin(), quantity.end());
    all.push_back(p);
  }
  // The next uniform value after the last simulation shows where the stream stands; the jobs must
  // leave it at the same point.
  next = modUsefulFunctions::NextRandom();
  return all;
}

// The same through projection jobs on the runner, under `guess` when given.
std::vector<Projected> ByJobs(clsSimpleModel& model, long n, unsigned threads, double& next,
                              long& rollbacks, drivers::StartGuess* guess = nullptr) {
  const drivers::ProjectionSchedule schedule = ScheduleOf(model);
  std::vector<Projected> all;
  model.RandSeed()->Reset();
  drivers::RunSteps steps;
  // Values are drawn from the model before the job is made, and the job takes its unexploited
  // state and draws its deviates ahead of the projection, guided by the guess when one is given.
  steps.Prepare = [&](long) {
    model.GenerateNewValues();
    auto job = std::make_unique<drivers::ProjectionJob>(schedule);
    job->Unexploited(model);
    job->DrawAhead(model, guess);
    return std::unique_ptr<drivers::SimulationJob>(std::move(job));
  };
  steps.Append = [&](drivers::SimulationJob& done) {
    // Append receives the job that Prepare made, so the downcast to ProjectionJob holds.
    auto& job = static_cast<drivers::ProjectionJob&>(done);
    Projected p{job.Ok(), {}, job.R0, {job.SSB0, job.FishableBiomass0, job.TotalBiomass0}};
    for (const auto* q :
         {&job.Yield, &job.Recruitment, &job.SSB, &job.FishableBiomass, &job.TotalBiomass}) {
      p.values.insert(p.values.end(), q->begin(), q->end());
    }
    all.push_back(p);
    // Settle's verdict is passed back to the runner; NextWithoutLookAhead is the verdict counted
    // as a rollback of the stream.
    const drivers::AppendVerdict verdict = job.Settle(model);
    if (verdict == drivers::AppendVerdict::NextWithoutLookAhead) ++rollbacks;
    return verdict;
  };
  // Nothing cancels, so the run must end Finished.
  steps.CancelPressed = [] { return false; };
  drivers::SimulationRunner runner(threads);
  EXPECT_EQ(runner.Run(1, n, steps).Outcome, drivers::RunOutcome::Finished);
  next = modUsefulFunctions::NextRandom();
  return all;
}

class ProjectionJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    services_.model.RandSeed()->FixedSeed(11);
    services_.model.RandSeed()->UseFixedSeed(true);
    // With steepness uncertain, every simulation draws steepness from the stream.
    drivertest::Uncertain(services_.model.SRR()->BevHoltSteepness()->Steepness(), 0.05);
  }

  // With and without a guess at the start; `guessedRollbacks` (when given) is the number of
  // rollbacks with one, which then holds to the end only if there were none.
  void ExpectSameAsMembers(long n, long minimumRollbacks,
                           std::optional<long> guessedRollbacks = std::nullopt) {
    double expectedNext = 0;
    const std::vector<Projected> expected = ByMembers(services_.model, n, expectedNext);
    // Four runs for each call: with and without a guess, on 1 and 4 threads, each compared against
    // the single reference run.
    for (const bool guessing : {false, true}) {
      for (const unsigned threads : {1u, 4u}) {
        const std::string label =
            std::to_string(threads) + (guessing ? " threads, guessing" : " threads");
        drivers::StartGuess guess;
        double next = 0;
        long rollbacks = 0;
        const std::vector<Projected> got =
            ByJobs(services_.model, n, threads, next, rollbacks, guessing ? &guess : nullptr);
        ASSERT_EQ(got.size(), expected.size()) << label;
        for (std::size_t s = 0; s < got.size(); ++s) {
          EXPECT_EQ(got[s].ok, expected[s].ok) << label << " " << s;
          EXPECT_EQ(got[s].R0, expected[s].R0) << label << " " << s;
          // Whole vectors are compared with ==, so every double must match exactly, not just
          // closely.
          EXPECT_TRUE(got[s].values == expected[s].values) << label << " " << s;
          EXPECT_TRUE(got[s].unexploited == expected[s].unexploited) << label << " " << s;
        }
        EXPECT_EQ(next, expectedNext) << label;
        EXPECT_GE(rollbacks, minimumRollbacks) << label;
        // With a guess, an expected count must match exactly, and the guess may still hold at the
        // end only when that count is 0.
        if (guessing && guessedRollbacks) {
          EXPECT_EQ(rollbacks, *guessedRollbacks) << label;
          EXPECT_EQ(guess.Holds(), *guessedRollbacks == 0) << label;
        }
      }
    }
  }

  testsupport::DriveC drive_;
  drivertest::RecordingServices services_;
};

TEST_F(ProjectionJobs, DrawTheStreamAsTheMembersDo) {
  services_.model.TransientFishing()->NumYears(8);
  ExpectSameAsMembers(12, 0);
}

TEST_F(ProjectionJobs, AFishedFirstYearStartsFromItsEquilibriumOrFromNothingAsTheMembersDo) {
  services_.model.TransientFishing()->NumYears(5);
  // At F 50 no simulation has an equilibrium to start from: a guess that there is one is rolled
  // back at the first simulation and holds no more.
  for (const auto& [F, guessedRollbacks] : {std::pair{0.3, 0L}, std::pair{50.0, 1L}}) {
    services_.model.TransientFishing()->StartF(F);
    ExpectSameAsMembers(8, 0, guessedRollbacks);
  }
}

TEST_F(ProjectionJobs, AStockThatEmptiesTakesFewerDeviatesAndRollsTheStreamBack) {
  drivertest::EmptyingSchedule(services_.model);
  // With a stock that empties, each of the 9 simulations must roll back at least once, so the
  // minimum is 9.
  ExpectSameAsMembers(9, 9);
}

TEST_F(ProjectionJobs, EveryRelationshipRollsTheStreamBackAsTheMembersGoOn) {
  drivertest::EmptyingSchedule(services_.model);
  // The same holds for each of the other three relationships: at least one rollback in each of the
  // 6 simulations.
  for (const SRRTypes type : {srrBevHoltStandard, srrRickerStandard, srrRickerMaximum}) {
    services_.model.SRR()->SRRType(type);
    ExpectSameAsMembers(6, 6);
  }
}

TEST_F(ProjectionJobs, NoRelationshipDrawsNothing) {
  // With no relationship every projection fails, every series stays zero, there are no rollbacks,
  // and the stream ends where the members leave it.
  services_.model.SRR()->SRRType(srrNone);
  services_.model.TransientFishing()->NumYears(3);
  double expectedNext = 0;
  ByMembers(services_.model, 4, expectedNext);
  double next = 0;
  long rollbacks = 0;
  const std::vector<Projected> got = ByJobs(services_.model, 4, 4, next, rollbacks);
  for (const Projected& p : got) {
    EXPECT_FALSE(p.ok);
    for (double v : p.values) EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(next, expectedNext);
  EXPECT_EQ(rollbacks, 0);
}

}  // namespace
