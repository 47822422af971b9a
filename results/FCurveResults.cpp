/*
 * Holds what both F-curve result windows share. Runs append rows to the two temporary files and
 * must call Flush after their last append. Show flushes again for reading, passes the F grid,
 * counts, parameters and file numbers to the window the opener supplies, and turns failures into
 * trapped errors.
 */
#include "results/FCurveResults.h"

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "results/Kestova.h"
#include "results/ResultWindows.h"

FCurveResults::FCurveResults(const std::string& name, const std::string& absoluteFile,
                             const std::string& relativeFile, Opener (*opener)())
    : name_(name), files_(absoluteFile, relativeFile), opener_(opener) {
  SetNothingEntered();
}

void FCurveResults::Append(TempResultFile& file, const TempResultFile::Quantities& quantities,
                           const char* procedure) {
  // Each append writes levels 1 to numFLevels_. Its trap site names this collection.
  file.Append(quantities, 1, numFLevels_, {"SUB", procedure, name_, kestova::kDeliverable});
}

void FCurveResults::Flush() { files_.Flush({"SUB", "Flush", name_, kestova::kDeliverable}); }

const TempResultFile& FCurveResults::AbsoluteFile() {
  files_.FlushForReading({"PROPERTY GET", "AbsoluteFile", name_, kestova::kDeliverable});
  return files_.Absolute();
}

const TempResultFile& FCurveResults::RelativeFile() {
  files_.FlushForReading({"PROPERTY GET", "RelativeFile", name_, kestova::kDeliverable});
  return files_.Relative();
}

short FCurveResults::Show() {
  const errors::TrapSite site{"FUNCTION", "Show", name_, kestova::kDeliverable};
  // Without a simulation count, error 100 is raised inside RunTrapped and Show returns 0 without
  // opening anything.
  if (!request_.NumSimulationsEntered()) {
    errors::RunTrapped(
        site, [] { throw RaisedError(100, "Number of simulations has not been entered."); });
    return 0;
  }
  resultwindows::FCurveWindowData data;
  data.NumSimulations = request_.NumSimulations();
  data.StartF = startF_;
  data.StepF = stepF_;
  data.NumFLevels = numFLevels_;
  if (request_.DoParameters()) {
    // The parameter record is copied only when results were requested with parameters.
    errors::RunTrapped(site, [&] { data.Parameters = request_.HeldParameters(); });
  }
  // Flushed before the file numbers are taken, so the window reads every appended row.
  files_.FlushForReading(site);
  data.FileNum = files_.Absolute().FileNumber();
  data.ZeroFileNum = files_.Relative().FileNumber();
  bool ok = false;
  errors::RunTrapped(site, [&] { ok = resultwindows::Open(opener_(), data); });
  return ok ? 1 : 0;
}
