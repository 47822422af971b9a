#pragma once
#include <vector>

#include "platform/GraphData.h"

class QChart;
class QFont;

namespace platform {

// The bottom axis as drawn: its range in axis positions and its labels, which the graph control
// writes itself so that none is ever cut short.
struct BottomScale {
  double low = 0, high = 1;
  std::vector<AxisMark> marks;
  std::size_t anchor = 0;  // the mark that always shows
};

struct ChartScales {
  ValueAxisRange value;
  BottomScale bottom;
};

// Replaces the chart's series and axes by those of the graph; returns the axes shown.
ChartScales BuildChart(QChart& chart, const GraphData& graph);

// The font of the axes' labels, from the font the chart would give them.
QFont LabelFont(QFont font);

// The bottom axis position of a point (from 1).
inline double PointPosition(int point) { return point - 1; }

}  // namespace platform
