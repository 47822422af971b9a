#pragma once
#include <functional>
#include <string>
#include <vector>

namespace csv {
class CsvFile;
}

// The raw results behind the versus-F graphs as comma-separated blocks, one per quantity: a
// heading line ("Simulation" and the quantity's name), a line of the F levels, and one line per
// simulation, read straight from the temporary result file.
namespace fcurveexport {

struct Shape {
  long NumSimulations = 0;
  long NumFLevels = 0;
  double StartF = 0;
  double StepF = 0;
};

// `names` gives the quantities in the order of the file; `fLineFirst` is the first field of each
// F line. `progress` gets 1 after a heading, 2 after the F line and s + 2 after simulation s. A
// record that cannot be read stops the writing with an error naming the temporary file.
void WriteRawData(csv::CsvFile& file, const Shape& shape, const std::vector<std::string>& names,
                  const std::string& fLineFirst, short fileNumber,
                  const std::function<void(long)>& progress);

}  // namespace fcurveexport
