#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "main/model/CrossCheckItems.h"

class clsAgesAndLengths;
class clsCatchRecord;
class clsEquilibrium;
class clsFishery;
class clsLengthFrequency;
class clsLengthWeight;
class clsNaturalMortality;
class clsNumSimulations;
class clsPercentLinfinity;
class clsProgress;
class clsRandSeed;
class clsSeasons;
class clsSRR;
class clsStockState;
class clsTransientFishing;
class clsVonBertalanffy;
class clsYieldReferencePoints;
class clsYPRReferencePoints;
namespace engine {
struct ModelComponents;
struct SimulationValues;
class PopulationModel;
}  // namespace engine
class clsManagement;
class clsMgmtData;
class FishFile;
struct FishRecord;

// How a whole-file save ended: the main window tells a cancelled dialog from a failed write.
enum class SaveOutcome { Saved, Cancelled, Failed };
// How a length-frequency run ended; Reason says why one failed.
enum class LFRunEnd { Finished, Cancelled, Failed };
struct LFRunOutcome {
  LFRunEnd End = LFRunEnd::Finished;
  std::string Reason;
};

// How a whole-file load ended: Refused is a file without the model's block, left unread.
enum class LoadOutcome { Loaded, Cancelled, Refused };

// The one model object: it owns every parameter component (each created on first use and never
// replaced, so the objects shared between components stay shared), reads and writes the whole
// parameter file, cross-checks the parameters and holds the default set. The population
// calculations are members too, defined in their own source files.
class clsSimpleModel {
 public:
  // Cross-check items: 1 consistent, 2 unused, then one a warning (CrossCheckItems.h).
  static constexpr int kFirstWarning = crosscheck::kFirstWarning;
  static constexpr int kLastWarning = crosscheck::kLastWarning;
  using StatusArray = crosscheck::Flags;
  // Cross-check results.
  static constexpr std::int32_t kConsistent = 1, kHeededWarning = -1, kIgnoredWarnings = -2,
                                kCheckCancelled = 2;

  clsSimpleModel();
  ~clsSimpleModel();
  clsSimpleModel(const clsSimpleModel&) = delete;
  clsSimpleModel& operator=(const clsSimpleModel&) = delete;

  void DefaultDrive(const std::string& value) { defaultDrive_ = value; }
  const std::string& DefaultDrive() const { return defaultDrive_; }
  void DefaultDirectory(const std::string& value) { defaultDirectory_ = value; }
  const std::string& DefaultDirectory() const { return defaultDirectory_; }
  void ParameterFileSaved(bool value) { parameterFileSaved_ = value; }
  bool ParameterFileSaved() const { return parameterFileSaved_; }
  void ParameterFileLoaded(bool value) { parameterFileLoaded_ = value; }
  bool ParameterFileLoaded() const { return parameterFileLoaded_; }
  void ParameterFilename(const std::string& value) { parameterFilename_ = value; }
  const std::string& ParameterFilename() const { return parameterFilename_; }
  void Name(const std::string& value) { name_ = value; }
  const std::string& Name() const { return name_; }
  void TempTotCatch(double value) { tempTotCatch_ = value; }
  double TempTotCatch() const { return tempTotCatch_; }

  // Each component getter hands out the model's own object, creating it on first use.
  const std::shared_ptr<clsAgesAndLengths>& AgesAndLengths();
  const std::shared_ptr<clsEquilibrium>& EqmYield();
  const std::shared_ptr<clsEquilibrium>& EqmYieldPerRecruit();
  const std::shared_ptr<clsLengthFrequency>& LengthFrequency();
  const std::shared_ptr<clsLengthWeight>& LengthWeight();
  const std::shared_ptr<clsNaturalMortality>& NaturalMortality();
  const std::shared_ptr<clsNumSimulations>& NumSimulations();
  const std::shared_ptr<clsPercentLinfinity>& PercentLinfinity();
  const std::shared_ptr<clsRandSeed>& RandSeed();
  const std::shared_ptr<clsSeasons>& Seasons();
  const std::shared_ptr<clsSRR>& SRR();
  const std::shared_ptr<clsTransientFishing>& TransientFishing();
  const std::shared_ptr<clsVonBertalanffy>& VonBertalanffy();
  const std::shared_ptr<clsYieldReferencePoints>& YieldReferencePoints();
  const std::shared_ptr<clsYPRReferencePoints>& YPRReferencePoints();
  const std::shared_ptr<clsFishery>& Fishery();

