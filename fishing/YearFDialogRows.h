#pragma once
#include "fishing/YearFRows.h"

// The year-and-F rows a schedule dialog edits, with the accessors its owner uses.
class YearFDialogRows {
 public:
  long NumRows() const { return rows_.NumRows(); }
  void NumRows(long count) { rows_.NumRows(count); }
  double UserData(long col, long row) const { return rows_.UserData(col, row); }
  void UserData(long col, long row, double value) { rows_.UserData(col, row, value); }
  YearFRows& Rows() { return rows_; }

 protected:
  ~YearFDialogRows() = default;

  YearFRows rows_;
};
