#pragma once
#include <array>
#include <vector>

class PairArray;

// A schedule of fishing mortality by year: rows of (year, F), the F of a row applying from its
// year on. It always holds at least one row; years are kept as given, in any order.
class YearFSchedule {
 public:
  YearFSchedule();

  long NumPairs() const { return static_cast<long>(rows_.size()); }
  // Keeps the rows that remain; new rows are (0, 0). A count below 1 or above the dialogs' limit
  // raises error 9 before anything changes, so the count and the table always agree.
  void NumPairs(long count);
  // Column 0 the year, 1 the F; an index outside the table raises error 9.
  double FData(long col, long row) const;
  void FData(long col, long row, double value);
  // One row (year, f), every other row discarded.
  void Reset(double year, double f);

  // The F of the last row whose year is not after Year (the later of equal years), StartF before
  // the first row. Called once per projected year: no checks, no allocation.
  double FInYear(long Year, double StartF) const noexcept;

  // Writes rows as pairs ("FData Year: r", year), ("FData FValue: r", F) from pair `first` on.
  void WritePairs(PairArray& pairs, int first) const;
  // Reads row r from pairs first + 2r and first + 2r + 1, either in either order; other keys and
  // "No value saved" are skipped, and a value that cannot be converted is logged by `procedure`.
  void ReadPairs(const PairArray& pairs, int first, const char* procedure, const char* owner);

  bool operator==(const YearFSchedule& other) const = default;

 private:
  std::vector<std::array<double, 2>> rows_;
};
