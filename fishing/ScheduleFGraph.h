#pragma once
#include <string>

class YearFRows;

namespace platform {
class GraphControl;
}

// Draws F in each year 0 ("Eqm" when `labelEqm`, else "0") to the number of years from the table,
// with the initial F before the first listed year, and shows the graph when `reveal`. A table
// without rows clears the graph. Steps that fail are logged for `form` and the drawing goes on.
void DrawYearFGraph(platform::GraphControl& graph, const YearFRows& rows,
                    const std::string& startFText, const std::string& numYearsText, bool reveal,
                    const char* form, bool labelEqm = true);

// The F of a year with the initial F as typed; a typed F that is no number is logged and counts
// as 0.
double YearFInYear(const YearFRows& rows, long Year, const std::string& startFText,
                   const char* form);
