#pragma once
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The bins dialog of the length-frequency window: the centre of the first bin, the upper end of
// the range and the width of a bin. It stores nothing; its owner fills and reads the boxes.
class frmHistBins : public QDialog {
  Q_OBJECT

 public:
  explicit frmHistBins(QWidget* parent = nullptr);

  // True only after OK with valid entries.
  bool mblnOK = false;

  void FormCaption(const std::string& caption);
  std::string FormCaption() const;

  // Each check that fails tells the user and puts the focus back in its box.
  bool IsMinimumValid();   // a number of at least 0
  bool IsMaximumValid();   // a number above the minimum
  bool IsStepSizeValid();  // a number above 0
  // The range in steps of that size makes no more bins than a table can hold.
  bool IsBinCountValid();

  QLabel* lblMinimum;
  QLineEdit* txtMinimum;
  QLabel* lblMaximum;
  QLineEdit* txtMaximum;
  QLabel* lblStepSize;
  QLineEdit* txtStepSize;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();
};
