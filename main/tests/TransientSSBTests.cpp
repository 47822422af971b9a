#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "equilibrium/clsYieldReferencePoints.h"
#include "errors/ErrorLogging.h"
#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/ProgressSteps.h"
#include "main/drivers/SSBRefPtText.h"
#include "main/drivers/SSBSearchSteps.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/tests/DriverTestSupport.h"
#include "main/window/frmSSBRefPtFrontEnd.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsStockState.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Locale.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

using drivertest::RecordingServices;

using drivertest::CancelledCheck;
using drivertest::Certain;
using drivertest::CheckDialog;
using drivertest::IgnoringCheck;

// What the run borrows and must give back.
struct Borrowed {
  bool UseFixedSeed;
  float FixedSeed, CurrentSeed;
  long NumPairs, NumYears;
  double StartF;
  std::vector<double> Rows;
  bool Entered;
  bool operator==(const Borrowed&) const = default;

  static Borrowed Of(clsSimpleModel& model) {
    const clsRandSeed& seed = *model.RandSeed();
    const clsTransientFishing& fishing = *model.TransientFishing();
    Borrowed b{seed.UseFixedSeed(),
               seed.FixedSeed(),
               seed.CurrentSeed(),
               fishing.NumPairs(),
               fishing.NumYears(),
               fishing.StartF(),
               {},
               fishing.AllPropertiesEntered()};
    for (long r = 0; r < fishing.NumPairs(); ++r) {
      b.Rows.push_back(fishing.FData(0, r));
      b.Rows.push_back(fishing.FData(1, r));
    }
    return b;
  }
};

// A small run with the user's own seed settings and schedule, which the run must neither use nor
// leave changed.
void UsersOwn(clsSimpleModel& model) {
  model.NumSimulations()->Value(3);
  model.RandSeed()->UseFixedSeed(false);
  model.RandSeed()->FixedSeed(7);
  model.RandSeed()->CurrentSeed(4.5f);
  clsTransientFishing& fishing = *model.TransientFishing();
  fishing.NumYears(12);
  fishing.StartF(0.25);
  fishing.NumPairs(2);
  fishing.FData(0, 0, 1);
  fishing.FData(1, 0, 0.3);
  fishing.FData(0, 1, 5);
  fishing.FData(1, 1, 0.6);
}

class TransientSSB : public ::testing::Test {
 protected:
  void SetUp() override { UsersOwn(services_.model); }

  // Answers the input dialog with these entries and OK, or with Cancel when x is null.
  static void Inputs(const char* x, const char* y = "0.2", const char* n = "20") {
    testsupport::OnDialog<frmSSBRefPtFrontEnd>([=](frmSSBRefPtFrontEnd& f) {
      if (x == nullptr) {
        testsupport::Click(f, "cmdCancel");
        return;
      }
      testsupport::TypeInto(f, "txtTargetProbability", x);
      testsupport::TypeInto(f, "txtSSBratio", y);
      testsupport::TypeInto(f, "txtYears", n);
      testsupport::Click(f, "cmdOK");
    });
  }

  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (const auto& box : boxes_.Shown()) prompts.push_back(box.prompt);
    return prompts;
  }

  bool Contains(const std::string& event) const {
    return std::find(services_.events.begin(), services_.events.end(), event) !=
           services_.events.end();
  }

  testsupport::DefaultLocale english_{"en_US"};
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  RecordingServices services_;
};

TEST(ProgressSteps, EachStepRaisesTheMaximumBeforeFillingTheBar) {
  RecordingServices services;
  drivers::ProgressSteps steps(services.OwnProgress());
  steps.Max(3);
  steps.Value(0);
  EXPECT_TRUE(steps.Open());
  for (int k = 0; k < 4; ++k) steps.Increment();
  EXPECT_EQ(services.values, (std::vector<short>{0, 1, 2, 3, 4}));
  EXPECT_EQ(services.events, (std::vector<std::string>{"max 3", "max 4", "max 5"}));
  EXPECT_EQ(steps.Max(), 5);
  EXPECT_TRUE(steps.Open());
  steps.Close();
  EXPECT_EQ(services.values.back(), 5);
  EXPECT_FALSE(steps.Open());

  // A step after Cancel closes the window; the bar stops at 32,767 steps.
  steps.Value(0);
  services.cancelAtPoll = 1;
  EXPECT_TRUE(steps.CancelPressed());
  steps.Increment();
  EXPECT_FALSE(steps.Open());
  steps.Max(32767);
  steps.Value(32766);
  EXPECT_EQ(testsupport::RaisedBy([&] { steps.Increment(); }).number, 6);
}

