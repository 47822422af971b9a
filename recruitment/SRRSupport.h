#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "parameters/Value.h"
#include "recruitment/clsGenericSRR.h"

class clsDualval;

namespace srr {

// Where a trap handler sits. Literals only, so that the hot paths build nothing until they fail.
struct Place {
  const char* kind;
  const char* procedure;
  const char* owner;
};

// Inside a catch block: logs the error being handled as trapped at `place`.
void Trap(const Place& place) noexcept;
// Runs one step; an error in it is logged at `place` and the caller goes on.
template <typename Step>
bool Trapped(const Place& place, Step&& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    Trap(place);
    return false;
  }
}

// Evaluates a formula; an error in it is logged at `place` and gives 0.
template <typename Formula>
double Evaluate(const Place& place, Formula&& formula) noexcept {
  try {
    return formula();
  } catch (...) {
    Trap(place);
    return 0;
  }
}

// Logs error `number` as raised inside the procedure at `place` and trapped there.
void Log(const Place& place, long number, const std::string& description) noexcept;

// The holder's value, created empty first when absent, so callers always get an object.
const std::shared_ptr<clsDualval>& Held(std::shared_ptr<clsDualval>& slot);

// The name, R0 and SSB0 that the relationships with unfished values hold alike. The getters never
// return an empty pointer; a setter shares the caller's object.
class NamedUnfished {
 public:
  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  const std::shared_ptr<clsDualval>& R0() { return Held(r0_); }
  void R0(std::shared_ptr<clsDualval> value) { r0_ = std::move(value); }
  const std::shared_ptr<clsDualval>& SSB0() { return Held(ssb0_); }
  void SSB0(std::shared_ptr<clsDualval> value) { ssb0_ = std::move(value); }

 protected:
  ~NamedUnfished() = default;

  std::string name_;

 private:
  std::shared_ptr<clsDualval> r0_;
  std::shared_ptr<clsDualval> ssb0_;
};

// The value's Value: the exact value or the current draw.
double CurrentValue(clsDualval& value);

// Back to nothing entered with the given exclusive limits, exact.
void Reset(clsDualval& value, double lowerLimit, std::optional<double> upperLimit = std::nullopt);

// A value of a new model: its mean, then exact or uncertain, each a statement of its own.
void SetDefault(const SRRStep& step, const std::shared_ptr<clsDualval>& value, double mean,
                bool uncertain = false);

inline bool Positive(double x) { return x > 0; }

// One parameter of one evaluation: a given argument when it reads as a number that `accepts`
// takes, else the stored value when it is complete. A refusal is logged as error 100 ("<name>
// missing", or `refusal`, by default "<name> must be a number > 0") and gives nothing.
std::optional<double> Parameter(const std::optional<Value>& argument, clsDualval& stored,
                                const char* name, const Place& place,
                                bool (*accepts)(double) = Positive, const char* refusal = nullptr);

// Whether SSB is below 0, which is logged at `place` as error 100.
bool NegativeStock(double SSB, const Place& place);
// Error 100 unless both are above 0.
void CheckPair(double Rarb, double SSBarb);
// The outputs of Equilibrium for the equilibrium stock s on the replacement line through
// (SSBarb, Rarb): (s Rarb / SSBarb, s) when s > 0, else (0, 0).
void SetEquilibrium(double s, double Rarb, double SSBarb, double& Requil, double& SSBequil);

// n / d, raising a numbered error instead of giving inf or NaN, so callers trap it: 6 "Overflow"
// for 0 / 0 and any result out of range, 11 "Division by zero" for x / 0.
double Quotient(double n, double d);
// x itself; 6 "Overflow" when it is not finite.
double Finite(double x);
// ln x; 5 "Invalid procedure call or argument" when x is not above 0.
double Ln(double x);

}  // namespace srr
