/*
 * Keeps the one table of window openers, filled with the real windows on first use, and raises the
 * error that an opener left empty gives.
 */
#include "results/ResultWindows.h"

#include "errors/RaisedError.h"

namespace resultwindows {

Openers& Windows() {
  // The table is built once, on the first call; a test that replaces an opener changes it for
  // every later caller.
  static Openers openers = [] {
    Openers defaults;
    defaults.YieldResults = ShowYieldResults;
    defaults.YPRResults = ShowYPRResults;
    defaults.YieldvF = ShowYieldvFResults;
    defaults.YPRvF = ShowYPRvFResults;
    defaults.Transient = ShowTransientResults;
    defaults.TransientSSB = ShowTransientSSB;
    defaults.SSBRefPt = ShowSSBRefPt;
    defaults.LFResults = ShowLFResults;
    return defaults;
  }();
  return openers;
}

void RaiseNoWindow() { throw RaisedError(91, "Object variable not set"); }

}  // namespace resultwindows
