#include "fishing/clsCovarGrowth.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "fishing/FishingSupport.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace {

constexpr const char* kOwner = "clsCovarGrowth";

bool InRange(long i) { return i >= 1 && i <= 3; }

std::string MeanKey(int i) { return "MeanGPars " + std::to_string(i); }
std::string CovarKey(int col, int row) {
  return "CovarGrowth " + std::to_string(col) + " " + std::to_string(row);
}

// This library's waiting normal deviate.
modUsefulFunctions::KeptDeviate& Kept() {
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
    PairArray pairs(13);
    pairs.Set(1, std::string("Name"), name_);
    for (int i = 1; i <= 3; ++i) {
      pairs.Set(1 + i, MeanKey(i), muf::ValueOrNoValueSaved(means_[i - 1], meanEntered_[i - 1]));
    }
    int at = 5;
    for (int col = 1; col <= 3; ++col) {
      for (int row = 1; row <= 3; ++row, ++at) {
        pairs.Set(at, CovarKey(col, row),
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

// The Cholesky factor of the correlation matrix, element by element, so that the draws keep their
// last bits. A matrix that is not a valid covariance matrix leaves the factor stale: no draw may
// use it.
void clsCovarGrowth::CalcParameters() {
  fishing::Trapped("SUB", "CalcParameters", kOwner, [&] {
    if (!AllPropertiesEntered()) return;
    for (long i = 1; i <= 3; ++i) {
      if (!(CovarGrowth(i, i) > 0) || !std::isfinite(CovarGrowth(i, i))) {
        throw RaisedError(100, "Variances must be greater than 0");
      }
    }
    const auto correlation = [&](long col, long row) {
      const double r = CovarGrowth(col, row) / std::pow(CovarGrowth(col, col) * CovarGrowth(row, row), 0.5);
      if (!(r > -1 && r < 1)) {
        throw RaisedError(100, "Correlations must lie between -1 and 1");
      }
      return r;
    };
    const double r21 = correlation(2, 1);
    const double r31 = correlation(3, 1);
    const double r32 = correlation(3, 2);
    std::array<std::array<double, 3>, 3> l{};
    l[0] = {1, 0, 0};
    l[1][0] = r21;
    l[1][1] = std::pow(1 - l[1][0] * l[1][0], 0.5);
    l[2][0] = r31;
    l[2][1] = (r32 - l[1][0] * l[2][0]) / l[1][1];
    const double last = 1 - l[2][0] * l[2][0] - l[2][1] * l[2][1];
    if (!(last > 0)) throw RaisedError(100, "Covariance matrix is not positive definite");
    l[2][2] = std::pow(last, 0.5);
    factor_ = l;
    factorCurrent_ = true;
  });
}

bool clsCovarGrowth::GenerateParameters(double& Linfinity, double& K, double& T0) {
  return fishing::Trapped("SUB", "GenerateParameters", kOwner, [&] {
    if (!factorCurrent_) CalcParameters();
    if (!factorCurrent_) {
      throw RaisedError(100, "Covariance parameters are incomplete or invalid: no values drawn");
    }
    double z[3];
    for (double& deviate : z) deviate = modUsefulFunctions::RanNorm(Kept());
    double y[3];
    for (std::size_t i = 0; i < 3; ++i) {
      double s = 0;
      for (std::size_t j = 0; j < 3; ++j) s = s + factor_[i][j] * z[j];
      y[i] = std::pow(covar_[i][i], 0.5) * s + means_[i];
    }
    const double linfinity = std::exp(y[0]) + y[2];
    const double k = std::exp(y[1]);
    if (!(linfinity > 0) || !std::isfinite(linfinity) || !(k > 0) || !std::isfinite(k)) {
      throw RaisedError(6, "Overflow");
    }
    const double t0 = (y[0] - std::log(linfinity)) / k;
    if (!std::isfinite(t0)) throw RaisedError(6, "Overflow");
    Linfinity = linfinity;
    K = k;
    T0 = t0;
  });
}
