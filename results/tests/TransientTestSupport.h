/*
 * Builds a finished transient run for tests. The constructor sets the years and F on a
 * clsTransientResults, then appends each simulation's five quantity series to the absolute file.
 * It also writes the relative file, but only when a relative function is given. Form then makes a
 * frmTransientResults with the same counts, F values and file numbers, filled as the collection's
 * Show fills it.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "results/clsTransientResults.h"
#include "results/frmTransientResults.h"

namespace resultstests {

// The value of simulation s, quantity v (1 to 5), year y.
using YearValue = std::function<double(long s, int v, long y)>;

// A finished projection run, its temporary files written through the collection.
class TransientRun {
 public:
  TransientRun(
      long simulations, long years, const YearValue& absolute, const YearValue& relative,
      const std::function<double(long y)>& f = [](long y) { return 0.1 * y; })
      : n_(simulations), years_(years) {
    results_.NumYears(years);
    // F is set for every year from 0 to years inclusive, which is years + 1 values.
    for (long y = 0; y <= years; ++y) results_.F(y, f(y));
    for (long s = 1; s <= simulations; ++s) {
      const auto q = Quantities(s, absolute);
      results_.AppendYieldResults(q[0], q[1], q[2], q[3], q[4]);
      if (relative) {
        const auto r = Quantities(s, relative);
        results_.AppendYieldZeroResults(r[0], r[1], r[2], r[3], r[4]);
      }
    }
  }

  clsTransientResults& Results() { return results_; }

  // The window as the collection's Show fills it, not yet activated.
  std::unique_ptr<frmTransientResults> Form() {
    auto form = std::make_unique<frmTransientResults>();
    form->NumSimulations(n_);
    form->NumYears(years_);
    for (long y = 0; y <= years_; ++y) form->F(y, results_.F(y));
    // A file number of 0 is not passed on, so a run without relative values leaves the form's
    // relative file unset.
    if (results_.AbsoluteFile().FileNumber() != 0) {
      form->YieldFileNum(results_.AbsoluteFile().FileNumber());
    }
    if (results_.RelativeFile().FileNumber() != 0) {
      form->YieldZeroFileNum(results_.RelativeFile().FileNumber());
    }
    return form;
  }

 private:
  // Returns q[v - 1][y] for the five quantities, each series years + 1 long, as the Append calls
  // take them.
  std::vector<std::vector<double>> Quantities(long s, const YearValue& value) const {
    std::vector<std::vector<double>> q(5,
                                       std::vector<double>(static_cast<std::size_t>(years_) + 1));
    for (int v = 1; v <= 5; ++v) {
      for (long y = 0; y <= years_; ++y) {
        q[static_cast<std::size_t>(v - 1)][static_cast<std::size_t>(y)] = value(s, v, y);
      }
    }
    return q;
  }

  long n_, years_;
  clsTransientResults results_;
};

}  // namespace resultstests
