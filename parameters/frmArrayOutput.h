#pragma once
#include <QDialog>
#include <QSize>
#include <string>
#include <vector>

class QKeyEvent;
class QPushButton;
class QTableView;
class QTableWidget;
class QToolBar;

// The results table: a grid with one fixed heading row and fixed label columns under a toolbar
// that closes the window, saves the whole table and copies the selection. Grid row 0 is the
// heading row and grid column 0 the first column, as in the table it shows.
class frmArrayOutput : public QDialog {
  Q_OBJECT

 public:
  explicit frmArrayOutput(QWidget* parent = nullptr);

  // True when the window was closed with the toolbar's Close.
  bool mblnOK = false;

  // Fits the window to the grid, within the screen.
  void EnlargeForm();

  // Shapes the grid. Each column's layout text is "<", ">" or "^" (left, right, centre) followed
  // by its heading; the column is as wide as the heading.
  void SetGrid(int cols, int fixedCols, int dataRows,
               const std::vector<std::string>& columnFormats);
  // Narrows a column to 20 twips, out of sight but still saved and copied.
  void HideColumn(int col);
  void SetTextMatrix(int row, int col, const QString& text);
  QString TextMatrix(int row, int col) const;
  int GridRows() const;
  int GridCols() const;
  int GridFixedCols() const { return fixedCols_; }

  void tblCopy();
  void tblSave();

  QToolBar* tlbArrayOutputToolbar;
  QTableWidget* msgData;
  QPushButton* cmdCancel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void tlbArrayOutputToolbar_ButtonClick(const QString& key);
  void msgData_KeyUp(const QKeyEvent& event);
  void PlaceFixedColumns();
  void KeepCurrentCellInSight();
  QString ClipText(int top, int left, int bottom, int right) const;

  QTableView* fixedView_;
  int fixedCols_ = 0;
  QSize loadedSize_;
};
