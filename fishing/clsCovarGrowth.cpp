/*
 * Holds the means of A, B and C and their covariance matrix, each value with its own entered flag,
 * and turns them into random growth parameters for individual fish. Every setter marks the
 * correlation factor stale. GenerateParameters has CalcParameters rebuild the Cholesky factor on
 * demand, draws three deviates from one shared kept deviate and maps them to Linfinity, K and T0.
 * The block holds the name, three means and nine elements, and reading matches each pair by key.
 */
#include "fishing/clsCovarGrowth.h"

#include <algorithm>
#include <cmath>

#include "errors/RaisedError.h"
#include "fishing/FishingSupport.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace {

constexpr const char* kOwner = "clsCovarGrowth";
constexpr const char* kAtTheMeans = ": Linfinity, K and T0 taken at the means";

// The public indexes are 1-based and the arrays 0-based, hence the i - 1 at every access.
bool InRange(long i) { return i >= 1 && i <= 3; }

std::string MeanKey(int i) { return "MeanGPars " + std::to_string(i); }
std::string CovarKey(int col, int row) {
  return "CovarGrowth " + std::to_string(col) + " " + std::to_string(row);
}

// This library's waiting normal deviate.
modUsefulFunctions::KeptDeviate& Kept() {
  // One KeptDeviate, made on first use, serves every draw of every object in this file.
  static modUsefulFunctions::KeptDeviate kept;
  return kept;
}

}  // namespace

clsCovarGrowth::clsCovarGrowth() {
  SetNothingEntered();
  name_ = "clsCovarGrowth";
}

double clsCovarGrowth::CovarGrowth(long Col, long Row) const {
  if (!InRange(Col) || !InRange(Row)) return 0;
  return covar_[static_cast<std::size_t>(Col - 1)][static_cast<std::size_t>(Row - 1)];
}

void clsCovarGrowth::CovarGrowth(long Col, long Row, double value) {
  if (!InRange(Col) || !InRange(Row)) return;
  const auto c = static_cast<std::size_t>(Col - 1);
  const auto r = static_cast<std::size_t>(Row - 1);
  covar_[c][r] = value;
  covarEntered_[c][r] = true;
  // Any change, even to an element the draws do not read, marks the factor stale.
  factorCurrent_ = false;
}

double clsCovarGrowth::MeanGPars(short i) const {
  return InRange(i) ? means_[static_cast<std::size_t>(i - 1)] : 0;
}

void clsCovarGrowth::MeanGPars(short i, double value) {
  if (!InRange(i)) return;
  means_[static_cast<std::size_t>(i - 1)] = value;
  meanEntered_[static_cast<std::size_t>(i - 1)] = true;
  factorCurrent_ = false;
}

// All three means and all nine elements must be entered, including the three below the diagonal
// that the draws never read.
bool clsCovarGrowth::AllPropertiesEntered() const {
  for (bool entered : meanEntered_) {
    if (!entered) return false;
  }
  for (const auto& column : covarEntered_) {
    for (bool entered : column) {
      if (!entered) return false;
    }
  }
  return true;
}

void clsCovarGrowth::SetNothingEntered() {
  meanEntered_ = {};
  covarEntered_ = {};
}

bool clsCovarGrowth::WriteParameters(const std::string& FileName) {
  bool written = false;
  fishing::Trapped("SUB", "WriteParameters", kOwner, [&] {
    namespace muf = modUsefulFunctions;
    // Thirteen pairs: the name, the means at pairs 2 to 4, then the nine elements from pair 5,
    // column by column, so (2, 1) is pair 8.
    PairArray pairs(13);
    pairs.Set(1, std::string("Name"), name_);
    for (int i = 1; i <= 3; ++i) {
      pairs.Set(1 + i, MeanKey(i), muf::ValueOrNoValueSaved(means_[i - 1], meanEntered_[i - 1]));
    }
    int at = 5;
    for (int col = 1; col <= 3; ++col) {
      for (int row = 1; row <= 3; ++row, ++at) {
        pairs.Set(
            at, CovarKey(col, row),
            muf::ValueOrNoValueSaved(covar_[col - 1][row - 1], covarEntered_[col - 1][row - 1]));
      }
    }
    written = clsRWParameters().WriteParameters(pairs, FileName);
  });
  return written;
}