  // The management procedure of length-frequency runs and the inputs of a series of them.
  const std::shared_ptr<clsManagement>& Management();
  const std::shared_ptr<clsMgmtData>& MgmtParameters();
  // Length-frequency runs. LFSaveFish writes the fish after the record last read or written;
  // LFLoadFish reads the next of NumFish fish cyclically, from a position the model keeps for its
  // whole life, logging what fails. LFInitManagement primes the management procedure for a run
  // starting at F whose sample file is open.
  void LFSaveFish(const FishRecord& Fish, FishFile& File);
  void LFLoadFish(FishRecord& Fish, FishFile& File, std::int32_t NumFish);
  void LFInitManagement(double F, FishFile& FileNum);

  // The individual-fish run (clsSimpleModelLF*.cpp). LFInitialise builds MaxFish fish at the
  // settings' StartF into the open stock file and leaves the aggregate state in Stock (empty when
  // the starting equilibrium has no recruitment); false when that equilibrium is not viable.
  // LFCalculate runs the years into the sample file LFFileName and is true when cancelled;
  // LFOutcome tells the driver how the run ended, and why when it failed.
  bool LFInitialise(FishFile& StockFileNum, std::unique_ptr<clsStockState>& Stock, bool& Cancelled);
  bool LFCalculate(FishFile& StockFileNum, clsStockState& Stock, const std::string& LFFileName,
                   double& Linf, double& K, double& tZero, double& M, double& FTarget);
  void LFOneYear(FishFile& StockFileNum, clsStockState& Stock, double F, FishFile& SampleFileNum,
                 std::int32_t Year, clsProgress& Progress);
  const LFRunOutcome& LFOutcome() const { return lfOutcome_; }
  // True saves the uncertainty flags of the model's own parameters and makes them exact; false
  // puts the saved flags back.
  void LFRemoveRestoreUncertainty(bool Remove);
  // The steps of one fish, used by the two above; public so that each can be checked alone.
  void LFCreateFish(FishRecord& Fish, bool Reset);
  void LFUpdateFish(FishRecord& Fish, double& MeanLength);
  void LFDiedinDelt(std::int32_t Delt, double MeanLength, double F, double M, std::int32_t& Status);
  void LFStatusInDelt(std::int32_t Delt, double MeanLength, double F, double M,
                      std::int32_t& Status, double& Z);
  void LFMeanFishInDelt(FishRecord& Fish, double Z, std::int32_t NumDelts);
  // Copies NumFish records in random order: over File itself, or into Target when given.
  void LFMakeFileRandom(std::int32_t NumFish, FishFile& FileNum, FishFile* TargetFileNum = nullptr);
  // The identifier of the last fish made.
  std::int32_t LFFishCounter() const { return lfFishCounter_; }
  void LFFishCounter(std::int32_t value) { lfFishCounter_ = value; }

  // The oldest age class; 0 until a draw, the defaults or a cross-check sets it.
  std::int32_t MaximumAge() const { return maximumAge_; }
  // For a run that makes the parameters exact after the cross-check drew them.
  void MaximumAge(std::int32_t value) { maximumAge_ = value; }

  // The whole parameter file. An empty name asks the user for one; the chosen file becomes
  // ParameterFilename.
  LoadOutcome ReadParameters(std::string& FileName);
  SaveOutcome WriteParameters(std::string& FileName);

