/*
 * Checks that clsSimpleModel's engine-facing members give the same bits as engine::PopulationModel
 * built over a fresh SimulationValues snapshot. The fixture saves an exact, non-random version of
 * the default scenario to a temporary file through test seams, reads it back into model_, and
 * draws values. From there the tests cover per-recruit and equilibrium results, projections,
 * repeatable seeded draws, the per-recruit table dialog and its cancellation, cross-check item 38,
 * reference points, and the snapshot's copy of every stock-recruitment relationship.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "equilibrium/clsEquilibrium.h"
#include "errors/ErrorLogging.h"
#include "fishing/clsCatchRecord.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "main/engine/SimulationValues.h"
#include "main/engine/modEngineUtilities.h"
#include "main/model/tests/ModelTestSupport.h"
#include "parameters/frmArrayOutput.h"
#include "parameters/frmProgress.h"
#include "parameters/modUsefulFunctions.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsSRR.h"
#include "stock/clsSeasons.h"
#include "stock/clsStockState.h"
#include "testsupport/Seams.h"

namespace {

// A relative tolerance for results that are computed along different paths.
constexpr double kRelative = 1e-12;

// The tolerance scales with |expected|, so an expected value of 0 demands exact equality.
void ExpectNear(double actual, double expected, double relative, const char* what) {
  EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

// The model's values as a fresh snapshot, evaluated by the engine itself.
engine::SimulationValues Fresh(clsSimpleModel& model) {
  // Passes the model's components and current MaximumAge to Take. The snapshot therefore reflects
  // the values as they stand at this call.
  return engine::SimulationValues::Take(engine::ModelComponents{
      *model.Seasons(), *model.NaturalMortality(), *model.AgesAndLengths(), *model.VonBertalanffy(),
      *model.LengthWeight(), *model.SRR(), model.MaximumAge()});
}

// A model read from a parameter file: the default scenario with every value exact, no
// recruitment variability, four time steps a year and a fishing season of steps 2 to 4.
class ModelEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    clsSimpleModel source;
    modeltest::Consistent(source);
    // These four values are uncertain in the default scenario. Making them exact, with a
    // recruitment CV of 0, leaves the model free of randomness.
    for (const auto& value : {source.SRR()->BevHoltSteepness()->R0(),
                              source.VonBertalanffy()->Linfinity(), source.VonBertalanffy()->K(),
                              source.NaturalMortality()->FixedNaturalMortality()->FixedM()}) {
      value->UseUncertain(false);
    }
    source.SRR()->RecruitmentCV(0);
    source.AgesAndLengths()->Tc()->Value(2.5);
    source.AgesAndLengths()->Tm()->Value(3.25);
    source.NaturalMortality()->FixedNaturalMortality()->FixedM()->Value(0.2);
    clsSeasons& seasons = *source.Seasons();
    seasons.NumDelts(4);
    seasons.StartFishing(2);
    seasons.EndFishing(4);
    seasons.StartSpawn(1);
    seasons.EndSpawn(1);
    file_ = dir_.File("stock.txt");
    // The file dialog seam answers with this path, so WriteParameters saves there without a real
    // dialog.
    dialogs_.Choose(file_);
    std::string proposed;
    ASSERT_EQ(source.WriteParameters(proposed), SaveOutcome::Saved);

    // model_ is built separately from `source`, so everything it holds comes from the file it
    // reads.
    modeltest::StartUp(model_);
    std::string name = file_;
    ASSERT_EQ(model_.ReadParameters(name), LoadOutcome::Loaded);
    // Values must be drawn before any engine call; the check then ensures the oldest age goes past
    // 20.
    ASSERT_TRUE(model_.GenerateNewValues());
    ASSERT_GT(model_.MaximumAge(), 20);
  }

  // The seams are declared before model_, so they are constructed first and destroyed after it.
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::FileDialogs dialogs_;
  testsupport::TempDir dir_;
  std::string file_;
  clsSimpleModel model_;
};

TEST_F(ModelEngine, PerRecruitAtZeroIsTheUnexploitedStateAndEqualsAFreshSnapshot) {
  double ssb = -1, fishable = -1, total = -1;
  // Per-recruit yield is 0 without fishing. The three biomasses are written through the pointers,
  // starting from -1.
  EXPECT_EQ(model_.YieldPerRecruit(0, &ssb, &fishable, &total), 0);
  clsStockState zero;
  // A state seeded with a single recruit gives per-recruit quantities directly.
  ASSERT_TRUE(model_.InitStockStateAtZero(1, zero));
  EXPECT_EQ(zero.MaxAge(), model_.MaximumAge());
  ExpectNear(ssb, zero.SSB(), kRelative, "SSB");
  ExpectNear(fishable, zero.FishableBiomass(), kRelative, "fishable");
  ExpectNear(total, zero.TotalBiomass(), kRelative, "total");
  EXPECT_GT(ssb, 0);

  // The unexploited equilibrium is the same state at R0 recruits.
  clsStockState equilibrium;
  double ssb0 = 0, recruitment = 0;
  ASSERT_TRUE(model_.EquilNoFishing(equilibrium, &ssb0, nullptr, nullptr, &recruitment));
  // Recruitment is reported in millions. The steepness R0 of 25000000 reads as 25, and SSB0 is
  // 25000000 times the per-recruit SSB.
  ExpectNear(recruitment, 25, kRelative, "R0 in millions");
  ExpectNear(ssb0, 25000000 * zero.SSB(), kRelative, "SSB0");
  ExpectNear(model_.SRR()->SSB0(), ssb0, kRelative, "SSB0 stored on the relationship");

  // Every member gives the bits of the engine over a snapshot taken now.
  engine::SimulationValues values = Fresh(model_);
  engine::PopulationModel fresh(values);
  double freshSSB = 0;
  const double F = 0.37;
  // Compared with EXPECT_EQ, not within a tolerance: the model must delegate to the engine's
  // arithmetic.
  EXPECT_EQ(model_.YieldPerRecruit(F, &ssb), fresh.YieldPerRecruit(F, &freshSSB));
  EXPECT_EQ(ssb, freshSSB);
  double s1 = 0, r1 = 0, s2 = 0, r2 = 0;
  EXPECT_EQ(model_.CalculateEquilibrium(F, s1, r1), fresh.CalculateEquilibrium(F, s2, r2));
  EXPECT_EQ(r1, r2);
  EXPECT_EQ(model_.MassAtAge(3.3), fresh.MassAtAge(3.3));
  EXPECT_EQ(model_.MeanMassDuringDelt(0.5, 7, 4), fresh.MeanMassDuringDelt(0.5, 7, 4));
  // M was set to 0.2 in SetUp, so the search limit is 20 * 0.2 = 4.
  EXPECT_EQ(model_.MaxSearchF(), 20 * 0.2);
}

TEST_F(ModelEngine, ValuesChangedThroughHeldComponentsAreSeenAtTheNextCall) {
  const double before = model_.YieldPerRecruit(0.3);
  double s = 0, r = 0;
  clsStockState zero;
  ASSERT_TRUE(model_.EquilNoFishing(zero));
  const double equilibriumBefore = model_.CalculateEquilibrium(0.3, s, r);

  // A per-recruit value changed through a component kept from earlier.
  const auto growth = model_.VonBertalanffy();
  growth->K()->Value(0.2);
  const double after = model_.YieldPerRecruit(0.3);
  EXPECT_NE(after, before);
  engine::SimulationValues values = Fresh(model_);
  engine::PopulationModel fresh(values);
  EXPECT_EQ(after, fresh.YieldPerRecruit(0.3));

  // The relationship changed through the model: the equilibrium follows it.
  model_.SRR()->BevHoltSteepness()->Steepness()->Value(0.5);
  // The equilibrium has to be redone after the relationship changes, before CalculateEquilibrium
  // is called.
  ASSERT_TRUE(model_.EquilNoFishing(zero));
  const double equilibriumAfter = model_.CalculateEquilibrium(0.3, s, r);
  EXPECT_NE(equilibriumAfter, equilibriumBefore);
  engine::SimulationValues relationship = Fresh(model_);
  engine::PopulationModel freshRelationship(relationship);
  double s2 = 0, r2 = 0;
  EXPECT_EQ(equilibriumAfter, freshRelationship.CalculateEquilibrium(0.3, s2, r2));
}

TEST_F(ModelEngine, YieldPerRecruitIsEquilibriumYieldOverRecruitment) {
  clsStockState zero;
  ASSERT_TRUE(model_.EquilNoFishing(zero));
  for (double F : {0.05, 0.15, 0.3}) {
    double ssbPerRecruit = 0;
    const double perRecruit = model_.YieldPerRecruit(F, &ssbPerRecruit);
    double ssb = 0, recruits = 0;
    clsStockState state;
    clsCatchRecord catches;
    // The state and catches are filled for the same F, so yield over recruits matches per-recruit
    // yield. SSB is allowed a looser 1e-9.
    const double yield = model_.CalculateEquilibrium(F, ssb, recruits, &state, &catches);
    ASSERT_GT(recruits, 0) << F;
    ExpectNear(yield / recruits, perRecruit, kRelative, "yield per recruit");
    ExpectNear(ssb / recruits, ssbPerRecruit, 1e-9, "SSB per recruit");
    EXPECT_EQ(catches.TotMass(), yield);
    // Age index 0 of the equilibrium state holds the recruits.
    ExpectNear(state.Numbers(0), recruits, kRelative, "recruits");

    double eqYield = 0, r = 0, eqSSB = 0, fishable = 0, total = 0;
    // EqmYieldvF hands back exactly what CalculateEquilibrium gave, as its five outputs.
    model_.EqmYieldvF(F, eqYield, r, eqSSB, &fishable, &total);
    EXPECT_EQ(eqYield, yield);
    EXPECT_EQ(r, recruits);
    EXPECT_EQ(fishable, state.FishableBiomass());
    EXPECT_EQ(total, state.TotalBiomass());
  }
  // Far beyond the stock's limit there is no equilibrium, and no state is handed back.
  double ssb = 1, recruits = 1, yield = 1, fishable = 1, total = 1;
  clsStockState untouched;
  EXPECT_EQ(model_.CalculateEquilibrium(50, ssb, recruits, &untouched), 0);
  EXPECT_EQ(recruits, 0);
  // A MaxAge of 0 shows that the state passed in was never filled.
  EXPECT_EQ(untouched.MaxAge(), 0);
  model_.EqmYieldvF(50, yield, recruits, ssb, &fishable, &total);
  EXPECT_EQ(yield + recruits + ssb + fishable + total, 0);
}

TEST_F(ModelEngine, AProjectionFromEquilibriumStaysThere) {
  ASSERT_FALSE(model_.UsesRandomness());
  clsStockState zero;
  ASSERT_TRUE(model_.EquilNoFishing(zero));
  const double F0 = 0.3;
  double ssb = 0, recruits = 0;
  clsStockState equilibrium;
  clsCatchRecord catches;
  const double yield = model_.CalculateEquilibrium(F0, ssb, recruits, &equilibrium, &catches);

  constexpr long kYears = 4;
  // Each vector has kYears + 1 entries, for years 0 to kYears, and each entry is compared with the
  // equilibrium at F0.
  std::vector<double> F(kYears + 1, F0), Y(kYears + 1), R(kYears + 1), S(kYears + 1), B(kYears + 1),
      T(kYears + 1);
  ASSERT_TRUE(model_.SimulateFishing(zero, kYears, F, Y, R, S, B, T));
  for (long y = 0; y <= kYears; ++y) {
    ExpectNear(Y[y], yield, 1e-9, "yield");
    ExpectNear(R[y], recruits, 1e-9, "recruitment");
    ExpectNear(S[y], ssb, 1e-9, "SSB");
    ExpectNear(B[y], equilibrium.FishableBiomass(), 1e-9, "fishable");
    ExpectNear(T[y], equilibrium.TotalBiomass(), 1e-9, "total");
  }

  // One year at a time from the same state, the kept values on the model between the calls.
  double start = 0;
  for (int year = 0; year < 3; ++year) {
    clsCatchRecord year_catches;
    // The state is advanced in place, and `start` receives the year's starting recruitment. The
    // last argument is true only for the first year.
    model_.OneYearFishing(equilibrium, year_catches, start, F0, year == 0);
    ExpectNear(start, recruits, 1e-9, "start recruitment");
    ExpectNear(year_catches.TotMass(), yield, 1e-9, "year's yield");
    ExpectNear(equilibrium.SSB(), ssb, 1e-9, "year's SSB");
  }
}

TEST_F(ModelEngine, ADrawFromAFixedSeedRepeatsBitForBit) {
  // The default scenario's uncertain values, with recruitment variability.
  clsSimpleModel model;
  modeltest::Consistent(model);
  ASSERT_TRUE(model.UsesRandomness());
  struct Run {
    std::int32_t oldest;
    double linfinity, m, ypr, r0;
    std::vector<double> ssb;
  };
  const auto run = [&] {
    // Restarting the generator with the same seed before each run must repeat every draw.
    modUsefulFunctions::RestartRandom(100);
    Run result{};
    EXPECT_TRUE(model.GenerateNewValues());
    result.oldest = model.MaximumAge();
    result.linfinity = model.VonBertalanffy()->Linfinity()->Value();
    result.m = model.NaturalMortality()->Mortality();
    result.ypr = model.YieldPerRecruit(0.1);
    clsStockState zero;
    EXPECT_TRUE(model.EquilNoFishing(zero, nullptr, nullptr, nullptr, &result.r0));
    // Four entries cover years 0 to 3 of the three-year projection.
    std::vector<double> F(4, 0.1), Y(4), R(4), B(4), T(4);
    result.ssb.assign(4, 0);
    EXPECT_TRUE(model.SimulateFishing(zero, 3, F, Y, R, result.ssb, B, T));
    return result;
  };
  const Run first = run();
  const Run second = run();
  EXPECT_EQ(first.oldest, second.oldest);
  EXPECT_EQ(first.linfinity, second.linfinity);
  EXPECT_EQ(first.m, second.m);
  EXPECT_EQ(first.ypr, second.ypr);
  EXPECT_EQ(first.r0, second.r0);
  EXPECT_EQ(first.ssb, second.ssb);
  // The default Linfinity mean is 30, so a different value shows that an uncertain draw took
  // place.
  EXPECT_NE(first.linfinity, 30);  // something was drawn
}

// Returns the first top-level progress window, or null if none is open.
frmProgress* ProgressWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* progress = qobject_cast<frmProgress*>(widget)) return progress;
  }
  return nullptr;
}

TEST_F(ModelEngine, PerRecruitTableListsEveryFInGramsPerRecruit) {
  clsEquilibrium& range = *model_.EqmYieldPerRecruit();
  range.StartF(0);
  range.StepF(0.25);
  range.EndF(1);
  bool shown = false;
  // The handler runs while the table dialog is shown. Clicking Close ends it and lets
  // YieldPerRecruitStates return.
  testsupport::OnNextDialog([&](QDialog& dialog) {
    shown = true;
    auto* form = qobject_cast<frmArrayOutput*>(&dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Yield-per-recruit"));
    // F runs from 0 to 1 in steps of 0.25, giving five rows plus the heading row.
    ASSERT_EQ(form->GridRows(), 6);
    const char* headings[] = {"F", "Yield/R", "SSB/R", "Fishable B/R", "Total B/R"};
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(form->TextMatrix(0, c).trimmed().toStdString(), headings[c]);
    }
    for (int row = 1; row <= 5; ++row) {
      const double F = 0.25 * (row - 1);
      double ssb = 0, fishable = 0, total = 0;
      const double yield = model_.YieldPerRecruit(F, &ssb, &fishable, &total);
      const double values[] = {yield, ssb, fishable, total};
      EXPECT_EQ(form->TextMatrix(row, 0).toStdString(),
                modUsefulFunctions::FormatFixedWidth(Value(F), "0.0000", 8));
      for (int c = 1; c < 5; ++c) {
        EXPECT_EQ(form->TextMatrix(row, c).toStdString(),
                  modUsefulFunctions::FormatFixedWidth(Value(values[c - 1] * 1000000), "0.0", 8))
            << row << " " << c;
      }
    }
    // At F 0 there is no yield, which shows as 0.0 padded to the width of 8.
    EXPECT_EQ(form->TextMatrix(1, 1).toStdString(), "     0.0");
    testsupport::Click(*form, "Close");
  });
  EXPECT_EQ(model_.YieldPerRecruitStates(), 1);
  EXPECT_TRUE(shown);
}

TEST_F(ModelEngine, PerRecruitTableCancelledOrWithoutAStepIsNotShown) {
  clsEquilibrium& range = *model_.EqmYieldPerRecruit();
  range.StartF(0);
  range.StepF(0.5);
  range.EndF(1);
  // Cancel pressed while the first row is polled.
  QTimer::singleShot(0, [] {
    if (frmProgress* progress = ProgressWindow()) {
      QTest::mouseClick(testsupport::ChildAs<QPushButton>(*progress, "cmdCancel"), Qt::LeftButton);
    }
  });
  EXPECT_EQ(model_.YieldPerRecruitStates(), 0);

  // A range never entered has no step: the table would never end.
  clsSimpleModel unset;
  // Only started up, so the per-recruit range was never entered and has no step.
  modeltest::StartUp(unset);
  EXPECT_EQ(unset.YieldPerRecruitStates(), 0);
  // The failure is logged in today's log, naming the function and class.
  EXPECT_NE(testsupport::ReadAll(ErrorLogging::TodaysLogPath())
                .find("in FUNCTION YieldPerRecruitStates of clsSimpleModel"),
            std::string::npos);
}

// The last cross-check item asks for an unexploited equilibrium of the relationship in use.
TEST(ModelEngineCrossCheck, NoUnexploitedEquilibriumRaisesTheLastWarning) {
  testsupport::DriveC drive;
  clsSimpleModel model;
  modeltest::Consistent(model);
  // The status array is zeroed, so index 1 being true comes from ParameterStatus.
  clsSimpleModel::StatusArray status{};
  model.ParameterStatus(status);
  EXPECT_TRUE(status[1]);
  EXPECT_FALSE(status[38]);

  // A Beverton-Holt curve whose half-saturation dwarfs any spawning stock: no equilibrium.
  model.SRR()->SRRType(srrBevHoltStandard);
  model.SRR()->BevHoltStandard()->Beta()->Value(1e12);
  // The array is cleared again so that nothing left over from the first call can hide the second
  // result.
  status.fill(false);
  model.ParameterStatus(status);
  EXPECT_FALSE(status[1]);
  EXPECT_TRUE(status[38]);
  // Only item 38 is raised; items 3 to 37 stay clear.
  for (int i = 3; i < 38; ++i) EXPECT_FALSE(status[static_cast<std::size_t>(i)]) << i;
}

}  // namespace

// Each reference point on the model must match the engine's free function over a fresh snapshot.
// The unexploited equilibrium is computed first.
TEST_F(ModelEngine, ReferencePointsAreTheEnginesOverTheModelsValues) {
  clsStockState zero;
  ASSERT_TRUE(model_.EquilNoFishing(zero));
  engine::SimulationValues values = Fresh(model_);
  engine::PopulationModel fresh(values);

  double f1 = 0, y1 = 0, s1 = 0, b1 = 0, t1 = 0, r1 = 0;
  double f2 = 0, y2 = 0, s2 = 0, b2 = 0, t2 = 0, r2 = 0;
  model_.CalculateMSY(f1, y1, s1, b1, t1, r1);
  engine::CalculateMSY(fresh, f2, y2, s2, b2, t2, r2);
  EXPECT_GT(f1, 0);
  EXPECT_EQ(f1, f2);
  EXPECT_EQ(y1, y2);
  EXPECT_EQ(r1, r2);

  model_.BiomassTargetFind(zero, 0.4, 1, f1, y1, s1, b1, t1, r1);
  engine::BiomassTargetFind(fresh, zero, 0.4, 1, f2, y2, s2, b2, t2, r2);
  EXPECT_GT(f1, 0);
  EXPECT_EQ(f1, f2);

  model_.YPRBiomassTargetFind(0.4, 1, f1, y1, s1, b1, t1);
  engine::YPRBiomassTargetFind(fresh, 0.4, 1, f2, y2, s2, b2, t2);
  EXPECT_GT(f1, 0);
  EXPECT_EQ(f1, f2);

  model_.FNoughtPoint(0.1, f1, y1, s1, b1, t1);
  engine::FNoughtPoint(fresh, 0.1, f2, y2, s2, b2, t2);
  EXPECT_GT(f1, 0);
  EXPECT_EQ(f1, f2);
  EXPECT_EQ(y1, y2);
}

// A snapshot's copy of the relationship holds the selected one alone, and evaluates as the
// model's own: recruitment, equilibrium, and SSB0 and R0 derived in either entry mode.
TEST_F(ModelEngine, ASnapshotsRelationshipEvaluatesAsTheModelsForEveryRelationship) {
  clsSRR& srr = *model_.SRR();
  // The standard Beverton-Holt and Ricker forms are only run with R0 entry.
  const std::vector<std::pair<SRRTypes, SSB0orR0Type>> cases = {
      {srrBevHoltStandard, srEnterR0},  {srrRickerStandard, srEnterR0},
      {srrBevHoltSteepness, srEnterR0}, {srrBevHoltSteepness, srEnterSSB0},
      {srrRickerMaximum, srEnterR0},    {srrRickerMaximum, srEnterSSB0},
      {srrConstantStandard, srEnterR0}, {srrConstantStandard, srEnterSSB0}};
  for (const auto& [type, mode] : cases) {
    srr.SRRType(type);
    // The mode is set on all three relationships that take one, whichever relationship is
    // selected.
    srr.BevHoltSteepness()->SSB0orR0(mode);
    srr.RickerMaximum()->SSB0orR0(mode);
    srr.Constant()->SSB0orR0(mode);
    // Values are redrawn after each switch so that the snapshot sees the new type and mode.
    ASSERT_TRUE(model_.GenerateNewValues());
    engine::SimulationValues values = Fresh(model_);
    clsSRR& copy = *values.SRR;
    const std::string label = std::to_string(type) + " " + std::to_string(mode);
    EXPECT_EQ(copy.SRRType(), type) << label;
    EXPECT_EQ(copy.RecruitmentCV(), srr.RecruitmentCV()) << label;
    // Both copies are given the same arguments, and their derived R0 and SSB0 must match bit for
    // bit.
    ASSERT_TRUE(copy.FindSetSSB0R0(1000, 35)) << label;
    ASSERT_TRUE(srr.FindSetSSB0R0(1000, 35)) << label;
    EXPECT_EQ(copy.R0(), srr.R0()) << label;
    EXPECT_EQ(copy.SSB0(), srr.SSB0()) << label;
    // Recruitment is compared over a range of spawning stocks, from very small to large.
    for (const double ssb : {0.5, 20.0, 400.0}) {
      EXPECT_EQ(copy.Recruitment(ssb), srr.Recruitment(ssb)) << label << " " << ssb;
    }
    double r1 = 0, s1 = 0, r2 = 0, s2 = 0;
    copy.Equilibrium(1000, 30, r1, s1);
    srr.Equilibrium(1000, 30, r2, s2);
    EXPECT_EQ(r1, r2) << label;
    EXPECT_EQ(s1, s2) << label;
  }
}
