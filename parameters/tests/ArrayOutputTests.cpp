/*
 * Unit tests of clsArrayOutput's shape and cell rules, without opening its window. They cover the
 * defaults and how Rows and Cols size the table until a cell is written. They also check which
 * refusals raise an error and which are only written to today's log, which the tests read back.
 * Other tests cover the layout string built from headings, widths and alignments, and polling
 * outside progress mode. The fixture gives each test a new table and records any message box
 * shown.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <fstream>
#include <sstream>

#include "errors/ErrorLogging.h"
#include "errors/RaisedError.h"
#include "parameters/clsArrayOutput.h"
#include "platform/Modal.h"
#include "testsupport/Seams.h"

namespace {

// Passes only when the call throws RaisedError with both the given number and the given
// description. A call that returns normally is reported as a failure. An exception of another type
// is not caught and fails the test.
template <typename Call>
void ExpectRaised(Call call, long number, const std::string& description) {
  try {
    call();
    ADD_FAILURE() << "no error raised, expected " << number << " " << description;
  } catch (const RaisedError& error) {
    EXPECT_EQ(error.Number(), number);
    EXPECT_EQ(error.Description(), description);
  }
}

class ArrayOutput : public ::testing::Test {
 protected:
  // The log holds the whole day's entries, so checks look for a substring instead of comparing the
  // whole text.
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  clsArrayOutput table_;
};

TEST_F(ArrayOutput, StartsEmptyAndTakesItsShapeFromRowsAndColsInEitherOrder) {
  EXPECT_EQ(table_.Caption(), "Output results");
  EXPECT_EQ(table_.Rows(), 0);
  EXPECT_EQ(table_.Cols(), 0);
  EXPECT_EQ(table_.FixedCols(), 0);
  EXPECT_FALSE(table_.AllPropertiesEntered());
  // With no columns set, every column index is out of range, including 1.
  ExpectRaised([&] { table_.Headings(1); }, 9, "Subscript out of range");

  // Sets Cols before Rows, to show that the order of the two makes no difference to the result.
  clsArrayOutput colsFirst;
  colsFirst.Cols(2);
  colsFirst.Rows(3);
  table_.Rows(3);
  table_.Cols(2);
  for (clsArrayOutput* table : {&table_, &colsFirst}) {
    for (long r = 1; r <= 3; ++r) {
      for (long c = 1; c <= 2; ++c) EXPECT_EQ(table->Data(r, c), "");
    }
    ExpectRaised([&] { table->Data(4, 1); }, 9, "Subscript out of range");
    for (short c = 1; c <= 2; ++c) {
      EXPECT_EQ(table->Headings(c), "");
      // A fresh column has an empty heading, width -1 and right alignment.
      EXPECT_EQ(table->ColWidth(c), -1);
      EXPECT_EQ(table->ColAlignment(c), aoAlignRight);
    }
    EXPECT_FALSE(table->AllPropertiesEntered());
  }

  // Rows can still change while no cell has been written.
  table_.Rows(4);  // no cell written yet: the table grows
  table_.Data(4, 2, "x");
  EXPECT_EQ(table_.Data(4, 2), "x");
  // Shown across these tests: this is true only once Rows and Cols are set and at least one cell
  // has been written.
  EXPECT_TRUE(table_.AllPropertiesEntered());
}

TEST_F(ArrayOutput, SettingColsAgainResetsTheColumnAttributes) {
  table_.Cols(2);
  table_.Headings(1, "F");
  table_.ColWidth(2, 12);
  table_.ColAlignment(2, aoAlignLeft);
  // Setting Cols again, even to a larger count, resets the heading, width and alignment of every
  // column, old ones included.
  table_.Cols(3);
  EXPECT_EQ(table_.Headings(1), "");
  EXPECT_EQ(table_.ColWidth(2), -1);
  EXPECT_EQ(table_.ColAlignment(2), aoAlignRight);
  EXPECT_EQ(table_.Headings(3), "");
  ExpectRaised([&] { table_.ColWidth(4); }, 9, "Subscript out of range");
  ExpectRaised([&] { table_.ColAlignment(0, aoAlignLeft); }, 9, "Subscript out of range");
}

TEST_F(ArrayOutput, ShapeIsSettledOnceACellIsWritten) {
  table_.Rows(3);
  table_.Cols(2);
  table_.Headings(1, "F");
  table_.Data(1, 1, "kept");

  // After a cell is written, Rows raises 3202 yet reads back 5. The cells stay at 3 rows, so row 4
  // is still out of range.
  ExpectRaised([&] { table_.Rows(5); }, 3202, "Data already entered, cannot change number of rows");
  EXPECT_EQ(table_.Rows(), 5);
  ExpectRaised([&] { table_.Data(4, 1, "x"); }, 9, "Subscript out of range");

  // A later Cols is only logged as 3201. The count and the column attributes change, the written
  // cells are kept, and a cell in the new column 3 still raises 9.
  table_.Cols(3);  // logged, not raised
  EXPECT_EQ(table_.Cols(), 3);
  EXPECT_EQ(table_.Headings(1), "");
  EXPECT_EQ(table_.Headings(3), "");
  EXPECT_EQ(table_.Data(1, 1), "kept");
  ExpectRaised([&] { table_.Data(1, 3); }, 9, "Subscript out of range");
  EXPECT_NE(Log().find("3201 Cols already entered in PROPERTY LET Cols of clsArrayOutput "
                       "(Quendry.dll)"),
            std::string::npos)
      << Log();
}

TEST_F(ArrayOutput, RefusesCountsBelowOneAndCellsBeyondTheTable) {
  // A zero count is treated differently by the two setters: Rows raises 3200, while Cols logs 3200
  // and keeps its old value of 2.
  ExpectRaised([&] { table_.Rows(0); }, 3200, "Rows must be greater than 0");
  table_.Cols(2);
  table_.Cols(0);
  EXPECT_EQ(table_.Cols(), 2);
  EXPECT_NE(Log().find("3200 Cols must be greater than 0 in PROPERTY LET Cols of "
                       "clsArrayOutput (Quendry.dll)"),
            std::string::npos)
      << Log();

  table_.Rows(2);
  // The column is checked first: (3, 3) reports the column although its row is also too high.
  // Index 0 in either place falls through to error 9.
  ExpectRaised([&] { table_.Data(2, 3, "x"); }, 3200, "Column value too high");
  ExpectRaised([&] { table_.Data(3, 3, "x"); }, 3200, "Column value too high");
  ExpectRaised([&] { table_.Data(3, 1, "x"); }, 3200, "Row value too high");
  ExpectRaised([&] { table_.Data(0, 1, "x"); }, 9, "Subscript out of range");
  ExpectRaised([&] { table_.Data(1, 0, "x"); }, 9, "Subscript out of range");
  // None of the refused writes counts as an entered cell.
  EXPECT_FALSE(table_.AllPropertiesEntered());
}

// Each column gives an alignment sign (< left, > right, ^ centre) and then its heading, padded
// with blanks to the width. A width of -1, 0 or less than the heading's length leaves the heading
// as it is. Columns are joined with '|'.
TEST_F(ArrayOutput, LayoutStringPadsHeadingsToTheirWidth) {
  struct Case {
    std::string heading;
    long width;
    AlignType alignment;
    std::string column;
  } cases[] = {
      {"F", 12, aoAlignRight, ">F" + std::string(11, ' ')},
      {"F", -1, aoAlignRight, ">F"},
      {"F", 0, aoAlignRight, ">F"},
      {"Yield", 3, aoAlignLeft, "<Yield"},
      {"Yield", 5, aoAlignCentre, "^Yield"},
      {"", 2, aoAlignLeft, "<  "},
      {"\xC3\xA9t\xC3\xA9", 4, aoAlignLeft, "<\xC3\xA9t\xC3\xA9 "},  // counted in characters
  };
  for (const Case& c : cases) {
    table_.Cols(1);
    table_.Headings(1, c.heading);
    table_.ColWidth(1, c.width);
    table_.ColAlignment(1, c.alignment);
    EXPECT_EQ(table_.FormatStringOf(), c.column) << c.heading << " " << c.width;
  }
  table_.Cols(3);
  table_.Headings(1, "Year");
  table_.ColAlignment(1, aoAlignLeft);
  table_.Headings(3, "F");
  table_.ColWidth(3, 3);
  // Column 2 was reset by Cols(3), so it shows only its right-alignment sign ">" with no heading.
  // Column 3's "F" is padded to 3 characters.
  EXPECT_EQ(table_.FormatStringOf(), "<Year|>|>F  ");
}

TEST_F(ArrayOutput, ShowResultsWithoutAShapeShowsNothing) {
  // No dialog responder is left queued, and a zero result with no box shown confirms that the
  // missing row count is only logged.
  platform::ClearModalResponders();
  table_.Cols(2);
  EXPECT_EQ(table_.ShowResults(), 0);
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_NE(Log().find("3200 The number of rows or columns has not been entered in FUNCTION "
                       "ShowResults of clsArrayOutput (Quendry.dll)"),
            std::string::npos)
      << Log();
}

TEST_F(ArrayOutput, PollingOutsideProgressModeNeitherStopsNorProcessesEvents) {
  bool delivered = false;
  // The flag changes only when the event loop runs, so it shows which call processes pending
  // events.
  QTimer::singleShot(0, [&delivered] { delivered = true; });
  // Outside progress mode, CancelPressed returns false without running the event loop.
  EXPECT_FALSE(table_.CancelPressed());
  EXPECT_FALSE(delivered);
  table_.ResultsSoFar();  // processes events but shows nothing
  EXPECT_TRUE(delivered);
  EXPECT_EQ(boxes_.Count(), 0u);
}

}  // namespace

namespace {

// Every grid the equilibrium settings accept (up to 100,000 F levels) fits in a table.
TEST_F(ArrayOutput, HoldsMoreRowsThanASixteenBitCount) {
  // 100,000 rows is more than 32,767, the largest signed 16-bit count, so both the row count and
  // the last cell must survive a wider type.
  table_.Cols(16);
  table_.Rows(100000);
  table_.Data(100000, 16, "last");
  EXPECT_EQ(table_.Rows(), 100000);
  EXPECT_EQ(table_.Data(100000, 16), "last");
}

}  // namespace
