#pragma once
#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "parameters/clsDualval.h"

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class GraphControl;
}

// The distribution of one uncertain value: normal, lognormal or uniform, with its mean and its
// coefficient of variation or range, checked against the value's limits and previewed as a
// density graph. The dialog stores nothing; its owner reads the boxes after OK.
class frmDualval : public QDialog {
  Q_OBJECT

 public:
  explicit frmDualval(QWidget* parent = nullptr);

  // True when the dialog was closed with OK after validation.
  bool mblnOK = false;

  // The spread is entered as a standard deviation ("SD:"), lognormal cannot be chosen and a
  // normal mean of 0 is allowed.
  void T0(bool t0);
  bool T0() const { return t0_; }
  // Exclusive limits; a limit never handed in is not applied.
  void LowerLimit(double limit);
  void UpperLimit(double limit);
  // 0, 1 or 2 selects that option, -1 changes nothing, anything else raises error 40.
  void DistributionType(DistributionTypeEnum type);
  // The selected option, 0 when none is.
  DistributionTypeEnum DistributionType() const;
  // Read-only: the inputs are disabled and OK accepts at once.
  void Dimmed(bool dimmed);
  bool Dimmed() const { return dimmed_; }

  // Checks x against the limits handed in; the message goes to ErrorString when one is given.
  bool IsValid(double x, std::string* ErrorString = nullptr,
               const std::string& VarName = "Variable") const;
  // The checks of OK, in order; the first failure shows its message and stops.
  bool AllInputsValid();
  // The preview for the current inputs; empty while they are incomplete or invalid.
  void DrawGraph();
  void FormLoadStuff();

  std::array<QToolButton*, 3> optDistributionType{};
  QGroupBox* fraGraph;
  platform::GraphControl* gphNormal;
  platform::GraphControl* gphLognormal;
  platform::GraphControl* gphUniform;
  QLabel* lblMean;
  QLineEdit* txtMean;
  QLabel* NBT0Label;
  QLabel* lblCV;
  QLineEdit* txtCV;
  QLabel* lblRange;
  QLineEdit* txtRange;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdApply;
  QPushButton* cmdHelp;

  void reject() override;

 protected:
  bool event(QEvent* event) override;

 private:
  bool IsMeanValid();
  bool IsCVValid();
  bool IsRangeValid();
  void ParamsOrRanges();
  void optDistributionType_Click(int index);
  void TextChanged(QLineEdit* box, const char* procedure);
  void cmdOK_Click();
  void cmdApply_Click();
  void cmdHelp_Click();
  void Form_Activate();

  bool DrawNormalGraph(double mean, double sd);
  bool DrawLogNormalGraph(double mean, double sd);
  bool DrawUniformGraph(double mean, double range);
  void ShowOnly(platform::GraphControl* graph);
  void ClipToLimits(double& low, double& high) const;
  std::optional<double> Lower() const {
    return lowerLimitSet_ ? std::optional(lowerLimit_) : std::nullopt;
  }
  std::optional<double> Upper() const {
    return upperLimitSet_ ? std::optional(upperLimit_) : std::nullopt;
  }

  double lowerLimit_ = 0;
  double upperLimit_ = 0;
  bool lowerLimitSet_ = false;
  bool upperLimitSet_ = false;
  bool t0_ = false;
  bool dimmed_ = false;
  bool drawnOnce_ = false;
};
