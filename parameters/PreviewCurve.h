#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GraphControl;
}

namespace preview {

struct PreviewPoints {
  std::vector<float> values;
  std::vector<double> positions;  // x of each point, its label
};

inline constexpr int kPreviewPoints = 151;
inline constexpr int kPreviewLabelEvery = 30;

// The preview's `count` points from 0 to `last`: x grows by a running sum of last / (count - 1)
// and labels its point. nullopt when a point cannot be computed or shown (a value outside single
// precision), so the caller greys the curve instead of failing.
std::optional<PreviewPoints> ComputePreview(double last,
                                            const std::function<double(double)>& valueAt,
                                            int count = kPreviewPoints);

// Draws the points in blue, labelled every `labelEvery` points with the decimals the labels need.
// Without points the curve turns grey and keeps the last points drawn; a curve already grey is left
// alone.
void ShowPreview(platform::GraphControl& graph, const std::optional<PreviewPoints>& points,
                 int labelEvery = kPreviewLabelEvery);

}  // namespace preview
