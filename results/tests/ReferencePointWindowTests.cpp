/*
 * Drives frmReferencePointResults, built from either the equilibrium-yield or the
 * yield-per-recruit window table, and checks its captions, axis titles, notes, enabled options and
 * layout. A typical test calls NumSimulations, hands states made by the support helpers to the
 * setters, then calls DrawGraph and clicks radio options to redraw. Order matters: a state setter
 * called before NumSimulations raises error 100, and the first DrawGraph chooses the reference
 * point shown. WindowsRestored puts the result-window openers back after each test. One free test
 * checks how ScaleBottomTitle rescales units.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/clsSharedSettings.h"
#include "results/NumberText.h"
#include "results/clsYPRResults.h"
#include "results/clsYieldResults.h"
#include "results/tests/ReferencePointTestSupport.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Locale.h"

namespace {

using namespace resultstests;

class ReferencePointWindow : public ::testing::Test {
 protected:
  static std::string Caption(const frmReferencePointResults& form) {
    // The caption is the title of the fraGraphs group box, which names the point and the display
    // shown.
    return form.fraGraphs->title().toStdString();
  }
  static std::string Title(frmReferencePointResults& form, const char* graph) {
    // Unit rescaling shows up in the bottom axis title.
    return GraphOf(form, graph).BottomTitle();
  }
  // click() emits the button's signals as a user's click does, so the form redraws through its own
  // handlers.
  static void Click(QRadioButton* option) { option->click(); }

  testsupport::DriveC drive_;
  resultstests::WindowsRestored windows_;
};

TEST_F(ReferencePointWindow, CaptionsCarryTheSuffixOnce) {
  clsSharedSettings().CaptionSuffix(" - stock.txt");
  frmReferencePointResults yield(refpoints::YieldWindow());
  frmReferencePointResults ypr(refpoints::YPRWindow());
  // The suffix is cleared straight after construction so later tests see none. The titles checked
  // below still carry it, so each window takes the suffix when it is built.
  clsSharedSettings().CaptionSuffix("");
  EXPECT_EQ(yield.windowTitle().toStdString(), "Equilibrium yield reference points - stock.txt");
  EXPECT_EQ(ypr.windowTitle().toStdString(), "Reference points for yield-per-recruit - stock.txt");
  EXPECT_EQ(Caption(yield), "Maximum sustainable yield (actual mass in tonnes)");
  yield.NumSimulations(1);
  yield.DrawGraph();
  // Drawing twice must leave the title unchanged, so the suffix is added once and not on each
  // draw.
  yield.DrawGraph();
  EXPECT_EQ(yield.windowTitle().toStdString(), "Equilibrium yield reference points - stock.txt");
  EXPECT_EQ(yield.objectName().toStdString(), "frmYieldResults");
  EXPECT_EQ(Caption(ypr), "Maximum yield-per-recruit (kg)");
  // The per-recruit window has five output graphs, and its last option is the unexploited state.
  EXPECT_EQ(ypr.gphOutput.size(), 5u);
  EXPECT_EQ(ypr.optReferencePoints.back()->text().toStdString(), "Unexploited state");
}

// Both windows fit a 1024x700 screen with room for a title bar, and nothing of theirs is cut off.
TEST_F(ReferencePointWindow, FitsA1024By700Screen) {
  // The title bar is added to the client height before the comparison with the 700-pixel screen.
  constexpr int kTitleBar = 30;
  for (const refpoints::ReferencePointWindow* table :
       {&refpoints::YieldWindow(), &refpoints::YPRWindow()}) {
    frmReferencePointResults form(*table);
    SCOPED_TRACE(form.windowTitle().toStdString());
    EXPECT_LE(form.width(), 1024);
    EXPECT_LE(form.height() + kTitleBar, 700);
    // Only direct children are checked, and each must lie wholly inside the form's rectangle. A
    // failure prints the object name of the child that sticks out.
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_TRUE(form.rect().contains(child->geometry())) << child->objectName().toStdString();
    }
  }
}

// Every state setter and Parameters raise error 100 until NumSimulations is called. Option 1 and
// the table command stay disabled until a state arrives.
TEST_F(ReferencePointWindow, StatesWaitForTheNumberOfSimulations) {
  frmReferencePointResults form(refpoints::YieldWindow());
  const char* text = "Number of simulations has not been entered yet.";
  ExpectRaised([&] { form.MSY(YieldState({1})); }, 100, text);
  ExpectRaised([&] { form.YieldState(1); }, 100, text);
  ExpectRaised([&] { form.AbsenceFishing(YieldZero(1)); }, 100, text);
  ExpectRaised([&] { form.Parameters(nullptr); }, 100, text);
  EXPECT_FALSE(form.optReferencePoints[1]->isEnabled());
  EXPECT_FALSE(form.cmdTableResults->isEnabled());
  form.NumSimulations(1);
  // Once the count is set, a per-recruit state given to the yield window raises error 13, "Type
  // mismatch".
  ExpectRaised([&] { form.MaxYPR(YPRState({1})); }, 13, "Type mismatch");
  form.MSY(YieldState({1}));
  EXPECT_TRUE(form.optReferencePoints[1]->isEnabled());
  EXPECT_TRUE(form.cmdTableResults->isEnabled());
  // A state alone enables the results table but leaves cmdTableParameters disabled.
  EXPECT_FALSE(form.cmdTableParameters->isEnabled());
}

// Only the SSB target (option 2) and the unexploited state (option 5) are given, so the first draw
// checks option 2, the lower one with a state. Tonnes is chosen, and both display choices are
// enabled because an unexploited state exists.
TEST_F(ReferencePointWindow, FirstDrawingChoosesTheFirstReferencePointGiven) {
  frmReferencePointResults form(refpoints::YieldWindow());
  form.mobjTargets = Targets();
  form.NumSimulations(3);
  form.SSBTarget(YieldState({0.2, 0.3, 0.4}));
  form.AbsenceFishing(YieldZero(3));
  form.DrawGraph();
  EXPECT_TRUE(form.optReferencePoints[2]->isChecked());
  EXPECT_TRUE(form.optMassInTonnes->isChecked());
  EXPECT_TRUE(form.optMassInTonnes->isEnabled());
  EXPECT_TRUE(form.optFractionUnexploited->isEnabled());
  EXPECT_EQ(Caption(form), "Target spawning biomass 0.4 (absolute biomass)");
  EXPECT_EQ(Title(form, "gphF"), "Fishing mortality");
  EXPECT_EQ(Title(form, "gphRecruitment"), "Recruitment (millions)");
  for (auto* graph : form.gphOutput) EXPECT_TRUE(graph->Visible());
  EXPECT_TRUE(NotesOf(GraphOf(form, "gphF")).empty());

  // Fractions rename the yield axis to catch over fishable B0, while F is not a biomass and keeps
  // its title.
  Click(form.optFractionUnexploited);
  EXPECT_EQ(Caption(form), "Target spawning biomass 0.4 (fraction of unexploited biomass)");
  EXPECT_EQ(Title(form, "gphYield"), "Catch / Fishable B0");
  EXPECT_EQ(Title(form, "gphF"), "Fishing mortality");
}

// With only the unexploited state, option 5 is chosen and both display choices are disabled. Its
// four quantities reuse the first four graphs, and the last two graphs are hidden.
TEST_F(ReferencePointWindow, OnlyTheUnexploitedStateShowsItsFourGraphs) {
  frmReferencePointResults form(refpoints::YieldWindow());
  form.NumSimulations(2);
  form.AbsenceFishing(YieldZero(2));
  form.DrawGraph();
  EXPECT_TRUE(form.optReferencePoints[5]->isChecked());
  EXPECT_FALSE(form.optMassInTonnes->isEnabled());
  EXPECT_FALSE(form.optFractionUnexploited->isEnabled());
  EXPECT_EQ(Caption(form), "Biomasses and recruitment in the absence of fishing");
  // SSB0 4000, fishable B0 8000 and total B0 12000 tonnes rescale to thousands of tonnes, while R0
  // 200 stays in millions.
  const std::vector<std::pair<const char*, const char*>> shown = {
      {"gphF", "R0 (millions)"},
      {"gphYield", "SSB0 ('000 tonnes)"},
      {"gphRecruitment", "Fishable B0 ('000 tonnes)"},
      {"gphSSB", "Total B0 ('000 tonnes)"}};
  for (const auto& [graph, title] : shown) {
    EXPECT_TRUE(GraphOf(form, graph).Visible()) << graph;
    EXPECT_EQ(Title(form, graph), title);
  }
  EXPECT_FALSE(GraphOf(form, "gphFishableBiomass").Visible());
  EXPECT_FALSE(GraphOf(form, "gphTotalBiomass").Visible());
}

// Graphs start visible on a fresh form. A draw with simulations but no state disables every option
// from index 1, the first index these tests use, and hides every graph.
TEST_F(ReferencePointWindow, NoStateLeavesEveryOptionOffAndEveryGraphHidden) {
  frmReferencePointResults form(refpoints::YPRWindow());
  for (auto* graph : form.gphOutput) EXPECT_TRUE(graph->Visible());
  form.NumSimulations(2);
  form.DrawGraph();
  for (std::size_t k = 1; k < form.optReferencePoints.size(); ++k) {
    EXPECT_FALSE(form.optReferencePoints[k]->isEnabled());
  }
  for (auto* graph : form.gphOutput) EXPECT_FALSE(graph->Visible());
  EXPECT_FALSE(form.optMassInTonnes->isEnabled());
  EXPECT_FALSE(form.optFractionUnexploited->isEnabled());
}

TEST_F(ReferencePointWindow, NegativeFCountsAsInfiniteOnlyAtTheMaximum) {
  frmReferencePointResults form(refpoints::YieldWindow());
  form.mobjTargets = Targets();
  form.NumSimulations(3);
  // F and every other quantity at MSY are -1. The F graph draws nothing and calls all three
  // infinite, while the yield graph counts them as not possible.
  form.MSY(YieldState({-1, -1, -1}));
  form.SSBTarget(YieldState({-1, -1, -1}));
  form.FishableBiomassTarget(YieldState({0.2, 0.25, 0.3}));
  form.DrawGraph();
  auto& f = GraphOf(form, "gphF");
  EXPECT_EQ(f.NumPoints(), 0);
  EXPECT_EQ(NotesOf(f), std::vector<std::string>{"Infinite F: 3"});
  EXPECT_EQ(NotesOf(GraphOf(form, "gphYield")), std::vector<std::string>{"Not possible: 3"});

  // The fishable target has real F values, so F gets bars and no note.
  Click(form.optReferencePoints[3]);
  const int bars = f.NumPoints();
  EXPECT_GT(bars, 0);
  EXPECT_TRUE(NotesOf(f).empty());
  // Back at MSY, the bar count from the last draw is kept but every count is zero, since no
  // simulation has a drawable F, and the infinite note returns.
  Click(form.optReferencePoints[1]);
  EXPECT_EQ(f.NumPoints(), bars);
  for (float value : f.Drawn().sets.at(0).values) EXPECT_EQ(value, 0.0F);
  EXPECT_EQ(NotesOf(f), std::vector<std::string>{"Infinite F: 3"});
  // At the SSB target a negative F counts as not possible, not as infinite.
  Click(form.optReferencePoints[2]);
  EXPECT_EQ(NotesOf(f), std::vector<std::string>{"Not possible: 3"});
}

TEST_F(ReferencePointWindow, SomeNegativeFLeaveOnlyTheirOwnGraphsANote) {
  frmReferencePointResults form(refpoints::YieldWindow());
  form.NumSimulations(4);
  // Simulation 2 has F -1, its other quantities set to 5 and its total biomass -1. Only the F
  // graph (infinite) and the total biomass graph (not possible) get a note, each counting that one
  // simulation.
  auto msy = YieldState({0.2, -1, 0.3, 0.4});
  msy->Yield(2, 5);  // the other quantities of that simulation were found
  msy->Recruitment(2, 5);
  msy->SSB(2, 5);
  msy->FishableBiomass(2, 5);
  msy->TotalBiomass(2, -1);
  form.MSY(msy);
  form.DrawGraph();
  EXPECT_EQ(NotesOf(GraphOf(form, "gphF")), std::vector<std::string>{"Infinite F: 1"});
  EXPECT_TRUE(NotesOf(GraphOf(form, "gphYield")).empty());
  EXPECT_EQ(NotesOf(GraphOf(form, "gphTotalBiomass")), std::vector<std::string>{"Not possible: 1"});
  float counted = 0;
  for (float count : GraphOf(form, "gphF").Drawn().sets.at(0).values) counted += count;
  // The bars hold counts per class, and they add up to the three simulations with a finite F.
  EXPECT_EQ(counted, 3.0F);
}

TEST_F(ReferencePointWindow, UnexploitedThenAnotherPointKeepsTheDisplay) {
  frmReferencePointResults form(refpoints::YieldWindow());
  form.mobjTargets = Targets();
  form.NumSimulations(2);
  form.MSY(YieldState({0.2, 0.3}));
  form.SSBTarget(YieldState({0.1, 0.15}));
  form.AbsenceFishing(YieldZero(2));
  form.DrawGraph();
  // Fractions are chosen before the unexploited option disables the display frame. Returning to
  // option 2 enables the frame again with fractions still checked.
  Click(form.optFractionUnexploited);
  Click(form.optReferencePoints[5]);
  EXPECT_FALSE(form.fraBiomassDisplayOptions->isEnabled());
  EXPECT_FALSE(form.optFractionUnexploited->isEnabled());
  Click(form.optReferencePoints[2]);
  EXPECT_TRUE(form.fraBiomassDisplayOptions->isEnabled());
  EXPECT_TRUE(form.optFractionUnexploited->isEnabled());
  EXPECT_TRUE(form.optFractionUnexploited->isChecked());
  EXPECT_EQ(Caption(form), "Target spawning biomass 0.4 (fraction of unexploited biomass)");
  EXPECT_EQ(Title(form, "gphSSB"), "Spawning biomass / SSB0");
}

// With MSY alone, tonnes is offered and fractions are not, because no unexploited state exists.
TEST_F(ReferencePointWindow, FractionsAreOfferedOnlyWithAnUnexploitedState) {
  frmReferencePointResults form(refpoints::YieldWindow());
  form.NumSimulations(2);
  form.MSY(YieldState({0.2, 0.3}));
  form.DrawGraph();
  EXPECT_TRUE(form.optMassInTonnes->isEnabled());
  EXPECT_FALSE(form.optFractionUnexploited->isEnabled());
}

TEST_F(ReferencePointWindow, AFractionOverZeroIsLeftOutAndCounted) {
  frmReferencePointResults form(refpoints::YieldWindow());
  form.NumSimulations(3);
  form.MSY(YieldState({0.2, 0.3, 0.4}));
  auto zero = YieldZero(3);
  // Simulation 2's fishable B0 of 0 makes its fraction a division by zero.
  zero->FishableBiomass0(2, 0);
  form.AbsenceFishing(zero);
  form.DrawGraph();
  Click(form.optFractionUnexploited);
  // The yield graph (catch over fishable B0) and the fishable biomass graph each leave that
  // simulation out and note it. SSB over SSB0 is not affected.
  EXPECT_EQ(NotesOf(GraphOf(form, "gphYield")), std::vector<std::string>{"Not possible: 1"});
  EXPECT_EQ(NotesOf(GraphOf(form, "gphFishableBiomass")),
            std::vector<std::string>{"Not possible: 1"});
  EXPECT_TRUE(NotesOf(GraphOf(form, "gphSSB")).empty());
  // Count counts overlapping matches in today's log. One logged division per affected graph gives
  // at least 2.
  EXPECT_GE(
      Count(Log(), "11 Division by zero in SUB DrawGraphSet of frmYieldResults (Kestova.dll)"), 2u);
  // No axis label may show an infinite or NaN value left over from the division.
  for (auto* graph : form.gphOutput) {
    for (const std::string& label : graph->Drawn().labels) {
      EXPECT_EQ(label.find("inf"), std::string::npos);
      EXPECT_EQ(label.find("nan"), std::string::npos);
    }
  }
}

// Show returns 1 only when the dialog is left with OK. Cancel, the close box and Escape each give
// 0. Each OnDialog handler runs on the form that the next Show opens.
TEST_F(ReferencePointWindow, ShowReturnsOneOnlyForOK) {
  clsYieldResults results;
  results.DoReferencePoints(true, false, false, false, true, false);
  results.NumSimulations(2);
  results.MSY()->F(1, 0.2);
  results.MSY()->F(2, 0.3);
  testsupport::OnDialog<frmReferencePointResults>([](frmReferencePointResults& form) {
    EXPECT_EQ(form.objectName().toStdString(), "frmYieldResults");
    EXPECT_TRUE(form.optReferencePoints[1]->isChecked());
    testsupport::Click(form, "cmdOK");
  });
  EXPECT_EQ(results.Show(), 1);
  for (auto how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    testsupport::OnDialog<frmReferencePointResults>(
        [how](frmReferencePointResults& form) { testsupport::LeaveWithout(form, how); });
    EXPECT_EQ(results.Show(), 0);
  }
  clsYPRResults ypr;
  // Only the third per-recruit point is requested, so the window opens on F0.5, titled from
  // Value0ptX 0.5.
  ypr.DoReferencePoints(false, false, true, false, false, false, true, false);
  ypr.NumSimulations(1);
  ypr.mobjTargets()->Value0ptX = 0.5;
  testsupport::OnDialog<frmReferencePointResults>([](frmReferencePointResults& form) {
    EXPECT_EQ(form.fraGraphs->title().toStdString(), "F0.5 (absolute biomass)");
    testsupport::Click(form, "cmdOK");
  });
  EXPECT_EQ(ypr.Show(), 1);
}

// Captions are compared exactly, spacing included. The targets 0.3 and 0.35 and the F0.5 value
// come from Targets().
TEST_F(ReferencePointWindow, CaptionsNameThePointAndTheDisplay) {
  struct Case {
    bool yield;
    int option;
    int display;  // 1 absolute, 2 fractions
    const char* caption;
  };
  const Case cases[] = {
      {true, 1, 1, "Maximum sustainable yield (absolute biomass)"},
      {true, 3, 2, "Target fishable biomass 0.3 (fraction of unexploited biomass)"},
      {true, 4, 1, "Target total biomass 0.35 (absolute biomass)"},
      {false, 1, 1, "Maximum yield-per-recruit  (absolute biomass)"},
      {false, 2, 2, "F0.1  (fraction of unexploited biomass)"},
      {false, 3, 1, "F0.5 (absolute biomass)"},
      {false, 6, 1, "Target total biomass 0.35 (absolute biomass)"},
      {false, 7, 1, "Biomasses and recruitment in the absence of fishing "},
  };
  for (const Case& c : cases) {
    frmReferencePointResults form(c.yield ? refpoints::YieldWindow() : refpoints::YPRWindow());
    form.mobjTargets = Targets();
    form.NumSimulations(1);
    // Only the per-recruit case at option 7 takes this branch, giving the unexploited state and
    // nothing else.
    if (c.option == form.Table().UnexploitedOption()) {
      form.AbsenceFishing(YPRZero(1));
    } else if (c.yield) {
      // State stores the state under the numbered option. Each of these cases also gets an
      // unexploited state so that fractions can be chosen.
      form.State(c.option, YieldState({0.2}));
      form.AbsenceFishing(YieldZero(1));
    } else {
      form.State(c.option, YPRState({0.2}));
      form.AbsenceFishing(YPRZero(1));
    }
    form.DrawGraph();
    if (c.display == 2) Click(form.optFractionUnexploited);
    EXPECT_EQ(Caption(form), c.caption);
  }
  // With no targets set, the SSB-target caption is only the display part, with its leading space.
  frmReferencePointResults missing(refpoints::YieldWindow());
  missing.NumSimulations(1);
  missing.SSBTarget(YieldState({0.2}));
  missing.DrawGraph();
  EXPECT_EQ(Caption(missing), " (absolute biomass)");
}

// The unit follows the largest value, decimals are 2 minus the exponent, and largest × 10^exponent
// is the value in the new unit. For example, 2500 tonnes becomes '000 tonnes with exponent -3
// (2.5) and 5 decimals, and 0.05 tonnes becomes kg with exponent 3 and -1 decimals. Fishing
// mortality and ratios over B0 keep exponent 0. "Recruitment / R0" still rescales its numerator,
// and 0.0005 million recruits drops the unit.
TEST(ReferencePointTitles, RescaleTheUnitToTheLargestValue) {
  using refpoints::Units;
  struct Case {
    Units units;
    const char* title;
    double largest;
    const char* scaled;
    int decimals;  // from 2
    int exponent;
  };
  const Case cases[] = {
      {Units::TonnesAndMillions, "Catch (tonnes)", 2500, "Catch ('000 tonnes)", 5, -3},
      {Units::TonnesAndMillions, "Catch (tonnes)", 2.5e6, "Catch (million tonnes)", 8, -6},
      {Units::TonnesAndMillions, "Catch (tonnes)", 0.05, "Catch (kg)", -1, 3},
      {Units::TonnesAndMillions, "Catch (tonnes)", 999, "Catch (tonnes)", 2, 0},
      {Units::TonnesAndMillions, "Catch (tonnes)", 0.1, "Catch (tonnes)", 2, 0},
      {Units::TonnesAndMillions, "Fishing mortality", 5000, "Fishing mortality", 2, 0},
      {Units::TonnesAndMillions, "Recruitment (millions)", 0.05, "Recruitment (thousands)", -1, 3},
      {Units::TonnesAndMillions, "Recruitment (millions)", 0.0005, "Recruitment", -4, 6},
      {Units::TonnesAndMillions, "Recruitment (millions)", 2000, "Recruitment (billions)", 5, -3},
      {Units::TonnesAndMillions, "R0 (millions)", 0.05, "R0 (thousands)", -1, 3},
      {Units::TonnesAndMillions, "Recruitment / R0", 0.05, "Recruitment (thousands) / R0", -1, 3},
      {Units::TonnesAndMillions, "Catch / Fishable B0", 0.05, "Catch / Fishable B0", 2, 0},
      {Units::Kilograms, "Yield-per-recruit (kg)", 1500, "Yield-per-recruit (tonnes)", 5, -3},
      {Units::Kilograms, "Yield-per-recruit (kg)", 0.05, "Yield-per-recruit (g)", -1, 3},
      {Units::Kilograms, "Yield-per-recruit (kg)", 2e6, "Yield-per-recruit ('000 tonnes)", 8, -6},
      {Units::Kilograms, "Yield-per-recruit / FishB0", 0.05, "Yield-per-recruit / FishB0", 2, 0},
  };
  for (const Case& c : cases) {
    const refpoints::ScaledTitle scaled =
        refpoints::ScaleBottomTitle(c.units, c.title, c.largest, 2);
    EXPECT_EQ(scaled.title, c.scaled) << c.title << " " << c.largest;
    EXPECT_EQ(scaled.decimals, c.decimals) << c.title << " " << c.largest;
    EXPECT_EQ(scaled.exponent, c.exponent) << c.title << " " << c.largest;
  }
}

TEST_F(ReferencePointWindow, LabelsFollowTheRescaledUnitInTheUsersFormat) {
  // Under a German default locale the labels use a decimal comma.
  testsupport::DefaultLocale german("de_DE");
  frmReferencePointResults form(refpoints::YieldWindow());
  form.NumSimulations(3);
  form.MSY(YieldState({250, 250, 250}));  // catches of 2500 tonnes each
  form.DrawGraph();
  auto& yield = GraphOf(form, "gphYield");
  EXPECT_EQ(yield.BottomTitle(), "Catch ('000 tonnes)");
  // Three equal catches of 2500 tonnes are drawn as 13 bars in thousands of tonnes, and all three
  // simulations fall in the middle bar.
  ASSERT_EQ(yield.NumPoints(), 13);
  // Centres of a seventh of 2.5 apart: every label with the same two decimals.
  EXPECT_EQ(yield.Drawn().labels[6], "2,50");
  EXPECT_EQ(yield.Drawn().labels[0], "0,36");
  // Reading the label back with the user's locale gives exactly 2.5.
  EXPECT_EQ(numbertext::Read(yield.Drawn().labels[6], numbertext::NumberLocale::User()), 2.5);
  EXPECT_EQ(yield.Drawn().sets.at(0).values.at(6), 3.0F);

  frmReferencePointResults ypr(refpoints::YPRWindow());
  ypr.NumSimulations(2);
  ypr.MaxYPR(YPRState({0.2, 0.3}));  // yields per recruit of 0.02 and 0.03 kg
  ypr.DrawGraph();
  // The largest yield per recruit, 0.03 kg, rescales to grams, as does SSB per recruit, 0.06 kg. F
  // has no unit and keeps its title.
  EXPECT_EQ(GraphOf(ypr, "gphYield").BottomTitle(), "Yield-per-recruit (g)");
  EXPECT_EQ(GraphOf(ypr, "gphSSB").BottomTitle(), "SSB-per-recruit (g)");
  EXPECT_EQ(GraphOf(ypr, "gphF").BottomTitle(), "Fishing mortality");
}

}  // namespace