TEST(SSBSearchSteps, TheFirstFIsTheMeanOfTheSimulationsThatFoundOne) {
  EXPECT_DOUBLE_EQ(drivers::MeanOfFound({0.2, -1, 0.4, -2}), 0.3);
  EXPECT_EQ(drivers::MeanOfFound({-1, -2, -1}), 0);
  EXPECT_EQ(drivers::MeanOfFound({}), 0);
  EXPECT_EQ(drivers::MeanOfFound({0, 0}), 0);
}

TEST(SSBSearchSteps, WideningRaisesTheUpperEndBy20PercentUntilPExceedsX) {
  struct Case {
    const char* name;
    double first;
    std::vector<double> P;  // by evaluation; the last repeats
    drivers::WideningEnd end;
    int evaluations;
    double F;
  };
  using drivers::WideningEnd;
  const Case cases[] = {
      {"above at once", 0.3, {0.5}, WideningEnd::Bracketed, 1, 0.3},
      {"P = X widens once more", 0.3, {0.1, 0.4}, WideningEnd::Bracketed, 2, 0.36},
      {"three widenings", 0.3, {0, 0, 0, 0.2}, WideningEnd::Bracketed, 4, 0.3 * 1.2 * 1.2 * 1.2},
      {"never above: 50 widenings",
       1e-6,
       {0},
       WideningEnd::NoEstimate,
       51,
       1e-6 * std::pow(1.2, 50)},
      {"never above: past F 100", 50, {0}, WideningEnd::NoEstimate, 4, 50 * 1.2 * 1.2 * 1.2 * 1.2},
  };
  for (const Case& c : cases) {
    int evaluations = 0;
    const drivers::Widening widened = drivers::WidenUpperEnd(
        c.first, 0.1,
        [&](double) -> std::optional<double> {
          const std::size_t k = std::min<std::size_t>(evaluations++, c.P.size() - 1);
          return c.P[k];
        },
        [] { return false; });
    EXPECT_EQ(widened.End, c.end) << c.name;
    EXPECT_EQ(evaluations, c.evaluations) << c.name;
    EXPECT_NEAR(widened.F, c.F, 1e-12 * c.F) << c.name;
  }

  int polls = 0;
  EXPECT_EQ(
      drivers::WidenUpperEnd(
          0.3, 0.1, [](double) { return std::optional<double>(0); }, [&] { return ++polls == 2; })
          .End,
      WideningEnd::Cancelled);
  EXPECT_EQ(polls, 2);
  EXPECT_EQ(drivers::WidenUpperEnd(
                0.3, 0.1, [](double) { return std::optional<double>(); }, [] { return false; })
                .End,
            WideningEnd::Cancelled);
}

TEST_F(TransientSSB, ACancelledDialogChangesNothingAndOpensNoProgress) {
  const Borrowed before = Borrowed::Of(services_.model);
  Inputs(nullptr);
  clsDrivers(services_, 1).TransientSSBFrontEnd();
  EXPECT_EQ(services_.status, (std::vector<std::string>{drivers::kSSBRefPtEnterStatus,
                                                        drivers::kSSBRefPtCancelledStatus}));
  EXPECT_EQ(services_.events, (std::vector<std::string>{"focus"}));
  EXPECT_TRUE(services_.values.empty());
  EXPECT_EQ(Borrowed::Of(services_.model), before);
}

