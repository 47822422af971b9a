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

  // The owner's year-and-F pairs into the dialog's rows; whether the rows still equal them; the
  // rows back into the owner.
  template <typename Owner>
  void LoadPairs(const Owner& owner) {
    NumRows(owner.NumPairs());
    for (long col = 0; col <= 1; ++col) {
      for (long row = 0; row < owner.NumPairs(); ++row) UserData(col, row, owner.FData(col, row));
    }
  }
  template <typename Owner>
  bool SamePairs(const Owner& owner) const {
    bool same = NumRows() == owner.NumPairs();
    for (long col = 0; same && col <= 1; ++col) {
      for (long row = 0; same && row < owner.NumPairs(); ++row) {
        same = UserData(col, row) == owner.FData(col, row);
      }
    }
    return same;
  }
  template <typename Owner>
  void StorePairs(Owner& owner) const {
    owner.NumPairs(NumRows());
    for (long col = 0; col <= 1; ++col) {
      for (long row = 0; row < owner.NumPairs(); ++row) owner.FData(col, row, UserData(col, row));
    }
  }

 protected:
  ~YearFDialogRows() = default;

  YearFRows rows_;
};
