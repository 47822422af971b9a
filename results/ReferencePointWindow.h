#pragma once
#include <string>
#include <vector>

struct clsTargets;

// What tells the yield and the per-recruit reference-point windows apart: one window class reads
// its captions, options, graph sets, table columns and unit rule from one of these.
namespace refpoints {

// A quantity of a reference-point state, or of the unexploited state (the "0" ones).
enum class Quantity {
  None,
  F,
  Yield,
  Recruitment,
  SSB,
  FishableBiomass,
  TotalBiomass,
  R0,
  SSB0,
  FishableBiomass0,
  TotalBiomass0,
};
bool IsUnexploited(Quantity quantity);

// A graph or a table column: its title and the quantity it shows, divided by `divisor` when that
// is not None.
struct Shown {
  const char* graph;  // the graph control's name; unused in tables
  const char* title;
  Quantity value;
  Quantity divisor = Quantity::None;
};

// The unit words a window's bottom titles carry: tonnes and millions of fish, or kg.
enum class Units { TonnesAndMillions, Kilograms };

// A reference point's caption: the text, then the target value when there is one.
struct OptionCaption {
  const char* text;
  double clsTargets::*target = nullptr;
};

struct ReferencePointWindow {
  const char* form;
  const char* caption;
  const char* firstFrameCaption;
  long helpContext;
  const char* tableBoxTitle;
  // Options 1 to the last; the last is "Unexploited state".
  std::vector<const char*> options;
  std::vector<OptionCaption> optionCaptions;  // options 1 to the last but one
  const char* unexploitedCaption;
  const char* noOptionCaption;
  std::vector<const char*> graphs;  // every graph, in the order of the layout
  std::vector<Shown> absoluteGraphs, fractionGraphs, unexploitedGraphs;
  std::vector<Shown> absoluteColumns, fractionColumns,
      unexploitedColumns;  // after "Simulation run"
  const char* absolutePattern;
  const char* unexploitedPattern;
  Units units;

  int UnexploitedOption() const { return static_cast<int>(options.size()); }
};

const ReferencePointWindow& YieldWindow();
const ReferencePointWindow& YPRWindow();

// The frame and table caption. `option` is the first selected reference-point option (0: none),
// `display` 1 for absolute biomass, 2 for fractions, 0 for neither. A missing targets record raises
// error 91.
std::string BaseCaption(const ReferencePointWindow& window, int option, const clsTargets* targets);
std::string ReferencePointCaption(const std::string& base, bool unexploited, int display);

// A bottom title put into the unit of the largest value shown: the title, the label decimals
// (lowered by the exponent) and the power of ten that the labels are multiplied by.
struct ScaledTitle {
  std::string title;
  int decimals;
  int exponent;
};
ScaledTitle ScaleBottomTitle(Units units, const std::string& title, double largest, int decimals);

}  // namespace refpoints
