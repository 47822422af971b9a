/*
 * Holds a table of texts for the results window, with a heading, width and alignment for each
 * column. Cols and Rows set the shape. The cell storage is made once both counts are known and
 * while no cell has been written, and Data then fills it by row and column, moving the progress
 * bar in progress mode. FormatStringOf turns the column attributes into the grid's layout string.
 */
#include "parameters/clsArrayOutput.h"

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "errors/Utf8.h"

namespace {

constexpr char kOwner[] = "clsArrayOutput";
constexpr char kDeliverable[] = "Quendry.dll";

[[noreturn]] void RaiseSubscriptError() { throw RaisedError(9, "Subscript out of range"); }

// Characters, not bytes, so that a heading with accented letters is padded to the same width.
using utf8::CharacterCount;

}  // namespace

clsArrayOutput::clsArrayOutput() = default;
clsArrayOutput::~clsArrayOutput() = default;

std::size_t clsArrayOutput::ColumnSlot(short Col) const {
  // The bound comes from the column attribute vectors that Cols makes, not from the cell storage.
  if (Col < 1 || static_cast<std::size_t>(Col) > headings_.size()) RaiseSubscriptError();
  return static_cast<std::size_t>(Col - 1);
}

std::size_t clsArrayOutput::CellSlot(long Row, long Col) const {
  if (Row < 1 || Row > cellRows_ || Col < 1 || Col > cellCols_) RaiseSubscriptError();
  // Row-major: with 4 columns, row 2 column 3 is slot 1 x 4 + 2 = 6.
  return static_cast<std::size_t>((Row - 1) * cellCols_ + (Col - 1));
}

void clsArrayOutput::Headings(short Col, const std::string& value) {
  headings_[ColumnSlot(Col)] = value;
}
std::string clsArrayOutput::Headings(short Col) const { return headings_[ColumnSlot(Col)]; }

void clsArrayOutput::ColWidth(short Col, long value) { colWidths_[ColumnSlot(Col)] = value; }
long clsArrayOutput::ColWidth(short Col) const { return colWidths_[ColumnSlot(Col)]; }

void clsArrayOutput::ColAlignment(short Col, AlignType value) {
  colAlignments_[ColumnSlot(Col)] = value;
}
AlignType clsArrayOutput::ColAlignment(short Col) const { return colAlignments_[ColumnSlot(Col)]; }

void clsArrayOutput::MakeCellsAnew() {
  cellRows_ = rows_;
  cellCols_ = cols_;
  // Every cell is discarded, and the storage takes the current Rows x Cols shape.
  cells_.assign(static_cast<std::size_t>(cellRows_ * cellCols_), std::string());
}

void clsArrayOutput::Cols(short value) {
  try {
    // The catch below logs this error and every other one instead of raising it, so a count below
    // 1 leaves the previous shape in place.
    if (value < 1) throw RaisedError(3200, "Cols must be greater than 0");
    cols_ = value;
    headings_.assign(static_cast<std::size_t>(value), std::string());
    colWidths_.assign(static_cast<std::size_t>(value), -1);
    colAlignments_.assign(static_cast<std::size_t>(value), aoAlignRight);
    if (rowsEntered_) {
      // The cells already written are kept; only the column attributes follow the new count.
      if (dataEntered_) {
        errors::ReportRaised({"PROPERTY LET", "Cols", kOwner, kDeliverable}, 3201,
                             "Cols already entered");
      } else {
        MakeCellsAnew();
      }
    }
    colsEntered_ = true;
  } catch (...) {
    errors::TrapError("PROPERTY LET", "Cols", kOwner, kDeliverable);
  }
}

void clsArrayOutput::Rows(long value) {
  if (value < 1) throw RaisedError(3200, "Rows must be greater than 0");
  rows_ = value;
  if (colsEntered_) {
    if (rowsEntered_ && dataEntered_) {
      throw RaisedError(3202, "Data already entered, cannot change number of rows");
    }
    // Any call of Rows made before data is written remakes the empty cells, including a second
    // call.
    MakeCellsAnew();
  }
  rowsEntered_ = true;
}

void clsArrayOutput::Data(long Row, long Col, const std::string& value) {
  // These checks use the current counts, while CellSlot then checks the shape of the stored cells,
  // so a count changed after the cells were made can raise error 9 instead.
  if (Col > cols_) throw RaisedError(3200, "Column value too high");
  if (Row > rows_) throw RaisedError(3200, "Row value too high");
  cells_[CellSlot(Row, Col)] = value;
  dataEntered_ = true;
  // The bar moves once per row, when that row's first column is written.
  if (progressMode_ && Col == 1) MoveProgressBar(Row);
}

std::string clsArrayOutput::Data(long Row, long Col) const { return cells_[CellSlot(Row, Col)]; }

std::vector<std::string> clsArrayOutput::ColumnFormats() const {
  std::vector<std::string> formats;
  formats.reserve(headings_.size());
  for (std::size_t c = 0; c < headings_.size(); ++c) {
    std::string text;
    switch (colAlignments_[c]) {
      case aoAlignLeft:
        text = "<";
        break;
      case aoAlignRight:
        text = ">";
        break;
      case aoAlignCentre:
        text = "^";
        break;
    }
    text += headings_[c];
    const std::size_t length = CharacterCount(headings_[c]);
    // Padding counts characters: a right-aligned heading Mean of width 8 becomes >Mean followed by
    // four spaces. A width of -1, or one not above the heading's length, adds nothing.
    if (colWidths_[c] >= 0 && length < static_cast<std::size_t>(colWidths_[c])) {
      text.append(static_cast<std::size_t>(colWidths_[c]) - length, ' ');
    }
    formats.push_back(std::move(text));
  }
  return formats;
}

std::string clsArrayOutput::FormatStringOf() const {
  std::string joined;
  const std::vector<std::string> formats = ColumnFormats();
  for (std::size_t c = 0; c < formats.size(); ++c) {
    if (c > 0) joined += "|";
    joined += formats[c];
  }
  return joined;
}
