/*
 * Holds the year-and-F cells as stored values and converts them only when read. Bounds checks
 * either raise numbered errors (UserData) or return empty or false (Cell, StoreCell). AddRow and
 * DeleteRow grow and shrink the rows for the grid, and FInYear looks up a year's F by scanning the
 * years. ValidateYearFRows finds the first message, row and column to put the user at.
 */
#include "fishing/YearFRows.h"

#include <cmath>
#include <limits>

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

namespace {

[[noreturn]] void SubscriptOutOfRange() { throw RaisedError(9, "Subscript out of range"); }

std::optional<long> WholeYear(const Value& cell) { return WholeNumber(CellNumber(cell)); }

}  // namespace

std::optional<long> WholeNumber(std::optional<double> number) {
  if (!number) return std::nullopt;
  const double rounded = std::nearbyint(*number);
  // The negated form also rejects NaN: 3e9 and NaN give none, and -2.5 gives -2.
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<long>(rounded);
}

std::optional<double> CellNumber(const Value& cell) {
  if (const auto* d = std::get_if<double>(&cell)) {
    return std::isfinite(*d) ? std::optional<double>(*d) : std::nullopt;
  }
  if (const auto* l = std::get_if<long>(&cell)) return static_cast<double>(*l);
  if (const auto* s = std::get_if<std::string>(&cell)) return platform::ParseUserNumber(*s);
  return std::nullopt;
}

bool YearFRows::Contains(long col, long row) const {
  return col >= 0 && col <= 1 && row >= 0 && row < numRows_ &&
         static_cast<std::size_t>(row) < rows_.size();
}

void YearFRows::NumRows(long count) {
  numRows_ = count;
  if (count > 0) rows_.resize(static_cast<std::size_t>(count));
}

double YearFRows::UserData(long col, long row) const {
  if (!Contains(col, row)) SubscriptOutOfRange();
  const std::optional<double> number = CellNumber(Cell(col, row));
  if (!number) throw RaisedError(13, "Type mismatch");
  return *number;
}

void YearFRows::UserData(long col, long row, double value) {
  if (!Contains(col, row)) SubscriptOutOfRange();
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = value;
}

Value YearFRows::Cell(long col, long row) const {
  if (!Contains(col, row)) return {};
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool YearFRows::StoreCell(long col, long row, const Value& value) {
  if (!Contains(col, row)) return false;
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = value;
  return true;
}

long YearFRows::AddRow(const std::array<std::optional<Value>, 2>& typed) {
  const long above = numRows_ - 1;
  // A negative count counts as 0. With 3 rows whose last year is 5, the new row is index 3 with
  // year 6 and the F of row 2.
  const long added = std::max(numRows_, 0L);
  rows_.resize(static_cast<std::size_t>(added) + 1);
  numRows_ = added + 1;
  for (long col = 0; col <= 1; ++col) {
    Value value;
    if (typed[static_cast<std::size_t>(col)]) {
      value = *typed[static_cast<std::size_t>(col)];
    } else if (col == 0) {
      const std::optional<long> year = above >= 0 ? WholeYear(Cell(0, above)) : std::nullopt;
      // The upper check keeps year + 1 within 32 bits; otherwise the year falls back to 1.
      value = year && *year < std::numeric_limits<std::int32_t>::max() ? *year + 1 : 1L;
    } else {
      const std::optional<double> f = above >= 0 ? CellNumber(Cell(1, above)) : std::nullopt;
      value = f ? *f : 0.2;
    }
    StoreCell(col, added, value);
  }
  return added;
}

bool YearFRows::DeleteRow(long row) {
  if (!Contains(0, row)) return false;
  if (numRows_ == 1) {
    platform::MsgBox("Not allowed to delete last row",
                     platform::box::OkOnly + platform::box::Exclamation, "Interaction error");
    return false;
  }
  rows_.erase(rows_.begin() + row);
  --numRows_;
  return true;
}

double YearFRows::FInYear(long Year, double startF) const {
  if (numRows_ <= 0) return startF;
  const auto year = [&](long row) { return WholeYear(Cell(0, row)).value_or(0); };
  const auto f = [&](long row) { return UserData(1, row); };
  // With years 3 and 7 and F 0.1 and 0.3, year 2 gives startF, 5 gives 0.1 and 9 gives 0.3. An
  // unreadable year counts as 0.
  if (Year < year(0)) return startF;
  if (Year >= year(numRows_ - 1)) return f(numRows_ - 1);
  long i = 0;
  while (!(year(i + 1) > Year)) ++i;
  return f(i);
}

std::optional<YearFProblem> ValidateYearFRows(const YearFRows& rows, long numYears,
                                              bool limitRows) {
  const long n = rows.NumRows();
  if (limitRows && n > numYears) {
    return YearFProblem{
        "The number of rows is greater than the number of years\rSome rows must be deleted",
        numYears, 0, true};
  }
  for (long r = 0; r < n; ++r) {
    for (int c = 0; c <= 1; ++c) {
      const std::optional<double> number = CellNumber(rows.Cell(c, r));
      if (!number || *number < 0) {
        return YearFProblem{"Error in table: a non-negative number was expected", r, c, false};
      }
    }
  }
  // Starting at 0 lets any first year of 1 or more pass the ascending test.
  long previous = 0;
  for (long r = 0; r < n; ++r) {
    // Always a number here, because the loop above returned for any cell without one.
    const double y = *CellNumber(rows.Cell(0, r));
    const std::optional<long> w = WholeYear(rows.Cell(0, r));
    std::string message;
    // Rounding hides fractions, so the difference catches them: 2.5 rounds to 2 and leaves 0.5.
    if (!w || y - static_cast<double>(*w) != 0) {
      message = "Year must be an integer value";
    } else if (*w < 1) {
      message = "Year must be greater than zero";
    } else if (*w > numYears) {
      message = "Year must be <= " + std::to_string(numYears);
    } else if (*w <= previous) {
      message = "Year must be greater than year in row above";
    } else {
      previous = *w;
      continue;
    }
    return YearFProblem{message, r, 0, false};
  }
  return std::nullopt;
}
