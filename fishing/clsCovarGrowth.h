#pragma once
#include <array>
#include <string>

// Correlated growth parameters of individual fish: the means of A, B and C and their 3 x 3
// covariance matrix, from which one draw gives Linfinity = e^A + C, K = e^B and
// T0 = (A - ln Linfinity) / K. Indexes run from 1 to 3; (Col, Row) and (Row, Col) are separate
// elements, and only the diagonal and the elements with Col > Row enter the draws.
class clsCovarGrowth {
 public:
  clsCovarGrowth();

  const std::string& Name() const { return name_; }
  void Name(const std::string& name) { name_ = name; }

  // An index outside 1 to 3 is ignored by the setters and reads 0.
  double CovarGrowth(long Col, long Row) const;
  void CovarGrowth(long Col, long Row, double value);
  double MeanGPars(short i) const;
  void MeanGPars(short i, double value);

  void ReadParameters(const std::string& FileName);
  // False when the block was not written whole.
  bool WriteParameters(const std::string& FileName);
  void Copy(clsCovarGrowth& x) const;
  // The covariance dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered() const;
  // Clears the entered flags only: values and the correlation factor stay.
  void SetNothingEntered();

  // The means into MeanGPars(1..3) and every element into CovarGrowth(Col, Row), 1..3, entered or
  // not; the arrays keep their sizes and slot 0.
  void GetParameters(std::array<double, 4>& MeanGPars,
                     std::array<std::array<double, 4>, 4>& CovarGrowth) const;
  // One correlated draw into the three arguments. False, with the reason logged and the
  // arguments set from the means (A, B and C as they are held), when the values are not all
  // entered, the matrix is not a valid covariance matrix or the draw gives no usable Linfinity,
  // K or T0.
  bool GenerateParameters(double& Linfinity, double& K, double& T0);

  // Why a matrix [Col - 1][Row - 1] cannot serve as a covariance matrix (a variance not above 0,
  // a correlation outside -1 to 1, not positive definite); empty when it can. Only the diagonal
  // and the elements with Col > Row are read, as by the draws.
  static std::string MatrixFault(const std::array<std::array<double, 3>, 3>& covar);

  // Whether the correlation factor belongs to the values now held.
  bool FactorCurrent() const { return factorCurrent_; }
  // The correlation factor L(r, c), r and c from 1 to 3.
  double Factor(int r, int c) const { return factor_[r - 1][c - 1]; }

 private:
  void CalcParameters();

  std::string name_;
  std::array<double, 3> means_{};
  std::array<std::array<double, 3>, 3> covar_{};  // [Col - 1][Row - 1]
  std::array<bool, 3> meanEntered_{};
  std::array<std::array<bool, 3>, 3> covarEntered_{};
  std::array<std::array<double, 3>, 3> factor_{};  // [r - 1][c - 1], lower triangular
  bool factorCurrent_ = false;
};
