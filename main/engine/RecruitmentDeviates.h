#pragma once
#include <cstddef>
#include <vector>

namespace modUsefulFunctions {
class KeptDeviate;
}

namespace engine {

// Where a projection takes the standard normal deviates of its recruitment draws.
class RecruitmentDeviates {
 public:
  virtual ~RecruitmentDeviates() = default;
  virtual double NextNormal() = 0;
};

// The program's one random stream, with the executable's own kept deviate.
class StreamDeviates final : public RecruitmentDeviates {
 public:
  double NextNormal() override;
};

// Deviates drawn ahead, taken in order; running out is error 9.
class DrawnDeviates final : public RecruitmentDeviates {
 public:
  explicit DrawnDeviates(std::vector<double> deviates) : deviates_(std::move(deviates)) {}
  double NextNormal() override;
  std::size_t Used() const { return next_; }

 private:
  std::vector<double> deviates_;
  std::size_t next_ = 0;
};

// The normal deviates of the executable's draws wait here in pairs; a restart of the stream
// clears it.
modUsefulFunctions::KeptDeviate& ExecutableKeptDeviate();
// The default source of every projection.
StreamDeviates& TheStream();
// The next n deviates of the stream, in the order a projection would take them.
std::vector<double> DrawAhead(std::size_t n);

// A lognormal value with this mean and standard deviation, as the shared lognormal draw makes
// it: a mean of 0 is refused before a deviate is taken, a negative one after.
double LogNormalDraw(double mean, double sd, RecruitmentDeviates& deviates);

}  // namespace engine