  // The natural-mortality dialog, after selecting MortalityType when it is not 0; a cancelled
  // dialog puts the previous method type back. 0 cancelled, 2 altered, 3 not changed.
  short ShowNaturalMortality(std::int32_t MortalityType);
  short ShowAgesAndLengths();
  // Whether the nine components every calculation needs are complete (all nine are asked).
  bool AllPropertiesEntered();
  void SetNothingEntered();
  // The stock's own parameters only.
  void SetNoParametersEntered();
  // Shares the growth values with the components that use them; once, at start-up.
  void DefaultLinks();
  // A complete example scenario.
  void DefaultParameters();

  // The oldest age class the model carries for this mortality; sets *MaxAgeChanged (never clears
  // it) when the maturity or capture age pushed it past the survival age.
  std::int32_t MaxAge(clsNaturalMortality& objMortality, bool* MaxAgeChanged = nullptr);
  // Whether an unexploited equilibrium exists for the current parameters; as EquilNoFishing, it
  // stores SSB0 and R0 on the relationship.
  bool UnexploitedEquilibriumPossible();

  // Fills every item of the status array, running the checks in the catalogue's order.
  void ParameterStatus(StatusArray& blnInconsistencies);
  // The cross-check before a calculation: 1, -1, -2 or 2 (cancelled). The dialog opens only
  // when a heeded warning is raised; passing ShowIgnore opens it always, whatever its value.
  std::int32_t CrossCheckParameters();
  std::int32_t CrossCheckParameters(bool ShowIgnore);
  // Whether warning `item` is heeded; error 9 for an item that is no warning.
  bool HeedWarning(int item) const;
  // Raised whenever a parameter dialog opened from the cross-check altered a value, so that the
  // main window can mark the parameters unsaved.
  long ChangeCount() const { return changeCount_; }

  // The population calculations over the components' current values (clsSimpleModelEngine.cpp).
  // State calculations report failure for a mortality of 0 or less, with zeros throughout.
  bool InitStockStateAtF(double F, double R, clsStockState& state, clsCatchRecord& catches);
  bool InitStockStateAtZero(double R, clsStockState& state);
  double MeanMassDuringDelt(double z, double stepsLived, long nd);
  // From the entered means; a component's error reaches the caller.
  double MaxSearchF();
  double MassAtAge(double age);
  // Outputs passed as null are not wanted.
  double YieldPerRecruit(double F, double* SSB = nullptr, double* FishableBiomass = nullptr,
                         double* TotalBiomass = nullptr);
  double CalculateEquilibrium(double dblF, double& dblSSBEquil, double& dblREquil,
                              clsStockState* objStock = nullptr,
                              clsCatchRecord* objCatches = nullptr);
  void EqmYieldvF(double F, double& Yield, double& r, double& SSB,
                  double* FishableBiomass = nullptr, double* TotalBiomass = nullptr);
  // Stores SSB0 and R0 on the model's own relationship.
  bool EquilNoFishing(clsStockState& ZeroState, double* SSB = nullptr,
                      double* FishableBiomass = nullptr, double* TotalBiomass = nullptr,
                      double* Recruitment = nullptr);
  // EquilNoFishing up to R0's recruits, into r0, for a state built on another thread
  // (InitStockStateAtZero(r0) on the values then taken). `built`: the state was built here after
  // all, because lines were logged on the way; ZeroState then holds it.
  bool UnexploitedRecruitment(clsStockState& ZeroState, double& r0, bool& built);
  // The per-recruit table over the per-recruit F range: 1 shown, 0 cancelled or impossible.
  short YieldPerRecruitStates();
  // Draws one simulation's values and sets MaximumAge; false when the user gave up.
  bool GenerateNewValues();
  bool UsesRandomness();
  // The current values as one simulation's snapshot, taken on the calling thread (reading a value
  // whose draw is due draws it), for evaluation on any thread.
  engine::SimulationValues TakeSimulationValues(bool withRelationship);
  // As TakeSimulationValues(true) right after EquilNoFishing, which has just copied the
  // relationship for its evaluator: that copy is handed over instead of made again.
  engine::SimulationValues TakeEquilibriumValues();
  // The values kept between years stay on this model.
  void OneYearFishing(clsStockState& objStockState, clsCatchRecord& objCatches,
                      double& StartRecruitment, double dblFMort, bool blnInitialise);
  bool SimulateFishing(const clsStockState& ZeroState, long NumYears, std::span<const double> F,
                       std::span<double> Yield, std::span<double> Recruitment,
                       std::span<double> SSB, std::span<double> FishableBiomass,
                       std::span<double> TotalBiomass);
  void PrintUncertainValues();

