#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "parameters/Value.h"

// The rows behind an editable year-and-F table: column 0 the year, column 1 the F from that year
// on. A cell keeps what was put into it (a number from the owner, the typed text from the user)
// and is converted when read: reals by the user's number format, years to whole numbers with
// halves to even.
class YearFRows {
 public:
  using Cells = std::array<Value, 2>;

  long NumRows() const { return numRows_; }
  // A count above 0 resizes the rows, keeping those that remain; new rows are empty. A count of 0
  // or less changes only the number.
  void NumRows(long count);
  // A cell as a real. Error 9 outside the rows, 13 when the cell holds no number.
  double UserData(long col, long row) const;
  void UserData(long col, long row, double value);

  // The cell as stored; empty outside the rows.
  Value Cell(long col, long row) const;
  // False, and nothing stored, outside the rows.
  bool StoreCell(long col, long row, const Value& value);
  // Appends a row from what the user typed; an empty column takes its default from the row above
  // (its year plus 1, its F), or year 1 and F 0.2 when there is no usable row above. Returns the
  // new row's index.
  long AddRow(const std::array<std::optional<Value>, 2>& typed);
  // Removes a row; the last row left is refused with a message. False when nothing was removed.
  bool DeleteRow(long row);

  // The F of a year, `startF` before the first row's year; no validation is made.
  double FInYear(long Year, double startF) const;

  bool Contains(long col, long row) const;

 private:
  long numRows_ = 0;
  std::vector<Cells> rows_;
};

// The first thing wrong with a table for a projection of `numYears` years: the warning, and the
// row and column to put the user at (selectRow: the row is also selected).
struct YearFProblem {
  std::string message;
  long row = 0;
  int column = 0;
  bool selectRow = false;
};
// Without `limitRows` more rows than years are let through to the years check, which then fails.
std::optional<YearFProblem> ValidateYearFRows(const YearFRows& rows, long numYears,
                                              bool limitRows = true);

// A text as a number by the user's format; none for other texts and non-finite numbers.
std::optional<double> CellNumber(const Value& cell);
// A number as a 32-bit whole number, halves to even; none for no number or one too large.
std::optional<long> WholeNumber(std::optional<double> number);
