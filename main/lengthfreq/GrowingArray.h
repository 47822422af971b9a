#pragma once
#include <cstddef>
#include <vector>

#include "errors/RaisedError.h"

// A per-run or per-year array that grows with its setter: setting index i makes the bounds run
// from the lower bound to i, keeping the elements within them. An index outside the bounds, or
// a setter below the lower bound, raises error 9.
template <typename T>
class GrowingArray {
 public:
  explicit GrowingArray(long lowerBound) : lower_(lowerBound) {}

  void Set(long index, T value) {
    if (index < lower_) OutOfRange();
    elements_.resize(static_cast<std::size_t>(index - lower_ + 1), T{});
    elements_[Slot(index)] = value;
  }
  // Stores within the bounds, which stay as they are.
  void Put(long index, T value) {
    if (!Holds(index)) OutOfRange();
    elements_[Slot(index)] = value;
  }
  T Get(long index) const {
    if (!Holds(index)) OutOfRange();
    return elements_[Slot(index)];
  }
  // Bounds from the lower bound to upper, keeping what lies within; empty below the lower bound.
  void Resize(long upper) {
    elements_.resize(upper < lower_ ? 0 : static_cast<std::size_t>(upper - lower_ + 1), T{});
  }
  void Clear() { elements_.clear(); }
  bool Holds(long index) const {
    return index >= lower_ && index - lower_ < static_cast<long>(elements_.size());
  }

 private:
  std::size_t Slot(long index) const { return static_cast<std::size_t>(index - lower_); }
  [[noreturn]] static void OutOfRange() { throw RaisedError(9, "Subscript out of range"); }

  long lower_;
  std::vector<T> elements_;
};
