#pragma once
#include <memory>
#include <string>
#include <vector>

#include "results/IntervalWindow.h"

namespace resultwindows {
struct FCurveWindowData;
}

// The yield versus F window (frmYieldvFResults) and its per-recruit twin (frmYPRvFResults): one
// graph a quantity with the median over the simulations and the bounds of the chosen interval,
// absolute or as fractions of the unexploited state. Every number comes from the collection's
// open temporary result files, which the window only reads.
class frmFCurveResults : public IntervalWindow {
  Q_OBJECT

 public:
  explicit frmFCurveResults(const fcurve::FCurveWindow& table, QWidget* parent = nullptr);
  ~frmFCurveResults() override;

  void StartF(double value) { startF_ = value; }
  double StartF() const { return startF_; }
  void StepF(double value) { stepF_ = value; }
  double StepF() const { return stepF_; }
  void NumFLevels(long value) { numFLevels_ = value; }
  long NumFLevels() const { return numFLevels_; }
  // Takes what the collection's Show hands to the window.
  void Fill(const resultwindows::FCurveWindowData& given);
  void YPRFileNum(short n) { FileNum(n); }
  void YPRZeroFileNum(short n) { ZeroFileNum(n); }

  void DrawLineGraph(platform::GraphControl& graph, const linegraph::LineGraphData& points);
  // Values(s) for simulations 1 to NumSimulations at F level i of quantity q; a record that
  // cannot be read raises an error naming the file.
  void ResultsByF(long i, int q, std::vector<double>& Values, short FileNum) const;

 protected:
  void DrawDisplay(bool absolute) override;
  long TableRows() const override { return numFLevels_; }
  void LayOutTable(clsArrayOutput& table, bool absolute) override;
  void WriteRawData(csv::CsvFile& file, bool absolute,
                    const std::function<void(long)>& progress) override;

 private:
  double startF_ = 0;
  double stepF_ = 0;
  long numFLevels_ = 0;
};
