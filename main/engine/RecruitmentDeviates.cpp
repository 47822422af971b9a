/*
 * Supplies the standard normal deviates that recruitment draws use. They come either from the
 * shared random stream, through one process-wide kept deviate, or from a vector drawn ahead, and
 * each deviate is turned into a lognormal value with a given mean and standard deviation.
 */
#include "main/engine/RecruitmentDeviates.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctions.h"

namespace engine {

double StreamDeviates::NextNormal() { return modUsefulFunctions::RanNorm(ExecutableKeptDeviate()); }

double DrawnDeviates::NextNormal() {
  if (next_ >= deviates_.size()) throw RaisedError(9, "Subscript out of range");
  return deviates_[next_++];
}

modUsefulFunctions::KeptDeviate& ExecutableKeptDeviate() {
  static modUsefulFunctions::KeptDeviate kept;
  return kept;
}

StreamDeviates& TheStream() {
  static StreamDeviates stream;
  return stream;
}

std::vector<double> DrawAhead(std::size_t n) {
  std::vector<double> deviates(n);
  for (double& z : deviates) z = TheStream().NextNormal();
  return deviates;
}

double LogNormalDraw(double mean, double sd, RecruitmentDeviates& deviates) {
  if (mean == 0) throw RaisedError(11, "Division by zero");
  const double ratio = sd / mean;
  const double s2 = std::log(1 + ratio * ratio);
  const double z = deviates.NextNormal();
  if (mean < 0) throw RaisedError(5, "Invalid procedure call or argument");
  // The log-scale mean is lowered by s2/2 so that the arithmetic mean stays at mean. For mean 10
  // and sd 10, s2 = ln 2 ≈ 0.693, and z = 0 gives exp(ln 10 − 0.347) ≈ 7.07.
  return std::exp(z * std::sqrt(s2) + std::log(mean) - s2 / 2);
}

}  // namespace engine