// Every way the run can end after the dialog: the settings come back, the window is unlocked, the
// progress window is closed and the status says how it ended.
TEST_F(TransientSSB, EveryPathGivesBackTheSeedSettingsAndTheSchedule) {
  struct Path {
    const char* name;
    std::function<void(RecordingServices&)> arrange;
    const char* y;
    std::vector<std::string> prompts;
    const char* lastStatus;
    std::size_t resultBoxes;
  };
  const std::string noConvergence = drivers::kSSBRefPtNoConvergence;
  const Path paths[] = {
      {"cross-check cancelled",
       [](RecordingServices& s) { s.model.VonBertalanffy()->T0()->Value(11); },
       "0.2",
       {},
       drivers::kSSBRefPtCancelledStatus,
       0},
      {"first F cancelled",
       [](RecordingServices& s) { s.cancelAtPoll = 1; },
       "0.2",
       {},
       drivers::kSSBRefPtCancelledStatus,
       0},
      {"no first F",
       [](RecordingServices&) {},
       "0.999999999",
       {"No estimate of F was obtained. No equilibrium \rF brings the SSB down to 0.999999999 of "
        "\rits unexploited level.\r"},
       drivers::kSSBRefPtUnableStatus,
       0},
      {"no bracket",
       [](RecordingServices& s) { s.model.SRR()->RecruitmentCV(1.5); },
       "0.9",
       {"UNBRACKETED", noConvergence},
       drivers::kSSBRefPtUnableStatus,
       1},
      {"converged", [](RecordingServices&) {}, "0.2", {}, drivers::kSSBRefPtCompletedStatus, 1},
  };
  for (const Path& path : paths) {
    RecordingServices services;
    UsersOwn(services.model);
    path.arrange(services);
    const Borrowed before = Borrowed::Of(services.model);
    const CheckDialog check([] { return std::make_unique<CancelledCheck>(); });
    testsupport::MessageBoxes boxes;
    Inputs("0.1", path.y);
    clsDrivers(services, 1).TransientSSBFrontEnd();
    std::vector<std::string> prompts;
    for (const auto& box : boxes.Shown()) prompts.push_back(box.prompt);
    EXPECT_EQ(prompts, path.prompts) << path.name;
    EXPECT_EQ(services.status.back(), path.lastStatus) << path.name;
    EXPECT_EQ(services.ssbRefPt.size(), path.resultBoxes) << path.name;
    EXPECT_EQ(Borrowed::Of(services.model), before) << path.name;
    ASSERT_GE(services.events.size(), 3u) << path.name;
    EXPECT_EQ(services.events[0], "lock") << path.name;
    EXPECT_EQ(services.events[services.events.size() - 2], "unlock") << path.name;
    EXPECT_EQ(services.events.back(), "focus") << path.name;
    if (!services.values.empty()) {
      const std::string lastMax =
          *std::find_if(services.events.rbegin(), services.events.rend(),
                        [](const std::string& e) { return e.rfind("max ", 0) == 0; });
      EXPECT_TRUE(services.values.back() == std::stoi(lastMax.substr(4)) || services.cancelled)
          << path.name;
    }
    if (path.resultBoxes == 1 && path.prompts.empty()) {
      const std::vector<std::string>& box = services.ssbRefPt[0];
      EXPECT_EQ(box[0], "");
      EXPECT_EQ(box[1], "");
      EXPECT_EQ(box[2].rfind("A Fishing Mortality Rate of 0.", 0), 0u) << box[2];
      EXPECT_NE(box[2].find(" will result in a probability of 0.1 of the SSB falling below 0.2 "
                            "of its unexploited level at least once in 20 years."),
                std::string::npos)
          << box[2];
      EXPECT_EQ(box[3], "3 simulations were used in this analysis.");
    } else if (path.resultBoxes == 1) {
      EXPECT_EQ(services.ssbRefPt[0], (std::vector<std::string>{"", noConvergence, "", ""}));
    }
  }
}

// Natural mortality 10 a year: no fish of the age of maturity is left alive where that age is
// above about 75, so such a stock has no unexploited SSB.
void MaturityOutOfReach(clsSimpleModel& model, double maturity) {
  model.AgesAndLengths()->MaturityAgeOrLength(alEnterAge);
  model.AgesAndLengths()->Tm()->Value(maturity);
  model.NaturalMortality()->FixedNaturalMortality()->FixedM()->Value(10);
}

// A uniform range for the length-weight beta that reaches above its upper limit: every draw logs
// a warning, and every stock is evaluated all the same.
void EveryDrawWarns(clsSimpleModel& model) {
  const std::shared_ptr<clsDualval>& beta = model.LengthWeight()->Beta();
  beta->DistributionType(uncDTUniform);
  beta->Range(0.6);
  beta->UseUncertain(true);
  beta->UpperLimit(beta->Mean() + 0.25);
}

