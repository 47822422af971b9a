#pragma once
#include <QDialog>

#include "fishing/BareIndexRows.h"
#include "fishing/FishingForms.h"
#include "fishing/YearFDialogRows.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class YearFGrid;

namespace platform {
class GraphControl;
}

// The "Yearly fishing mortality" dialog: the initial equilibrium F, the number of years and the
// year-and-F table with its graph, on the older grid that addresses rows by bare index.
class frmTransientFishing : public QDialog,
                            public YearFDialogRows,
                            public fishing::YearFDialogParts {
  Q_OBJECT

 public:
  explicit frmTransientFishing(QWidget* parent = nullptr);
  ~frmTransientFishing() override;

  // True only after OK with valid entries.
  bool mblnOK = false;

  // The data requests the grid makes.
  BareIndexRows& GridRows() { return gridRows_; }

  // Draws F in each year from the boxes and the table, year 0 labelled 0.
  void DrawGraph();
  double FInYear(long Year) const;

  QLabel* lblStartF;
  QLineEdit* txtStartF;
  QLabel* lblNumYears;
  QLineEdit* txtNumYears;
  QGroupBox* fraFishingMortality;
  YearFGrid* grdTransientFishing;

 private:
  bool IsGridValid();
  bool AllInputsValid();

  BareIndexRows gridRows_{rows_};
};
