/*
 * Keeps the F-by-year schedule with its start F and year count, and marks each of those three
 * settings as entered when its setter runs. WriteParameters saves the name, the three settings
 * (each as a value or a no-value marker) and the schedule rows. ReadParameters works in two
 * passes. The first pass reads the three settings. The second pass, taken only when a pair count
 * is marked entered, reads the longer block and fills the schedule. Copy pushes the entered
 * settings and every schedule cell into another object.
 */
#include "fishing/clsTransientFishing.h"

#include "fishing/FishingSupport.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace {

constexpr const char* kOwner = "clsTransientFishing";

}  // namespace

clsTransientFishing::clsTransientFishing() {
  fishing::Trapped("SUB", "Class_Initialize", kOwner, [&] { SetNothingEntered(); });
  // A new object proposes an F of 0.2 from year 1; SetNothingEntered later gives 0.
  schedule_.Reset(1, 0.2);
  name_ = "clsTransientFishing";
}

void clsTransientFishing::NumPairs(long count) {
  schedule_.NumPairs(count);
  numPairsEntered_ = true;
}

void clsTransientFishing::NumYears(long years) {
  numYears_ = years;
  numYearsEntered_ = true;
}

void clsTransientFishing::StartF(double f) {
  startF_ = f;
  startFEntered_ = true;
}

bool clsTransientFishing::AllPropertiesEntered() const {
  return numPairsEntered_ && startFEntered_ && numYearsEntered_;
}

void clsTransientFishing::SetNothingEntered() {
  startFEntered_ = numYearsEntered_ = numPairsEntered_ = false;
  NumYears(1);
  StartF(0);
  NumPairs(1);
  schedule_.Reset(1, 0);
}

bool clsTransientFishing::WriteParameters(const std::string& FileName) {
  bool written = false;
  fishing::Trapped("SUB", "WriteParameters", kOwner, [&] {
    namespace muf = modUsefulFunctions;
    // Two rows per schedule pair plus four header rows; for example, 3 pairs gives 10 rows, with
    // the schedule written from row 5.
    PairArray pairs(static_cast<int>(NumPairs()) * 2 + 4);
    pairs.Set(1, std::string("Name"), name_);
    pairs.Set(2, std::string("StartF"), muf::ValueOrNoValueSaved(startF_, startFEntered_));
    pairs.Set(3, std::string("NumYears"), muf::ValueOrNoValueSaved(numYears_, numYearsEntered_));
    pairs.Set(4, std::string("NumPairs"), muf::ValueOrNoValueSaved(NumPairs(), numPairsEntered_));
    schedule_.WritePairs(pairs, 5);
    clsRWParameters writer;
    written = writer.WriteParameters(pairs, FileName);
  });
  return written;
}

void clsTransientFishing::ReadParameters(const std::string& FileName) {
  const auto step = [](auto&& body) { fishing::Trapped("SUB", "ReadParameters", kOwner, body); };
  PairArray pairs;
  // Only three rows are asked for at first, enough to learn the pair count before the schedule's
  // length is known.
  step([&] { pairs = clsRWParameters().ReadParameters(name_, 3L, FileName); });
  step([&] { SetNothingEntered(); });
  for (int i = 1; i <= 3 && i <= pairs.LastRow(); ++i) {
    step([&] {
      const Value& value = pairs.Val(i);
      // A row saved without a value leaves that setting as SetNothingEntered set it.
      if (modUsefulFunctions::IsNoValueSaved(value)) return;
      if (IsText(pairs.Key(i), "StartF")) {
        StartF(ValueToDouble(value));
      } else if (IsText(pairs.Key(i), "NumYears")) {
        NumYears(ValueToLong(value));
      } else if (IsText(pairs.Key(i), "NumPairs")) {
        NumPairs(ValueToLong(value));  // a refused count is logged and one row stays
      }
    });
  }
  if (!numPairsEntered_) return;
  // Three setting rows plus two per pair, with the schedule read from row 4; for example, 2 pairs
  // asks for 7 rows, rows 4 to 7 being the schedule.
  step([&] { pairs = clsRWParameters().ReadParameters(name_, NumPairs() * 2 + 3, FileName); });
  schedule_.ReadPairs(pairs, 4, "ReadParameters", kOwner);
}

void clsTransientFishing::Copy(clsTransientFishing& x) {
  const auto step = [](auto&& body) { fishing::Trapped("SUB", "Copy", kOwner, body); };
  step([&] { x.Name(name_); });
  // An unentered setting is not pushed, so the target keeps its own value; the pair count goes
  // before the cells so the target's schedule has that many rows.
  if (numPairsEntered_) step([&] { x.NumPairs(NumPairs()); });
  if (numYearsEntered_) step([&] { x.NumYears(numYears_); });
  if (startFEntered_) step([&] { x.StartF(startF_); });
  // Columns 0 and 1 of every row are copied.
  for (long col = 0; col <= 1; ++col) {
    for (long row = 0; row < NumPairs(); ++row) {
      step([&] { x.FData(col, row, FData(col, row)); });
    }
  }
}
