#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// The F range dialog. It stores nothing into the component; clsEquilibrium::Show fills it and
// reads it back.
class frmEquilibrium : public QDialog {
  Q_OBJECT

 public:
  explicit frmEquilibrium(QWidget* parent = nullptr);

  // True only after OK with valid entries.
  bool mblnOK = false;
  // The help topic of the calculation that asks for the range.
  short HelpID() const { return helpID_; }
  void HelpID(short value) { helpID_ = value; }

  // StartF, StepF, EndF and then the size of the grid, stopping at the first that fails.
  bool AllInputsValid();
  bool IsStartFValid();
  bool IsStepFValid();
  bool IsEndFValid();
  bool IsGridSizeValid();

  QLineEdit* txtStartF;
  QLineEdit* txtEndF;
  QLineEdit* txtStepF;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();
  void cmdHelp_Click();

  short helpID_ = 0;
};
