#include "results/TransientWindow.h"

namespace transient {

namespace {

fcurve::FCurveWindow MakeTransient() {
  fcurve::FCurveWindow w;
  w.form = "frmTransientResults";
  w.caption = "Yield and biomasses in each fishing year";
  w.frameCaption = "Yield and biomasses in each year (absolute biomass)";
  w.absoluteCaption = "Yield and biomasses (absolute biomass)";
  w.relativeCaption = "Yield and biomasses (fraction of unexploited biomass)";
  w.noDisplayCaption = "Results for yield v year";
  w.helpContext = 11265;
  w.quantities = {
      {"Yield (tonnes)", "Yield / FB0", "Yield ", " (tonnes)", "Yield med (tonnes)", "Yield/FB0 ",
       "Yield/FB0 med  ", "Yield", "Yield / FishB0"},
      {"R (millions)", "R / R0", "R ", " (millions)", "R med (millions)", "R/R0 ",
       "R/R0 med       ", "Recruitment", "Recruitment / R0"},
      {"SSB (tonnes)", "SSB / SSB0", "SSB ", " (tonnes)", "SSB med (tonnes)", "SSB/SSB0 ",
       "SSB/SSB0 med   ", "Spawning stock biomass", "SSB / SSB0"},
      {"Fish B (tonnes)", "Fishable B / FB0", "FishableB ", " (tonnes)", "FishableB med (tonnes)",
       "FishableB/FB0 ", "FishableB/FB0 med ", "Fishable biomass", "FishB / FishB0"},
      {"Total B (tonnes)", "Total B / TotB0", "TotalB ", " (tonnes)", "TotalB med (tonnes)",
       "TotalB/TB0 ", "TotalB/TB0 med ", "Total biomass", "TotalB / TotalB0"}};
  w.pattern = "0.0000";
  w.absoluteColWidth = 10;  // of the year column
  w.relativeColWidth = 10;
  w.tableTip = "Table of results for this option";
  w.saveLabel = "Save raw data to file";
  w.saveFrameWidth = 2895;
  w.graphHeight = 2600;  // room for the longest rescaled left title
  w.units = lefttitle::Units::TonnesAndMillions;
  w.graphSets[0] = "DrawYieldvYearGraphs";
  w.graphSets[1] = "DrawYieldZerovYearGraphs";
  w.tableBuilders[0] = "CreateTableYieldvYear";
  w.tableBuilders[1] = "CreateTableYieldZerovYear";
  w.exports[0] = "SaveAllYieldvYear";
  w.exports[1] = "SaveAllYieldZerovYear";
  w.leftTitleProcedure = "ModifyLeftTitle";
  return w;
}

}  // namespace

const fcurve::FCurveWindow& TransientWindow() {
  static const fcurve::FCurveWindow window = MakeTransient();
  return window;
}

}  // namespace transient