void clsCovarGrowth::ReadParameters(const std::string& FileName) {
  PairArray pairs;
  fishing::Trapped("SUB", "ReadParameters", kOwner,
                   [&] { pairs = clsRWParameters().ReadParameters(name_, 12L, FileName); });
  // Pairs are matched by key, so their order does not matter; each pair has its own trap, and a
  // key that matches nothing is passed over.
  for (int p = 1; p <= pairs.LastRow(); ++p) {
    fishing::Trapped("SUB", "ReadParameters", kOwner, [&] {
      const Value& value = pairs.Val(p);
      if (modUsefulFunctions::IsNoValueSaved(value)) return;
      for (short i = 1; i <= 3; ++i) {
        if (IsText(pairs.Key(p), MeanKey(i))) return MeanGPars(i, ValueToDouble(value));
      }
      for (int col = 1; col <= 3; ++col) {
        for (int row = 1; row <= 3; ++row) {
          if (IsText(pairs.Key(p), CovarKey(col, row))) {
            return CovarGrowth(col, row, ValueToDouble(value));
          }
        }
      }
    });
  }
}

void clsCovarGrowth::Copy(clsCovarGrowth& x) const {
  // One trap covers the whole copy, so an error stops the remaining values; only entered values go
  // across, and x keeps its own elsewhere.
  fishing::Trapped("SUB", "Copy", kOwner, [&] {
    x.Name(name_);
    for (short i = 1; i <= 3; ++i) {
      if (meanEntered_[static_cast<std::size_t>(i - 1)]) x.MeanGPars(i, MeanGPars(i));
    }
    for (long col = 1; col <= 3; ++col) {
      for (long row = 1; row <= 3; ++row) {
        if (covarEntered_[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(row - 1)]) {
          x.CovarGrowth(col, row, CovarGrowth(col, row));
        }
      }
    }
  });
}

void clsCovarGrowth::GetParameters(std::array<double, 4>& MeanGPars,
                                   std::array<std::array<double, 4>, 4>& CovarGrowth) const {
  for (std::size_t i = 1; i <= 3; ++i) MeanGPars[i] = means_[i - 1];
  for (std::size_t col = 1; col <= 3; ++col) {
    for (std::size_t row = 1; row <= 3; ++row) CovarGrowth[col][row] = covar_[col - 1][row - 1];
  }
}

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The Cholesky factor L(r, c) of the correlation matrix of A, B and C, element by element so that
// the draws keep their last bits. Only the diagonal and the elements with Col > Row are read. A
// matrix that is no valid covariance matrix raises error 100 saying why.
Matrix CorrelationFactor(const Matrix& covar) {
  for (std::size_t i = 0; i < 3; ++i) {
    if (!(covar[i][i] > 0) || !std::isfinite(covar[i][i])) {
      throw RaisedError(100, "Variances must be greater than 0");
    }
  }
  const auto correlation = [&](std::size_t col, std::size_t row) {
    // A NaN or infinite r, as from an infinite covariance, fails the range test below.
    const double r = covar[col][row] / std::pow(covar[col][col] * covar[row][row], 0.5);
    if (!(r > -1 && r < 1)) throw RaisedError(100, "Correlations must lie between -1 and 1");
    return r;
  };
  const double r21 = correlation(1, 0);
  const double r31 = correlation(2, 0);
  const double r32 = correlation(2, 1);
  // The factor of a unit-diagonal matrix: with every correlation 0.6, L21 = 0.6, L22 = 0.8, L31 =
  // 0.6, L32 = (0.6 - 0.36) / 0.8 = 0.3 and last = 1 - 0.36 - 0.09 = 0.55.
  Matrix l{};
  l[0] = {1, 0, 0};
  l[1][0] = r21;
  l[1][1] = std::pow(1 - l[1][0] * l[1][0], 0.5);
  l[2][0] = r31;
  l[2][1] = (r32 - l[1][0] * l[2][0]) / l[1][1];
  const double last = 1 - l[2][0] * l[2][0] - l[2][1] * l[2][1];
  // Correlations each inside -1 to 1 can still form a matrix that is not positive definite; it is
  // caught here before the square root.
  if (!(last > 0)) throw RaisedError(100, "Covariance matrix is not positive definite");
  l[2][2] = std::pow(last, 0.5);
  return l;
}

