#include "main/window/CrossCheckRemedies.h"

#include "equilibrium/clsFishery.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

namespace crosscheck {
namespace {

// Which parameter dialog each remedy caption opens.
enum class Remedy {
  None,
  Mortality,
  Growth,
  AgesLengths,
  LengthWeight,
  Seasons,
  Recruitment,
  Simulations,
  Seed,
  Percent,
  Fishery
};

Remedy RemedyFor(const std::string& caption) {
  struct Entry {
    const char* caption;
    Remedy remedy;
  };
  static constexpr Entry kRemedies[] = {
      {"Change M", Remedy::Mortality},
      {"Input M", Remedy::Mortality},
      {"Change Linfinity", Remedy::Growth},
      {"Change K", Remedy::Growth},
      {"Change T0", Remedy::Growth},
      {"Input Von Bert", Remedy::Growth},
      {"Change Tc/Tm", Remedy::AgesLengths},
      {"Change Lm", Remedy::AgesLengths},
      {"Change Lc", Remedy::AgesLengths},
      {"Change Tc", Remedy::AgesLengths},
      {"Change Tm", Remedy::AgesLengths},
      {"Input ages/lengths", Remedy::AgesLengths},
      {"Change Alpha", Remedy::LengthWeight},
      {"Change Beta", Remedy::LengthWeight},
      {"Input L-W", Remedy::LengthWeight},
      {"Input seasons", Remedy::Seasons},
      {"Input SRR", Remedy::Recruitment},
      {"Change SRR", Remedy::Recruitment},
      {"Input simulations", Remedy::Simulations},
      {"Change simulation", Remedy::Simulations},
      {"Input random seed", Remedy::Seed},
      {"Input % Linf", Remedy::Percent},
      {"Change % Linf", Remedy::Percent},
      {"Input fishery", Remedy::Fishery},
  };
  for (const Entry& entry : kRemedies) {
    if (caption == entry.caption) return entry.remedy;
  }
  return Remedy::None;
}

// The parameter dialog's answer: 0 cancelled, 2 altered, 3 not changed; -1 when none opened.
short Show(Remedy remedy, clsSimpleModel& model) {
  switch (remedy) {
    case Remedy::Mortality:
      return model.ShowNaturalMortality(0);
    case Remedy::Growth:
      return model.VonBertalanffy()->Show();
    case Remedy::AgesLengths:
      return model.ShowAgesAndLengths();
    case Remedy::LengthWeight:
      return model.LengthWeight()->Show();
    case Remedy::Seasons:
      return model.Seasons()->Show();
    case Remedy::Recruitment:
      return model.SRR()->Show();
    case Remedy::Simulations:
      return model.NumSimulations()->Show();
    case Remedy::Seed:
      return model.RandSeed()->Show();
    case Remedy::Percent:
      return model.PercentLinfinity()->Show();
    case Remedy::Fishery:
      return model.Fishery()->Show();
    case Remedy::None:
      break;
  }
  return -1;
}

}  // namespace

bool OpensADialog(const std::string& caption) { return RemedyFor(caption) != Remedy::None; }

short ShowRemedy(const std::string& caption, clsSimpleModel& model) {
  return Show(RemedyFor(caption), model);
}

}  // namespace crosscheck
