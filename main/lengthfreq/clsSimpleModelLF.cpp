/*
 * Links the simple model to the length-frequency management: the management object and its data
 * are created on first use, fish records are saved and loaded one at a time, and LFInitManagement
 * fills management with the run's counts, age range, starting F and stock file.
 */
#include <limits>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "fishing/clsLengthFrequency.h"
#include "main/lengthfreq/LFTrap.h"
#include "main/lengthfreq/clsManagement.h"
#include "main/lengthfreq/clsMgmtData.h"
#include "main/model/clsSimpleModel.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"

namespace {

errors::TrapSite ModelSite(const char* procedure) {
  return {"SUB", procedure, "clsSimpleModel", "Orvanta.exe"};
}

// Narrows with a range check, so a count too large for 32 bits raises error 6 instead of wrapping.
std::int32_t Whole32(long value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw RaisedError(6, "Overflow");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

// Created on the first call; every later call returns the same shared object.
const std::shared_ptr<clsManagement>& clsSimpleModel::Management() {
  if (!management_) management_ = std::make_shared<clsManagement>();
  return management_;
}

const std::shared_ptr<clsMgmtData>& clsSimpleModel::MgmtParameters() {
  if (!mgmtData_) mgmtData_ = std::make_shared<clsMgmtData>();
  return mgmtData_;
}

void clsSimpleModel::LFSaveFish(const FishRecord& Fish, FishFile& File) { File.WriteNext(Fish); }

void clsSimpleModel::LFLoadFish(FishRecord& Fish, FishFile& File, std::int32_t NumFish) {
  // Once per fish read: the trap's texts are composed only when the read fails.
  lftrap::Run("SUB", "LFLoadFish", [&] {
    // A run reads on from where the last read stopped; a new population starts at record 1.
    lfReadPosition_ = lfReadPosition_ >= NumFish ? 1 : lfReadPosition_ + 1;
    File.Read(lfReadPosition_, Fish);
  });
}

void clsSimpleModel::LFInitManagement(double F, FishFile& FileNum) {
  const errors::TrapSite site = ModelSite("LFInitManagement");
  clsManagement& management = *Management();
  // Each count is narrowed inside its own trap, so an overflowing count is reported and only that
  // setting is skipped.
  errors::RunTrapped(site, [&] { management.NumYears(Whole32(LengthFrequency()->NumYears())); });
  errors::RunTrapped(site,
                     [&] { management.SampleSize(Whole32(LengthFrequency()->SampleSize())); });
  management.AgeFMin(0);
  management.AgeFMax(MaximumAge());
  management.AgeFStep(1);
  management.TrueF(0, F);
  management.FileNum(&FileNum);
}
