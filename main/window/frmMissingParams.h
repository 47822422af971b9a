#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// Asks whether the model is length or age based and whether true or estimated F is used, for a
// parameter file that lacks them. OK takes the choices and leaves the dialog open.
class frmMissingParams : public QDialog {
  Q_OBJECT

 public:
  explicit frmMissingParams(QWidget* parent = nullptr);

  // 2 age based, 1 length based; 0 until chosen.
  void Method(short value) { method_ = value; }
  short Method() const { return method_; }
  // True for "Use TRUE F"; False until chosen.
  void EstimateF(bool value) { estimateF_ = value; }
  bool EstimateF() const { return estimateF_; }

  QLabel* Label2;
  QComboBox* cboMethod;
  QLabel* Label1;
  QComboBox* cboTrueOrEstimatedF;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();

  short method_ = 0;
  bool estimateF_ = false;
};
