/*
 * Describes the year-by-year projection window once, as a function-local static built on the first
 * call. Row supplies each quantity's titles, labels and export names. Yield and fishable biomass
 * are spelled out here, and the other quantities come from the shared fcurve constants. YieldRows
 * turns Row into the window's quantity list.
 */
#include "results/TransientWindow.h"

namespace transient {

namespace {

// Maps one quantity to its absolute and relative texts. The titles head the graphs, the labels and
// medians head the tables, and the names head the raw data export.
fcurve::Quantity Row(YieldQuantity quantity) {
  switch (quantity) {
    case YieldQuantity::Yield:
      return {
          .absoluteTitle = "Yield (tonnes)",
          .relativeTitle = "Yield / FB0",
          .absoluteLabel = "Yield ",
          .absoluteUnit = " (tonnes)",
          .absoluteMedian = "Yield med (tonnes)",
          .relativeLabel = "Yield/FB0 ",
          .relativeMedian = "Yield/FB0 med  ",
          .absoluteName = "Yield",
          .relativeName = "Yield / FishB0",
      };
    case YieldQuantity::Recruitment:
      return fcurve::kRecruitment;
    case YieldQuantity::SSB:
      return fcurve::kSpawningBiomass;
    case YieldQuantity::FishableBiomass:
      return {
          .absoluteTitle = "Fish B (tonnes)",
          .relativeTitle = "Fishable B / FB0",
          .absoluteLabel = "FishableB ",
          .absoluteUnit = " (tonnes)",
          .absoluteMedian = "FishableB med (tonnes)",
          .relativeLabel = "FishableB/FB0 ",
          .relativeMedian = "FishableB/FB0 med ",
          .absoluteName = "Fishable biomass",
          .relativeName = "FishB / FishB0",
      };
    case YieldQuantity::TotalBiomass:
      return fcurve::kTotalBiomass;
  }
  // Reached only by a value outside the enumeration, which gets an empty description.
  return {};
}

fcurve::FCurveWindow MakeTransient() {
  fcurve::FCurveWindow w;
  w.form = "frmTransientResults";
  w.caption = "Yield and biomasses in each fishing year";
  w.frameCaption = "Yield and biomasses in each year (absolute biomass)";
  w.absoluteCaption = "Yield and biomasses (absolute biomass)";
  w.relativeCaption = "Yield and biomasses (fraction of unexploited biomass)";
  w.noDisplayCaption = "Results for yield v year";
  w.helpContext = 11265;
  // fcurve::YieldRows calls Row to build the window's list of quantity descriptions.
  w.quantities = fcurve::YieldRows(&Row);
  w.pattern = "0.0000";
  w.absoluteColWidth = 10;  // of the year column
  w.relativeColWidth = 10;
  w.tableTip = "Table of results for this option";
  w.saveLabel = "Save raw data to file";
  w.saveFrameWidth = 2895;
  w.graphHeight = 2600;  // room for the longest rescaled left title
  w.units = lefttitle::Units::TonnesAndMillions;
  // In each of these pairs, element 0 serves the absolute view and element 1 the relative view.
  // LayOutTable relies on this when it indexes tableBuilders.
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
  // Built on the first call and shared by every later caller for the rest of the process.
  static const fcurve::FCurveWindow window = MakeTransient();
  return window;
}

}  // namespace transient