// Drawn ages of maturity from 1 to 99: the stocks without an unexploited SSB never fall, so P
// stays below 0.9 up to the largest F; at those F some equilibria fail.
void SomeStocksWithoutSSB(clsSimpleModel& model) {
  MaturityOutOfReach(model, 50);
  model.AgesAndLengths()->Tm()->DistributionType(uncDTUniform);
  model.AgesAndLengths()->Tm()->Range(98);
  model.AgesAndLengths()->Tm()->UseUncertain(true);
  model.NumSimulations()->Value(20);
}

// A search without an estimate says why in its message, and the error log keeps the lines of the
// first simulation that logged any, not one set per evaluation. A stock is unevaluated only when
// it has no unexploited equilibrium: a draw's warning in every simulation does not make it so.
TEST_F(TransientSSB, ASearchWithoutAnEstimateSaysWhyAndLogsTheFirstFailureOnly) {
  struct Case {
    const char* name;
    std::function<void(clsSimpleModel&)> arrange;
    const char* x;
    const char* y;
    std::string why;
    std::vector<const char*> logged;  // the log's lines hold these, in this order
  };
  const std::string noEquilibrium =
      "No equilibrium F brings the SSB down to 0.999999999 of its unexploited level.";
  const auto notReached = [](const char* F) {
    return std::string("No F up to ") + F +
           " gives a probability above 0.9 of the SSB falling below 0.2 of its unexploited level "
           "in 20 years.";
  };
  const char* warning = "100 A portion of the uniform range is greater than 2.96 in ";
  const char* noSSB =
      "100 Rarb and SSBarb must be greater than zero in SUB Equilibrium of clsBevHoltSteepness";
  const Case cases[] = {
      // Every simulation: entered as SSB0, the relationship divides by the unexploited SSB of 0.
      {"no stock evaluated",
       [](clsSimpleModel& m) {
         MaturityOutOfReach(m, 90);
         m.SRR()->BevHoltSteepness()->SSB0orR0(srEnterSSB0);
         m.SRR()->BevHoltSteepness()->SSB0()->Value(5000);
       },
       "0.1",
       "0.2",
       drivers::kSSBRefPtUnevaluated,
       {"11 Division by zero in FUNCTION FindSetSSB0R0 of clsBevHoltSteepness"}},
      {"no stock evaluated, every draw warns",
       [](clsSimpleModel& m) {
         MaturityOutOfReach(m, 90);
         m.SRR()->BevHoltSteepness()->SSB0orR0(srEnterSSB0);
         m.SRR()->BevHoltSteepness()->SSB0()->Value(5000);
         EveryDrawWarns(m);
       },
       "0.1",
       "0.2",
       drivers::kSSBRefPtUnevaluated,
       {warning, "11 Division by zero in FUNCTION FindSetSSB0R0 of clsBevHoltSteepness"}},
      {"probability not reached", SomeStocksWithoutSSB, "0.9", "0.2", notReached("98.18"), {noSSB}},
      {"probability not reached, every draw warns",
       [](clsSimpleModel& m) {
         SomeStocksWithoutSSB(m);
         EveryDrawWarns(m);
       },
       "0.9",
       "0.2",
       notReached("99.03"),
       {warning, noSSB}},
      {"no equilibrium F", [](clsSimpleModel&) {}, "0.1", "0.999999999", noEquilibrium, {}},
      // The cross-check's own unexploited equilibrium draws once before the search.
      {"no equilibrium F, every draw warns",
       EveryDrawWarns,
       "0.1",
       "0.999999999",
       noEquilibrium,
       {warning, warning}},
  };
  for (const Case& c : cases) {
    const testsupport::DriveC drive;
    RecordingServices services;
    UsersOwn(services.model);
    c.arrange(services.model);
    const CheckDialog check([] { return std::make_unique<IgnoringCheck>(); });
    testsupport::MessageBoxes boxes;
    Inputs(c.x, c.y);
    clsDrivers(services, 1).TransientSSBFrontEnd();
    ASSERT_EQ(boxes.Count(), 1u) << c.name;
    std::string prompt = boxes.Last().prompt;
    std::erase(prompt, '\r');  // the message box's line breaks
    EXPECT_EQ(prompt, drivers::kSSBRefPtNoEstimate + c.why) << c.name;
    EXPECT_TRUE(services.ssbRefPt.empty()) << c.name;
    EXPECT_EQ(services.status.back(), drivers::kSSBRefPtUnableStatus) << c.name;

    const std::string log = drivertest::Bytes(ErrorLogging::TodaysLogPath());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), static_cast<long>(c.logged.size()))
        << c.name << "\n"
        << log;
    std::size_t from = 0;
    for (const char* line : c.logged) {
      from = log.find(line, from);
      EXPECT_NE(from, std::string::npos) << c.name << ": " << line << "\n" << log;
    }
  }
}

