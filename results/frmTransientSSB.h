#pragma once
#include <QDialog>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

// The result box of the transient SSB reference point: one sentence, with print and help. OK,
// Cancel and the close box all close it; its owner reads nothing back.
class frmTransientSSB : public QDialog {
  Q_OBJECT

 public:
  explicit frmTransientSSB(QWidget* parent = nullptr);

  QGroupBox* Frame2;
  QLabel* lblResult;
  QLabel* lblNumSims;  // left empty: its owner gives it nothing
  QPushButton* cmdPrint;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdPrint_Click();
};
