/*
 * Keeps a fixed seed, a flag for using it and the seed of the current run, and restarts the
 * uniform random stream from that seed in Reset. The seed setters raise error 100 before storing
 * anything when a seed is not above zero. The entered flags record which properties were set, so
 * Copy and WriteParameters carry only those. The block is written and read through
 * clsRWParameters, and reading applies only the three keys it knows.
 */
#include "parameters/clsRandSeed.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/Clock.h"

namespace {

namespace muf = modUsefulFunctions;

constexpr const char* kOwner = "clsRandSeed";
constexpr const char* kDeliverable = "Quendry.dll";

// A working clock moves 0.07 s well within this; a clock that does not (a frozen test clock) must
// not hang the run.
constexpr auto kLongestClockWait = std::chrono::milliseconds(500);

const errors::TrapSite kCopySite{"SUB", "Copy", kOwner, kDeliverable};
const errors::TrapSite kResetSite{"SUB", "Reset", kOwner, kDeliverable};
const errors::TrapSite kWriteSite{"SUB", "WriteParameters", kOwner, kDeliverable};
const errors::TrapSite kReadSite{"SUB", "ReadParameters", kOwner, kDeliverable};

// Written as !(seed > 0) so that NaN is refused too, since any comparison with NaN is false.
void RefuseSeed(float seed) {
  if (!(seed > 0)) throw RaisedError(100, "Random seed must be greater than zero");
}

}  // namespace

clsRandSeed::clsRandSeed() {
  SetNothingEntered();
  UseFixedSeed(false);
  name_ = "clsRandSeed";
}

void clsRandSeed::FixedSeed(float seed) {
  RefuseSeed(seed);
  fixedSeed_ = seed;
  fixedSeedEntered_ = true;
}

void clsRandSeed::CurrentSeed(float seed) {
  RefuseSeed(seed);
  currentSeed_ = seed;
}

void clsRandSeed::UseFixedSeed(bool useFixedSeed) {
  useFixedSeed_ = useFixedSeed;
  useFixedSeedEntered_ = true;
}

// FixedSeed counts as needed only while the fixed seed is in use.
bool clsRandSeed::AllPropertiesEntered() const {
  return useFixedSeedEntered_ && (!useFixedSeed_ || fixedSeedEntered_);
}

// The flags are cleared first, then the defaults are stored through the setters, which mark them
// entered again.
void clsRandSeed::SetNothingEntered() {
  fixedSeedEntered_ = false;
  useFixedSeedEntered_ = false;
  UseFixedSeed(false);
  FixedSeed(999.0f);
}

void clsRandSeed::Copy(clsRandSeed& x) const {
  // Each property is copied in its own trap, so a refused one is logged and the rest are still
  // copied.
  errors::RunTrapped(kCopySite, [&] { x.Name(std::string(name_)); });
  if (fixedSeedEntered_) errors::RunTrapped(kCopySite, [&] { x.FixedSeed(fixedSeed_); });
  if (useFixedSeedEntered_) errors::RunTrapped(kCopySite, [&] { x.UseFixedSeed(useFixedSeed_); });
}

void clsRandSeed::Reset() {
  if (useFixedSeed_) {
    currentSeed_ = fixedSeed_;
  } else {
    const float previous = currentSeed_;
    const auto started = std::chrono::steady_clock::now();
    // Polls the clock every millisecond until it gives a nonzero seed at least 0.07 s from the
    // previous one. With previous 3600.00, a reading of 3600.05 is retried. After 500 ms the seed
    // becomes the previous one plus 0.07 and error 100 is logged.
    while (true) {
      currentSeed_ = static_cast<float>(platform::SecondsSinceMidnight());
      if (currentSeed_ != 0 && std::fabs(currentSeed_ - previous) >= kMinSeedStep) break;
      if (std::chrono::steady_clock::now() - started > kLongestClockWait) {
        currentSeed_ = previous + kMinSeedStep;
        errors::ReportRaised(kResetSite, 100,
                             "The clock did not move; the previous seed plus 0.07 was used");
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  muf::RestartRandom(currentSeed_);
}

bool clsRandSeed::WriteParameters(const std::string& FileName) const {
  try {
    // When FixedSeed or UseFixedSeed was not entered, the no-value-saved marker is written in its
    // place; CurrentSeed is always written.
    PairArray pairs(4);
    pairs.Set(1, std::string("Name"), name_);
    pairs.Set(2, std::string("FixedSeed"),
              muf::ValueOrNoValueSaved(SingleValue(fixedSeed_), fixedSeedEntered_));
    pairs.Set(3, std::string("UseFixedSeed"),
              muf::ValueOrNoValueSaved(useFixedSeed_, useFixedSeedEntered_));
    pairs.Set(4, std::string("CurrentSeed"), SingleValue(currentSeed_));
    clsRWParameters writer;
    return writer.WriteParameters(pairs, FileName);
  } catch (...) {
    // Shown as well as logged.
    errors::ReportError(kWriteSite, true);
    return false;
  }
}

void clsRandSeed::ReadParameters(const std::string& FileName) {
  PairArray pairs;
  errors::RunTrapped(kReadSite, [&] {
    clsRWParameters reader;
    pairs = reader.ReadParameters(name_, 3L, FileName);
  });
  // Keys are matched by text, so the order of the pairs does not matter. Unknown keys and
  // no-value-saved markers are skipped, and a refused value skips only its own pair.
  for (int i = 1; i <= 3; ++i) {
    errors::RunTrapped(kReadSite, [&] {
      const Value& key = pairs.Key(i);
      const Value& value = pairs.Val(i);
      if (muf::IsNoValueSaved(value)) return;
      if (IsText(key, "FixedSeed")) {
        FixedSeed(ValueToSingle(value));
      } else if (IsText(key, "UseFixedSeed")) {
        UseFixedSeed(ValueToBool(value));
      } else if (IsText(key, "CurrentSeed")) {
        CurrentSeed(ValueToSingle(value));
      }
    });
  }
}
