#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "errors/RaisedError.h"

namespace testsupport {

struct Raised {
  long number = 0;
  std::string text;
};

// The numbered error a call raises; number 0 when it raises none.
template <typename Call>
Raised RaisedBy(Call&& call) {
  try {
    call();
  } catch (const RaisedError& error) {
    return {error.Number(), error.Description()};
  }
  return {};
}

inline constexpr double kRelative = 1e-12;

inline void ExpectClose(double actual, double expected) {
  EXPECT_NEAR(actual, expected, kRelative * std::max(1.0, std::abs(expected)));
}

}  // namespace testsupport
