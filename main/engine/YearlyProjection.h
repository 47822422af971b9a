#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "fishing/clsCatchRecord.h"
#include "results/YieldSeries.h"
#include "stock/clsStockState.h"

namespace engine {

class PopulationModel;
class RecruitmentDeviates;
struct SimulationValues;

// The equilibrium recruitment at a projection's first-year F other than 0, found before the
// projection runs (where its draws are decided); 0 when the F has no equilibrium, and the
// projection then fails.
struct ProjectionStart {
  double Recruits = 0;
};

// The year-by-year projection of one simulation. The values OneYearFishing keeps between calls
// live here; the model object owns one of these, and a projection on another thread uses its own.
// Recruitment deviates come from the source given, the program's one stream when left out.
class YearlyProjection {
 public:
  // One year at dblFMort: every time step of every age, ageing into the plus group and the next
  // year's recruits. blnInitialise retakes the kept values and redraws the age-0 numbers first.
  void OneYearFishing(const PopulationModel& model, clsStockState& objStockState,
                      clsCatchRecord& objCatches, double& StartRecruitment, double dblFMort,
                      bool blnInitialise, RecruitmentDeviates& deviates);
  void OneYearFishing(const PopulationModel& model, clsStockState& objStockState,
                      clsCatchRecord& objCatches, double& StartRecruitment, double dblFMort,
                      bool blnInitialise);

  // Years 0 to NumYears under the F of each year, from the equilibrium at F(0) after a spin-up
  // of MaximumAge years, into every quantity of `out`. False, with the outputs untouched, when
  // F(0) has no equilibrium. Given the equilibrium recruitment at F(0), found beforehand, it only
  // builds the state at it. Whatever happens it takes DeviatesTaken deviates, so that the draws
  // after it do not depend on its F.
  bool SimulateFishing(PopulationModel& model, const clsStockState& ZeroState, long NumYears,
                       std::span<const double> F, const YieldSpans& out,
                       RecruitmentDeviates& deviates, const ProjectionStart* found = nullptr);
  bool SimulateFishing(PopulationModel& model, const clsStockState& ZeroState, long NumYears,
                       std::span<const double> F, std::span<double> Yield,
                       std::span<double> Recruitment, std::span<double> SSB,
                       std::span<double> FishableBiomass, std::span<double> TotalBiomass,
                       RecruitmentDeviates& deviates, const ProjectionStart* found = nullptr);
  bool SimulateFishing(PopulationModel& model, const clsStockState& ZeroState, long NumYears,
                       std::span<const double> F, std::span<double> Yield,
                       std::span<double> Recruitment, std::span<double> SSB,
                       std::span<double> FishableBiomass, std::span<double> TotalBiomass);

  // The deviates a projection over NumYears years after a spin-up of spinUp years takes: one for
  // the first recruits and one a spin-up year when there is a spin-up, then one a year. A
  // projection that fails, or whose draws cannot be made (a stock fished out), takes as many.
  static std::size_t DeviatesTaken(long spinUp, long NumYears);

 private:
  struct MassKey {
    double z, linfinity, k, t0, alpha, beta;
    long nd, oldest;
    bool operator==(const MassKey&) const = default;
  };
  const double* Masses(const PopulationModel& model, double z);
  void Recruit(const SimulationValues& values, clsStockState& state, double mean,
               RecruitmentDeviates& deviates);

  long nd_ = 0;
  double fishFraction_ = 0;
  double spawnFraction_ = 0;
  double m_ = 0;
  long captureStep_ = 0;
  long maturityStep_ = 0;
  long oldest_ = 0;
  // The masses of one year's time steps at one total mortality, reused while it stays.
  std::vector<double> masses_;
  MassKey massKey_{};
  bool massesKnown_ = false;
  clsStockState working_;
  clsCatchRecord catches_;
};

}  // namespace engine