TEST_F(TransientSSB, TheResultDependsOnNeitherTheUsersSeedNorTheThreadCount) {
  std::vector<std::string> results;
  for (const auto& [fixed, threads] : {std::pair{false, 1u}, {true, 1u}, {true, 4u}}) {
    services_.model.RandSeed()->UseFixedSeed(fixed);
    const Borrowed before = Borrowed::Of(services_.model);
    Inputs("0.3");
    clsDrivers(services_, threads).TransientSSBFrontEnd();
    EXPECT_EQ(Borrowed::Of(services_.model), before);
    ASSERT_EQ(services_.ssbRefPt.size(), 1u);
    results.push_back(services_.ssbRefPt[0][2]);
    services_.ssbRefPt.clear();
  }
  EXPECT_EQ(results[1], results[0]);
  EXPECT_EQ(results[2], results[0]);
}

TEST_F(TransientSSB, CancelInTheRootSearchEndsTheRunWithoutAResult) {
  Inputs("0.1");
  clsDrivers(services_, 1).TransientSSBFrontEnd();
  ASSERT_EQ(services_.ssbRefPt.size(), 1u);
  const long lastPoll = services_.polls;  // the root search's last Cancel test

  RecordingServices services;
  UsersOwn(services.model);
  const Borrowed before = Borrowed::Of(services.model);
  services.cancelAtPoll = lastPoll;
  Inputs("0.1");
  clsDrivers(services, 1).TransientSSBFrontEnd();
  EXPECT_TRUE(services.ssbRefPt.empty());
  EXPECT_EQ(services.status.back(), drivers::kSSBRefPtCancelledStatus);
  EXPECT_EQ(Borrowed::Of(services.model), before);
  EXPECT_TRUE(boxes_.Shown().empty());
}

// A cross-check dialog that is shown at every check (a warning stays heeded) and answers OK, or
// Cancel at the check numbered `cancelAt`; `checks` counts them.
CrossCheckDialogFactory CheckCancelledAt(long& checks, long cancelAt) {
  return [&checks, cancelAt]() -> std::unique_ptr<CrossCheckDialog> {
    if (++checks == cancelAt) return std::make_unique<CancelledCheck>();
    return std::make_unique<CrossCheckDialog>();
  };
}

// The root search evaluates P through the same cross-check as the rest of the run; an evaluation
// that gives no probability, because its cross-check was cancelled, ends the whole run there,
// without a result and without another evaluation.
TEST_F(TransientSSB, AnEvaluationWithoutAProbabilityInTheRootSearchEndsTheRun) {
  const auto heededWarning = [](clsSimpleModel& model) {
    model.LengthWeight()->Alpha()->Value(0.6);
  };
  long checks = 0;
  {
    heededWarning(services_.model);
    const CheckDialog check(CheckCancelledAt(checks, 0));
    Inputs("0.1");
    clsDrivers(services_, 1).TransientSSBFrontEnd();
    ASSERT_EQ(services_.ssbRefPt.size(), 1u);
    ASSERT_TRUE(boxes_.Shown().empty());
  }
  // The front end's, the first F's, one a widening and one an evaluation of the root search,
  // which makes at least two.
  const long total = checks;
  ASSERT_GE(total, 5);

  RecordingServices services;
  UsersOwn(services.model);
  heededWarning(services.model);
  const Borrowed before = Borrowed::Of(services.model);
  checks = 0;
  const CheckDialog check(CheckCancelledAt(checks, total - 1));
  Inputs("0.1");
  clsDrivers(services, 1).TransientSSBFrontEnd();
  EXPECT_EQ(checks, total - 1);
  EXPECT_TRUE(services.ssbRefPt.empty());
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(services.status.back(), drivers::kSSBRefPtCancelledStatus);
  EXPECT_EQ(Borrowed::Of(services.model), before);
  EXPECT_EQ(services.events[services.events.size() - 2], "unlock");
}

