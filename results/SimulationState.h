#pragma once
#include <array>
#include <string>
#include <vector>

// The values of Q quantities for simulations 1 to NumSimulations. An index outside that range, or
// any index before the count was set, raises error 9; nothing is trapped.
template <int Q>
class SimulationState {
 public:
  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // Starts every quantity over with zeros; a count below 1 raises error 9 and leaves no array.
  void NumSimulations(long count);
  long NumSimulations() const { return numSimulations_; }

 protected:
  explicit SimulationState(std::string name) : name_(std::move(name)) {}
  double Get(int q, long i) const;
  void Set(int q, long i, double value);

 private:
  std::size_t Index(long i) const;

  std::string name_;
  long numSimulations_ = 0;
  std::array<std::vector<double>, Q> values_{};
};

// Raises error 9, the subscript-out-of-range error.
[[noreturn]] void RaiseSubscriptOutOfRange();

template <int Q>
void SimulationState<Q>::NumSimulations(long count) {
  numSimulations_ = count;
  for (auto& quantity : values_) quantity.clear();
  if (count < 1) RaiseSubscriptOutOfRange();
  for (auto& quantity : values_) quantity.assign(static_cast<std::size_t>(count), 0.0);
}

template <int Q>
std::size_t SimulationState<Q>::Index(long i) const {
  if (values_[0].empty() || i < 1 || i > numSimulations_) RaiseSubscriptOutOfRange();
  return static_cast<std::size_t>(i - 1);
}

template <int Q>
double SimulationState<Q>::Get(int q, long i) const {
  return values_[static_cast<std::size_t>(q)][Index(i)];
}

template <int Q>
void SimulationState<Q>::Set(int q, long i, double value) {
  values_[static_cast<std::size_t>(q)][Index(i)] = value;
}
