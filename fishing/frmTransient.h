#pragma once
#include <QDialog>

#include "fishing/FishingForms.h"
#include "fishing/YearFDialogRows.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class YearFGrid;

namespace platform {
class GraphControl;
}

// The "Annual fishing mortality" dialog: the initial equilibrium F, the number of years and the
// year-and-F table with its graph. clsTransientFishing::Show fills it and reads it back.
class frmTransient : public QDialog, public YearFDialogRows, public fishing::YearFDialogParts {
  Q_OBJECT

 public:
  explicit frmTransient(QWidget* parent = nullptr);
  ~frmTransient() override;

  // True only after OK with valid entries.
  bool mblnOK = false;

  // Draws F in each year from the boxes and the table.
  void DrawGraph();
  double FInYear(long Year) const;

  QGroupBox* fraFishingMortality;
  QLineEdit* txtStartF;
  QLineEdit* txtNumYears;
  YearFGrid* grdTransientFishing;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool IsStartFValid();
  bool IsNumYearsValid();
  bool IsDBGridValid();
  bool AllInputsValid();
};
