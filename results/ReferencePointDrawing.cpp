/*
 * Draws the histograms of frmReferencePointResults: for the chosen reference-point option it reads
 * one quantity of every simulation, optionally divides it by another, bins the values and lays
 * them out on the named graph controls. Quantities are read through tables that map each Quantity
 * to a member reader of a yield or yield-per-recruit state class. Unexploited quantities come from
 * the zero state instead of the per-option states. DrawGraph sets up the option buttons on the
 * first drawing and then passes the table's unexploited, absolute or fraction set to DrawSet.
 * DrawSet gathers the values and DrawHistogramGraph bins them, with each step run inside Trapped
 * under its procedure's name.
 */
#include <QGroupBox>
#include <QRadioButton>
#include <cmath>
#include <map>

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/GraphControl.h"
#include "results/NumberText.h"
#include "results/clsYPRState.h"
#include "results/clsYPRZeroState.h"
#include "results/clsYieldState.h"
#include "results/clsYieldZeroState.h"
#include "results/frmReferencePointResults.h"
#include "results/modGraphs.h"

using refpoints::Quantity;

namespace {

// The bottom axis aims at about six labels whatever the number of bars.
constexpr int kBarsALabel = 6;

[[noreturn]] void RaiseNotSet() {
  throw RaisedError(91, "Object variable or With block variable not set");
}

// A state that was never handed in raises error 91 instead of being dereferenced while empty.
template <typename T>
const T& Held(const std::shared_ptr<T>& object) {
  if (!object) RaiseNotSet();
  return *object;
}

template <typename State>
using Readers = std::map<Quantity, double (State::*)(long) const>;

// The value of one quantity of a state; a quantity the state does not have is refused.
template <typename State>
double From(const State& state, const Readers<State>& readers, Quantity q, long i) {
  // A quantity missing from the table raises error 5; for example, clsYPRState has no Recruitment
  // reader.
  const auto reader = readers.find(q);
  if (reader == readers.end()) throw RaisedError(5, "Invalid procedure call or argument");
  return (state.*(reader->second))(i);
}

// The yield tables have Recruitment and R0, which the yield-per-recruit tables lack.
const Readers<clsYieldState> kYield = {{Quantity::F, &clsYieldState::F},
                                       {Quantity::Yield, &clsYieldState::Yield},
                                       {Quantity::Recruitment, &clsYieldState::Recruitment},
                                       {Quantity::SSB, &clsYieldState::SSB},
                                       {Quantity::FishableBiomass, &clsYieldState::FishableBiomass},
                                       {Quantity::TotalBiomass, &clsYieldState::TotalBiomass}};
const Readers<clsYPRState> kYPR = {{Quantity::F, &clsYPRState::F},
                                   {Quantity::Yield, &clsYPRState::Yield},
                                   {Quantity::SSB, &clsYPRState::SSB},
                                   {Quantity::FishableBiomass, &clsYPRState::FishableBiomass},
                                   {Quantity::TotalBiomass, &clsYPRState::TotalBiomass}};
const Readers<clsYieldZeroState> kYieldZero = {
    {Quantity::R0, &clsYieldZeroState::R0},
    {Quantity::SSB0, &clsYieldZeroState::SSB0},
    {Quantity::FishableBiomass0, &clsYieldZeroState::FishableBiomass0},
    {Quantity::TotalBiomass0, &clsYieldZeroState::TotalBiomass0}};
const Readers<clsYPRZeroState> kYPRZero = {
    {Quantity::SSB0, &clsYPRZeroState::SSB0},
    {Quantity::FishableBiomass0, &clsYPRZeroState::FishableBiomass0},
    {Quantity::TotalBiomass0, &clsYPRZeroState::TotalBiomass0}};

}  // namespace

double frmReferencePointResults::Read(int option, Quantity quantity, long i) const {
  if (refpoints::IsUnexploited(quantity)) {
    return yield_ ? From(Held(yieldZero_), kYieldZero, quantity, i)
                  : From(Held(yprZero_), kYPRZero, quantity, i);
  }
  // Option k selects state k; at() throws std::out_of_range for an option beyond the arrays.
  const auto slot = static_cast<std::size_t>(option);
  return yield_ ? From(Held(yieldStates_.at(slot)), kYield, quantity, i)
                : From(Held(yprStates_.at(slot)), kYPR, quantity, i);
}

