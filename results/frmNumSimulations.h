#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog of the number of simulations. It stores nothing; clsNumSimulations::Show fills it
// and reads the box back.
class frmNumSimulations : public QDialog {
  Q_OBJECT

 public:
  explicit frmNumSimulations(QWidget* parent = nullptr);

  // True only after OK with a valid number.
  bool mblnOK = false;
  // The box holds a number from 1 to 10000.
  bool IsNumSimulationsValid();

  QLabel* lblNumSimulations;
  QLineEdit* txtNumSimulations;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();
  void cmdHelp_Click();
};
