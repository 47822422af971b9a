#pragma once

namespace platform {
class GraphControl;
}

namespace DensityPreview {

// Fills the graph with 601 points of density(x, a, b) / peak, evenly spaced from low to high
// inclusive and labelled every 100 points with x at enough decimals to tell them apart, and draws
// it. False, with nothing drawn, when the axis or a height would not be finite. Errors (a zero
// width, a refused density) reach the caller.
bool PlotCurve(platform::GraphControl& graph, double low, double high,
               double (*density)(double x, double a, double b), double a, double b, double peak);

// Five points of height 0.6 at the ends, quarters and middle of the uniform range, and draws it.
// False, with nothing drawn, when the axis would not be finite.
bool PlotUniform(platform::GraphControl& graph, double mean, double range);

// The two x (low < high) at which the lognormal density with this mean and standard deviation
// falls to 1 % of its peak; error 100 when they cannot be found.
void LognormalMinMax(double mean, double sd, double& low, double& high);

// The lognormal density at its mode.
double LognormalPeak(double mean, double sd);

}  // namespace DensityPreview
