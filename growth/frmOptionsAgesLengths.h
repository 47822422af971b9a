#pragma once
#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

// Entry options for maturity and capture. Nothing in the program opens it or reads its choice.
class frmOptionsAgesLengths : public QDialog {
  Q_OBJECT

 public:
  explicit frmOptionsAgesLengths(QWidget* parent = nullptr);

  bool mblnOK = false;

  QGroupBox* FraEntryOptions;
  // Indexes 1 to 3, as the three options are numbered; slot 0 stays empty.
  std::array<QRadioButton*, 4> optOptions{};
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;
};
