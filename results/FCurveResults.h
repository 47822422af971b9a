#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "results/ResultsRequest.h"
#include "results/TempResultFiles.h"

class clsSimulationParameters;
namespace resultwindows {
struct FCurveWindowData;
}

// What the two F-curve collections share: the F grid, the calling order, the parameter record
// and the two temporary files of curves by F level (levels 1 to NumFLevels).
class FCurveResults {
 public:
  using Opener = std::function<bool(const resultwindows::FCurveWindowData&)>;

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  void NumSimulations(long count) { request_.NumSimulations(count); }
  long NumSimulations() const { return request_.NumSimulations(); }
  void StartF(double value) { startF_ = value; }
  double StartF() const { return startF_; }
  void StepF(double value) { stepF_ = value; }
  double StepF() const { return stepF_; }
  void NumFLevels(long value) { numFLevels_ = value; }
  long NumFLevels() const { return numFLevels_; }
  std::shared_ptr<clsSimulationParameters> Parameters() { return request_.Parameters(); }
  void Parameters(std::shared_ptr<clsSimulationParameters> record) {
    request_.Parameters(std::move(record));
  }
  // The result window: 1 when closed with OK, else 0. Errors are logged, never raised.
  short Show();
  void SetNothingEntered() { request_.SetNothingEntered(); }
  void DoResults(bool DoParameters) { request_.DoResults(DoParameters); }

  // Writes what the appends still hold; a file that cannot be written raises as an append does.
  // A run calls it after its last append.
  void Flush();
  // The two files with every append written, for the result window and for tests.
  const TempResultFile& AbsoluteFile();
  const TempResultFile& RelativeFile();

 protected:
  FCurveResults(const std::string& name, const std::string& absoluteFile,
                const std::string& relativeFile, Opener (*opener)());

  void Append(TempResultFile& file, const TempResultFile::Quantities& quantities,
              const char* procedure);
  TempResultFiles& Files() { return files_; }

 private:
  std::string name_;
  ResultsRequest request_;
  double startF_ = 0;
  double stepF_ = 0;
  long numFLevels_ = 0;
  TempResultFiles files_;
  Opener (*opener_)();
};
