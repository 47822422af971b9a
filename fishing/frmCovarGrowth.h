#pragma once
#include <QDialog>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

// "Von Bertalanffy covariance parameters": the means of A, B and C and their covariance matrix.
// The boxes below the diagonal are read-only copies of their mirrors, so the matrix returned is
// symmetric. clsCovarGrowth::Show fills it and reads it back.
class frmCovarGrowth : public QDialog {
  Q_OBJECT

 public:
  explicit frmCovarGrowth(QWidget* parent = nullptr);
  ~frmCovarGrowth() override;

  // True only after OK with a number in every box and a positive definite matrix.
  bool mblnOK = false;

  // Indexes from 1, as the boxes are numbered: means 1 to 3, matrix boxes 1 to 9 row by row.
  QLineEdit* txtMeanGPars(int i) const { return means_[static_cast<std::size_t>(i - 1)]; }
  QLineEdit* txtCovarGrowth(int k) const { return covar_[static_cast<std::size_t>(k - 1)]; }

  QGroupBox* fraMeanGPars;
  QGroupBox* fraCovarGrowth;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  bool IsMeanGParsValid();
  bool IsCovarGrowthValid();
  bool IsMatrixDefinite();
  bool AllInputsValid();
  void txtCovarGrowth_Change(int k);

  std::array<QLineEdit*, 3> means_{};
  std::array<QLineEdit*, 9> covar_{};
};
