#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

class clsAgesAndLengths;
class clsLengthWeight;
class clsNaturalMortality;
class clsSeasons;
class clsSRR;
class clsVonBertalanffy;

namespace engine {

// The components whose current values one simulation uses, and the model's oldest age.
struct ModelComponents {
  clsSeasons& Seasons;
  clsNaturalMortality& NaturalMortality;
  clsAgesAndLengths& AgesAndLengths;
  clsVonBertalanffy& VonBertalanffy;
  clsLengthWeight& LengthWeight;
  clsSRR& SRR;
  long MaximumAge;
};

// An error a component raised while its values were taken, raised again where they are used.
struct ValueError {
  long Number = 0;
  std::string Description;
  [[noreturn]] void Raise() const;
};

// One simulation's values, taken once from the components so that evaluating them draws nothing,
// changes no component and shares nothing: two threads can evaluate two of these at once. Only
// EquilNoFishing changes one, through its own copy of the stock-recruitment relationship.
struct SimulationValues {
  // Takes the components' current values on the calling thread. Without the relationship the
  // values serve the per-recruit quantities only.
  static SimulationValues Take(const ModelComponents& components, bool withRelationship = true);

  long MaximumAge = 0;
  long NumDelts = 0;
  double FishSeasonFraction = 0;
  double SpawnSeasonFraction = 0;
  // Whether time step d (1 to NumDelts) of the year lies in the season; element 0 unused.
  std::vector<unsigned char> FishSeason;
  std::vector<unsigned char> SpawnSeason;
  double M = 0;
  // The time steps of life after which fish are vulnerable and mature.
  long CaptureStep = 0;
  long MaturityStep = 0;
  double Linfinity = 0;
  double K = 0;
  double T0 = 0;
  std::optional<ValueError> LengthFailure;
  double Alpha = 0;
  double Beta = 0;
  std::optional<ValueError> WeightFailure;
  double SearchBound = 0;
  std::optional<ValueError> SearchBoundFailure;
  double RecruitmentCV = 0;
  // A copy of the relationship holding this simulation's draws, shared with no component.
  std::unique_ptr<clsSRR> SRR;
};

// A copy of the relationship with the same current values, draws included; nothing is drawn. Of
// the five relationships it holds the selected one only.
std::unique_ptr<clsSRR> CopyOfRelationship(clsSRR& srr);

}  // namespace engine
