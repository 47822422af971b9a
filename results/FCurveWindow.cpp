/*
 * Builds the two F-curve window descriptions: equilibrium yield v F, and yield-per-recruit v F.
 * Each holds captions, help context, column widths, units, and the rows of titles, labels and
 * export names for each quantity. It also names the procedures that error traps report for each
 * graph set, table and export, with index 0 absolute and 1 relative. Each window is made once on
 * first use and then shared. Caption picks the caption for a display.
 */
#include "results/FCurveWindow.h"

namespace fcurve {

// Quantities shared by rows of the yield window. Their fields are kept in the order the struct
// declares.
const Quantity kRecruitment{
    .absoluteTitle = "R (millions)",
    .relativeTitle = "R / R0",
    .absoluteLabel = "R ",
    .absoluteUnit = " (millions)",
    .absoluteMedian = "R med (millions)",
    .relativeLabel = "R/R0 ",
    .relativeMedian = "R/R0 med       ",
    .absoluteName = "Recruitment",
    .relativeName = "Recruitment / R0",
};
const Quantity kSpawningBiomass{
    .absoluteTitle = "SSB (tonnes)",
    .relativeTitle = "SSB / SSB0",
    .absoluteLabel = "SSB ",
    .absoluteUnit = " (tonnes)",
    .absoluteMedian = "SSB med (tonnes)",
    .relativeLabel = "SSB/SSB0 ",
    .relativeMedian = "SSB/SSB0 med   ",
    .absoluteName = "Spawning stock biomass",
    .relativeName = "SSB / SSB0",
};
const Quantity kTotalBiomass{
    .absoluteTitle = "Total B (tonnes)",
    .relativeTitle = "Total B / TotB0",
    .absoluteLabel = "TotalB ",
    .absoluteUnit = " (tonnes)",
    .absoluteMedian = "TotalB med (tonnes)",
    .relativeLabel = "TotalB/TB0 ",
    .relativeMedian = "TotalB/TB0 med ",
    .absoluteName = "Total biomass",
    .relativeName = "TotalB / TotalB0",
};

namespace {

// Maps each yield quantity to its row. Recruitment, SSB and total biomass reuse the shared
// constants. Yield and fishable biomass are defined only here.
Quantity YieldvFRow(YieldQuantity quantity) {
  switch (quantity) {
    case YieldQuantity::Yield:
      return {
          .absoluteTitle = "Yield (tonnes)",
          .relativeTitle = "Yield / FB0",
          .absoluteLabel = "Yield ",
          .absoluteUnit = " (tonnes)",
          .absoluteMedian = "Yield med (tonnes)",
          .relativeLabel = "Yield/FishB0 ",
          .relativeMedian = "Yield/FishB0 med  ",
          .absoluteName = "Yield",
          .relativeName = "Yield / FishB0",
      };
    case YieldQuantity::Recruitment:
      return kRecruitment;
    case YieldQuantity::SSB:
      return kSpawningBiomass;
    case YieldQuantity::FishableBiomass:
      return {
          .absoluteTitle = "Fish B (tonnes)",
          .relativeTitle = "Fishable B / FB0",
          .absoluteLabel = "FishableB ",
          .absoluteUnit = " (tonnes)",
          .absoluteMedian = "FishableB med (tonnes)",
          .relativeLabel = "FishableB/FishB0 ",
          .relativeMedian = "FishableB/FishB0 med ",
          .absoluteName = "Fishable biomass",
          .relativeName = "FishB / FishB0",
      };
    case YieldQuantity::TotalBiomass:
      return kTotalBiomass;
  }
  // Reached only for a value outside the enumerators. It gives a row with every field at its
  // default.
  return {};
}

FCurveWindow MakeYieldvF() {
  FCurveWindow w;
  w.form = "frmYieldvFResults";
  w.caption = "Equilibrium yield (and biomasses) v fishing mortality";
  w.frameCaption = "Yield and biomasses v fishing mortality (absolute biomass)";
  w.absoluteCaption = "Yield and biomasses (absolute biomass)";
  w.relativeCaption = "Yield and biomasses (fraction of unexploited biomass)";
  w.noDisplayCaption = "Results for yield v fishing mortality";
  w.helpContext = 12251;
  // Rows follow the order of kYieldQuantities, the order the graphs and export columns use.
  w.quantities = YieldRows(&YieldvFRow);
  w.pattern = "0.0000";
  w.absoluteColWidth = 15;
  w.relativeColWidth = 11;
  w.tableTip = "Table of results for this option";
  w.saveLabel = "Save raw data to file";
  w.saveFrameWidth = 2895;
  w.graphHeight = 2900;  // room for the longest rescaled left title
  w.units = lefttitle::Units::TonnesAndMillions;
  // Index 0 is the absolute display and index 1 the relative one, matching the absolute ? 0 : 1
  // lookups in drawing and table layout.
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
  // The four per-recruit rows are listed directly, since none is shared with the yield window.
  w.quantities = {
      {
          .absoluteTitle = "Yield-per-R (kg)",
          .relativeTitle = "Yield-per-R / FB0",
          .absoluteLabel = "Yield-per-R ",
          .absoluteUnit = " (kg)",
          .absoluteMedian = "Yield-per-R med (kg)",
          .relativeLabel = "Yield-per-R / FishB0 ",
          .relativeMedian = "Yield-per-R / FishB0 med",
          .absoluteName = "Yield-per-recruit (kg)",
          .relativeName = "Yield-per-R / FishB0",
      },
      {
          .absoluteTitle = "SSB-per-R (kg)",
          .relativeTitle = "SSB-per-R / SSB0",
          .absoluteLabel = "SSB-per-R ",
          .absoluteUnit = " (kg)",
          .absoluteMedian = "SSB-per-R med (kg)",
          .relativeLabel = "SSB-per-R / SSB0 ",
          .relativeMedian = "SSB-per-R / SSB0 med",
          .absoluteName = "SSB-per-recruit (kg)",
          .relativeName = "SSB-per-R / SSB0",
      },
      {
          .absoluteTitle = "FishB-per-R (kg)",
          .relativeTitle = "FishB-per-R / FB0",
          .absoluteLabel = "FishB-per-R ",
          .absoluteUnit = " (kg)",
          .absoluteMedian = "FishB-per-R med (kg)",
          .relativeLabel = "FishB-per-R / FishB0 ",
          .relativeMedian = "FishB-per-R / FishB0 med ",
          .absoluteName = "FishB-per-recruit (kg)",
          .relativeName = "FishB-per-R / FishB0",
      },
      {
          .absoluteTitle = "TotalB-per-R (kg)",
          .relativeTitle = "TotalB-per-R / TotB0",
          .absoluteLabel = "TotalB-per-R ",
          .absoluteUnit = " (kg)",
          .absoluteMedian = "TotalB-per-R med (kg)",
          .relativeLabel = "TotalB-per-R / TotalB0 ",
          .relativeMedian = "TotalB-per-R / TotalB0 med ",
          .absoluteName = "TotalB-per-recruit (kg)",
          .relativeName = "TotalB-per-R / TotalB0",
      },
  };
  // Per-recruit values are shown to six decimals, against four for the yield window.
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

// Calls row once for each entry of kYieldQuantities and keeps the results in that order.
std::vector<Quantity> YieldRows(Quantity (*row)(YieldQuantity)) {
  std::vector<Quantity> rows;
  for (const YieldQuantity quantity : kYieldQuantities) rows.push_back(row(quantity));
  return rows;
}

// A function-local static is built on the first call and returned by reference on every later
// call.
const FCurveWindow& YieldvFWindow() {
  static const FCurveWindow window = MakeYieldvF();
  return window;
}

const FCurveWindow& YPRvFWindow() {
  static const FCurveWindow window = MakeYPRvF();
  return window;
}

// Display 1 gives the absolute caption and 2 the relative one. Any other value, such as 0 before a
// display is chosen, gives noDisplayCaption.
std::string Caption(const FCurveWindow& window, int display) {
  if (display == 1) return window.absoluteCaption;
  if (display == 2) return window.relativeCaption;
  return window.noDisplayCaption;
}

}  // namespace fcurve