TEST_F(TransientSSB, TheFirstFIsTheSSBTargetOfTheOneSimulationWhenNothingIsDrawn) {
  clsSimpleModel& model = services_.model;
  Certain(model);
  ASSERT_FALSE(model.UsesRandomness());
  clsYieldReferencePoints& choices = *model.YieldReferencePoints();
  choices.DoMSY(true);
  choices.SSBTarget(0.4);
  const clsYieldReferencePoints saved = choices;
  clsDrivers drivers(services_, 1);
  const std::optional<double> F = drivers.EqmSSBTargetF(0.3);

  clsStockState zero;
  ASSERT_TRUE(model.EquilNoFishing(zero));
  double expected = 0, yield = 0, ssb = 0, fishable = 0, total = 0, r = 0;
  model.BiomassTargetFind(zero, 0.3, 0, expected, yield, ssb, fishable, total, r);
  ASSERT_TRUE(F.has_value());
  EXPECT_GT(*F, 0);
  EXPECT_DOUBLE_EQ(*F, expected);
  EXPECT_EQ(choices.DoMSY(), saved.DoMSY());
  EXPECT_EQ(choices.SSBTarget(), 0.4);
  EXPECT_EQ(choices.DoSSBTarget(), saved.DoSSBTarget());
  EXPECT_EQ(services_.status.back(), "Yield reference points calculated");
  EXPECT_EQ(services_.status.at(1), "Yield reference points altered");
  EXPECT_EQ(services_.events, (std::vector<std::string>{"lock", "unsaved"}));

  // Near 1 every simulation's F is 0.
  EXPECT_EQ(drivers.EqmSSBTargetF(1 - 1e-9), 0.0);
}

TEST_F(TransientSSB, TheFirstFEndsCancelledOnCancelAndOnNoToTheDraws) {
  clsYieldReferencePoints& choices = *services_.model.YieldReferencePoints();
  choices.SSBTarget(0.4);
  services_.cancelAtPoll = 2;  // after the first simulation
  EXPECT_FALSE(clsDrivers(services_, 1).EqmSSBTargetF(0.3).has_value());
  EXPECT_EQ(choices.SSBTarget(), 0.4);

  RecordingServices services;
  clsAgesAndLengths& ages = *services.model.AgesAndLengths();
  ages.CaptureAgeOrLength(alEnterLength);
  ages.Lc()->Value(1000);  // beyond any Linfinity drawn
  boxes_.Answer(7);        // No: stop looking
  const CheckDialog check([] { return std::make_unique<IgnoringCheck>(); });
  EXPECT_FALSE(clsDrivers(services, 1).EqmSSBTargetF(0.3).has_value());
  EXPECT_EQ(boxes_.Count(), 1u);
}

// Each simulation's SSB over its unexploited SSB, year by year, as the model's own members give
// them one simulation after the other on the window thread; empty where either failed.
std::vector<std::vector<double>> RelativeSSBs(clsSimpleModel& model, double F) {
  const long NY = model.TransientFishing()->NumYears();
  const long n = model.NumSimulations()->Value();
  const std::vector<double> Fs(static_cast<std::size_t>(NY) + 1, F);
  model.RandSeed()->Reset();
  std::vector<std::vector<double>> relative;
  for (long s = 1; s <= n; ++s) {
    model.GenerateNewValues();
    clsStockState zero;
    double SSB0 = 0;
    std::vector<double> yield(Fs.size()), r(Fs.size()), ssb(Fs.size()), fb(Fs.size()),
        tb(Fs.size());
    relative.emplace_back();
    if (!model.EquilNoFishing(zero, &SSB0)) continue;
    if (!model.SimulateFishing(zero, NY, Fs, yield, r, ssb, fb, tb)) continue;
    for (const double x : ssb) relative.back().push_back(x / SSB0);
  }
  return relative;
}

