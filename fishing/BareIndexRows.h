#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fishing/YearFGridSource.h"

class YearFRows;

// One row a read request hands the grid: its two cells and its bookmark.
struct GridRow {
  std::array<Value, 2> cells;
  std::string bookmark;
};

// The rows a read request asks for (rowCount) and, after it, the rows filled.
struct RowBuffer {
  long rowCount = 0;
  std::vector<GridRow> slots;
};

// The year-and-F store seen by the older unbound grid, which addresses a row by its bare index
// written as text. The grid learns the rows only through read requests.
class BareIndexRows : public YearFGridSource {
 public:
  // What a new row takes in a column the user left empty.
  static constexpr double kDefaultYear = 1;
  static constexpr double kDefaultF = 0.2;

  explicit BareIndexRows(YearFRows& rows) : rows_(rows) {}

  // Up to buffer.rowCount rows from the row after `start` (the first or, backwards, the last row
  // without one); rowCount becomes the number filled.
  void ReadRows(RowBuffer& buffer, const std::optional<std::string>& start, bool backwards) const;
  // Stores each column given a value; nothing is reported back.
  void WriteRow(const std::array<std::optional<Value>, 2>& values, const std::string& bookmark);
  // Appends a row of what was typed, the column defaults elsewhere; its bookmark, none when the
  // store could not grow.
  std::optional<long> AddRow(const std::array<std::optional<Value>, 2>& typed);
  // Moves the later rows up; the last row left is refused with a message, the bookmark cleared.
  void DeleteRow(std::optional<std::string>& bookmark);

  std::vector<std::array<Value, 2>> ReadAll() const override;
  void Write(long col, long row, const Value& typed) override;
  void Add(long col, const Value& typed) override;
  void Remove(long row) override;

 private:
  YearFRows& rows_;
};
