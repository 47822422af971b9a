/*
 * Draws the fishing mortality graph and four year histograms of the chosen quantity's frequency
 * table. DrawGraph is the entry point. On its first call it selects lengths, enables only the
 * length bins button and builds the length table. Later calls hide the year graphs, build the
 * chosen table if needed and redraw. The vertical scroll bar picks the first of the four years
 * shown. The caption, axis title and scale each depend on the chosen quantity and fall back to
 * neutral values when none is chosen or a trap fires.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "parameters/clsArrayOutput.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"
#include "platform/MessageBox.h"
#include "results/Kestova.h"
#include "results/NumberText.h"
#include "results/ResultsFGraph.h"
#include "results/frmLFResults.h"

namespace {

// The scale when neither quantity is chosen.
constexpr long kNeitherScale = 100;
// Three labels fit the shortest graph's axis.
constexpr int kScaleDivisions = 2;

}  // namespace

void frmLFResults::DrawGraph() {
  // The first drawing runs without a user choice, so it sets the choice itself.
  if (!firstDrawingDone_) {
    firstDrawingDone_ = true;
    optLengths->setChecked(true);
    cmdLFBins->setEnabled(true);
    cmdAgeFBins->setEnabled(false);
    DrawFGraph();
    if (lfFileName_.entered && !State(Quantity::Lengths).made) {
      CreateLFTable();
      DrawLFGraphs();
    }
    return;
  }
  // The year graphs are hidden first, so every early return below leaves no stale histograms.
  HideYearGraphs();
  if (!lfFileName_.entered) return;
  const std::optional<Quantity> chosen = Chosen();
  if (!chosen) {
    platform::MsgBox("No options have been chosen",
                     platform::box::OkOnly + platform::box::Exclamation, "Display error");
    return;
  }
  if (!State(*chosen).made) CreateTable(*chosen);
  DrawLFGraphs();
}

void frmLFResults::HideYearGraphs() {
  for (platform::GraphControl* graph : gphResults) graph->Visible(false);
}

void frmLFResults::DrawFGraph() {
  yearfgraph::Draw(*gphFishingMortality, f_.All(), f_.NumYears(),
                   {"SUB", "DrawFGraph", "frmLFResults", kestova::kDeliverable});
}

std::string frmLFResults::ByChoice(const char* lengths, const char* ages,
                                   const char* neither) const {
  // If nothing is chosen, or the trap catches an error, the neutral text is returned.
  std::string text = neither;
  // The caption, the title and the scale are all chosen under this one name.
  Trapped("FUNCTION", "GetCaption", [&] {
    const std::optional<Quantity> chosen = Chosen();
    if (chosen == Quantity::Lengths) text = lengths;
    if (chosen == Quantity::Ages) text = ages;
  });
  return text;
}

std::string frmLFResults::GetCaption() const {
  return ByChoice("Length-frequency distributions for each year",
                  "Age-frequency distributions for each year",
                  "Frequency distributions for each year");
}

std::string frmLFResults::GetBottomTitle() const {
  return ByChoice("Length (cm)", "Age (yr)", "Age or length");
}

long frmLFResults::GetScale() const {
  long scale = kNeitherScale;
  Trapped("FUNCTION", "GetCaption", [&] {
    const std::optional<Quantity> chosen = Chosen();
    // Ten times the smallest whole number not below a tenth of the largest count.
    if (chosen) scale = 10 * modUsefulFunctions::RoundUp(State(*chosen).maxFrequency / 10.0);
  });
  return scale;
}

int frmLFResults::LabelInterval(long bins) {
  // Fewer than three bins round to 0, which would label nothing: every bin is labelled then.
  return static_cast<int>(std::max(1L, modUsefulFunctions::RoundLong(bins / 5.0)));
}

void frmLFResults::DrawLFGraphs() {
  // Each title is set in its own trap, so a failure in one does not stop the other or the drawing.
  Trapped("SUB", "DrawLFGraphs",
          [&] { fraGraphs->setTitle(QString::fromStdString(GetCaption())); });
  // Only the fourth graph gets the bottom axis title.
  Trapped("SUB", "DrawLFGraphs", [&] { gphResults[3]->BottomTitle(GetBottomTitle()); });
  const std::optional<Quantity> chosen = Chosen();
  const long scale = GetScale();
  // The four graphs show years first to first + 3.
  const long first = vsbScrollBar->value();
  for (int g = 0; g < 4; ++g) {
    platform::GraphControl& graph = *gphResults[static_cast<std::size_t>(g)];
    const long Year = first + g;
    // Years after the last one, and a quantity without a table, show no graph.
    if (!chosen || State(*chosen).table == nullptr || Year > f_.NumYears()) {
      graph.Visible(false);
      continue;
    }
    DrawYearGraph(g, Year, State(*chosen), scale);
  }
}

void frmLFResults::DrawYearGraph(int g, long Year, const QuantityState& state, long scale) {
  platform::GraphControl& graph = *gphResults[static_cast<std::size_t>(g)];
  // The caller has checked that the table exists, so the dereference is valid.
  const clsArrayOutput& table = *state.table;
  const auto user = numbertext::NumberLocale::User();
  Trapped("SUB", "DrawLFGraphs", [&] {
    graph.Kind(platform::GraphKind::Histogram);
    graph.NumSets(1);
    graph.Color(1, platform::graphcolor::Blue);
    // With nothing sampled the scale is 0, which no axis can show: the axis fits the zeros.
    if (scale > 0) {
      graph.FixValueAxis(0, static_cast<double>(scale), kScaleDivisions);
    } else {
      graph.FitValueAxis();
    }
    // The bin count is taken from the state rather than from the table's text.
    const auto B = static_cast<int>(state.bins);
    graph.NumPoints(B);
    graph.LabelEvery(LabelInterval(B));
    for (int t = 1; t <= B; ++t) {
      // Column Year + 2 holds that year's counts, as laid out by TableOf.
      const std::string count = table.Data(t, Year + 2);
      // The counts are stored as user-format text and parsed back here; text that cannot be read
      // plots as 0.
      graph.Value(1, t, static_cast<float>(numbertext::Read(count, user).value_or(0)));
      // Each bar is labelled with the text of its bin centre.
      graph.Label(t, table.Data(t, 1));
    }
  });
  // Drawing runs in a separate trap, so the graph is still drawn and shown even if filling it
  // failed part way.
  Trapped("SUB", "DrawLFGraphs", [&] {
    graph.Draw();
    graph.Visible(true);
    graph.AddNote(Year == 0 ? "Equilibrium" : "Year = " + numbertext::Whole(Year, user),
                  platform::NotePlace::FarCorner);
    // A year with zero fishing mortality gets a centre note explaining its empty histogram.
    if (f_.F(Year) == 0) graph.AddNote("Could not sample: no catches", platform::NotePlace::Centre);
  });
}
