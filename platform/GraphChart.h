#pragma once
#include "platform/GraphData.h"

class QChart;

namespace platform {

// Replaces the chart's series and axes by those of the graph; returns the value axis shown.
ValueAxisRange BuildChart(QChart& chart, const GraphData& graph);

// The bottom axis position of a point (from 1).
inline double PointPosition(int point) { return point - 1; }

}  // namespace platform
