/*
 * Checks that projection jobs on SimulationRunner give exactly what the model's own members give
 * when called one simulation after another, at one and at four threads. Each comparison includes
 * the next uniform value drawn from the stream, so both paths must also consume the same number of
 * draws. ByMembers and ByJobs each reset the seed and draw new values for every simulation.
 * ByMembers then calls EquilNoFishing and SimulateFishing directly. ByJobs builds a ProjectionJob
 * in the runner's Prepare step and unpacks it in Append. The tests vary the years, the starting F,
 * the relationship and the uncertain values.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "main/drivers/ProjectionJob.h"
#include "main/drivers/SimulationRunner.h"
#include "main/drivers/tests/DriverTestSupport.h"
#include "parameters/clsRandSeed.h"
#include "parameters/modUsefulFunctions.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "stock/clsStockState.h"
#include "testsupport/Seams.h"

namespace {

struct Projected {
  bool ok = false;
  // The five quantities are concatenated, each NumYears + 1 long, giving 5 × 9 = 45 values for
  // eight years.
  std::vector<double> values;  // yield, recruitment, SSB, fishable, total, year by year
  double R0 = 0;
  // Simulations are compared by exact equality here, not within a tolerance.
  std::vector<double> unexploited;  // SSB0, fishable and total biomass
};

drivers::ProjectionSchedule ScheduleOf(clsSimpleModel& model) {
  clsTransientFishing& fishing = *model.TransientFishing();
  drivers::ProjectionSchedule schedule{fishing.NumYears(), {}};
  // F for years 0 to NumYears inclusive, so F.size() is NumYears + 1.
  for (long y = 0; y <= schedule.NumYears; ++y) schedule.F.push_back(fishing.FInYear(y));
  return schedule;
}

// Each simulation drawn, its unexploited equilibrium and its projection by the model's members,
// then the next uniform value of the stream.
std::vector<Projected> ByMembers(clsSimpleModel& model, long n, double& next) {
  const drivers::ProjectionSchedule schedule = ScheduleOf(model);
  std::vector<Projected> all;
  // Both paths start from the same point of the fixed-seed stream, which makes the per-simulation
  // values comparable.
  model.RandSeed()->Reset();
  clsStockState zero;
  for (long s = 1; s <= n; ++s) {
    model.GenerateNewValues();
    Projected p;
    double ssb0 = 0, fb0 = 0, tb0 = 0;
    p.ok = model.EquilNoFishing(zero, &ssb0, &fb0, &tb0, &p.R0);
    p.unexploited = {ssb0, fb0, tb0};
    // Zero-filled and sized to the schedule. When there is no equilibrium the projection is
    // skipped and all 45 values stay 0, which is what the no-relationship test expects.
    std::vector<std::vector<double>> q(5, std::vector<double>(schedule.F.size(), 0.0));
    if (p.ok) {
      // The projection's success replaces the equilibrium's, so ok is true only if both succeeded.
      p.ok =
          model.SimulateFishing(zero, schedule.NumYears, schedule.F, q[0], q[1], q[2], q[3], q[4]);
    }
    for (const auto& quantity : q)
      p.values.insert(p.values.end(), quantity.begin(), quantity.end());
    all.push_back(p);
  }
  // Read after the last simulation: equal values here mean the same number of draws was taken.
  next = modUsefulFunctions::NextRandom();
  return all;
}

// The same through projection jobs on the runner, with the deviates each job drew.
std::vector<Projected> ByJobs(clsSimpleModel& model, long n, unsigned threads, double& next,
                              std::vector<std::vector<double>>* deviates = nullptr) {
  const drivers::ProjectionSchedule schedule = ScheduleOf(model);
  std::vector<Projected> all;
  model.RandSeed()->Reset();
  drivers::RunSteps steps;
  // The model's values, the unexploited state and the job's deviates are all drawn in Prepare,
  // before the job is handed to the runner.
  steps.Prepare = [&](long) {
    model.GenerateNewValues();
    auto job = std::make_unique<drivers::ProjectionJob>(schedule);
    job->Unexploited(model);
    job->DrawAhead();
    return std::unique_ptr<drivers::SimulationJob>(std::move(job));
  };
  steps.Append = [&](drivers::SimulationJob& done) {
    // Every job reaching Append was made by Prepare above, which makes only ProjectionJob.
    auto& job = static_cast<drivers::ProjectionJob&>(done);
    Projected p{job.Ok(), {}, job.R0, {job.SSB0, job.FishableBiomass0, job.TotalBiomass0}};
    for (const auto* q :
         {&job.Yield, &job.Recruitment, &job.SSB, &job.FishableBiomass, &job.TotalBiomass}) {
      p.values.insert(p.values.end(), q->begin(), q->end());
    }
    // Results are compared by index with ByMembers, so this expects Append to be called in
    // simulation order at every thread count.
    all.push_back(p);
    if (deviates) deviates->push_back(job.Deviates());
    return drivers::AppendVerdict::Next;
  };
  steps.CancelPressed = [] { return false; };
  drivers::SimulationRunner runner(threads);
  // Simulations 1 to n inclusive, never cancelled, so the run is expected to finish.
  EXPECT_EQ(runner.Run(1, n, steps).Outcome, drivers::RunOutcome::Finished);
  next = modUsefulFunctions::NextRandom();
  return all;
}

class ProjectionJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    services_.model.RandSeed()->FixedSeed(11);
    services_.model.RandSeed()->UseFixedSeed(true);
    // Makes each simulation draw a different steepness, so a mismatch in the order of draws shows
    // up in the values.
    drivertest::Uncertain(services_.model.SRR()->BevHoltSteepness()->Steepness(), 0.05);
  }

  // Computes the member baseline once, then runs the jobs at one and four threads. Each run resets
  // the stream, so all three start alike.
  void ExpectSameAsMembers(long n) {
    double expectedNext = 0;
    const std::vector<Projected> expected = ByMembers(services_.model, n, expectedNext);
    for (const unsigned threads : {1u, 4u}) {
      const std::string label = std::to_string(threads) + " threads";
      double next = 0;
      const std::vector<Projected> got = ByJobs(services_.model, n, threads, next);
      ASSERT_EQ(got.size(), expected.size()) << label;
      for (std::size_t s = 0; s < got.size(); ++s) {
        EXPECT_EQ(got[s].ok, expected[s].ok) << label << " " << s;
        EXPECT_EQ(got[s].R0, expected[s].R0) << label << " " << s;
        EXPECT_TRUE(got[s].values == expected[s].values) << label << " " << s;
        EXPECT_TRUE(got[s].unexploited == expected[s].unexploited) << label << " " << s;
      }
      EXPECT_EQ(next, expectedNext) << label;
    }
  }

  testsupport::DriveC drive_;
  drivertest::RecordingServices services_;
};

TEST_F(ProjectionJobs, DrawTheStreamAsTheMembersDo) {
  services_.model.TransientFishing()->NumYears(8);
  ExpectSameAsMembers(12);
}

TEST_F(ProjectionJobs, AFishedFirstYearStartsFromItsEquilibriumOrFromNothingAsTheMembersDo) {
  // Five years give 30 values per simulation.
  services_.model.TransientFishing()->NumYears(5);
  // At F 50 no simulation has an equilibrium to start from.
  for (const double F : {0.3, 50.0}) {
    services_.model.TransientFishing()->StartF(F);
    ExpectSameAsMembers(8);
  }
}

TEST_F(ProjectionJobs, AStockThatEmptiesDrawsAsTheMembersDo) {
  drivertest::EmptyingSchedule(services_.model);
  ExpectSameAsMembers(9);
}

TEST_F(ProjectionJobs, EveryRelationshipDrawsAsTheMembersDo) {
  drivertest::EmptyingSchedule(services_.model);
  // Each relationship may draw differently, so each is checked against the members on its own.
  for (const SRRTypes type : {srrBevHoltStandard, srrRickerStandard, srrRickerMaximum}) {
    services_.model.SRR()->SRRType(type);
    ExpectSameAsMembers(6);
  }
}

// Growth and steepness drawn: at the higher F some stocks cannot sustain F from the first year,
// and their projections fail. Every simulation still has the same values and deviates at both F.
TEST_F(ProjectionJobs, ASimulationDrawsTheSameWhetherOrNotAnEarlierProjectionFailed) {
  clsSimpleModel& model = services_.model;
  // Wider steepness and drawn growth make some stocks fail at the higher F but not at the lower
  // one.
  drivertest::Uncertain(model.SRR()->BevHoltSteepness()->Steepness(), 0.15);
  drivertest::Uncertain(model.VonBertalanffy()->Linfinity(), 0.1);
  model.TransientFishing()->NumYears(5);
  const long n = 12;
  for (const unsigned threads : {1u, 4u}) {
    std::vector<std::vector<Projected>> byF;
    std::vector<std::vector<std::vector<double>>> deviates(2);
    std::vector<double> next(2);
    for (const double F : {0.2, 0.5}) {
      model.TransientFishing()->StartF(F);
      // The index is taken before push_back, so the first F fills slot 0 and the second slot 1.
      byF.push_back(ByJobs(model, n, threads, next[byF.size()], &deviates[byF.size()]));
    }
    long failedOnlyAtTheHigherF = 0;
    for (long s = 0; s < n; ++s) {
      const auto k = static_cast<std::size_t>(s);
      // Counts simulations that fail only at F 0.5, leaving out the last simulation.
      if (byF[0][k].ok && !byF[1][k].ok && s + 1 < n) ++failedOnlyAtTheHigherF;
      EXPECT_EQ(byF[0][k].R0, byF[1][k].R0) << s << " at " << threads;
      EXPECT_TRUE(byF[0][k].unexploited == byF[1][k].unexploited) << s << " at " << threads;
      // A failed projection still draws the same deviates as a successful one, so later
      // simulations are unaffected.
      EXPECT_TRUE(deviates[0][k] == deviates[1][k]) << s << " at " << threads;
      EXPECT_FALSE(deviates[0][k].empty()) << s << " at " << threads;
    }
    EXPECT_GT(failedOnlyAtTheHigherF, 0) << threads;
    // Both F values leave the stream at the same point.
    EXPECT_EQ(next[0], next[1]) << threads;
  }
}

TEST_F(ProjectionJobs, NoRelationshipDrawsNothing) {
  services_.model.SRR()->SRRType(srrNone);
  services_.model.TransientFishing()->NumYears(3);
  double expectedNext = 0;
  // Only the next value of the member run is used, as the baseline for how far the stream
  // advances.
  ByMembers(services_.model, 4, expectedNext);
  double next = 0;
  const std::vector<Projected> got = ByJobs(services_.model, 4, 4, next);
  for (const Projected& p : got) {
    // Without a relationship no projection succeeds, and every value keeps its zero.
    EXPECT_FALSE(p.ok);
    for (double v : p.values) EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(next, expectedNext);
}

}  // namespace