double frmReferencePointResults::Shown(int option, const refpoints::Shown& shown, long i) const {
  const double value = Read(option, shown.value, i);
  if (shown.divisor == Quantity::None) return value;
  const double divisor = Read(option, shown.divisor, i);
  // Checked before dividing: an SSB over an SSB0 of zero raises error 11, and a quotient that
  // overflows raises error 6.
  if (divisor == 0) throw RaisedError(11, "Division by zero");
  const double fraction = value / divisor;
  if (!std::isfinite(fraction)) throw RaisedError(6, "Overflow");
  return fraction;
}

int frmReferencePointResults::SelectedOption() const {
  // Slot 0 is not an option; 0 is returned when none of slots 1 onwards is checked.
  for (std::size_t k = 1; k < optReferencePoints.size(); ++k) {
    if (optReferencePoints[k]->isChecked()) return static_cast<int>(k);
  }
  return 0;
}

int frmReferencePointResults::Display() const {
  if (optMassInTonnes->isChecked()) return 1;
  if (optFractionUnexploited->isChecked()) return 2;
  return 0;
}

void frmReferencePointResults::optReferencePoints_Click(int index) {
  // Unexploited values are never divided, so the mass and fraction choices are disabled for that
  // option; fractions also need the last option button enabled.
  const bool unexploited = index == table_.UnexploitedOption();
  fraBiomassDisplayOptions->setEnabled(!unexploited);
  optMassInTonnes->setEnabled(!unexploited);
  optFractionUnexploited->setEnabled(!unexploited && optReferencePoints.back()->isEnabled());
  DrawGraph();
}

void frmReferencePointResults::DrawGraph() {
  const int unexploited = table_.UnexploitedOption();
  int chosen = 0;
  // On the first drawing, tonnes are checked and the first enabled option from 1 to the
  // unexploited one is chosen.
  if (!firstDrawingDone_) {
    Trapped("SUB", "DrawGraph", [&] {
      optMassInTonnes->setChecked(true);
      for (int k = 1; k <= unexploited && chosen == 0; ++k) {
        if (optReferencePoints[static_cast<std::size_t>(k)]->isEnabled()) chosen = k;
      }
      if (chosen != 0) optReferencePoints[static_cast<std::size_t>(chosen)]->setChecked(true);
      // Fractions only where an unexploited state was handed in to divide by.
      const bool displays = chosen != 0 && chosen != unexploited;
      fraBiomassDisplayOptions->setEnabled(chosen != unexploited);
      optMassInTonnes->setEnabled(displays);
      optFractionUnexploited->setEnabled(displays && optReferencePoints.back()->isEnabled());
      firstDrawingDone_ = true;
    });
  } else {
    chosen = SelectedOption();
  }
  Trapped("SUB", "DrawGraph",
          [&] { fraGraphs->setTitle(QString::fromStdString(GetReferencePointCaption())); });
  // The new caption is painted before the graphs are drawn.
  if (isVisible()) repaint();
  Trapped("SUB", "DrawGraph", [&] {
    if (chosen == 0) {
      HideGraphs();
    } else if (chosen == unexploited) {
      DrawSet(table_.unexploitedGraphs, chosen);
    } else if (Display() == 1) {
      DrawSet(table_.absoluteGraphs, chosen);
    } else if (Display() == 2) {
      DrawSet(table_.fractionGraphs, chosen);
    } else {
      // Reached when an exploited option is chosen but neither display button is checked.
      throw RaisedError(100, "No options have been chosen");
    }
  });
}

std::string frmReferencePointResults::GetReferencePointCaption() {
  const int option = SelectedOption();
  std::string base;
  Trapped("FUNCTION", "GetReferencePointCaption",
          [&] { base = refpoints::BaseCaption(table_, option, mobjTargets.get()); });
  return refpoints::ReferencePointCaption(base, option == table_.UnexploitedOption(), Display());
}

void frmReferencePointResults::HideGraphs() {
  for (platform::GraphControl* graph : gphOutput) graph->Visible(false);
}

platform::GraphControl* frmReferencePointResults::Graph(const char* name) const {
  for (platform::GraphControl* graph : gphOutput) {
    if (graph->objectName() == QLatin1String(name)) return graph;
  }
  // A name that matches no graph raises error 91.
  RaiseNotSet();
}

