#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The re-generate-lengths dialog: the percentage of Linfinity, 50 to 95 in steps of 5. It stores
// nothing; clsPercentLinfinity::Show sets it and reads it back.
class frmPercentLinfinity : public QDialog {
  Q_OBJECT

 public:
  explicit frmPercentLinfinity(QWidget* parent = nullptr);

  // Fills the list on first use (selecting 90), then selects the entry at or below the value; a
  // value outside the list leaves the selection as it was.
  void PercentLinfinity(short value);
  short PercentLinfinity() const;

  // True only after OK.
  bool mblnOK = false;

  QLabel* lblPercentLinfinity;
  QComboBox* cboPercentLinfinity;
  QLabel* Label1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdHelp_Click();

  bool listFilled_ = false;
};
