#pragma once
#include <string>
#include <vector>

namespace platform {

enum class GraphKind {
  Line,          // one curve a set through the points
  Bar,           // bars with gaps, sets side by side
  Histogram,     // bars that touch
  HighLowClose,  // per point a stroke from set 2 (low) to set 1 (high), set 3 (close) marked
  Step,          // each value holds from its point up to the next, as F set from a year on
};

enum class LinePattern { Solid, Dash, Dot, DashDot };

// Where a note written on a drawing stands in the plot area.
enum class NotePlace {
  FarCorner,  // top right, just inside
  Centre,
};

struct GraphSet {
  std::vector<float> values;  // one a point
  int color = 1;              // index into kGraphPalette
  LinePattern pattern = LinePattern::Solid;
  std::string legend;  // empty: the set has no entry in the legend
};

struct GraphNote {
  std::string text;
  NotePlace place = NotePlace::FarCorner;
};

struct ValueAxisRange {
  double minimum = 0;
  double maximum = 1;
  int divisions = 5;
};

// Everything a graph shows. Points and sets count from 1 in the control's interface; here they
// are vector positions from 0.
struct GraphData {
  GraphKind kind = GraphKind::Line;
  std::vector<std::string> labels;  // one a point, under it on the bottom axis
  // A point whose label is a number: written when drawn, with the decimals and the power of ten
  // that suit every numeric label of the axis. Not a number: the label is the text above.
  std::vector<double> labelValues;
  // The power of ten the numeric labels were divided by when drawn (0, 6, 9 ...), which the
  // bottom title then shows as a factor.
  int labelExponent = 0;
  // When true the points stand at `x` on a numeric bottom axis and the labels are not shown.
  bool useX = false;
  std::vector<float> x;  // one a point
  std::vector<GraphSet> sets = std::vector<GraphSet>(1);
  int labelEvery = 1;   // every so many points, counted from the anchor, carries its label
  int labelAnchor = 1;  // the point whose label always shows (the first unless set)
  int tickEvery = 0;    // a tick every so many points; 0: a tick at each label
  std::string title, leftTitle, bottomTitle;
  bool fixedValueAxis = false;  // otherwise the value axis fits the values
  ValueAxisRange valueAxis;
  bool blank = false;            // axes and titles without curves or bars
  std::vector<GraphNote> notes;  // written on the drawing after it was drawn

  int NumPoints() const { return static_cast<int>(labels.size()); }
  int NumSets() const { return static_cast<int>(sets.size()); }
};

// The default colour of set `set` (from 1) in a new graph: blue first.
int DefaultSetColor(int set);

// Points (from 1) that show their label, and points that carry a tick on the bottom axis.
std::vector<int> LabelledPoints(const GraphData& graph);
// The anchor point, kept within the points (1 when there are none).
int LabelAnchor(const GraphData& graph);

// How numeric labels of one axis are written: divided by 10 to the power `exponent`, each with
// `decimals` decimals.
struct NumberLabels {
  int exponent = 0;
  int decimals = 0;
};
// The fewest decimals that write every value exactly (up to three significant digits of the
// smallest gap between neighbours when no count of decimals does), after dividing values of a
// million or more by a power of ten that is a multiple of three. Values not finite are ignored.
NumberLabels ChooseNumberLabels(const std::vector<double>& values);
std::vector<int> TickPoints(const GraphData& graph);

// The axis of a projection's years 0 to numYears, points 1 to numYears + 1: a label every
// numYears / 6 years rounded up, counted from the starting year, and beyond 48 years a tick every
// numYears / 48 (0: a tick at each label). No spacing is below 1.
struct YearAxisSteps {
  int labelEvery = 1;
  int tickEvery = 0;
};
YearAxisSteps YearAxis(long numYears);

// The range of the value axis when it fits the values: from 0 or the smallest value below 0 to
// the largest value, never empty. Whole values (counts) get a whole step.
ValueAxisRange FittedValueRange(const GraphData& graph);

// The step of about five divisions over a span: 1, 2, 2.5 or 5 times a power of ten.
double NiceStep(double span);

// The fewest decimals (up to 12) that write every tick from `minimum` in steps of `step` exactly.
int AxisDecimals(double minimum, double step);

// A label of the bottom axis: its text and where it stands on the axis.
struct AxisMark {
  double position = 0;
  std::string text;
};

// The labels of a bottom axis laid out in pixels: `centres` and `widths` of the labels in order;
// `left` and `right` bound the room. Every so many labels from the first are shown, the fewest
// that keep `gap` pixels between neighbours; a label at an end is moved inwards to be whole.
struct LabelPlacement {
  int every = 1;
  std::vector<std::size_t> shown;  // indexes of the labels shown
  std::vector<double> lefts;       // the left edge of each label shown
};
// Counting starts from label `anchor`, which is always shown.
LabelPlacement PlaceLabels(const std::vector<double>& centres, const std::vector<double>& widths,
                           double left, double right, double gap, std::size_t anchor = 0);

}  // namespace platform