// Linfinity, K and T0 of one (A, B, C), as the formulas give them.
std::array<double, 3> GrowthOf(const std::array<double, 3>& y) {
  // Example: A = ln 50, B = ln 0.2 and C = 0 give Linfinity 50, K 0.2 and T0 0.
  const double linfinity = std::exp(y[0]) + y[2];
  const double k = std::exp(y[1]);
  return {linfinity, k, (y[0] - std::log(linfinity)) / k};
}

void Give(const std::array<double, 3>& growth, double& Linfinity, double& K, double& T0) {
  Linfinity = growth[0];
  K = growth[1];
  T0 = growth[2];
}

}  // namespace

std::string clsCovarGrowth::MatrixFault(const std::array<std::array<double, 3>, 3>& covar) {
  try {
    // The factor is built only to test the matrix and is then dropped; no state changes.
    CorrelationFactor(covar);
    return {};
  } catch (const RaisedError& error) {
    return error.Description();
  }
}

// A matrix that is no valid covariance matrix leaves the factor stale: no draw may use it.
void clsCovarGrowth::CalcParameters() {
  fishing::Trapped("SUB", "CalcParameters", kOwner, [&] {
    // With values missing, the factor and its flag are left as they were.
    if (!AllPropertiesEntered()) return;
    factor_ = CorrelationFactor(covar_);
    factorCurrent_ = true;
  });
}

bool clsCovarGrowth::GenerateParameters(double& Linfinity, double& K, double& T0) {
  const bool drawn = fishing::Trapped("SUB", "GenerateParameters", kOwner, [&] {
    try {
      // Values no longer entered draw nothing, even from a factor that was once made of them.
      if (!AllPropertiesEntered()) {
        throw RaisedError(100, "Covariance parameters are incomplete");
      }
      // A fault found by CalcParameters is logged there with its reason; the next line then raises
      // the general one.
      if (!factorCurrent_) CalcParameters();
      if (!factorCurrent_) throw RaisedError(100, "Covariance parameters are invalid");
      double z[3];
      for (double& deviate : z) deviate = modUsefulFunctions::RanNorm(Kept());
      std::array<double, 3> y{};
      for (std::size_t i = 0; i < 3; ++i) {
        double s = 0;
        // y = sd * (L z) + mean, element by element, so the draws have the entered means and,
        // through L L^T scaled by the standard deviations, the covariances of the elements with
        // Col > Row.
        for (std::size_t j = 0; j < 3; ++j) s = s + factor_[i][j] * z[j];
        y[i] = std::pow(covar_[i][i], 0.5) * s + means_[i];
      }
      const std::array<double, 3> growth = GrowthOf(y);
      // ln Linfinity needs Linfinity above 0, and an exp that overflows gives infinity; both are
      // refused with error 6.
      if (!(growth[0] > 0) || !(growth[1] > 0) ||
          !std::all_of(growth.begin(), growth.end(), [](double g) { return std::isfinite(g); })) {
        throw RaisedError(6, "Overflow");
      }
      Give(growth, Linfinity, K, T0);
    } catch (const RaisedError& error) {
      // The description gains the fallback note, so the logged message says the means were used.
      throw RaisedError(error.Number(), error.Description() + kAtTheMeans);
    }
  });
  if (drawn) return true;
  // No fish keeps the parameters of the one before: it gets those of the means, as entered.
  Give(GrowthOf(means_), Linfinity, K, T0);
  return false;
}
