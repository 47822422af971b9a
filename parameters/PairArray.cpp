/*
 * Keeps the cells in one row-major vector of three columns; lastRow 2 gives 9 cells, and a
 * negative lastRow gives none.
 */
#include "parameters/PairArray.h"

#include <stdexcept>

PairArray::PairArray(int lastRow) {
  if (lastRow >= 0) cells_.resize((static_cast<std::size_t>(lastRow) + 1) * kColumns);
}

::Value& PairArray::operator()(int row, int column) {
  // Reuses the checked const lookup; the cast is sound because this object is not const here.
  return const_cast<::Value&>(static_cast<const PairArray&>(*this)(row, column));
}

const ::Value& PairArray::operator()(int row, int column) const {
  if (row < 0 || row > LastRow() || column < 0 || column >= kColumns) {
    throw std::out_of_range("Subscript out of range");
  }
  return cells_[static_cast<std::size_t>(row) * kColumns + column];
}

void PairArray::Set(int row, ::Value key, ::Value value) {
  (*this)(row, 1) = std::move(key);
  (*this)(row, 2) = std::move(value);
}
