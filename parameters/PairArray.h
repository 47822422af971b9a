#pragma once
#include <vector>

#include "parameters/Value.h"

// The in-memory form of a parameter-file block: rows 0 to LastRow() of columns 0 to 2, every cell
// empty at first. Row i holds a key in column 1 and its value in column 2; row 0 and column 0
// exist because components have always dimensioned them, and the writer ignores them.
class PairArray {
 public:
  // An array with no rows: the result of a read that found no file.
  PairArray() = default;
  explicit PairArray(int lastRow);

  // -1 when there are no rows.
  int LastRow() const { return static_cast<int>(cells_.size() / kColumns) - 1; }
  bool HasRows() const { return !cells_.empty(); }

  // A cell outside the array throws std::out_of_range, which traps as error 9 "Subscript out of
  // range".
  ::Value& operator()(int row, int column);
  const ::Value& operator()(int row, int column) const;

  const ::Value& Key(int row) const { return (*this)(row, 1); }
  const ::Value& Val(int row) const { return (*this)(row, 2); }
  void Set(int row, ::Value key, ::Value value);

 private:
  static constexpr int kColumns = 3;
  std::vector<::Value> cells_;
};
