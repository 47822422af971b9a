/*
 * FCurveRun builds a finished run for either the yield collection or the per-recruit collection.
 * Its constructor appends each simulation's absolute values, plus relative values when given,
 * through the collection, which writes them to temporary files. Form then builds the results
 * window with the same simulation count and F grid and hands it the collection's file numbers, so
 * the window reads exactly what was written. Table picks the window description whose Q gives the
 * number of quantities per simulation.
 */
#pragma once
#include <QApplication>
#include <QEvent>
#include <functional>
#include <memory>
#include <vector>

#include "results/clsYPRvFResults.h"
#include "results/clsYieldvFResults.h"
#include "results/frmFCurveResults.h"

namespace resultstests {

// The value of simulation s, quantity q, F level i.
using FCurveValue = std::function<double(long s, int q, long i)>;

// A finished run of either collection, its temporary files written through the collection.
class FCurveRun {
 public:
  // yield chooses the collection. Only the matching pointer is ever set, and Results and Append
  // branch on yield_ to match.
  FCurveRun(bool yield, long simulations, long levels, double startF, double stepF,
            const FCurveValue& absolute, const FCurveValue& relative)
      : yield_(yield), n_(simulations), levels_(levels), startF_(startF), stepF_(stepF) {
    if (yield) {
      yieldResults_ = std::make_unique<clsYieldvFResults>();
    } else {
      yprResults_ = std::make_unique<clsYPRvFResults>();
    }
    for (long s = 1; s <= simulations; ++s) {
      Append(s, absolute, false);
      // Without a relative function nothing relative is appended. Form passes the relative file
      // number only when it is non-zero.
      if (relative) Append(s, relative, true);
    }
  }

  const fcurve::FCurveWindow& Table() const {
    return yield_ ? fcurve::YieldvFWindow() : fcurve::YPRvFWindow();
  }
  FCurveResults& Results() {
    // The cast gives both branches of the conditional the common FCurveResults type.
    return yield_ ? static_cast<FCurveResults&>(*yieldResults_) : *yprResults_;
  }

  // The window as the collection's Show fills it, not yet activated.
  std::unique_ptr<frmFCurveResults> Form() {
    auto form = std::make_unique<frmFCurveResults>(Table());
    form->NumSimulations(n_);
    form->StartF(startF_);
    form->StepF(stepF_);
    form->NumFLevels(levels_);
    // A file number of 0 is not passed on, so the window keeps its own value.
    if (Results().AbsoluteFile().FileNumber() != 0) {
      form->FileNum(Results().AbsoluteFile().FileNumber());
    }
    if (Results().RelativeFile().FileNumber() != 0) {
      form->ZeroFileNum(Results().RelativeFile().FileNumber());
    }
    return form;
  }

 private:
  void Append(long s, const FCurveValue& value, bool relative) {
    // There is one row per quantity, each sized levels + 1, so levels index from 1 and slot 0
    // stays 0.
    std::vector<std::vector<double>> q(static_cast<std::size_t>(Table().Q()),
                                       std::vector<double>(static_cast<std::size_t>(levels_) + 1));
    for (int k = 1; k <= Table().Q(); ++k) {
      for (long i = 1; i <= levels_; ++i) {
        q[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)] = value(s, k, i);
      }
    }
    if (yield_) {
      // The level count is set before every append.
      yieldResults_->NumFLevels(levels_);
      if (relative) {
        // The yield collection takes five quantities and the per-recruit one takes four, so
        // Table().Q() must reach 5 here and 4 below.
        yieldResults_->AppendYieldZeroResults(q[0], q[1], q[2], q[3], q[4]);
      } else {
        yieldResults_->AppendYieldResults(q[0], q[1], q[2], q[3], q[4]);
      }
    } else {
      yprResults_->NumFLevels(levels_);
      if (relative) {
        yprResults_->AppendYPRZeroResults(q[0], q[1], q[2], q[3]);
      } else {
        yprResults_->AppendYPRResults(q[0], q[1], q[2], q[3]);
      }
    }
  }

  bool yield_;
  long n_, levels_;
  double startF_, stepF_;
  std::unique_ptr<clsYieldvFResults> yieldResults_;
  std::unique_ptr<clsYPRvFResults> yprResults_;
};

}  // namespace resultstests