TEST_F(TransientSSB, PIsTheShareOfSimulationsFallenInSomeYearYearZeroIncluded) {
  clsSimpleModel& model = services_.model;
  clsDrivers drivers(services_, 1);
  drivers.SSBRatio(0.5);
  model.TransientFishing()->NumYears(1);
  model.NumSimulations()->Value(7);
  Certain(model);
  // The projection starts from the equilibrium at its F, so above the F of half the unexploited
  // SSB every simulation has fallen from year 0 on, and below it none.
  model.GenerateNewValues();
  clsStockState zero;
  ASSERT_TRUE(model.EquilNoFishing(zero));
  double F50 = 0, yield = 0, ssb = 0, fishable = 0, total = 0, r = 0;
  model.BiomassTargetFind(zero, 0.5, 0, F50, yield, ssb, fishable, total, r);
  ASSERT_GT(F50, 0);
  EXPECT_EQ(drivers.TransientSSBRefPt(0), 0.0);
  EXPECT_EQ(drivers.TransientSSBRefPt(0.8 * F50), 0.0);
  EXPECT_EQ(drivers.TransientSSBRefPt(1.2 * F50), 1.0);
  EXPECT_EQ(model.TransientFishing()->NumPairs(), 1);
  EXPECT_EQ(model.TransientFishing()->StartF(), 1.2 * F50);
  EXPECT_EQ(model.TransientFishing()->FData(1, 0), 1.2 * F50);

  RecordingServices varied;
  clsDrivers drawn(varied, 1);
  drawn.SSBRatio(0.4);
  varied.model.NumSimulations()->Value(7);
  varied.model.RandSeed()->UseFixedSeed(true);
  varied.model.SRR()->RecruitmentCV(1);
  varied.model.TransientFishing()->NumYears(10);
  bool between = false;
  for (const double F : {0.05, 0.1, 0.2, 0.4}) {
    const double P = drawn.TransientSSBRefPt(F).value();
    EXPECT_EQ(P * 7, std::round(P * 7)) << F;
    between = between || (P > 0 && P < 1);
  }
  EXPECT_TRUE(between);
  EXPECT_EQ(varied.status.back(), "Calculating yearly fishing: 7 simulations");

  // One year, and only year 0 below the line: the spin-up's recruitment left it low.
  RecordingServices lone;
  lone.model.NumSimulations()->Value(1);
  lone.model.RandSeed()->UseFixedSeed(true);
  lone.model.SRR()->RecruitmentCV(1);
  lone.model.TransientFishing()->NumYears(1);
  const std::vector<double> years = RelativeSSBs(lone.model, 0.1).at(0);
  ASSERT_EQ(years.size(), 2u);
  ASSERT_LT(years[0], years[1]);
  clsDrivers once(lone, 1);
  once.SSBRatio((years[0] + years[1]) / 2);
  EXPECT_EQ(once.TransientSSBRefPt(0.1), 1.0);
}

TEST_F(TransientSSB, NoToTheDrawsInAnEvaluationShowsTheTrapAndGivesNoProbability) {
  clsAgesAndLengths& ages = *services_.model.AgesAndLengths();
  ages.CaptureAgeOrLength(alEnterLength);
  ages.Lc()->Value(1000);
  boxes_.Answer(7);
  const CheckDialog check([] { return std::make_unique<IgnoringCheck>(); });
  clsDrivers drivers(services_, 1);
  drivers.SSBRatio(0.2);
  EXPECT_FALSE(drivers.TransientSSBRefPt(0.2).has_value());
  ASSERT_EQ(boxes_.Count(), 2u);
  EXPECT_EQ(boxes_.Last().prompt, "Programmers trap... ");
  EXPECT_EQ(services_.status.back(), "Yearly fishing calculations... cancelled");
}

// P as the model's own members give it, one simulation after the other on the window thread. A
// stock whose projection at F fails, though its unexploited equilibrium exists, cannot sustain F
// and has fallen; `collapsed` counts those.
double OneThreadP(clsSimpleModel& model, double F, double Y, long* collapsed = nullptr) {
  const long NY = model.TransientFishing()->NumYears();
  const long n = model.NumSimulations()->Value();
  const std::vector<double> Fs(static_cast<std::size_t>(NY) + 1, F);
  model.RandSeed()->Reset();
  long fallen = 0;
  if (collapsed) *collapsed = 0;
  for (long s = 1; s <= n; ++s) {
    model.GenerateNewValues();
    clsStockState zero;
    double SSB0 = 0;
    std::vector<double> yield(Fs.size()), r(Fs.size()), ssb(Fs.size()), fb(Fs.size()),
        tb(Fs.size());
    if (!model.EquilNoFishing(zero, &SSB0)) continue;
    if (!model.SimulateFishing(zero, NY, Fs, yield, r, ssb, fb, tb)) {
      if (F > 0) ++fallen;
      if (collapsed) ++*collapsed;
      continue;
    }
    for (const double x : ssb) {
      if (x / SSB0 < Y) {
        ++fallen;
        break;
      }
    }
  }
  return static_cast<double>(fallen) / static_cast<double>(n);
}

