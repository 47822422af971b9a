#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

class frmProgress;

// The alignment of a column's cells and heading.
enum AlignType : short { aoAlignLeft = 0, aoAlignRight = 1, aoAlignCentre = 2 };

// A table of texts with a heading, width and alignment per column, shown in the results window.
// In progress mode a modeless progress window follows the rows as they are filled, and the
// calculation polls CancelPressed and ResultsSoFar between rows.
class clsArrayOutput {
 public:
  clsArrayOutput();
  ~clsArrayOutput();
  clsArrayOutput(const clsArrayOutput&) = delete;
  clsArrayOutput& operator=(const clsArrayOutput&) = delete;

  // Columns count from 1; an index outside the columns raises error 9.
  void Headings(short Col, const std::string& value);
  std::string Headings(short Col) const;
  // Heading width in characters: -1 none, 0 hides the column.
  void ColWidth(short Col, long value);
  long ColWidth(short Col) const;
  void ColAlignment(short Col, AlignType value);
  AlignType ColAlignment(short Col) const;

  // Setting Cols makes the headings, widths and alignments anew; below 1 it is logged and ignored.
  void Cols(short value);
  short Cols() const { return cols_; }
  // Below 1 raises 3200; once a cell is written raises 3202 (the new count is kept).
  void Rows(long value);
  long Rows() const { return rows_; }
  void Caption(const std::string& value) { caption_ = value; }
  std::string Caption() const { return caption_; }
  void FixedCols(short value) { fixedCols_ = value; }
  short FixedCols() const { return fixedCols_; }

  // Rows and columns count from 1. A column or row beyond the table raises 3200.
  void Data(long Row, long Col, const std::string& value);
  std::string Data(long Row, long Col) const;

  // The window members live with their windows: ShowResults in frmArrayOutput.cpp; ShowProgress,
  // CancelPressed, ResultsSoFar, MoveProgressBar and UnloadProgress in frmProgress.cpp.
  // Shows the table modally; 1 when the user closed it with Close, else 0. In progress mode the
  // progress window is hidden without Completed, unloaded with true and left alone with false.
  short ShowResults(std::optional<bool> Completed = std::nullopt);
  void ShowProgress();
  bool AllPropertiesEntered() const { return dataEntered_ && colsEntered_ && rowsEntered_; }
  // Processes pending window events; true once the user pressed Cancel on the progress window.
  bool CancelPressed();
  // Processes pending window events and shows the rows filled so far when the user asked.
  void ResultsSoFar();

  // The grid layout: per column an alignment sign and the heading padded to its width, joined
  // with "|".
  std::string FormatStringOf() const;

 private:
  struct ProgressWindowDeleter {
    void operator()(frmProgress* window) const;
  };

  std::vector<std::string> ColumnFormats() const;
  std::size_t ColumnSlot(short Col) const;
  std::size_t CellSlot(long Row, long Col) const;
  void MakeCellsAnew();
  void MoveProgressBar(long Row);
  void UnloadProgress();

  short cols_ = 0;
  long rows_ = 0;
  std::vector<std::string> headings_;
  std::vector<long> colWidths_;
  std::vector<AlignType> colAlignments_;
  // The cells keep the shape they had when last made, which may differ from Rows x Cols.
  std::vector<std::string> cells_;
  long cellRows_ = 0;
  long cellCols_ = 0;
  std::string caption_ = "Output results";
  short fixedCols_ = 0;
  bool rowsEntered_ = false;
  bool colsEntered_ = false;
  bool dataEntered_ = false;
  bool progressMode_ = false;
  std::unique_ptr<frmProgress, ProgressWindowDeleter> progress_;
};
