#pragma once
#include "results/LFTables.h"

class SampleFile;
namespace csv {
class CsvFile;
}

// Every sampled fish of a length-frequency run as comma-separated text: a line naming the years,
// a line of headings, then for each sample number one line holding that fish of every year, its
// identifier and its eight reals in record order. Empty slots are written as they are stored.
namespace lfexport {

void WriteAllFish(csv::CsvFile& file, SampleFile& sample, const lftables::RunShape& shape);

}  // namespace lfexport
