/*
 * Serves the shared YearFRows to a grid that names each row by its index written as decimal text.
 * ReadRows hands out pages from a bookmark, while WriteRow, AddRow and DeleteRow change the store
 * directly. ReadAll, Write, Add and Remove map the source interface onto these calls by turning a
 * row number into its bookmark.
 */
#include "fishing/BareIndexRows.h"

#include "fishing/YearFRows.h"
#include "platform/MessageBox.h"

namespace {

long BookmarkRow(const std::string& bookmark) { return ValueToLong(Value{bookmark}); }

}  // namespace

void BareIndexRows::ReadRows(RowBuffer& buffer, const std::optional<std::string>& start,
                             bool backwards) const {
  const long step = backwards ? -1 : 1;
  const long count = rows_.NumRows();
  // Reading starts one step past the bookmark. With 5 rows and bookmark "2", forward reads give
  // rows 3 and 4 and backward reads give 1 and 0. With no bookmark, reading starts at 0, or at 4
  // going backwards.
  long row = start ? BookmarkRow(*start) + step : (backwards ? count - 1 : 0);
  buffer.slots.clear();
  // Stops at the requested count or at either end of the store.
  while (static_cast<long>(buffer.slots.size()) < buffer.rowCount && row >= 0 && row < count) {
    buffer.slots.push_back({{rows_.Cell(0, row), rows_.Cell(1, row)}, std::to_string(row)});
    row += step;
  }
  // A short page tells the caller that the end was reached.
  buffer.rowCount = static_cast<long>(buffer.slots.size());
}

void BareIndexRows::WriteRow(const std::array<std::optional<Value>, 2>& values,
                             const std::string& bookmark) {
  const long row = BookmarkRow(bookmark);
  for (long col = 0; col <= 1; ++col) {
    if (values[static_cast<std::size_t>(col)]) {
      rows_.StoreCell(col, row, *values[static_cast<std::size_t>(col)]);
    }
  }
}

std::optional<long> BareIndexRows::AddRow(const std::array<std::optional<Value>, 2>& typed) {
  const long before = rows_.NumRows();
  // If growing the store throws, the user gets a message, the old size is restored and no row is
  // added.
  try {
    rows_.NumRows(before + 1);
  } catch (...) {
    platform::MsgBox("Some other error occurred", platform::box::OkOnly);
    rows_.NumRows(before);
    return std::nullopt;
  }
  const long added = rows_.NumRows() - 1;
  const Value defaults[2] = {kDefaultYear, kDefaultF};
  for (long col = 0; col <= 1; ++col) {
    const std::optional<Value>& cell = typed[static_cast<std::size_t>(col)];
    // A column left empty takes year 1 or F 0.2.
    rows_.StoreCell(col, added, cell ? *cell : defaults[col]);
  }
  return added;
}

void BareIndexRows::DeleteRow(std::optional<std::string>& bookmark) {
  if (!bookmark) return;
  const long count = rows_.NumRows();
  const long deleted = BookmarkRow(*bookmark);
  // A bookmark outside the rows is dropped without a message.
  if (deleted < 0 || deleted >= count) {
    bookmark.reset();
    return;
  }
  if (count == 1) {
    bookmark.reset();
    platform::MsgBox("The table must have at least one row",
                     platform::box::OkOnly + platform::box::Exclamation, "Error");
    return;
  }
  // Later rows move up one place, then the last row is cut off. Deleting "1" of 4 rows copies rows
  // 2 and 3 to 1 and 2 and leaves 3 rows.
  for (long r = deleted + 1; r < count; ++r) {
    for (long col = 0; col <= 1; ++col) rows_.StoreCell(col, r - 1, rows_.Cell(col, r));
  }
  rows_.NumRows(count - 1);
}

std::vector<std::array<Value, 2>> BareIndexRows::ReadAll() const {
  // The grid reads in pages, as the older grid does, until a page comes back short.
  std::vector<std::array<Value, 2>> all;
  std::optional<std::string> start;
  for (;;) {
    RowBuffer page{25, {}};
    ReadRows(page, start, false);
    for (const GridRow& slot : page.slots) all.push_back(slot.cells);
    // A page under 25 rows ends the read, including the empty page that follows exactly 25 or 50
    // rows, so the last bookmark is taken only from a full page.
    if (page.rowCount < 25) return all;
    start = page.slots.back().bookmark;
  }
}

void BareIndexRows::Write(long col, long row, const Value& typed) {
  // Built whole: assigning into a default array trips a false uninitialized warning in GCC 12.
  const std::array<std::optional<Value>, 2> values{
      col == 0 ? std::optional<Value>(typed) : std::nullopt,
      col == 1 ? std::optional<Value>(typed) : std::nullopt};
  WriteRow(values, std::to_string(row));
}

void BareIndexRows::Add(long col, const Value& typed) {
  // Built whole: assigning into a default array trips a false uninitialized warning in GCC 12.
  const std::array<std::optional<Value>, 2> values{
      col == 0 ? std::optional<Value>(typed) : std::nullopt,
      col == 1 ? std::optional<Value>(typed) : std::nullopt};
  // The new row's bookmark is discarded.
  AddRow(values);
}

void BareIndexRows::Remove(long row) {
  std::optional<std::string> bookmark = std::to_string(row);
  DeleteRow(bookmark);
}
