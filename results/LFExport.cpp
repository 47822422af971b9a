/*
 * Writes every sampled fish to comma-separated text as one wide table. The first line labels each
 * year's block of nine columns, the second repeats the nine headings for each year, and then each
 * sample number gets one line. That line reads the record with the same sample number from each
 * year's run of SampleSize records and writes the identifier and the eight reals.
 */
#include "results/LFExport.h"

#include "parameters/CsvFile.h"
#include "results/FishRecord.h"
#include "results/NumberText.h"
#include "results/SampleFile.h"

namespace lfexport {
namespace {

// Each year's block has nine columns: the identifier and the eight reals.
constexpr int kBlank = 8;
constexpr const char* kHeadings[] = {"ID",         "Age (yr)",       "Length (cm)",
                                     "Weight (g)", "Linfinity (cm)", "K (per yr)",
                                     "T0 (yr)",    "Alpha (l-w)",    "Beta (l-w)"};

// The label fills the block's first column and the blanks fill the other eight, so each year label
// sits above its block's identifier column.
void YearLabel(csv::CsvFile& file, const std::string& label) {
  file.Text(label);
  for (int k = 0; k < kBlank; ++k) file.Text(" ");
}

}  // namespace

void WriteAllFish(csv::CsvFile& file, SampleFile& sample, const lftables::RunShape& shape) {
  const long N = shape.NumYears;
  // This blank sits above the sample-number column of the lines below.
  file.Text(" ");
  YearLabel(file, "Equilibrium");
  for (long k = 1; k <= N; ++k) {
    YearLabel(file, "Year: " + numbertext::Whole(k, numbertext::NumberLocale::C()));
  }
  file.EndLine();
  file.Text("Sample num");
  for (long Year = 0; Year <= N; ++Year) {
    for (const char* heading : kHeadings) file.Text(heading);
  }
  file.EndLine();
  FishRecord fish;
  for (long i = 1; i <= shape.SampleSize; ++i) {
    file.Whole(i);
    for (long Year = 0; Year <= N; ++Year) {
      // Year Year's records follow those of the years before it. For example, SampleSize 50 and
      // Year 2 put sample 3 at record 2 * 50 + 3 = 103.
      sample.Read(static_cast<SampleFile::RecordNumber>(Year) * shape.SampleSize + i, fish);
      file.Whole(fish.ID);
      for (double value : {fish.Age, fish.Length, fish.Weight, fish.Linfinity, fish.K, fish.t0,
                           fish.Alpha, fish.Beta}) {
        file.Number(value);
      }
    }
    file.EndLine();
  }
}

}  // namespace lfexport
