/*
 * Keeps one calculation's catch by age and its totals, and stores only the name and the two totals
 * in its parameter block. MaxAge sizes and zeroes the age tables, which are then filled age by age
 * through the checked accessors. Reading, writing and copying trap their errors step by step, so a
 * failure is logged and the remaining steps still run.
 */
#include "fishing/clsCatchRecord.h"

#include "errors/RaisedError.h"
#include "fishing/FishingSupport.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"

namespace {

constexpr const char* kOwner = "clsCatchRecord";

std::size_t AgeIndex(const std::vector<double>& table, long age) {
  // The negative case is tested first, since casting a negative age to size_t would wrap to a huge
  // index; with MaxAge 5 the tables hold 6 slots, ages 0 to 5.
  if (age < 0 || static_cast<std::size_t>(age) >= table.size()) {
    throw RaisedError(9, "Subscript out of range");
  }
  return static_cast<std::size_t>(age);
}

}  // namespace

void clsCatchRecord::MaxAge(long age) {
  if (age < 0) throw RaisedError(9, "Subscript out of range");
  const auto size = static_cast<std::size_t>(age) + 1;
  // Both tables are replaced by zeros of the new size, so any earlier values are lost.
  numbers_.assign(size, 0.0);
  mass_.assign(size, 0.0);
  maxAge_ = age;
}

double clsCatchRecord::Numbers(long age) const { return numbers_[AgeIndex(numbers_, age)]; }
void clsCatchRecord::Numbers(long age, double numbers) {
  numbers_[AgeIndex(numbers_, age)] = numbers;
}
double clsCatchRecord::Mass(long age) const { return mass_[AgeIndex(mass_, age)]; }
void clsCatchRecord::Mass(long age, double mass) { mass_[AgeIndex(mass_, age)] = mass; }

bool clsCatchRecord::WriteParameters(const std::string& FileName) {
  bool written = false;
  fishing::Trapped("SUB", "WriteParameters", kOwner, [&] {
    // Only the name and the totals are written, never the age tables; an error inside is logged
    // and leaves the result false.
    PairArray pairs(3);
    pairs.Set(1, std::string("Name"), name_);
    pairs.Set(2, std::string("TotMass"), totMass_);
    pairs.Set(3, std::string("TotNumbers"), totNumbers_);
    written = clsRWParameters().WriteParameters(pairs, FileName);
  });
  return written;
}

void clsCatchRecord::ReadParameters(const std::string& FileName) {
  PairArray pairs;
  fishing::Trapped("SUB", "ReadParameters", kOwner,
                   [&] { pairs = clsRWParameters().ReadParameters(name_, 2L, FileName); });
  // Each pair has its own trap, so a missing or unconvertible first pair does not stop the second.
  for (int i = 1; i <= 2; ++i) {
    fishing::Trapped("SUB", "ReadParameters", kOwner, [&] {
      // No file at all: there is no pair to read.
      if (i > pairs.LastRow()) throw RaisedError(9, "Subscript out of range");
      // Whatever the second key says, its value is the total numbers.
      if (IsText(pairs.Key(i), "TotMass")) {
        TotMass(ValueToDouble(pairs.Val(i)));
      } else {
        TotNumbers(ValueToDouble(pairs.Val(i)));
      }
    });
  }
}

void clsCatchRecord::Copy(clsCatchRecord& x) {
  const auto step = [](auto&& body) { fishing::Trapped("SUB", "Copy", kOwner, body); };
  step([&] { x.Name(name_); });
  // MaxAge must come before the tables because it resizes and zeroes x's tables; each step is
  // trapped alone, so one failure skips only that value.
  step([&] { x.MaxAge(maxAge_); });
  for (long age = 0; age <= maxAge_; ++age) {
    step([&] { x.Numbers(age, Numbers(age)); });
    step([&] { x.Mass(age, Mass(age)); });
  }
  step([&] { x.TotMass(totMass_); });
  step([&] { x.TotNumbers(totNumbers_); });
}
