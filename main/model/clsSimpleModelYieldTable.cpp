/*
 * Builds a yield-per-recruit table over the equilibrium range of fishing mortality, with one row
 * per F from StartF to EndF in steps of StepF. Each call on the output table, and each raised
 * error, goes through TableStep, so every step is trapped under this function's name. Returns 1
 * once the results are shown, and 0 when the range is unusable or the user cancels.
 */
#include <string>

#include "equilibrium/clsEquilibrium.h"
#include "errors/RaisedError.h"
#include "main/engine/EngineTraps.h"
#include "main/engine/modEngineUtilities.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsArrayOutput.h"
#include "parameters/modUsefulFunctions.h"

namespace {

constexpr double kGramsPerTonne = 1000000;

// Callers here ignore the bool it returns, so the table goes on after a trapped step.
template <typename Step>
bool TableStep(Step&& step) {
  return engine::Trapped("FUNCTION", "YieldPerRecruitStates", std::forward<Step>(step));
}

std::string Grams(double tonnes) {
  return modUsefulFunctions::FormatFixedWidth(Value(tonnes * kGramsPerTonne), "0.0", 8);
}

}  // namespace

short clsSimpleModel::YieldPerRecruitStates() {
  const clsEquilibrium& range = *EqmYieldPerRecruit();
  const double startF = range.StartF();
  const double stepF = range.StepF();
  const double endF = range.EndF();
  // A step of 0 would never reach EndF, and rows beyond a 16-bit count could not be held: the
  // error is logged and no table is shown.
  if (!(stepF > 0)) {
    TableStep([] { throw RaisedError(11, "Division by zero"); });
    return 0;
  }
  double rows = 0;
  // For example, StartF 0, EndF 2 and StepF 0.1 give round(20) + 1 = 21 rows.
  TableStep([&] { rows = modUsefulFunctions::round((endF - startF) / stepF) + 1; });
  if (!(rows <= 32767)) {
    TableStep([] { throw RaisedError(6, "Overflow"); });
    return 0;
  }

  clsArrayOutput table;
  TableStep([&] { table.Caption("Yield-per-recruit"); });
  TableStep([&] { table.Cols(5); });
  TableStep([&] { table.Rows(static_cast<short>(rows)); });
  TableStep([&] { table.FixedCols(1); });
  const char* headings[] = {"F", "Yield/R", "SSB/R", "Fishable B/R", "Total B/R"};
  for (short col = 1; col <= 5; ++col) {
    TableStep([&] { table.Headings(col, headings[col - 1]); });
    TableStep([&] { table.ColWidth(col, 12); });
  }
  TableStep([&] { table.ShowProgress(); });

  long row = 1;
  // A margin of a thousandth of a step keeps the row at EndF when repeated addition of StepF lands
  // slightly above it.
  const double last = endF + stepF / 1000;
  for (double F = startF; F <= last; F += stepF) {
    double ssb = 0, fishable = 0, total = 0;
    const double yield = YieldPerRecruit(F, &ssb, &fishable, &total);
    TableStep(
        [&] { table.Data(row, 1, modUsefulFunctions::FormatFixedWidth(Value(F), "0.0000", 8)); });
    TableStep([&] { table.Data(row, 2, Grams(yield)); });
    TableStep([&] { table.Data(row, 3, Grams(ssb)); });
    TableStep([&] { table.Data(row, 4, Grams(fishable)); });
    TableStep([&] { table.Data(row, 5, Grams(total)); });
    bool cancelled = false;
    TableStep([&] { cancelled = table.CancelPressed(); });
    // A cancel returns 0 at once and skips ShowResults.
    if (cancelled) return 0;
    TableStep([&] { table.ResultsSoFar(); });
    ++row;
  }
  TableStep([&] { table.ShowResults(); });
  return 1;
}
