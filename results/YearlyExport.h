#pragma once
#include <functional>
#include <string>
#include <vector>

namespace csv {
class CsvFile;
}

// The raw results behind the year-by-year graphs as comma-separated text: a heading line with the
// quantities' names, a line of years and a line of F for every quantity, then one line per
// simulation holding its values in the order of the temporary result file.
namespace yearlyexport {

struct Shape {
  long NumSimulations = 0;
  long NumYears = 0;
  std::vector<double> F;  // years 0 to NumYears
};

// `names` gives the quantities in the order of the file, as many as it holds. The absolute file
// gives years and F as numbers; the relative one as texts "Year: " and "F: ". `progress` gets 1
// after the heading, 2 after the F line and s + 2 after simulation s. A record that cannot be read
// stops the writing with an error naming the temporary file.
void WriteRawData(csv::CsvFile& file, const Shape& shape, const std::vector<std::string>& names,
                  bool absolute, short fileNumber, const std::function<void(long)>& progress);

// One quantity alone of a file of `quantities` quantities: the heading "Simulation" and `label`
// (the quantity's number, from 1), the F of each year, and one line per simulation of `count`
// values of that quantity.
void WriteOneVariable(csv::CsvFile& file, const Shape& shape, const std::string& label, long count,
                      long quantities, short fileNumber);

}  // namespace yearlyexport
