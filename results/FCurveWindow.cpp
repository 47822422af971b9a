#include "results/FCurveWindow.h"

namespace fcurve {

namespace {

FCurveWindow MakeYieldvF() {
  FCurveWindow w;
  w.form = "frmYieldvFResults";
  w.caption = "Equilibrium yield (and biomasses) v fishing mortality";
  w.frameCaption = "Yield and biomasses v fishing mortality (absolute biomass)";
  w.absoluteCaption = "Yield and biomasses (absolute biomass)";
  w.relativeCaption = "Yield and biomasses (fraction of unexploited biomass)";
  w.noDisplayCaption = "Results for yield v fishing mortality";
  w.helpContext = 12251;
  w.quantities = {
      {"Yield (tonnes)", "Yield / FB0", "Yield ", " (tonnes)", "Yield med (tonnes)",
       "Yield/FishB0 ", "Yield/FishB0 med  ", "Yield", "Yield / FishB0"},
      {"R (millions)", "R / R0", "R ", " (millions)", "R med (millions)", "R/R0 ",
       "R/R0 med       ", "Recruitment", "Recruitment / R0"},
      {"SSB (tonnes)", "SSB / SSB0", "SSB ", " (tonnes)", "SSB med (tonnes)", "SSB/SSB0 ",
       "SSB/SSB0 med   ", "Spawning stock biomass", "SSB / SSB0"},
      {"Fish B (tonnes)", "Fishable B / FB0", "FishableB ", " (tonnes)", "FishableB med (tonnes)",
       "FishableB/FishB0 ", "FishableB/FishB0 med ", "Fishable biomass", "FishB / FishB0"},
      {"Total B (tonnes)", "Total B / TotB0", "TotalB ", " (tonnes)", "TotalB med (tonnes)",
       "TotalB/TB0 ", "TotalB/TB0 med ", "Total biomass", "TotalB / TotalB0"}};
  w.pattern = "0.0000";
  w.absoluteColWidth = 15;
  w.relativeColWidth = 11;
  w.tableTip = "Table of results for this option";
  w.saveLabel = "Save raw data to file";
  w.saveFrameWidth = 2895;
  w.graphHeight = 2900;  // room for the longest rescaled left title
  w.units = lefttitle::Units::TonnesAndMillions;
  w.graphSets[0] = "DrawYieldvFGraphs";
  w.graphSets[1] = "DrawYieldZerovFGraphs";
  w.tableBuilders[0] = "CreateTableYieldvF";
  w.tableBuilders[1] = "CreateTableYieldZeroF";
  w.exports[0] = "SaveAllYieldvF";
  w.exports[1] = "SaveAllYieldZerovF";
  w.leftTitleProcedure = "ModifyLeftTitle";
  return w;
}

FCurveWindow MakeYPRvF() {
  FCurveWindow w;
  w.form = "frmYPRvFResults";
  w.caption = "Equilibrium yield-per-recruit (and biomasses-per-recruit) v fishing mortality";
  w.frameCaption =
      "Yield-per-recruit and biomasses-per-recruit v fishing mortality (absolute biomass)";
  w.absoluteCaption = "Yield-per-recruit and biomasses-per-recruit (absolute biomass)";
  w.relativeCaption =
      "Yield-per-recruit and biomasses-per-recruit (fraction of unexploited biomass)";
  w.noDisplayCaption = "Yield-per-recruit and biomasses-per-recruit";
  w.helpContext = 12249;
  w.quantities = {
      {"Yield-per-R (kg)", "Yield-per-R / FB0", "Yield-per-R ", " (kg)", "Yield-per-R med (kg)",
       "Yield-per-R / FishB0 ", "Yield-per-R / FishB0 med", "Yield-per-recruit (kg)",
       "Yield-per-R / FishB0"},
      {"SSB-per-R (kg)", "SSB-per-R / SSB0", "SSB-per-R ", " (kg)", "SSB-per-R med (kg)",
       "SSB-per-R / SSB0 ", "SSB-per-R / SSB0 med", "SSB-per-recruit (kg)", "SSB-per-R / SSB0"},
      {"FishB-per-R (kg)", "FishB-per-R / FB0", "FishB-per-R ", " (kg)", "FishB-per-R med (kg)",
       "FishB-per-R / FishB0 ", "FishB-per-R / FishB0 med ", "FishB-per-recruit (kg)",
       "FishB-per-R / FishB0"},
      {"TotalB-per-R (kg)", "TotalB-per-R / TotB0", "TotalB-per-R ", " (kg)",
       "TotalB-per-R med (kg)", "TotalB-per-R / TotalB0 ", "TotalB-per-R / TotalB0 med ",
       "TotalB-per-recruit (kg)", "TotalB-per-R / TotalB0"}};
  w.pattern = "0.000000";
  w.absoluteColWidth = 11;
  w.relativeColWidth = 11;
  w.tableTip = "Table of medians and probability intervals for the display option";
  w.saveLabel = "Save raw data";
  w.saveFrameWidth = 1815;
  w.graphHeight = 2955;
  w.units = lefttitle::Units::Kilograms;
  w.graphSets[0] = "DrawYPRvFGraphs";
  w.graphSets[1] = "DrawYPRZerovFGraphs";
  w.tableBuilders[0] = "CreateTableYPRvF";
  w.tableBuilders[1] = "CreateTableYPRZerovF";
  w.exports[0] = "SaveAllYPRvF";
  w.exports[1] = "SaveAllYPRZerovF";
  w.leftTitleProcedure = "modifyLeftTitle";
  return w;
}

}  // namespace

const FCurveWindow& YieldvFWindow() {
  static const FCurveWindow window = MakeYieldvF();
  return window;
}

const FCurveWindow& YPRvFWindow() {
  static const FCurveWindow window = MakeYPRvF();
  return window;
}

std::string Caption(const FCurveWindow& window, int display) {
  if (display == 1) return window.absoluteCaption;
  if (display == 2) return window.relativeCaption;
  return window.noDisplayCaption;
}

}  // namespace fcurve
