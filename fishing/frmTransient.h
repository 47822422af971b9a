#pragma once
#include <QDialog>

#include "fishing/YearFRows.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class YearFGrid;

namespace platform {
class GraphControl;
}

// The "Annual fishing mortality" dialog: the initial equilibrium F, the number of years and the
// year-and-F table with its graph. clsTransientFishing::Show fills it and reads it back.
class frmTransient : public QDialog {
  Q_OBJECT

 public:
  explicit frmTransient(QWidget* parent = nullptr);
  ~frmTransient() override;

  // True only after OK with valid entries.
  bool mblnOK = false;

  long NumRows() const { return rows_.NumRows(); }
  void NumRows(long count) { rows_.NumRows(count); }
  double UserData(long col, long row) const { return rows_.UserData(col, row); }
  void UserData(long col, long row, double value) { rows_.UserData(col, row, value); }
  YearFRows& Rows() { return rows_; }

  // Draws F in each year from the boxes and the table.
  void DrawGraph();
  double FInYear(long Year) const;

  QGroupBox* fraFishingMortality;
  QLineEdit* txtStartF;
  QLineEdit* txtNumYears;
  YearFGrid* grdTransientFishing;
  QGroupBox* fraGraph;
  platform::GraphControl* gphFishingMortality;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdApply;
  QPushButton* cmdHelp;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool IsStartFValid();
  bool IsNumYearsValid();
  bool IsDBGridValid();
  bool AllInputsValid();

  YearFRows rows_;
};
