#pragma once
#include <memory>
#include <optional>
#include <string>

#include "parameters/Value.h"

namespace modUsefulFunctions {

inline constexpr const char* kNoValueSaved = "No value saved";

// Rounding. Errors reach the caller: 100 for a refused argument, 6 "Overflow" for a result out of
// range.
double round(double x);                    // halves to the even neighbour
double RoundTo(double x, short n);         // n decimal places, may be negative
double RoundSigDigits(double x, short n);  // n >= 1 significant digits; 0 stays 0
long RoundLong(double x);                  // halves to even, 32-bit result
long RoundUp(double x);                    // smallest whole number not below x, 32-bit result
double RoundToViaLong(double x, short n);  // as RoundTo, through a 32-bit whole number

double MaxOf(double a, double b);
double Log10(double x);
// True with root1 <= root2 when a*x^2 + b*x + c has real roots; otherwise the roots are untouched.
bool QuadraticRoots(double a, double b, double c, double& root1, double& root2);
double NormDist(double x, double mean, double sd);
// mean and sd are those of the lognormal variable itself.
double LogNormDist(double x, double mean, double sd);

// The one uniform stream of the process: 0 <= u < 1, 53-bit resolution.
double NextRandom();
// Restarts the stream in a state that depends on the seed alone, and discards every kept normal
// deviate so that a fixed seed reproduces a run exactly.
void RestartRandom(float seed);
// How many times the stream has been restarted, so a message can be shown once per restart.
long RandomRestarts();

// The second normal deviate of the last pair, waiting for the next call. Each library that draws
// normal deviates keeps its own (a static object); RestartRandom clears them all.
class KeptDeviate {
 public:
  KeptDeviate();
  ~KeptDeviate();
  KeptDeviate(const KeptDeviate&) = delete;
  KeptDeviate& operator=(const KeptDeviate&) = delete;

  void Clear() { waiting_ = false; }
  bool Waiting() const { return waiting_; }

 private:
  friend double RanNorm(KeptDeviate& kept);
  friend class RandomCheckpoint;
  double value_ = 0;
  bool waiting_ = false;
};

// The uniform stream and every library's kept normal deviate as they stand now, so that a run
// can go back to this moment and draw the same numbers again. The restart count is not part of
// it: a box shown once per restart stays shown.
class RandomCheckpoint {
 public:
  RandomCheckpoint();
  ~RandomCheckpoint();
  RandomCheckpoint(RandomCheckpoint&&) noexcept;
  RandomCheckpoint& operator=(RandomCheckpoint&&) noexcept;
  void Restore() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Standard normal deviates by the polar method, with this library's kept deviate or another's.
double RanNorm();
double RanNorm(KeptDeviate& kept);
// A lognormal deviate with the given mean and standard deviation.
double RanLogNorm(double mean, double sd);
double RanLogNorm(double mean, double sd, KeptDeviate& kept);
// low + (high - low) * u from one uniform value.
double RanUnifrom(double low, double high);

// The value when it was entered, else the text "No value saved".
Value ValueOrNoValueSaved(const Value& value, bool entered);
bool IsNoValueSaved(const Value& value);

// An optional argument read as a number: a number, a text holding one in the user's number format,
// True (-1) or False (0); an empty argument counts as 0. nullopt when it is none of these.
std::optional<double> NumericArgument(const Value& argument);

// The save dialog for exported tables (comma-delimited preselected, asks before replacing). An
// existing file of the chosen name is deleted. "" when cancelled or when the dialog failed.
std::string GetSaveFileName(const Value& defaultName = {});

}  // namespace modUsefulFunctions
