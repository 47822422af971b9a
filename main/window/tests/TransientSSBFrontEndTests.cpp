#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "errors/ErrorLogging.h"
#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/SSBRefPtText.h"
#include "main/drivers/clsDrivers.h"
#include "main/drivers/tests/DriverTestSupport.h"
#include "main/drivers/tests/TransientSSBSupport.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/window/frmSSBRefPtFrontEnd.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

// The driver's services with the window's own input dialog.
class RecordingServices : public drivertest::RecordingServices {
 public:
  std::optional<SSBRefPtInputs> AskSSBRefPtInputs() override { return ::AskSSBRefPtInputs(); }
};

using drivertest::CancelledCheck;
using drivertest::CheckDialog;
using drivertest::IgnoringCheck;
using transientssb::UsersOwn;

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

class TransientSSB : public transientssb::Fixture<RecordingServices> {
 protected:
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
};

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
      const auto lastMax =
          std::find_if(services.events.rbegin(), services.events.rend(),
                       [](const std::string& e) { return e.rfind("max ", 0) == 0; });
      ASSERT_TRUE(lastMax != services.events.rend()) << path.name;
      EXPECT_TRUE(services.values.back() == std::stoi(lastMax->substr(4)) || services.cancelled)
          << path.name;
    }
    // The result box's texts only where the run showed the boxes it should have.
    if (services.ssbRefPt.size() != path.resultBoxes) continue;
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
// it has no unexploited equilibrium: neither a draw's warning in every simulation nor a collapse
// at the F evaluated makes it so.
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
      // Captured from age 0: every stock with an unexploited SSB collapses long before the
      // largest F, and a collapsed stock was evaluated.
      {"probability not reached, every stock evaluated collapses",
       [](clsSimpleModel& m) {
         SomeStocksWithoutSSB(m);
         m.AgesAndLengths()->Tc()->Value(0);
       },
       "0.9",
       "0.2",
       notReached("93.695"),
       {noSSB}},
      {"no equilibrium F", [](clsSimpleModel&) {}, "0.1", "0.999999999", noEquilibrium, {}},
      // Stocks without an unexploited SSB and no equilibrium F in the others: the search never
      // widens, and the others were evaluated.
      {"no equilibrium F, some stocks without SSB",
       SomeStocksWithoutSSB,
       "0.1",
       "0.999999999",
       noEquilibrium,
       {}},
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
  ASSERT_GE(services.events.size(), 2u);
  EXPECT_EQ(services.events[services.events.size() - 2], "unlock");
}

}  // namespace
