/*
 * Tests how clsSimulationParameters records each simulation's input parameters. A Components
 * fixture sets up a complete stock, draws its uncertain values and passes all components to
 * SaveAll once per simulation. The tests show that an exact value is kept from the first save and
 * answers any simulation number. Uncertain and derived values are kept per simulation. Slots for
 * methods not chosen, or numbers outside the run, come back as empty optionals, and errors are
 * logged instead of raised. NumSimulations must come before SaveAll for every component except
 * seasons and seed, and the two tables are then checked for layout, hidden columns and locale.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <map>
#include <memory>

#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsArrayOutput.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "platform/Modal.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsGenericSRR.h"
#include "recruitment/clsSRR.h"
#include "results/clsSimulationParameters.h"
#include "results/tests/ResultsTestSupport.h"
#include "stock/clsSeasons.h"
#include "testsupport/Locale.h"

namespace {

using resultstests::Count;
using resultstests::Log;

// An exact parameter only gets a value; nothing is drawn for it later.
void Exact(clsDualval& value, double mean) { value.Value(mean); }

// Makes the parameter uncertain with a uniform spread of a tenth of its mean. For example, mean 2
// gives range 0.2. A value exists only after GenerateNewValue, which Draw calls.
void Uncertain(clsDualval& value, double mean) {
  value.UseUncertain(true);
  value.DistributionType(uncDTUniform);
  value.Range(mean / 10);
  value.Mean(mean);
}

// A stock with exact growth and length-weight, maturity as an exact length, capture as an
// uncertain age, Pauly's mortality, Beverton-Holt standard with an uncertain Alpha, monthly steps.
struct Components {
  // Fills every component so that SaveAll has nothing missing. Spawning runs from month 11 to
  // month 2, which crosses the year end. The table shows these as November and February.
  Components() {
    Exact(*vonBert->Linfinity(), 100);
    Exact(*vonBert->K(), 0.2);
    Exact(*vonBert->T0(), 0);
    Exact(*lengthWeight.Alpha(), 0.01);
    Exact(*lengthWeight.Beta(), 3);
    ages.VonBert(vonBert);
    ages.MaturityAgeOrLength(alEnterLength);
    Exact(*ages.Lm(), 50);
    ages.CaptureAgeOrLength(alEnterAge);
    Uncertain(*ages.Tc(), 2);
    mortality.MortalityType(mrtMTPauly);
    // The Pauly object is given the growth object's Linfinity and K, so it is not handed separate
    // numbers.
    mortality.PaulyNaturalMortality()->Linfinity(vonBert->Linfinity());
    mortality.PaulyNaturalMortality()->K(vonBert->K());
    Exact(*mortality.PaulyNaturalMortality()->Temperature(), 15);
    srr.SRRType(srrBevHoltStandard);
    srr.RecruitmentCV(0.3);
    Uncertain(*srr.BevHoltStandard()->Alpha(), 1000);
    Exact(*srr.BevHoltStandard()->Beta(), 50);
    seasons.NumDelts(12);
    seasons.StartSpawn(11);
    seasons.EndSpawn(2);
    seasons.StartFishing(1);
    seasons.EndFishing(12);
    // The fixed seed 999 makes the draws repeat from run to run, and the table's seed row shows
    // it.
    seed.FixedSeed(999);
    seed.UseFixedSeed(true);
    seed.Reset();
  }
  // Only Tc and the Beverton-Holt Alpha are uncertain, so only they get new values. Call this
  // before each SaveAll so that simulations differ.
  void Draw() {
    ages.Tc()->GenerateNewValue();
    srr.BevHoltStandard()->Alpha()->GenerateNewValue();
  }
  // By default maxAge is 20, which is the value the input table shows in its last column.
  void SaveAll(clsSimulationParameters& record, long i, long maxAge = 20) {
    record.SaveAll(i, ages, lengthWeight, maxAge, mortality, seed, seasons, srr, *vonBert);
  }

  // Held in a shared_ptr because ages.VonBert takes it in that form.
  std::shared_ptr<clsVonBertalanffy> vonBert = std::make_shared<clsVonBertalanffy>();
  clsLengthWeight lengthWeight;
  clsAgesAndLengths ages;
  clsNaturalMortality mortality;
  clsSRR srr;
  clsSeasons seasons;
  clsRandSeed seed;
};

class SimulationParameters : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;
  Components components_;
};

TEST_F(SimulationParameters, ExactValuesOnceUncertainAndDerivedOnesPerSimulation) {
  clsSimulationParameters record;
  record.NumSimulations(3);
  // Sized 4 so that simulations can be indexed 1 to 3 directly; slot 0 is unused.
  std::vector<double> tc(4), alpha(4);
  for (long s = 1; s <= 3; ++s) {
    components_.Draw();
    tc[s] = components_.ages.Tc()->Value();
    alpha[s] = components_.srr.BevHoltStandard()->Alpha()->Value();
    // Passes a different maximum age each time (19, 20, 21) so the test can see it is kept per
    // simulation.
    components_.SaveAll(record, s, 18 + s);
  }
  // An empty log means no save reported a missing or out-of-range value.
  EXPECT_EQ(Log(), "");
  // Exact: the first call's value answers any number, even one beyond the run.
  EXPECT_EQ(record.VBLinfinity(7), 100.0);
  EXPECT_EQ(record.LWBeta(1), 3.0);
  EXPECT_EQ(record.Lm(2), 50.0);
  EXPECT_EQ(record.PaulyTemperature(3), 15.0);
  EXPECT_EQ(record.SRRBeta(3), 50.0);
  for (long s = 1; s <= 3; ++s) {
    EXPECT_EQ(record.Tc(s), tc[s]);
    EXPECT_EQ(record.SRRAlpha(s), alpha[s]);
    EXPECT_EQ(record.MaxAge(s), 18 + s);
    // Derived from exact values, still per simulation.
    EXPECT_NEAR(*record.Tm(s), components_.ages.AgeAtMaturity(), 1e-12);
    EXPECT_NEAR(*record.NaturalMortality(s), components_.mortality.Mortality(), 1e-12);
  }
  // Shows that Draw really varied Tc between simulations.
  EXPECT_NE(tc[1], tc[2]);
  // Methods not chosen leave their slots empty.
  for (auto empty : {record.Lc(1), record.SRRSteepness(1), record.SRRMaximum(1)}) {
    EXPECT_FALSE(empty);
  }
  EXPECT_EQ(record.NaturalMortalityType(), mrtMTPauly);
  EXPECT_EQ(record.SRRType(), srrBevHoltStandard);

  // Outside the run, a per-simulation slot is empty and the error logged.
  EXPECT_FALSE(record.Tc(4));
  EXPECT_EQ(Count(Log(),
                  "9 Subscript out of range in FUNCTION ArrayGetProperty of "
                  "clsSimulationParameters (Kestova.dll)"),
            1u);
}

TEST_F(SimulationParameters, WithoutACountOnlySeasonsAndSeedAreKept) {
  clsSimulationParameters record;
  // With no count entered, the six components other than seasons and seed each log error 100 once,
  // which gives six messages.
  components_.SaveAll(record, 1);
  EXPECT_EQ(Count(Log(), "100 Number of simulations not entered in SUB "), 6u);
  EXPECT_FALSE(record.VBK(1));
  EXPECT_FALSE(record.MaxAge(1));
  EXPECT_EQ(record.NumDelts(), 12);
  clsArrayOutput table;
  // Neither table can be built without a count. The log ends up holding the ShowTableParameters
  // message twice, after these two calls.
  EXPECT_FALSE(record.FillTableParameters(table));
  EXPECT_EQ(record.ShowTableParameters(), 0);
  EXPECT_EQ(Count(Log(),
                  "100 Number of simulations has not been entered in FUNCTION "
                  "ShowTableParameters of clsSimulationParameters (Kestova.dll)"),
            2u);
}

TEST_F(SimulationParameters, AComponentCompletedLaterIsSetUpThen) {
  clsSimulationParameters record;
  record.NumSimulations(2);
  // A maximum age of 0 is refused and logged, and nothing is stored for simulation 1.
  record.SaveMaxAge(1, 0);
  EXPECT_EQ(Count(Log(), "100 MaxAge must be greater than 0 in SUB SaveMaxAge"), 1u);
  EXPECT_FALSE(record.MaxAge(1));
  record.SaveMaxAge(2, 30);
  // Once the valid save for simulation 2 sets up the component's slots, simulation 1 reads 0
  // instead of empty.
  EXPECT_EQ(record.MaxAge(1), 0);
  EXPECT_EQ(record.MaxAge(2), 30);

  // A natural mortality object with no method chosen gives SaveNaturalMortality nothing to record,
  // so it logs that parameters are missing.
  clsNaturalMortality none;
  record.SaveNaturalMortality(1, none);
  EXPECT_EQ(Count(Log(), "100 Parameters missing in NaturalMortality object"), 1u);
}

TEST_F(SimulationParameters, TheInputTableHidesParametersThatDoNotApply) {
  clsSimulationParameters record;
  record.NumSimulations(3);
  for (long s = 1; s <= 3; ++s) {
    components_.Draw();
    components_.SaveAll(record, s);
  }
  clsArrayOutput table;
  ASSERT_TRUE(record.FillTableParameters(table));
  EXPECT_EQ(table.Caption(), "Input parameters");
  EXPECT_EQ(table.Cols(), 19);
  // The table has 8 rows because the fixed parameters need 8, which is more than the 3
  // simulations.
  EXPECT_EQ(table.Rows(), 8);
  // Headings are padded with spaces to a fixed width.
  EXPECT_EQ(table.Headings(7), "K        ");
  EXPECT_EQ(table.Headings(16), "SRR Beta       ");
  // Column 2 holds the fixed settings. The months come from the seasons: start spawn 11 is
  // November, end spawn 2 is February, fishing 1 is January and 12 is December.
  const std::pair<long, const char*> fixed[] = {{1, "Pauly's equation"},
                                                {2, "Monthly"},
                                                {3, "November"},
                                                {4, "February"},
                                                {5, "January"},
                                                {6, "December"},
                                                {7, "Beverton-Holt standard"},
                                                {8, "999"}};
  for (const auto& [row, text] : fixed) EXPECT_EQ(table.Data(row, 2), text) << row;
  EXPECT_EQ(table.Data(1, 1), "Mortality type");
  EXPECT_EQ(table.Data(2, 3), "2");
  // Length-weight Alpha is written with five decimals and Linfinity with two. An exact value is
  // repeated on every simulation's row.
  EXPECT_EQ(table.Data(1, 4), "0.01000");
  EXPECT_EQ(table.Data(3, 6), "100.00");
  EXPECT_EQ(table.Data(1, 19), "20");
  // Row 4 is past the three simulations, so the per-simulation columns are blank there.
  EXPECT_EQ(table.Data(4, 3), "");
  // Capture as an age: "L Capture" hidden; Beverton-Holt standard: steepness and maximum hidden.
  for (short hidden : {9, 17, 18}) EXPECT_EQ(table.ColWidth(hidden), 0) << hidden;
  for (short shown : {11, 13, 14, 15, 16}) EXPECT_NE(table.ColWidth(shown), 0) << shown;
  EXPECT_EQ(table.ColWidth(1), 25);
  EXPECT_EQ(table.ColAlignment(3), aoAlignCentre);
  EXPECT_EQ(Log(), "");
}

// Each kind is recorded with every one of its parameters, under its own title. A parameter that
// the record has no slot for would be logged.
TEST_F(SimulationParameters, EveryKindIsRecordedWithItsParametersUnderItsTitle) {
  const std::pair<SRRTypes, const char*> titles[] = {
      {srrBevHoltStandard, "Beverton-Holt standard"},
      {srrBevHoltSteepness, "Beverton-Holt steepness"},
      {srrRickerStandard, "Ricker standard"},
      {srrRickerMaximum, "Ricker maximum"},
      {srrConstantStandard, "Constant"}};
  using Getter = std::optional<double> (clsSimulationParameters::*)(long);
  const std::pair<std::string, Getter> slots[] = {
      {"Alpha", &clsSimulationParameters::SRRAlpha},
      {"Beta", &clsSimulationParameters::SRRBeta},
      {"Steepness", &clsSimulationParameters::SRRSteepness},
      {"Maximum", &clsSimulationParameters::SRRMaximum}};
  // Fails if a recruitment kind is added without a title here.
  ASSERT_EQ(std::size(titles), srr::Kinds().size());
  for (const auto& [type, title] : titles) {
    Components components;
    clsGenericSRR& relationship = *components.srr.Relationship(type);
    // DefaultParameters takes a runner for each statement; this one runs each statement at once.
    relationship.DefaultParameters([](const std::function<void()>& statement) { statement(); });
    components.srr.SRRType(type);
    std::map<std::string, double> drawn;
    for (const SRRValue& parameter : relationship.Parameters()) {
      // Each parameter of the kind becomes uncertain around its default mean and is drawn once.
      // The drawn value is what the record should then hold.
      Uncertain(*parameter.value, parameter.value->Mean());
      parameter.value->GenerateNewValue();
      drawn[parameter.name] = parameter.value->Value();
    }
    clsSimulationParameters record;
    record.NumSimulations(1);
    components.SaveAll(record, 1);
    for (const auto& [name, getter] : slots) {
      const auto found = drawn.find(name);
      // A slot holds the drawn value only when the kind has a parameter of that name, and is empty
      // otherwise.
      EXPECT_EQ((record.*getter)(1),
                found == drawn.end() ? std::nullopt : std::optional(found->second))
          << title << " " << name;
    }
    clsArrayOutput table;
    ASSERT_TRUE(record.FillTableParameters(table));
    // Row 7, column 2 of the input table is where the recruitment kind's title goes.
    EXPECT_EQ(table.Data(7, 2), title);
  }
  EXPECT_EQ(Log(), "");
}

// Under a German locale the C library writes "0,01000"; the table must not depend on it.
TEST_F(SimulationParameters, TheInputTableUnderAGermanLocaleLogsNothing) {
  // Sets both the default locale and the C library's numeric locale to German.
  testsupport::DefaultLocale german("de_DE");
  testsupport::CNumberLocale cGerman("de_DE.UTF-8");
  // This test needs the de_DE.UTF-8 locale to be installed.
  ASSERT_TRUE(cGerman.Ok()) << "scripts/setup makes the de_DE.UTF-8 locale";
  clsSimulationParameters record;
  record.NumSimulations(2);
  for (long s = 1; s <= 2; ++s) {
    components_.Draw();
    components_.SaveAll(record, s);
  }
  clsArrayOutput table;
  ASSERT_TRUE(record.FillTableParameters(table));
  // The decimal comma follows the user's locale, and nothing is logged about unreadable numbers.
  EXPECT_EQ(table.Data(1, 4), "0,01000");
  EXPECT_EQ(table.Data(2, 6), "100,00");
  EXPECT_EQ(Log(), "");
}

TEST_F(SimulationParameters, TheFixedTableNeedsNoCount) {
  clsSimulationParameters record;
  clsArrayOutput table;
  // The fixed table can be built before any count or save. Each row shows a placeholder.
  record.FillTableFixed(table);
  EXPECT_EQ(table.Caption(), "Parameters with no uncertainty");
  EXPECT_EQ(table.Rows(), 8);
  const char* expected[] = {"Neither chosen", "Not saved", "Not saved",   "Not saved",
                            "Not saved",      "Not saved", "None chosen", "Not saved"};
  for (long row = 1; row <= 8; ++row) EXPECT_EQ(table.Data(row, 2), expected[row - 1]);

  // Ten steps a year: step numbers and "Arbitrary number".
  components_.seasons.NumDelts(10);
  components_.seasons.StartSpawn(3);
  record.SaveSeasons(components_.seasons);
  record.FillTableFixed(table);
  EXPECT_EQ(table.Data(2, 2), "Arbitrary number");
  EXPECT_EQ(table.Data(3, 2), "3");

  bool shown = false;
  // Rejects the next dialog as soon as it opens, so ShowTableFixed returns 0. No responder is left
  // waiting afterwards.
  testsupport::OnNextDialog([&](QDialog& dialog) {
    shown = true;
    dialog.reject();
  });
  EXPECT_EQ(record.ShowTableFixed(), 0);
  EXPECT_TRUE(shown);
  EXPECT_EQ(platform::PendingModalResponders(), 0u);
}

}  // namespace