void frmReferencePointResults::DrawSet(const std::vector<refpoints::Shown>& set, int option) {
  const char* procedure = "DrawGraphSet";
  HideGraphs();
  for (const refpoints::Shown& shown : set) {
    Trapped("SUB", procedure, [&] { Graph(shown.graph)->BottomTitle(shown.title); });
  }
  // Slot 0 is unused, and the vector is reused for each quantity of the set. Every entry is reset
  // to NaN, so it stays NaN when the trapped read does not complete.
  std::vector<double> values(static_cast<std::size_t>(std::max(numSimulations_, 0L)) + 1, 0.0);
  for (const refpoints::Shown& shown : set) {
    for (long i = 1; i <= numSimulations_; ++i) {
      // A value that cannot be had is never binned; the graph counts it as not possible.
      auto& value = values[static_cast<std::size_t>(i)];
      value = std::nan("");
      Trapped("SUB", procedure, [&] { value = Shown(option, shown, i); });
    }
    Trapped("SUB", procedure, [&] { DrawHistogramGraph(*Graph(shown.graph), values); });
  }
}

void frmReferencePointResults::DrawHistogramGraph(platform::GraphControl& graph,
                                                  std::vector<double>& values) {
  const char* procedure = "DrawHistogramGraph";
  modGraphs::BinTable bins;
  long n = 0;
  long m = 0;
  Trapped("SUB", procedure,
          [&] { modGraphs::HistogramBins(values, numSimulations_, bins, n, 0.0, &m); });
  const auto user = numbertext::NumberLocale::User();
  if (n < 1) {
    // With no bins, the bars already on the graph are zeroed rather than resized.
    for (int p = 1; p <= graph.NumPoints(); ++p) graph.Value(1, p, 0.0F);
  } else {
    graph.NumPoints(static_cast<int>(n));
    Trapped("SUB", procedure, [&] {
      // For example, 20 bars give 20 / 6 = 3.33, and RoundUp makes that a label on every fourth
      // bar.
      graph.LabelEvery(
          static_cast<int>(modUsefulFunctions::RoundUp(static_cast<double>(n) / kBarsALabel)));
    });
    const auto centre = [&](long k) { return bins.Centre[static_cast<std::size_t>(k)]; };
    int d = 0;
    Trapped("SUB", procedure, [&] {
      // For example, centres 0.05 to 0.65 give a spread of 0.6, log10 of -0.22, and d =
      // round(2.22) = 2; with one bin the centre itself is used.
      const double spread = n > 1 ? centre(n) - centre(1) : centre(1);
      d = static_cast<int>(modUsefulFunctions::round(2 - modUsefulFunctions::Log10(spread)));
    });
    int s = 0;
    // The title is rescaled to the table's units for the largest centre; s is the power of ten the
    // labels are then multiplied by.
    Trapped("SUB", procedure, [&] { ModifyBottomTitle(graph, centre(n), d, s); });
    for (long k = 1; k <= n; ++k) {
      const int bar = static_cast<int>(k);
      graph.Value(1, bar, static_cast<float>(bins.Count[static_cast<std::size_t>(k)]));
      // In the unit of the title; the graph writes every label of the axis with the decimals
      // that its centres need.
      Trapped("SUB", procedure, [&] { graph.LabelValue(bar, centre(k) * std::pow(10.0, s)); });
    }
  }
  graph.Draw();
  graph.Visible(true);
  if (m > 0) {
    // The unbinned count is called infinite F only on a fishing-mortality graph of option 1.
    const bool infiniteF =
        graph.BottomTitle().find("Fishing mortality") != std::string::npos && SelectedOption() == 1;
    graph.AddNote((infiniteF ? "Infinite F: " : "Not possible: ") + numbertext::Whole(m, user),
                  platform::NotePlace::FarCorner);
  }
}

void frmReferencePointResults::ModifyBottomTitle(platform::GraphControl& graph, double largest,
                                                 int& decimals, int& exponent) {
  // The decimals are passed in and come back adjusted along with the title and exponent.
  const refpoints::ScaledTitle scaled =
      refpoints::ScaleBottomTitle(table_.units, graph.BottomTitle(), largest, decimals);
  graph.BottomTitle(scaled.title);
  decimals = scaled.decimals;
  exponent = scaled.exponent;
}
