#pragma once
#include <array>
#include <vector>

#include "parameters/Value.h"

// What the editable year-and-F table asks of the rows it shows; the table itself holds no data.
class YearFGridSource {
 public:
  virtual ~YearFGridSource() = default;

  // The rows to show, in order: column 0 the year, column 1 the F.
  virtual std::vector<std::array<Value, 2>> ReadAll() const = 0;
  // The user changed a cell of a shown row.
  virtual void Write(long col, long row, const Value& typed) = 0;
  // The user typed into the line below the rows: a new row with that one cell typed.
  virtual void Add(long col, const Value& typed) = 0;
  // The user asked to delete a shown row; the source may refuse.
  virtual void Remove(long row) = 0;
};
