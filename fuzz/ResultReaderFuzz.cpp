#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/ResultFileInputs.h"
#include "parameters/CsvFile.h"
#include "results/FCurveExport.h"
#include "results/FCurveWindow.h"
#include "results/ProbabilityIntervals.h"
#include "results/ResultFiles.h"
#include "results/TransientWindow.h"
#include "results/YearlyExport.h"
#include "results/modGraphs.h"

// Arbitrary bytes as a temporary result file, read back without a window by what the windows
// read it with: the median and interval of every quantity at every level (the tables, which the
// graphs are drawn from) and the raw-data export, of the absolute file, the relative one or both
// as the header picks them. Without the collections and their windows it runs many times faster;
// ResultFileFuzz works the windows on the same inputs.
namespace {

struct Reading {
  short fileNumber = 0;
  long simulations = 0;
  long levels = 0;  // table rows: F levels, or years 0 to NumYears
  int interval = 0;
  const fcurve::FCurveWindow* table = nullptr;
};

std::vector<std::string> Names(const fcurve::FCurveWindow& table, bool absolute) {
  std::vector<std::string> names;
  for (const fcurve::Quantity& quantity : table.quantities) {
    names.emplace_back(absolute ? quantity.absoluteName : quantity.relativeName);
  }
  return names;
}

// The medians and bounds of the tables, which the graphs are drawn from.
void Summarise(const Reading& r) {
  fuzzsupport::Run([&] {
    intervals::Summarise(
        r.fileNumber, {r.simulations, r.table->Q(), r.levels}, r.levels, 5 * r.interval,
        [&](long, int, const intervals::Bounds& b) {
          modGraphs::ValueText(b.Median, r.table->pattern, "No solution");
        },
        nullptr, nullptr);
  });
}

void Export(const std::function<void(csv::CsvFile&)>& write) {
  const std::string path = fuzzsupport::FileIn("export.csv");
  fuzzsupport::Run([&] {
    csv::CsvFile file(path);
    write(file);
    file.Commit();
  });
  // The next export then makes a new file instead of replacing this one, which ext4 would write
  // out to the disk first.
  std::remove(path.c_str());
}

void ReadFCurve(const fcurve::FCurveWindow& table, const resultinput::Grid& grid, short fileNumber,
                bool absolute) {
  const long levels = grid.levels;
  constexpr double kStepF = 0.05;
  Summarise({fileNumber, grid.simulations, levels, grid.interval, &table});
  Export([&](csv::CsvFile& file) {
    fcurveexport::WriteRawData(file, {grid.simulations, levels, grid.f, kStepF},
                               Names(table, absolute), absolute ? " " : "Number", fileNumber,
                               [](long) {});
  });
}

void ReadTransient(const resultinput::Grid& grid, short fileNumber, bool absolute) {
  const fcurve::FCurveWindow& table = transient::TransientWindow();
  const long years = grid.levels;
  yearlyexport::Shape shape{grid.simulations, years, {}};
  for (long y = 0; y <= years; ++y) shape.F.push_back(grid.f + 0.01 * static_cast<double>(y));
  Summarise({fileNumber, grid.simulations, years + 1, grid.interval, &table});
  Export([&](csv::CsvFile& file) {
    yearlyexport::WriteRawData(file, shape, Names(table, absolute), absolute, fileNumber,
                               [](long) {});
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzsupport::Header header(data, size, resultinput::kHeader);
  const resultinput::Grid grid = resultinput::GridOf(header);
  const std::string path = fuzzsupport::FileIn("results.bin");
  fuzzsupport::WriteFile(path, header.Rest(), header.RestSize());
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return 0;
  const short fileNumber = resultfiles::TakeFileNumber(file, path);
  for (const bool absolute : {true, false}) {
    if (!(absolute ? grid.absolute : grid.relative)) continue;
    if (grid.collection == 0) ReadFCurve(fcurve::YPRvFWindow(), grid, fileNumber, absolute);
    if (grid.collection == 1) ReadFCurve(fcurve::YieldvFWindow(), grid, fileNumber, absolute);
    if (grid.collection == 2) ReadTransient(grid, fileNumber, absolute);
  }
  resultfiles::CloseFileNumber(fileNumber);
  return 0;
}
