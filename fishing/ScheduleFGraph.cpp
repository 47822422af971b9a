#include "fishing/ScheduleFGraph.h"

#include "errors/RaisedError.h"
#include "fishing/FishingSupport.h"
#include "fishing/YearFRows.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/GraphControl.h"
#include "platform/GraphData.h"
#include "platform/Numbers.h"

double YearFInYear(const YearFRows& rows, long Year, const std::string& startFText,
                   const char* form) {
  double f = 0;
  fishing::Trapped("FUNCTION", "FInYear", form, [&] {
    const std::optional<double> startF = platform::ParseUserNumber(startFText);
    double start = startF.value_or(0);
    if (!startF && rows.NumRows() > 0 && CellNumber(rows.Cell(0, 0)).value_or(0) > Year) {
      throw RaisedError(13, "Type mismatch");
    }
    f = rows.FInYear(Year, start);
  });
  return f;
}

void DrawYearFGraph(platform::GraphControl& graph, const YearFRows& rows,
                    const std::string& startFText, const std::string& numYearsText, bool reveal,
                    const char* form, bool labelEqm) {
  const auto step = [form](auto&& body) { fishing::Trapped("SUB", "DrawGraph", form, body); };
  // F holds from a listed year until the next: steps, never slopes between years.
  graph.Kind(platform::GraphKind::Step);
  if (rows.NumRows() > 0) {
    step([&] {
      const std::optional<double> typed = platform::ParseUserNumber(numYearsText);
      if (!typed) throw RaisedError(13, "Type mismatch");
      const long years = modUsefulFunctions::RoundLong(*typed);
      // More points than the longest projection would only exhaust memory.
      if (years < 0 || years > fishing::kMaxNumYears) throw RaisedError(6, "Overflow");
      graph.NumPoints(static_cast<int>(years) + 1);
    });
    const int points = graph.NumPoints();
    // The same year axis as the projection's results.
    const platform::YearAxisSteps steps = platform::YearAxis(points - 1);
    graph.LabelEvery(steps.labelEvery);
    graph.TickEvery(steps.tickEvery);
    for (int p = 1; p <= points; ++p) {
      graph.Label(p, p == 1 && labelEqm ? std::string("Eqm") : std::to_string(p - 1));
      graph.Value(1, p, static_cast<float>(YearFInYear(rows, p - 1, startFText, form)));
    }
    graph.Blank(false);
  } else {
    // Nothing to show: old points would suggest a schedule that is not there.
    graph.NumPoints(0);
    graph.Blank(true);
  }
  step([&] { graph.Draw(); });
  if (reveal && graph.isHidden()) graph.Visible(true);
}