// The default stock's drawn values and a drawn steepness, without recruitment variability: from F
// 0.3 on some of the stocks cannot sustain F, and each of them has fallen.
TEST_F(TransientSSB, AStockThatCannotSustainFHasFallenSoPNeverFallsAsFRises) {
  clsSimpleModel& model = services_.model;
  model.NumSimulations()->Value(10);
  model.RandSeed()->UseFixedSeed(true);
  model.SRR()->RecruitmentCV(0);
  drivertest::Uncertain(model.SRR()->BevHoltSteepness()->Steepness(), 0.15);
  model.TransientFishing()->NumYears(5);
  for (const unsigned threads : {1u, 4u}) {
    clsDrivers drivers(services_, threads);
    drivers.SSBRatio(0.2);
    double last = 0;
    bool someCollapsed = false;
    for (const double F : {0.1, 0.12, 0.14, 0.2, 0.3, 0.5, 0.7, 1.0, 4.0}) {
      long collapsed = 0;
      const double expected = OneThreadP(model, F, 0.2, &collapsed);
      someCollapsed = someCollapsed || (collapsed > 0 && collapsed < 10);
      const double P = drivers.TransientSSBRefPt(F).value();
      EXPECT_EQ(P, expected) << F << " at " << threads;
      EXPECT_GE(P, last) << F << " at " << threads;
      last = P;
    }
    EXPECT_TRUE(someCollapsed) << threads;
    EXPECT_EQ(last, 1.0) << threads;
  }
}

// Drawn growth and steepness with recruitment variability: as F rises more and more stocks cannot
// sustain it from the first year, and every simulation sees the same values and deviates at every
// F, so P never falls on a fine grid of F, and is the same on any number of threads.
TEST_F(TransientSSB, PNeverFallsAsFRisesOnAFineGridThoughStocksCollapse) {
  clsSimpleModel& model = services_.model;
  model.NumSimulations()->Value(20);
  model.RandSeed()->UseFixedSeed(true);
  model.SRR()->RecruitmentCV(0.6);
  drivertest::Uncertain(model.SRR()->BevHoltSteepness()->Steepness(), 0.15);
  drivertest::Uncertain(model.VonBertalanffy()->Linfinity(), 0.1);
  model.TransientFishing()->NumYears(5);
  clsDrivers one(services_, 1), four(services_, 4);
  one.SSBRatio(0.03);
  four.SSBRatio(0.03);
  double last = 0;
  long collapsedAt = 0, rises = 0;
  for (int step = 0; step <= 40; ++step) {
    const double F = 0.2 + 0.01 * step;
    long collapsed = 0;
    OneThreadP(model, F, 0.03, &collapsed);
    if (collapsed > 0 && collapsed < 20) ++collapsedAt;
    const double P = one.TransientSSBRefPt(F).value();
    EXPECT_EQ(four.TransientSSBRefPt(F), P) << F;
    EXPECT_GE(P, last) << F;
    if (P > last) ++rises;
    last = P;
  }
  EXPECT_GT(collapsedAt, 5);
  EXPECT_GT(rises, 3);
}

TEST_F(TransientSSB, PIsTheSameAtAnyThreadCountAsTheMembersInOrder) {
  clsSimpleModel& model = services_.model;
  model.NumSimulations()->Value(9);
  model.RandSeed()->UseFixedSeed(true);
  model.SRR()->RecruitmentCV(0.8);
  model.TransientFishing()->NumYears(15);
  bool between = false;
  // F 5 empties the stock: its recruits of 0 cannot be drawn, yet the projection takes its share
  // of deviates.
  for (const double F : {0.05, 0.15, 0.3, 5.0}) {
    const double expected = OneThreadP(model, F, 0.35);
    between = between || (expected > 0 && expected < 1);
    for (const unsigned threads : {1u, 4u}) {
      clsDrivers drivers(services_, threads);
      drivers.SSBRatio(0.35);
      EXPECT_EQ(drivers.TransientSSBRefPt(F), expected) << F << " at " << threads;
    }
  }
  EXPECT_TRUE(between);
}

}  // namespace
