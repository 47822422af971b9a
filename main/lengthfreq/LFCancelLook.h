#pragma once
#include <chrono>

// When the population build looks at Cancel. A look processes the window's events, which costs as
// much as hundreds of fish, so the build looks at most every few milliseconds of the clock.
namespace lfcancellook {

// Whether a look is due since `looked`, which then becomes now.
bool Due(std::chrono::steady_clock::time_point& looked);

// Test seam: while one lives every poll looks, so that a Cancel pressed once the stock file holds
// a given count of fish is seen there, however fast the machine builds.
class EveryPollForTesting {
 public:
  EveryPollForTesting();
  ~EveryPollForTesting();
  EveryPollForTesting(const EveryPollForTesting&) = delete;
  EveryPollForTesting& operator=(const EveryPollForTesting&) = delete;
};

}  // namespace lfcancellook
