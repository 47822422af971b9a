#pragma once
#include <QDialog>
#include <memory>
#include <string>

#include "fishing/YearFDialogRows.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class YearFGrid;
class clsCovarGrowth;

namespace platform {
class GraphControl;
}

// "Parameters for length-frequency simulations": sampling, histogram, gear selectivity, growth
// parameter generation and the F schedule with its graph. clsLengthFrequency::Show fills it and
// reads it back; the dialog edits its own copy of the covariance settings.
class frmLengthFrequency : public QDialog, public YearFDialogRows {
  Q_OBJECT

 public:
  explicit frmLengthFrequency(QWidget* parent = nullptr);
  ~frmLengthFrequency() override;

  // True only after OK with valid entries.
  bool mblnOK = false;

  bool UseManagement() const;
  void UseManagement(bool value);
  bool UseCovariance() const;
  void UseCovariance(bool value);
  const std::shared_ptr<clsCovarGrowth>& CovarGrowth();
  void CovarGrowth(std::shared_ptr<clsCovarGrowth> value) { covar_ = std::move(value); }

  void DrawGraph();
  double FInYear(long Year) const;

  QLineEdit *txtStartSample, *txtEndSample, *txtSampleSize, *txtMaxFish;
  QLineEdit *txtLFMin, *txtLFMax, *txtLFStep;
  QLineEdit *txtStartF, *txtNumYears;
  QLineEdit *txtLinfinity, *txtLc50, *txtLc75;
  QCheckBox* chkManagement;
  YearFGrid* grdTransientFishing;
  QRadioButton* optCovarianceFalse;
  QRadioButton* optCovarianceTrue;
  QPushButton* cmdEnterCovariance;
  QGroupBox* fraGraph;
  platform::GraphControl* gphFishingMortality;
  QPushButton *cmdOK, *cmdCancel, *cmdApply, *cmdHelp;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool Check(const char* procedure, QLineEdit* box, bool passes, const std::string& range);
  bool AllInputsValid();
  bool IsLc75Valid();
  bool IsCovarianceValid();
  void chkManagement_Click();

  std::shared_ptr<clsCovarGrowth> covar_;
};
