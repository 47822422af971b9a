#pragma once
#include <functional>
#include <optional>
#include <vector>

namespace drivers {

// The mean of the simulations' SSB-target F, leaving out the markers of simulations without one
// (-1 no F, -2 no unexploited equilibrium); 0 when none has one.
double MeanOfFound(const std::vector<double>& F);

enum class WideningEnd { Bracketed, Cancelled, NoEstimate };

struct Widening {
  WideningEnd End = WideningEnd::NoEstimate;
  // The last upper end tried.
  double F = 0;
};

// The widening gives up after this many steps, or once F passes the schedule's largest F.
inline constexpr int kMostWidenings = 50;
inline constexpr double kLargestWidenedF = 100;

// Raises F by 20 % until P(F) > X, testing Cancel after each evaluation. An evaluation that gives
// nothing ends it as cancelled.
Widening WidenUpperEnd(double F, double X, const std::function<std::optional<double>(double)>& P,
                       const std::function<bool()>& CancelPressed);

}  // namespace drivers
