#pragma once
#include <memory>
#include <string>
#include <vector>

#include "results/IntervalWindow.h"
#include "results/YearlyF.h"

namespace resultwindows {
struct TransientWindowData;
}

// The year-by-year projection window: the F of each year and, over the simulations, the median
// and the bounds of the chosen interval of yield, recruitment, SSB, fishable and total biomass in
// each year, absolute or as fractions of the unexploited state. Every number comes from the
// collection's open temporary result files, which the window only reads.
class frmTransientResults : public IntervalWindow {
  Q_OBJECT

 public:
  explicit frmTransientResults(QWidget* parent = nullptr);
  ~frmTransientResults() override;

  // Takes what the collection's Show hands to the window.
  void Fill(const resultwindows::TransientWindowData& given);
  // Makes years 0 to count anew, each F 0.
  void NumYears(long count) { f_.NumYears(count); }
  long NumYears() const { return f_.NumYears(); }
  // Error 100 before NumYears; error 9 for a year outside 0 to NumYears.
  void F(long Year, double value) { f_.F(Year, value); }
  double F(long Year) const { return f_.F(Year); }

  void DrawFGraph();
  void DrawLineGraph(platform::GraphControl& graph, const linegraph::LineGraphData& series);
  // Values(s) for simulations 1 to NumSimulations of quantity Quantity in year Row - 1; a record
  // that cannot be read raises an error naming the file.
  void ResultsByYear(long Row, int Quantity, std::vector<double>& Values, short FileNum) const;
  // Quantity `Label` (its number as text) alone to an open file: Count values a simulation.
  void SaveOneVariablevYear(const std::string& Label, short Count, csv::CsvFile& OutFile,
                            short InFile) const;

 protected:
  void DrawCommonGraphs() override { DrawFGraph(); }
  void DrawDisplay(bool absolute) override;
  long TableRows() const override { return f_.NumYears() + 1; }
  void LayOutTable(clsArrayOutput& table, bool absolute) override;
  void WriteRawData(csv::CsvFile& file, bool absolute,
                    const std::function<void(long)>& progress) override;

 private:
  YearlyF f_;
};
