#pragma once
#include <string>
#include <vector>

#include "results/LeftTitleUnits.h"
#include "results/YieldSeries.h"

// What tells the yield and the per-recruit versus-F windows apart: one window class reads its
// captions, layout, quantities, table headings and export names from one of these.
namespace fcurve {

// One quantity: its graph, its three table columns and its block in the raw-data file.
struct Quantity {
  const char* absoluteTitle;  // left titles of its graph
  const char* relativeTitle;
  const char* absoluteLabel;  // table headings: label, bound percentage, unit text
  const char* absoluteUnit;
  const char* absoluteMedian;
  const char* relativeLabel;
  const char* relativeMedian;
  const char* absoluteName;  // heading of its block in the raw-data file
  const char* relativeName;
};

// The quantities that the yield windows, versus F and year by year, describe alike.
extern const Quantity kRecruitment;
extern const Quantity kSpawningBiomass;
extern const Quantity kTotalBiomass;

// The rows of the yield quantities, one for each in the order of the files: `row` tells each
// quantity's.
std::vector<Quantity> YieldRows(Quantity (*row)(YieldQuantity));

struct FCurveWindow {
  const char* form;
  const char* caption;
  const char* frameCaption;  // until the first drawing
  const char* absoluteCaption;
  const char* relativeCaption;
  const char* noDisplayCaption;
  long helpContext;
  std::vector<Quantity> quantities;  // in the order of the temporary files
  const char* pattern;               // bounds and medians in the tables
  long absoluteColWidth;             // of the F column
  long relativeColWidth;
  const char* tableTip;
  const char* saveLabel;
  int saveFrameWidth;  // twips
  int graphHeight;     // twips
  lefttitle::Units units;
  // Names of the window's own procedures, absolute first, as its logged errors give them.
  const char* graphSets[2];
  const char* tableBuilders[2];
  const char* exports[2];
  const char* leftTitleProcedure;

  int Q() const { return static_cast<int>(quantities.size()); }
};

const FCurveWindow& YieldvFWindow();
const FCurveWindow& YPRvFWindow();

// The caption naming the display: 1 absolute biomass, 2 fractions, 0 neither.
std::string Caption(const FCurveWindow& window, int display);

}  // namespace fcurve
