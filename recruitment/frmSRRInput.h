#pragma once
#include <QDialog>
#include <array>

#include "recruitment/clsSRR.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace platform {
class GraphControl;
}

// The first stage of entering the stock-recruitment relationship: its shape, the way its
// parameters are entered, and the recruitment CV with a preview of variable recruitment. It
// stores nothing into clsSRR: clsSRR::Show fills it and reads it back.
class frmSRRInput : public QDialog {
  Q_OBJECT

 public:
  explicit frmSRRInput(QWidget* parent = nullptr);
  ~frmSRRInput() override;

  // True only after "Continue..." with a type and a valid CV.
  bool mblnOK = false;

  // Sets the pictures and options to match: 0 reads back as 2; values outside 0..5 are stored
  // and change nothing else.
  void SRRType(SRRTypes type);
  SRRTypes SRRType() const { return type_; }

  // The type, then the CV; the first failure is told to the user.
  bool AllInputsValid();
  // The preview of 51 years of recruitment at the typed CV, silently; greyed while the CV is not
  // a number of 0 or more.
  void DrawGraph();

  static constexpr int kYears = 51;
  static constexpr int kLabelEvery = 10;

  std::array<QToolButton*, 3> optSRRType;
  QGroupBox* fraFormulation;
  QRadioButton* optEnterSSB0;
  QRadioButton* optEnterParameters;
  QGroupBox* fraRecruitmentCV;
  platform::GraphControl* gphRecruitmentCV;
  QLabel* lblCV;
  QLineEdit* txtRecruitmentCV;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdApply;
  QPushButton* cmdHelp;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsSRRTypeValid();
  bool IsRecruitmentCVValid();
  void EnableFormulation(bool enabled);
  void optSRRType_Click(int index);
  void optEnterSSB0_Click();
  void optEnterParameters_Click();
  // The entry method chosen for the shape shown; `problem` is raised where it has none.
  void ChooseMethod(bool estimates, const char* problem);
  void cmdOK_Click();
  void cmdApply_Click();

  SRRTypes type_ = srrNone;
};
