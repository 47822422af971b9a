#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The entry of one constant fishing mortality rate F.
class frmConstantFishing : public QDialog {
  Q_OBJECT

 public:
  explicit frmConstantFishing(QWidget* parent = nullptr);

  // True only after OK with a valid F.
  bool mblnOK = false;

  // Whether the box holds a number from 0 to 100; a refused box is pointed out to the user.
  bool IsConstantFValid();

  QLabel* lblConstantF;
  QLineEdit* txtConstantF;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;
};
