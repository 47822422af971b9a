/*
 * Keeps an F schedule as year-and-F pairs of doubles, looks up the F in force in a year, and
 * writes or reads the pairs as numbered key-value slots of a PairArray. ReadPairs fills only as
 * many pairs as the schedule holds, so the count must be set with NumPairs before reading.
 */
#include "fishing/YearFSchedule.h"

#include <string>

#include "errors/RaisedError.h"
#include "fishing/FishingSupport.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/modUsefulFunctions.h"

namespace fishing {

// Row 0 gives the keys "FData Year: 0" and "FData FValue: 0".
std::string YearKey(long row) { return "FData Year: " + std::to_string(row); }
std::string FValueKey(long row) { return "FData FValue: " + std::to_string(row); }

}  // namespace fishing

namespace {

[[noreturn]] void SubscriptOutOfRange() { throw RaisedError(9, "Subscript out of range"); }

}  // namespace

YearFSchedule::YearFSchedule() { Reset(1, 0); }

void YearFSchedule::NumPairs(long count) {
  // Resizing keeps the existing pairs and fills new ones with year 0 and F 0.
  if (count < 1 || count > fishing::kMaxScheduleRows) SubscriptOutOfRange();
  rows_.resize(static_cast<std::size_t>(count), {0.0, 0.0});
}

double YearFSchedule::FData(long col, long row) const {
  if (col < 0 || col > 1 || row < 0 || row >= NumPairs()) SubscriptOutOfRange();
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void YearFSchedule::FData(long col, long row, double value) {
  if (col < 0 || col > 1 || row < 0 || row >= NumPairs()) SubscriptOutOfRange();
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = value;
}

void YearFSchedule::Reset(double year, double f) { rows_.assign(1, {year, f}); }

double YearFSchedule::FInYear(long Year, double StartF) const noexcept {
  const double year = static_cast<double>(Year);
  // Years compare as doubles. The constructor, NumPairs and Reset each leave at least one pair, so
  // front and back exist.
  if (year < rows_.front()[0]) return StartF;
  if (year >= rows_.back()[0]) return rows_.back()[1];
  // The first row's year is not after Year and the last row's is, so the scan stops in time.
  std::size_t i = 0;
  while (!(rows_[i + 1][0] > year)) ++i;
  return rows_[i][1];
}

void YearFSchedule::WritePairs(PairArray& pairs, int first) const {
  for (long r = 0; r < NumPairs(); ++r) {
    // Two slots per pair: with first 10, pair 0 takes slots 10 and 11, and pair 1 takes 12 and 13.
    const int at = first + 2 * static_cast<int>(r);
    pairs.Set(at, fishing::YearKey(r), rows_[static_cast<std::size_t>(r)][0]);
    pairs.Set(at + 1, fishing::FValueKey(r), rows_[static_cast<std::size_t>(r)][1]);
  }
}

void YearFSchedule::ReadPairs(const PairArray& pairs, int first, const char* procedure,
                              const char* owner) {
  for (long r = 0; r < NumPairs(); ++r) {
    const std::string yearKey = fishing::YearKey(r);
    const std::string fKey = fishing::FValueKey(r);
    for (int k = 0; k < 2; ++k) {
      const int at = first + 2 * static_cast<int>(r) + k;
      // Each slot is trapped on its own, so a bad value is logged and skips only that slot. Slots
      // past the end, unsaved values and keys of another row are left alone.
      fishing::Trapped("SUB", procedure, owner, [&] {
        if (at > pairs.LastRow()) return;
        const Value& value = pairs.Val(at);
        if (modUsefulFunctions::IsNoValueSaved(value)) return;
        if (IsText(pairs.Key(at), yearKey)) {
          FData(0, r, ValueToDouble(value));
        } else if (IsText(pairs.Key(at), fKey)) {
          FData(1, r, ValueToDouble(value));
        }
      });
    }
  }
}