  // Reference points; an F of -1 means not found. The absolute searches use the relationship's
  // SSB0 and R0 as EquilNoFishing left them.
  void CalculateMSY(double& Fmsy, double& MSY, double& SSB, double& FishableBiomass,
                    double& TotalBiomass, double& Rmsy);
  void BiomassTargetFind(const clsStockState& ZeroState, double BiomassTarget,
                         std::int32_t BiomassType, double& F, double& Yield, double& SSB,
                         double& FishableBiomass, double& TotalBiomass, double& Recruitment);
  void YPRBiomassTargetFind(double BiomassTarget, std::int32_t BiomassType, double& F,
                            double& Yield, double& SSB, double& FishableBiomass,
                            double& TotalBiomass);
  void FNoughtPoint(double F0x, double& F, double& Yield, double& SSB, double& FishableBiomass,
                    double& TotalBiomass);

 private:
  struct EngineState;
  // The components the engine reads; handing out the relationship this way does not count as
  // handing it out for change.
  engine::ModelComponents Components();
  // The evaluator over the current values: the per-recruit values are taken at every call, the
  // relationship's copy only when the relationship may have changed since it was taken.
  engine::PopulationModel& Evaluator(bool withRelationship);

  std::int32_t CrossCheck(bool alwaysShow);

  std::int32_t maximumAge_ = 0;
  std::shared_ptr<clsEquilibrium> yield_;
  std::shared_ptr<clsEquilibrium> yieldPerRecruit_;
  std::shared_ptr<clsYPRReferencePoints> yprReferencePoints_;
  std::shared_ptr<clsYieldReferencePoints> yieldReferencePoints_;
  std::shared_ptr<clsTransientFishing> transientFishing_;
  std::shared_ptr<clsLengthFrequency> lengthFrequency_;
  std::shared_ptr<clsAgesAndLengths> agesAndLengths_;
  std::shared_ptr<clsSeasons> seasons_;
  std::shared_ptr<clsSRR> srr_;
  std::shared_ptr<clsVonBertalanffy> vonBert_;
  std::shared_ptr<clsLengthWeight> lengthWeight_;
  std::shared_ptr<clsNaturalMortality> naturalMortality_;
  std::shared_ptr<clsRandSeed> randSeed_;
  std::shared_ptr<clsNumSimulations> numSimulations_;
  std::shared_ptr<clsPercentLinfinity> percentLinfinity_;
  std::string name_;
  crosscheck::Flags heedWarnings_{};
  std::shared_ptr<clsFishery> fishery_;
  std::string defaultDrive_;
  std::string defaultDirectory_;
  std::string parameterFilename_;
  bool parameterFileSaved_ = false;
  bool parameterFileLoaded_ = false;
  double tempTotCatch_ = 0;
  long changeCount_ = 0;
  std::shared_ptr<EngineState> engine_;
  // False whenever the relationship was handed out, drawn or given SSB0 and R0.
  bool relationshipCurrent_ = false;
  std::shared_ptr<clsManagement> management_;
  std::shared_ptr<clsMgmtData> mgmtData_;
  std::int32_t lfReadPosition_ = 0;
  std::int32_t lfFishCounter_ = 0;
  // The covariance matrix is the run's, not one fish's: a failed draw is logged once a run.
  bool lfCovarianceLogged_ = false;
  LFRunOutcome lfOutcome_;
  std::array<bool, 18> lfSavedUncertain_{};  // index 0 unused
};
