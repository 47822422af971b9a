/*
 * Limits Cancel checks to one per 10 ms of the steady clock, unless a live test guard makes every
 * call look.
 */
#include "main/lengthfreq/LFCancelLook.h"

namespace lfcancellook {

namespace {

constexpr auto kLookEvery = std::chrono::milliseconds(10);
// Count of live guards; nested guards keep every poll looking until the last one ends.
int everyPoll = 0;

}  // namespace

bool Due(std::chrono::steady_clock::time_point& looked) {
  const auto now = std::chrono::steady_clock::now();
  if (everyPoll == 0 && now - looked < kLookEvery) return false;
  looked = now;
  return true;
}

EveryPollForTesting::EveryPollForTesting() { ++everyPoll; }
EveryPollForTesting::~EveryPollForTesting() { --everyPoll; }

}  // namespace lfcancellook
