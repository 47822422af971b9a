/*
 * Exercises BareIndexRows, a grid adapter over a two-column YearFRows table of years and F values,
 * through reads, writes, added rows and deletes. Each test starts from the same three-row fixture.
 * Bookmarks are row indexes written as decimal text. Message boxes are captured by
 * testsupport::MessageBoxes, so the refusal to delete the last row can be checked without a
 * window.
 */
#include <gtest/gtest.h>

#include "fishing/BareIndexRows.h"
#include "fishing/YearFRows.h"
#include "testsupport/Seams.h"

namespace {

// Gathers the bookmark of each filled slot, so that a whole read can be compared with one vector
// of expected bookmarks.
std::vector<std::string> Bookmarks(const RowBuffer& buffer) {
  std::vector<std::string> bookmarks;
  for (const GridRow& slot : buffer.slots) bookmarks.push_back(slot.bookmark);
  return bookmarks;
}

class BareIndex : public ::testing::Test {
 protected:
  // The fixture holds the rows (1, 0.2), (3, 0.4) and (6, 0.1). UserData takes the column first,
  // then the row.
  BareIndex() {
    rows_.NumRows(3);
    const double cells[3][2] = {{1, 0.2}, {3, 0.4}, {6, 0.1}};
    for (long r = 0; r < 3; ++r) {
      for (long c = 0; c < 2; ++c) rows_.UserData(c, r, cells[r][c]);
    }
  }

  testsupport::MessageBoxes boxes_;
  YearFRows rows_;
  // grid_ is declared after rows_, so the table it wraps is already built when grid_ is
  // constructed.
  BareIndexRows grid_{rows_};
};

// The start bookmark is excluded from the read. Forward after "1" gives only "2", and backward
// after "0" gives nothing. The wanted count caps the read: 2 gives "0" and "1".
TEST_F(BareIndex, ReadsForwardBackwardAndAfterABookmark) {
  const struct {
    std::optional<std::string> start;
    bool backwards;
    long wanted;
    std::vector<std::string> bookmarks;
  } cases[] = {
      {std::nullopt, false, 10, {"0", "1", "2"}},
      {std::nullopt, true, 10, {"2", "1", "0"}},
      {"1", false, 10, {"2"}},
      {"1", true, 10, {"0"}},
      {"0", true, 10, {}},
      {std::nullopt, false, 2, {"0", "1"}},
      {"2", false, 5, {}},
  };
  for (const auto& c : cases) {
    RowBuffer buffer{c.wanted, {}};
    grid_.ReadRows(buffer, c.start, c.backwards);
    EXPECT_EQ(Bookmarks(buffer), c.bookmarks) << c.start.value_or("null") << c.backwards;
    EXPECT_EQ(buffer.rowCount, static_cast<long>(c.bookmarks.size()));
  }
  // A backward read with no bookmark begins at the last row, so its first slot holds that row's
  // cells, 6 and 0.1.
  RowBuffer buffer{10, {}};
  grid_.ReadRows(buffer, std::nullopt, true);
  EXPECT_EQ(buffer.slots[0].cells[0], Value{6.0});
  EXPECT_EQ(buffer.slots[0].cells[1], Value{0.1});
}

TEST_F(BareIndex, WritesOnlyTheColumnsGiven) {
  // A null cell leaves column 0 at 3. The text "0.5" is stored as the number 0.5 in column 1.
  grid_.WriteRow({std::nullopt, Value{std::string("0.5")}}, "1");
  EXPECT_EQ(rows_.UserData(0, 1), 3);
  EXPECT_EQ(rows_.UserData(1, 1), 0.5);
}

TEST_F(BareIndex, AddedRowsTakeTheColumnDefaultsWhereNothingWasTyped) {
  // AddRow returns the new row's index, 3 and then 4 after the three fixture rows. A column left
  // null gets its default.
  EXPECT_EQ(grid_.AddRow({std::nullopt, std::nullopt}), 3);
  EXPECT_EQ(grid_.AddRow({Value{std::string("9")}, std::nullopt}), 4);
  ASSERT_EQ(rows_.NumRows(), 5);
  EXPECT_EQ(rows_.UserData(0, 3), BareIndexRows::kDefaultYear);
  EXPECT_EQ(rows_.UserData(1, 3), BareIndexRows::kDefaultF);
  EXPECT_EQ(rows_.UserData(0, 4), 9);
  EXPECT_EQ(rows_.UserData(1, 4), BareIndexRows::kDefaultF);
}

TEST_F(BareIndex, DeletingMovesLaterRowsUpButNeverTheLastRow) {
  // Deleting row "1" moves row 2 (6, 0.1) up into index 1. The bookmark still reads "1" and no box
  // is shown.
  std::optional<std::string> bookmark = "1";
  grid_.DeleteRow(bookmark);
  ASSERT_EQ(rows_.NumRows(), 2);
  EXPECT_EQ(rows_.UserData(0, 1), 6);
  EXPECT_EQ(rows_.UserData(1, 1), 0.1);
  EXPECT_EQ(bookmark, "1");
  EXPECT_EQ(boxes_.Count(), 0u);

  // After this delete only the row (6, 0.1) remains. Deleting "0" again is refused with one error
  // box, clears the bookmark, and keeps that row.
  bookmark = "0";
  grid_.DeleteRow(bookmark);
  bookmark = "0";
  grid_.DeleteRow(bookmark);
  EXPECT_FALSE(bookmark.has_value());
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt, "The table must have at least one row");
  EXPECT_EQ(boxes_.Last().title, "Error");
  EXPECT_EQ(boxes_.Last().buttons, platform::box::OkOnly + platform::box::Exclamation);
  ASSERT_EQ(rows_.NumRows(), 1);
  EXPECT_EQ(rows_.UserData(0, 0), 6);
}

}  // namespace
