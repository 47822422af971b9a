/*
 * Numeric helpers for the parameter code: rounding in several styles, a base-10 logarithm,
 * quadratic roots, normal and lognormal densities, and random deviates. Errors are raised as
 * RaisedError with numbered codes, 6 for overflow and 11 for division by zero. NextRandom,
 * RanNorm, RanLogNorm and RanUnifrom all draw from one shared 64-bit Mersenne Twister stream. Each
 * KeptDeviate holds the spare deviate RanNorm makes for its next call; RestartRandom reseeds the
 * stream and clears every registered one, and RandomCheckpoint saves both and restores them later.
 * The file ends with value helpers and a save-file prompt that removes an existing file the user
 * chose to replace.
 */
#include "parameters/modUsefulFunctions.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/TrappedError.h"
#include "errors/Whole32.h"
#include "platform/FileDialog.h"
#include "platform/Numbers.h"
#include "platform/SaveFile.h"

namespace modUsefulFunctions {
namespace {

constexpr short kMaxShort = std::numeric_limits<short>::max();

[[noreturn]] void Overflow() { throw RaisedError(6, "Overflow"); }
[[noreturn]] void DivisionByZero() { throw RaisedError(11, "Division by zero"); }

long ToLong32(double whole) { return whole32::RoundedOrOverflow(whole); }

// Counters are 16-bit and raise "Overflow" at their limit rather than run on, so that a runaway
// loop ends with a logged error.
void CountUp(short& counter) {
  if (counter == kMaxShort) Overflow();
  ++counter;
}

std::mt19937_64& Stream() {
  // Default-constructed, so until RestartRandom runs every process draws the same sequence from
  // the engine's default seed.
  static std::mt19937_64 stream;
  return stream;
}

std::set<KeptDeviate*>& KeptDeviates() {
  static auto* all = new std::set<KeptDeviate*>;  // outlives every library's static deviate
  return *all;
}

// The deviate used by the overloads that take none; it registers itself like any other.
KeptDeviate& OwnKeptDeviate() {
  static KeptDeviate kept;
  return kept;
}

}  // namespace

// Rounds half to even: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3 and the fraction 0.5;
// -3 is odd, so the result is -2.
double round(double x) {
  const double w = std::floor(x);
  const double f = x - w;
  if (f < 0.5) return w;
  if (f > 0.5) return w + 1;
  return std::fmod(w, 2.0) == 0 ? w : w + 1;
}

double RoundTo(double x, short n) {
  // n may be negative: with n = -2, 1250 scales to 12.5, rounds to 12 by the half-even rule and
  // comes back as 1200.
  const double p = std::pow(10.0, n);
  if (p == 0) DivisionByZero();
  const double scaled = p * x;
  if (std::isinf(scaled) && std::isfinite(x)) Overflow();
  return round(scaled) / p;
}

double RoundSigDigits(double x, short n) {
  if (n < 1) {
    throw RaisedError(100,
                      "The number of significant digits must be >= 1 in function RoundSigDigits");
  }
  // Zero has no first significant digit; it rounds to itself.
  if (x == 0) return 0;
  // Counts the digits of the integer part: z counts trailing zeros, d keeps that count once a
  // nonzero digit appears, and i counts from that digit up, so i + d is the digit count. For
  // 1234.5 this gives i = 4 and d = 0; for 1200 it gives i = 2 and d = 2.
  double c = std::floor(x);
  short i = 0;
  short d = 0;
  short z = 0;
  bool met = false;
  while (std::fabs(c) >= 1) {
    c = c / 10;
    if (met) {
      CountUp(i);
    } else if (std::fabs(c - std::floor(c)) > 0.01) {
      met = true;
      CountUp(i);
      d = z;
    } else {
      c = std::floor(c);
      CountUp(z);
    }
  }
  int places = 0;
  // Below 1 in size, k is the shift that brings the first significant digit before the point:
  // 0.00456 needs k = 3, so n = 2 gives 4 places and 0.0046.
  if (i < 1) {
    short k = 0;
    while (std::fabs(x * std::pow(10.0, k)) < 1) CountUp(k);
    places = n + k - 1;
  } else {
    // For 1234.5 with n = 2, places = 2 - 4 - 0 = -2, which rounds to 1200.
    places = n - i - d;
  }
  if (places < std::numeric_limits<short>::min() || places > kMaxShort) Overflow();
  return RoundTo(x, static_cast<short>(places));
}

long RoundLong(double x) { return ToLong32(round(x)); }

// Rounds toward positive infinity: 2.1 gives 3, -2.9 gives -2, and 2 stays 2.
long RoundUp(double x) {
  const double w = std::floor(x);
  return ToLong32(x - w > 0 ? w + 1 : w);
}

double RoundToViaLong(double x, short n) {
  const double p = std::pow(10.0, n);
  if (p == 0) DivisionByZero();
  return static_cast<double>(RoundLong(p * x)) / p;
}

double MaxOf(double a, double b) { return a > b ? a : b; }

double Log10(double x) {
  if (!(x > 0)) throw RaisedError(100, "Log10 requires an input number greater than 0");
  // The library logarithm is exact at powers of ten, where ln(x) / ln(10) is not.
  return std::log10(x);
}

bool QuadraticRoots(double a, double b, double c, double& root1, double& root2) {
  // With a = 0 the discriminant is b², never negative, so such input always reaches the division
  // check.
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return false;
  if (a == 0) DivisionByZero();
  const double s = std::sqrt(discriminant);
  root1 = (-b + s) / (2 * a);
  root2 = (-b - s) / (2 * a);
  if (root1 > root2) std::swap(root1, root2);
  return true;
}

double NormDist(double x, double mean, double sd) {
  if (sd == 0) DivisionByZero();
  return std::exp(-(x - mean) * (x - mean) / (2 * sd * sd)) / (std::sqrt(6.2831853) * sd);
}

double LogNormDist(double x, double mean, double sd) {
  if (x < 0 || mean <= 0 || sd <= 0) {
    throw RaisedError(100, "Inputs to LogNormDist must be positive");
  }
  // Zero is allowed and gives density 0 without taking log(0).
  if (x == 0) return 0;
  // Converts the arithmetic mean and sd into the log-scale variance s2 and location m: mean 1 and
  // sd 1 give s2 = ln 2 and m = -ln 2 / 2.
  const double s2 = std::log(1 + sd * sd / (mean * mean));
  const double m = std::log(mean) - s2 / 2;
  const double deviation = std::log(x) - m;
  return std::exp(-deviation * deviation / (2 * s2)) / (std::sqrt(6.2831853) * x * std::sqrt(s2));
}

double NextRandom() {
  // The top 53 bits of the 64-bit output, as a fraction.
  return static_cast<double>(Stream()() >> 11) * 0x1.0p-53;
}

namespace {
long gRestarts = 0;
}  // namespace

long RandomRestarts() { return gRestarts; }

void RestartRandom(float seed) {
  ++gRestarts;
  // A fixed key stands for the generator's starting state; the seed's bits are mixed into it.
  std::seed_seq mix{0x4F52'564Eu, std::bit_cast<std::uint32_t>(seed)};
  Stream().seed(mix);
  // Without clearing, a deviate held from the old stream would be returned first, and the same
  // seed would not reproduce the same sequence.
  for (KeptDeviate* kept : KeptDeviates()) kept->Clear();
}

KeptDeviate::KeptDeviate() { KeptDeviates().insert(this); }
KeptDeviate::~KeptDeviate() { KeptDeviates().erase(this); }

struct RandomCheckpoint::State {
  std::mt19937_64 stream;
  std::vector<std::tuple<KeptDeviate*, double, bool>> kept;
};

// Copies the engine state and each live deviate's value and waiting flag, so Restore replays the
// same draws.
RandomCheckpoint::RandomCheckpoint() : state_(std::make_unique<State>()) {
  state_->stream = Stream();
  for (KeptDeviate* kept : KeptDeviates()) {
    state_->kept.emplace_back(kept, kept->value_, kept->waiting_);
  }
}

RandomCheckpoint::~RandomCheckpoint() = default;
RandomCheckpoint::RandomCheckpoint(RandomCheckpoint&&) noexcept = default;
RandomCheckpoint& RandomCheckpoint::operator=(RandomCheckpoint&&) noexcept = default;

void RandomCheckpoint::Restore() const {
  Stream() = state_->stream;
  // A deviate kept by a library that appeared since holds nothing yet.
  for (KeptDeviate* kept : KeptDeviates()) kept->Clear();
  for (const auto& [kept, value, waiting] : state_->kept) {
    // A deviate destroyed since the checkpoint is skipped; its saved pointer is only looked up in
    // the set, never followed.
    if (KeptDeviates().count(kept) == 0) continue;
    kept->value_ = value;
    kept->waiting_ = waiting;
  }
}

double RanNorm() { return RanNorm(OwnKeptDeviate()); }

// Draws points in the square from -1 to 1 until one lies strictly inside the unit circle, then
// turns that point into two standard normal deviates; one is returned and the other is kept for
// the next call.
double RanNorm(KeptDeviate& kept) {
  if (kept.waiting_) {
    kept.waiting_ = false;
    return kept.value_;
  }
  double x1 = 0;
  double x2 = 0;
  double r = 0;
  do {
    const double u1 = NextRandom();
    const double u2 = NextRandom();
    x1 = 2 * u1 - 1;
    x2 = 2 * u2 - 1;
    r = x2 * x2 + x1 * x1;
  } while (r >= 1 || r == 0);
  const double f = std::sqrt(-2 * std::log(r) / r);
  kept.value_ = x1 * f;
  kept.waiting_ = true;
  return x2 * f;
}

double RanLogNorm(double mean, double sd) { return RanLogNorm(mean, sd, OwnKeptDeviate()); }

double RanLogNorm(double mean, double sd, KeptDeviate& kept) {
  if (mean == 0) DivisionByZero();
  const double ratio = sd / mean;
  const double s2 = std::log(1 + ratio * ratio);
  const double z = RanNorm(kept);
  // The deviate is drawn before the logarithm of a negative mean fails, so the stream moves on.
  if (mean < 0) throw RaisedError(5, "Invalid procedure call or argument");
  // With sd = 0, s2 is 0 and the result is exactly mean; otherwise the spread scales with sd /
  // mean.
  return std::exp(z * std::sqrt(s2) + std::log(mean) - s2 / 2);
}

// NextRandom lies in [0, 1), so for low < high the result lies in [low, high).
double RanUnifrom(double low, double high) { return low + (high - low) * NextRandom(); }

Value ValueOrNoValueSaved(const Value& value, bool entered) {
  if (entered) return value;
  return Value(std::string(kNoValueSaved));
}

bool IsNoValueSaved(const Value& value) { return IsText(value, kNoValueSaved); }

std::optional<double> NumericArgument(const Value& argument) {
  return std::visit(
      [](const auto& v) -> std::optional<double> {
        using T = std::decay_t<decltype(v)>;
        // An empty value reads as 0, true as -1 and false as 0; the remaining numeric alternatives
        // convert directly.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return 0.0;
        } else if constexpr (std::is_same_v<T, std::string>) {
          // "nan" and "inf" convert, but they are not numbers a user writes.
          const std::optional<double> number = platform::ParseUserNumber(v);
          if (number && !std::isfinite(*number)) return std::nullopt;
          return number;
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? -1.0 : 0.0;
        } else {
          return static_cast<double>(v);
        }
      },
      argument);
}

std::string GetSaveFileName(const Value& defaultName) {
  try {
    platform::FileDialogRequest request;
    request.save = true;
    if (const auto* name = std::get_if<std::string>(&defaultName)) request.initialName = *name;
    request.filter = "All Files (*.*)|*.*|Comma Delimited (*.csv)|*.csv|Data Files (*.dat)|*.dat";
    request.filterIndex = 2;
    request.overwritePrompt = true;
    const platform::FileDialogResult chosen = platform::ShowFileDialog(request);
    if (chosen.cancelled) return "";
    namespace fs = std::filesystem;
    std::error_code ec;
    // Only a file a save may replace is deleted: a folder, a device or a pipe stays as it is,
    // and so does a link a save would not follow.
    if (fs::exists(chosen.fileName, ec) &&
        platform::SaveDestinationOf(chosen.fileName).refusal.empty()) {
      // A failed removal raises error 75, which the catch below hands to the error handler and
      // turns into an empty name.
      if (!fs::remove(chosen.fileName, ec)) throw RaisedError(75, "Path/File access error");
    }
    return chosen.fileName;
  } catch (...) {
    TrappedError error = TrappedError::FromCurrentException();
    Pelagon_Error().HandleError(error);
    return "";
  }
}

}  // namespace modUsefulFunctions
