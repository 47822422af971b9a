#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class clsAgesAndLengths;
class clsArrayOutput;
class clsDualval;
class clsLengthWeight;
class clsNaturalMortality;
class clsRandSeed;
class clsSeasons;
class clsSRR;
class clsVonBertalanffy;
struct SRRValue;

// The parameter values each simulation of one run used: an exact value once, an uncertain or
// derived one per simulation. The Save operations log their errors and never raise them.
class clsSimulationParameters {
 public:
  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // No range check: the collections pass the run's count.
  void NumSimulations(long count);
  long NumSimulations() const { return numSimulations_; }
  bool NumSimulationsEntered() const { return numSimulationsEntered_; }

  // Empty when nothing was recorded (or for a simulation number outside a per-simulation slot,
  // which is also logged); an exact value answers every simulation number.
  std::optional<double> LWAlpha(long i) { return Get(kLWAlpha, i); }
  std::optional<double> LWBeta(long i) { return Get(kLWBeta, i); }
  std::optional<double> VBLinfinity(long i) { return Get(kVBLinfinity, i); }
  std::optional<double> VBK(long i) { return Get(kVBK, i); }
  std::optional<double> VBT0(long i) { return Get(kVBT0, i); }
  std::optional<double> Lc(long i) { return Get(kLc, i); }
  std::optional<double> Tc(long i) { return Get(kTc, i); }
  std::optional<double> Lm(long i) { return Get(kLm, i); }
  std::optional<double> Tm(long i) { return Get(kTm, i); }
  std::optional<double> PaulyTemperature(long i) { return Get(kPaulyTemperature, i); }
  std::optional<double> NaturalMortality(long i) { return Get(kNaturalMortality, i); }
  std::optional<double> SRRAlpha(long i) { return Get(kSRRAlpha, i); }
  std::optional<double> SRRBeta(long i) { return Get(kSRRBeta, i); }
  std::optional<double> SRRSteepness(long i) { return Get(kSRRSteepness, i); }
  std::optional<double> SRRMaximum(long i) { return Get(kSRRMaximum, i); }
  std::optional<long> MaxAge(long i);

  void SaveAgesAndLengths(long i, clsAgesAndLengths& AgesAndLengths);
  // Simulation i's values of every component, after that simulation's values were drawn.
  void SaveAll(long i, clsAgesAndLengths& AgesAndLengths, clsLengthWeight& LengthWeight,
               long MaxAge, clsNaturalMortality& NaturalMortality, clsRandSeed& RandSeed,
               clsSeasons& Seasons, clsSRR& SRR, clsVonBertalanffy& VonBert);
  void SaveLengthWeight(long i, clsLengthWeight& LengthWeight);
  void SaveMaxAge(long i, long MaxAge);
  void SaveNaturalMortality(long i, clsNaturalMortality& NaturalMortality);
  void SaveRandSeed(clsRandSeed& RandSeed);
  void SaveSeasons(clsSeasons& Seasons);
  void SaveSRR(long i, clsSRR& SRR);
  void SaveVonBert(long i, clsVonBertalanffy& VonBert);

  // The table "Input parameters": 1 when closed with OK, else 0 (also when nothing was shown).
  short ShowTableParameters();
  // The table "Parameters with no uncertainty".
  short ShowTableFixed();
  // Fill a table as the two Show operations do, without showing it; false when there is nothing
  // to show.
  bool FillTableParameters(clsArrayOutput& table);
  void FillTableFixed(clsArrayOutput& table);

  // The stored codes and settings that the tables show.
  long NaturalMortalityType() const { return naturalMortalityType_; }
  long SRRType() const { return srrType_; }
  std::optional<long> NumDelts() const { return numDelts_; }

 private:
  enum Slot {
    kLWAlpha,
    kLWBeta,
    kVBLinfinity,
    kVBK,
    kVBT0,
    kLc,
    kTc,
    kLm,
    kTm,
    kPaulyTemperature,
    kNaturalMortality,
    kSRRAlpha,
    kSRRBeta,
    kSRRSteepness,
    kSRRMaximum,
    kMaxAge,
    kSlotCount
  };
  enum class Shape { Empty, Single, PerSimulation };
  struct SlotValues {
    Shape shape = Shape::Empty;
    std::vector<double> values;  // per simulation: slot 0 unused
  };
  enum SetUp {
    kSetUpAgesAndLengths,
    kSetUpLengthWeight,
    kSetUpMaxAge,
    kSetUpNaturalMortality,
    kSetUpSRR,
    kSetUpGrowth,
    kSetUpCount
  };

  std::optional<double> Get(Slot slot, long i);
  // Rows 1 to 8 of columns 1 and 2 of either table.
  void FillFixedBlock(clsArrayOutput& table, const char* procedure);
  // Shapes a slot once: per simulation, or single holding `exact`.
  void ShapePerSimulation(Slot slot);
  void ShapeSingle(Slot slot, double exact);
  // By the value's uncertainty: single holding its value, or per simulation.
  void ShapeBy(Slot slot, clsDualval& value);
  // Element i of a per-simulation slot; error 9 outside 1 to NumSimulations.
  void Store(Slot slot, long i, double value);
  // Stores the value's draw when it is uncertain.
  void StoreIfUncertain(Slot slot, long i, clsDualval& value);
  // Error 100 "Number of simulations not entered" unless the count was set.
  void RequireNumSimulations() const;
  // The parameters of the relationship of a type that a run records; error 100 for none.
  static std::vector<SRRValue> RecordedParameters(clsSRR& SRR, long type);
  // The record of a relationship's parameter; error 9 for a name it has none for.
  static Slot SlotOf(std::string_view parameter);

  std::string name_ = "clsSimulationParameters";
  long numSimulations_ = 0;
  bool numSimulationsEntered_ = false;
  std::array<SlotValues, kSlotCount> slots_{};
  std::array<bool, kSetUpCount> setUp_{};
  long srrType_ = 0;
  long naturalMortalityType_ = 0;
  long maturityEntry_ = 0;
  long captureEntry_ = 0;
  std::optional<long> numDelts_, startSpawn_, endSpawn_, startFishing_, endFishing_;
  std::optional<float> seed_;
};
