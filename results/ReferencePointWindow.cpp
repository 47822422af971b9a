/*
 * Describes the yield and per-recruit reference-point windows and turns a selection into captions
 * and bottom-axis titles. MakeYieldWindow and MakeYPRWindow each build a ReferencePointWindow
 * once, behind the function-local statics of YieldWindow and YPRWindow, so callers share one
 * constant copy. BaseCaption and ReferencePointCaption combine the option, an optional target
 * value and the display mode into the frame caption. ScaleBottomTitle chooses a unit for a graph's
 * bottom title from the largest value shown. It rewrites the title's unit words through Rewrite
 * and returns the label decimals and the power of ten that the labels take.
 */
#include "results/ReferencePointWindow.h"

#include <algorithm>
#include <cctype>

#include "errors/RaisedError.h"
#include "results/NumberText.h"
#include "results/clsTargets.h"
#include "results/modUsefulFunctions.h"

namespace refpoints {

namespace {

using Q = Quantity;

ReferencePointWindow MakeYieldWindow() {
  ReferencePointWindow w;
  w.form = "frmYieldResults";
  w.caption = "Equilibrium yield reference points";
  w.firstFrameCaption = "Maximum sustainable yield (actual mass in tonnes)";
  w.helpContext = 12265;
  w.tableBoxTitle = "Show table of results";
  // Five options, so UnexploitedOption() is 5; optionCaptions below has one entry fewer, since the
  // unexploited option takes unexploitedCaption.
  w.options = {"Maximum sustainable yield", "Target spawning biomass", "Target fishable biomass",
               "Target total biomass", "Unexploited state"};
  // Entries with a target member get that clsTargets value appended by BaseCaption; the trailing
  // space keeps the text apart from the number.
  w.optionCaptions = {{"Maximum sustainable yield"},
                      {"Target spawning biomass ", &clsTargets::SSBTarget},
                      {"Target fishable biomass ", &clsTargets::FishableBiomassTarget},
                      {"Target total biomass ", &clsTargets::TotalBiomassTarget}};
  w.unexploitedCaption = "Biomasses and recruitment in the absence of fishing";
  w.noOptionCaption = "Results for reference point";
  w.graphs = {"gphF",   "gphYield",           "gphRecruitment",
              "gphSSB", "gphFishableBiomass", "gphTotalBiomass"};
  // The absolute graphs include F, while the columns below leave it out because the table adds its
  // own F column.
  w.absoluteGraphs = {{"gphF", "Fishing mortality", Q::F},
                      {"gphYield", "Catch (tonnes)", Q::Yield},
                      {"gphRecruitment", "Recruitment (millions)", Q::Recruitment},
                      {"gphSSB", "Spawning biomass (tonnes)", Q::SSB},
                      {"gphFishableBiomass", "Fishable biomass (tonnes)", Q::FishableBiomass},
                      {"gphTotalBiomass", "Total biomass (tonnes)", Q::TotalBiomass}};
  // Fraction entries name a divisor, the unexploited quantity the value is divided by; F has none
  // and stays in absolute terms.
  w.fractionGraphs = {
      {"gphF", "Fishing mortality", Q::F},
      {"gphYield", "Catch / Fishable B0", Q::Yield, Q::FishableBiomass0},
      {"gphRecruitment", "Recruitment / R0", Q::Recruitment, Q::R0},
      {"gphSSB", "Spawning biomass / SSB0", Q::SSB, Q::SSB0},
      {"gphFishableBiomass", "Fishable biomass / Fishable B0", Q::FishableBiomass,
       Q::FishableBiomass0},
      {"gphTotalBiomass", "Total biomass / Total B0", Q::TotalBiomass, Q::TotalBiomass0}};
  // The unexploited state reuses the first four graph controls for other quantities, so gphF here
  // shows R0 and gphYield shows SSB0.
  w.unexploitedGraphs = {{"gphF", "R0 (millions)", Q::R0},
                         {"gphYield", "SSB0 (tonnes)", Q::SSB0},
                         {"gphRecruitment", "Fishable B0 (tonnes)", Q::FishableBiomass0},
                         {"gphSSB", "Total B0 (tonnes)", Q::TotalBiomass0}};
  w.absoluteColumns = {{"", "Catch (tonnes)", Q::Yield},
                       {"", "Recruitment (millions)", Q::Recruitment},
                       {"", "Spawning biomass (tonnes)", Q::SSB},
                       {"", "Fishable biomass (tonnes)", Q::FishableBiomass},
                       {"", "Total biomass (tonnes)", Q::TotalBiomass}};
  w.fractionColumns = {
      {"", "Catch / Fishable B0", Q::Yield, Q::FishableBiomass0},
      {"", "Recruitment / R0", Q::Recruitment, Q::R0},
      {"", "Spawning biomass / SSB0", Q::SSB, Q::SSB0},
      {"", "Fishable biomass / Fishable B0", Q::FishableBiomass, Q::FishableBiomass0},
      {"", "Total biomass / Total B0", Q::TotalBiomass, Q::TotalBiomass0}};
  w.unexploitedColumns = {{"", "R0 (millions)", Q::R0},
                          {"", "SSB0 (tonnes)", Q::SSB0},
                          {"", "Fishable B0 (tonnes)", Q::FishableBiomass0},
                          {"", "Total B0 (tonnes)", Q::TotalBiomass0}};
  w.absolutePattern = "0.0000";
  w.unexploitedPattern = "0.0000";
  w.units = Units::TonnesAndMillions;
  return w;
}

ReferencePointWindow MakeYPRWindow() {
  ReferencePointWindow w;
  w.form = "frmYPRResults";
  w.caption = "Reference points for yield-per-recruit";
  w.firstFrameCaption = "Maximum yield-per-recruit (kg)";
  w.helpContext = 12261;
  w.tableBoxTitle = "Table of results";
  // Seven options, so the unexploited option is 7 and six captions follow.
  w.options = {"Maximum yield-per-recruit",
               "F0.1",
               "F0.x",
               "Target spawning biomass",
               "Target fishable biomass",
               "Target total biomass",
               "Unexploited state"};
  w.optionCaptions = {{"Maximum yield-per-recruit "},
                      {"F0.1 "},
                      {"F", &clsTargets::Value0ptX},
                      {"Target spawning biomass ", &clsTargets::SSBTarget},
                      {"Target fishable biomass ", &clsTargets::FishableBiomassTarget},
                      {"Target total biomass ", &clsTargets::TotalBiomassTarget}};
  w.unexploitedCaption = "Biomasses and recruitment in the absence of fishing ";
  w.noOptionCaption = "Results for reference point ";
  // No recruitment graph, unlike the yield window, so this window has five graph controls.
  w.graphs = {"gphF", "gphYield", "gphSSB", "gphFishableBiomass", "gphTotalBiomass"};
  w.absoluteGraphs = {{"gphF", "Fishing mortality", Q::F},
                      {"gphYield", "Yield-per-recruit (kg)", Q::Yield},
                      {"gphSSB", "SSB-per-recruit (kg)", Q::SSB},
                      {"gphFishableBiomass", "FishB-per-recruit (kg)", Q::FishableBiomass},
                      {"gphTotalBiomass", "TotalB-per-recruit (kg)", Q::TotalBiomass}};
  w.fractionGraphs = {
      {"gphF", "Fishing mortality", Q::F},
      {"gphYield", "Yield-per-recruit / FishB0", Q::Yield, Q::FishableBiomass0},
      {"gphSSB", "SSB-per-recruit / SSB0", Q::SSB, Q::SSB0},
      {"gphFishableBiomass", "FishB-per-recruit / FishB0", Q::FishableBiomass, Q::FishableBiomass0},
      {"gphTotalBiomass", "TotalB-per-recruit / TotalB0", Q::TotalBiomass, Q::TotalBiomass0}};
  // Only three unexploited quantities, shown on the first three graph controls.
  w.unexploitedGraphs = {{"gphF", "SSB0-per-recruit (kg)", Q::SSB0},
                         {"gphYield", "FishB0-per-recruit (kg)", Q::FishableBiomass0},
                         {"gphSSB", "TotalB0-per-recruit (kg)", Q::TotalBiomass0}};
  w.absoluteColumns = {{"", "Yield-per-recruit (kg)", Q::Yield},
                       {"", "SSB-per-recruit (kg)", Q::SSB},
                       {"", "FishB-per-recruit (kg)", Q::FishableBiomass},
                       {"", "TotalB-per-recruit (kg)", Q::TotalBiomass}};
  w.fractionColumns = {{"", "Yield-per-R / FishB0", Q::Yield, Q::FishableBiomass0},
                       {"", "SSB-per-R / SSB0", Q::SSB, Q::SSB0},
                       {"", "FishB-per-R / FishB0", Q::FishableBiomass, Q::FishableBiomass0},
                       {"", "TotalB-per-R / TotalB0", Q::TotalBiomass, Q::TotalBiomass0}};
  w.unexploitedColumns = {{"", "SSB0-per-R (kg)", Q::SSB0},
                          {"", "FishB0-per-R (kg)", Q::FishableBiomass0},
                          {"", "TotalB0-per-R (kg)", Q::TotalBiomass0}};
  // Five decimals here against four in the yield window.
  w.absolutePattern = "0.00000";
  w.unexploitedPattern = "0.00000";
  w.units = Units::Kilograms;
  return w;
}

std::string Lower(std::string text) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool StartsWith(const std::string& text, const std::string& start) {
  // rfind starting at position 0 can only match at the very start, so this is a case-insensitive
  // prefix test.
  return Lower(text).rfind(Lower(start), 0) == 0;
}

// The first row whose threshold the largest value reaches; the last row is for small values.
struct UnitRow {
  // Threshold the largest value must reach for this row; the last row's threshold is never tested.
  double atLeast;
  const char* unit;
  // Power of ten the labels are multiplied by in this unit: -3 turns tonnes into thousands of
  // tonnes and raises the decimals by 3.
  int exponent;
};

// Strips each unit word in `remove` from the title, then inserts the unit of the chosen row at
// `position`; `count` must be at least 1.
ScaledTitle Rewrite(const std::string& title, long position, const std::vector<const char*>& remove,
                    const UnitRow* rows, std::size_t count, double largest, int decimals) {
  std::string text = title;
  for (const char* unit : remove) text = modUsefulFunctions::RemoveSubstring(text, unit);
  // Defaults to the last row, which the loop never tests, so values below every threshold still
  // get a unit.
  const UnitRow* row = &rows[count - 1];
  for (std::size_t k = 0; k + 1 < count; ++k) {
    if (largest >= rows[k].atLeast) {
      row = &rows[k];
      break;
    }
  }
  text = modUsefulFunctions::InsertSubstring(text, row->unit, position);
  // Decimals move against the exponent: decimals 2 with exponent -3 give 5 decimals and labels
  // multiplied by 10^-3.
  return {text, decimals - row->exponent, row->exponent};
}

}  // namespace

// True only for the four unexploited quantities.
bool IsUnexploited(Quantity quantity) {
  return quantity == Q::R0 || quantity == Q::SSB0 || quantity == Q::FishableBiomass0 ||
         quantity == Q::TotalBiomass0;
}

const ReferencePointWindow& YieldWindow() {
  // Built on the first call only; C++ makes the initialisation of a function-local static run once
  // even with concurrent callers.
  static const ReferencePointWindow window = MakeYieldWindow();
  return window;
}

const ReferencePointWindow& YPRWindow() {
  static const ReferencePointWindow window = MakeYPRWindow();
  return window;
}

std::string BaseCaption(const ReferencePointWindow& window, int option, const clsTargets* targets) {
  // Checked before the range test, because the unexploited option is one past the last entry of
  // optionCaptions.
  if (option == window.UnexploitedOption()) return window.unexploitedCaption;
  // Option 0, or any option past the captions, gets the generic caption.
  if (option < 1 || option > static_cast<int>(window.optionCaptions.size())) {
    return window.noOptionCaption;
  }
  // Options are numbered from 1, so option 1 is entry 0.
  const OptionCaption& caption = window.optionCaptions[static_cast<std::size_t>(option - 1)];
  if (caption.target == nullptr) return caption.text;
  // Error 91 is raised only when the caption needs a target value; captions without one work with
  // a null targets record.
  if (targets == nullptr) throw RaisedError(91, "Object variable or With block variable not set");
  return caption.text +
         numbertext::Shortest(targets->*caption.target, numbertext::NumberLocale::User());
}

std::string ReferencePointCaption(const std::string& base, bool unexploited, int display) {
  // The unexploited caption ignores the display mode and gets no suffix.
  if (unexploited) return base;
  if (display == 1) return base + " (absolute biomass)";
  if (display == 2) return base + " (fraction of unexploited biomass)";
  // A display other than 1 or 2 drops the base caption altogether.
  return "Results for reference point";
}

ScaledTitle ScaleBottomTitle(Units units, const std::string& title, double largest, int decimals) {
  // Values from 0.1 up to, but not including, 1000 keep the title and decimals with exponent 0.
  if (largest >= 0.1 && largest < 1000) return {title, decimals, 0};
  const std::string lower = Lower(title);
  // Per-recruit titles are only rescaled when they contain "kg" in any case; otherwise they are
  // returned unchanged.
  if (units == Units::Kilograms) {
    const auto at = lower.find("kg");
    if (at == std::string::npos) return {title, decimals, 0};
    // For example, a largest value of 2,500,000 gives '000 tonnes (exponent -6), 5000 gives tonnes
    // (-3), and 0.05 gives g (3).
    static const UnitRow rows[] = {{1e6, "'000 tonnes", -6}, {1000, "tonnes", -3}, {0, "g", 3}};
    // The search uses the lowered title, whose indexes match the original's, and the insertion
    // position passed is the found index plus one.
    return Rewrite(title, static_cast<long>(at) + 1, {"kg", "tonnes", "000 tonnes"}, rows, 3,
                   largest, decimals);
  }
  if (const auto at = lower.find("tonnes"); at != std::string::npos) {
    // For example, a largest value of 3,000,000 gives million tonnes, 20,000 gives '000 tonnes,
    // and 0.02 gives kg with exponent 3.
    static const UnitRow rows[] = {
        {1e6, "million tonnes", -6}, {1000, "'000 tonnes", -3}, {0, "kg", 3}};
    return Rewrite(title, static_cast<long>(at) + 1, {"kg", "tonnes", "'000 ", "million "}, rows, 3,
                   largest, decimals);
  }
  // Titles without a mass unit are only rescaled when they begin with "Recruitment" or "R0"; all
  // others are returned as they are.
  long position = 0;
  if (StartsWith(title, "Recruitment")) {
    // The position is one more than the length of the prefix, as with the index plus one above: 11
    // letters give 12, and "R0" gives 3.
    position = 12;
  } else if (StartsWith(title, "R0")) {
    position = 3;
  } else {
    return {title, decimals, 0};
  }
  // At 1000 or more the title switches to billions with exponent -3; 2500 becomes 2.5 billions.
  if (largest >= 1000) {
    static const UnitRow rows[] = {{1000, " (billions)", -3}, {0, "", 0}};
    return Rewrite(title, position, {" (billions)", " (millions)", " (thousands)"}, rows, 2,
                   largest, decimals);
  }
  // Below 0.1: from 0.001 the title says thousands with exponent 3; smaller values get no unit
  // word and exponent 6.
  static const UnitRow rows[] = {{0.001, " (thousands)", 3}, {0, "", 6}};
  return Rewrite(title, position, {" (billions)", " (millions)", " (thousands)"}, rows, 2, largest,
                 decimals);
}

}  // namespace refpoints
