#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/DriverServices.h"
#include "main/model/CrossCheckDialog.h"
#include "main/model/clsSimpleModel.h"
#include "main/model/tests/ModelTestSupport.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "platform/Folders.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "results/FCurveResults.h"
#include "results/clsTransientResults.h"
#include "results/clsYPRResults.h"
#include "results/clsYieldResults.h"

namespace drivertest {

// A cross-check dialog that answers Cancel.
class CancelledCheck : public CrossCheckDialog {
 public:
  void ShowModal() override {}
  bool mblnOK() const override { return false; }
};

// A cross-check dialog where the user ignores every warning and presses OK.
class IgnoringCheck : public CrossCheckDialog {
 public:
  void ShowModal() override {
    for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
      HeedWarnings(i, false);
    }
  }
};

// Installs a cross-check dialog for the life of the object.
class CheckDialog {
 public:
  explicit CheckDialog(CrossCheckDialogFactory factory)
      : previous_(SetCrossCheckDialogFactory(std::move(factory))) {}
  ~CheckDialog() { SetCrossCheckDialogFactory(previous_); }
  CheckDialog(const CheckDialog&) = delete;
  CheckDialog& operator=(const CheckDialog&) = delete;

 private:
  CrossCheckDialogFactory previous_;
};

inline std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary result files that exist now, anywhere under the private temporary folder.
inline long TempResultFilesNow() {
  long count = 0;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(platform::TempFolder(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("tmp", 0) == 0 && it->path().extension() == ".tmp") ++count;
  }
  return count;
}

// What a test sees of a driver's run: status lines, locks and focus in order, the progress,
// Cancel pressed at a chosen poll, and the collection given to ShowResults with its files read
// at that moment.
class RecordingServices : public drivers::DriverServices {
 public:
  struct Shown {
    long NumSimulations = 0, NumFLevels = 0;
    double StartF = 0, StepF = 0;
    std::string Absolute, Relative;
    // Where the absolute file was.
    std::string AbsolutePath;
  };

  class Progress : public drivers::DriverProgress {
   public:
    explicit Progress(RecordingServices& owner) : owner_(owner) {}
    void Max(short value) override { owner_.events.push_back("max " + std::to_string(value)); }
    void Value(short value) override { owner_.values.push_back(value); }
    bool CancelPressed() override {
      ++owner_.polls;
      if (owner_.cancelAtPoll > 0 && owner_.polls >= owner_.cancelAtPoll) owner_.cancelled = true;
      return owner_.cancelled;
    }
    void Caption(const std::string& text) override { owner_.events.push_back("caption " + text); }

   private:
    RecordingServices& owner_;
  };

  RecordingServices() { modeltest::Consistent(model); }

  clsSimpleModel& Model() override { return model; }
  void CurrentStatus(const std::string& Text) override { status.push_back(Text); }
  void ResultOfShowingForm(const std::string& Description, std::int32_t ResultCode) override {
    static const char* const kSuffix[] = {"... cancelled", "... finished", " altered",
                                          " not changed"};
    status.push_back(Description + kSuffix[ResultCode & 3]);
    if (ResultCode == 2) events.push_back("unsaved");
  }
  void TakeRemedyChanges() override {}
  void Enabled(bool enabled) override { events.push_back(enabled ? "unlock" : "lock"); }
  void Refresh() override {}
  void SetFocus() override { events.push_back("focus"); }
  void ProcessEvents() override {}
  std::unique_ptr<drivers::DriverProgress> NewProgress() override {
    events.push_back("progress");
    return std::make_unique<Progress>(*this);
  }
  drivers::DriverProgress& OwnProgress() override { return own_; }
  short ShowResults(FCurveResults& collection) override {
    shown.push_back({collection.NumSimulations(), collection.NumFLevels(), collection.StartF(),
                     collection.StepF(), Bytes(collection.AbsoluteFile().Path()),
                     Bytes(collection.RelativeFile().Path()), collection.AbsoluteFile().Path()});
    return 1;
  }
  // The input dialog is the window's: here it answers as that dialog without a responder does,
  // with Cancel. The window's tests give the services the dialog itself.
  std::optional<SSBRefPtInputs> AskSSBRefPtInputs() override { return {}; }
  void ShowSSBRefPt1(const std::string& strInitialF, const std::string& strConverge,
                     const std::string& strResult, const std::string& strNumSims) override {
    ssbRefPt.push_back({strInitialF, strConverge, strResult, strNumSims});
  }

  // A reference-point collection as shown: per state (in the collection's order, the unexploited
  // state last) its quantities simulation by simulation, empty for a state not chosen.
  struct ShownPoints {
    long NumSimulations = 0;
    std::vector<std::vector<double>> States;
    clsTargets Targets;
  };
  template <class State, int Q>
  static std::vector<double> Flat(State& state, long n,
                                  double (State::*const (&get)[Q])(long) const) {
    std::vector<double> values;
    if (state.NumSimulations() != n) return values;
    for (long i = 1; i <= n; ++i) {
      for (auto quantity : get) values.push_back((state.*quantity)(i));
    }
    return values;
  }
  short ShowResults(clsYPRResults& c) override {
    using S = clsYPRState;
    static double (S::*const get[5])(long)
        const = {&S::F, &S::Yield, &S::SSB, &S::FishableBiomass, &S::TotalBiomass};
    using Z = clsYPRZeroState;
    static double (Z::*const zero[3])(long)
        const = {&Z::SSB0, &Z::FishableBiomass0, &Z::TotalBiomass0};
    const long n = c.NumSimulations();
    ShownPoints record{n, {}, *c.mobjTargets()};
    for (const auto& state : {c.MaxYPR(), c.F01(), c.F0x(), c.SSBTarget(),
                              c.FishableBiomassTarget(), c.TotalBiomassTarget()}) {
      record.States.push_back(Flat(*state, n, get));
    }
    record.States.push_back(Flat(*c.AbsenceFishing(), n, zero));
    points.push_back(record);
    return 1;
  }
  short ShowResults(clsYieldResults& c) override {
    using S = clsYieldState;
    static double (S::*const get[6])(long)
        const = {&S::F, &S::Yield, &S::Recruitment, &S::SSB, &S::FishableBiomass, &S::TotalBiomass};
    using Z = clsYieldZeroState;
    static double (Z::*const zero[4])(long)
        const = {&Z::R0, &Z::SSB0, &Z::FishableBiomass0, &Z::TotalBiomass0};
    const long n = c.NumSimulations();
    ShownPoints record{n, {}, *c.mobjTargets()};
    for (const auto& state :
         {c.MSY(), c.SSBTarget(), c.FishableBiomassTarget(), c.TotalBiomassTarget()}) {
      record.States.push_back(Flat(*state, n, get));
    }
    record.States.push_back(Flat(*c.AbsenceFishing(), n, zero));
    points.push_back(record);
    return 1;
  }
  // NumFLevels holds the number of years, StartF the F of year 0.
  short ShowResults(clsTransientResults& c) override {
    transient.push_back({c.NumSimulations(), c.NumYears(), c.F(0), 0,
                         Bytes(c.AbsoluteFile().Path()), Bytes(c.RelativeFile().Path()),
                         c.AbsoluteFile().Path()});
    return 1;
  }

  clsSimpleModel model;
  std::vector<ShownPoints> points;
  std::vector<Shown> transient;
  std::vector<std::string> status, events;
  std::vector<short> values;
  std::vector<Shown> shown;
  // The four texts of each transient SSB result box.
  std::vector<std::vector<std::string>> ssbRefPt;
  long polls = 0, cancelAtPoll = 0;
  bool cancelled = false;

 private:
  Progress own_{*this};
};

// The doubles of a result file.
inline std::vector<double> Doubles(const std::string& bytes) {
  std::vector<double> values(bytes.size() / sizeof(double));
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(double));
  return values;
}

// Makes a value uncertain, lognormal with this CV.
inline void Uncertain(const std::shared_ptr<clsDualval>& value, double cv) {
  value->DistributionType(uncDTLognormal);
  value->CV(cv);
  value->UseUncertain(true);
}

// The default scenario without anything drawn.
inline void Certain(clsSimpleModel& model) {
  for (const auto& value :
       {model.SRR()->BevHoltSteepness()->R0(), model.VonBertalanffy()->Linfinity(),
        model.VonBertalanffy()->K(), model.NaturalMortality()->FixedNaturalMortality()->FixedM()}) {
    value->UseUncertain(false);
  }
  model.SRR()->RecruitmentCV(0);
}

// The default scenario with more of its values drawn.
inline void EveryValueUncertain(clsSimpleModel& model) {
  Uncertain(model.AgesAndLengths()->Tc(), 0.1);
  Uncertain(model.AgesAndLengths()->Tm(), 0.1);
  Uncertain(model.LengthWeight()->Alpha(), 0.1);
  Uncertain(model.LengthWeight()->Beta(), 0.02);
  Uncertain(model.SRR()->BevHoltSteepness()->Steepness(), 0.05);
}

// Six years, F 800 from year 3 and capture from age 0: the stock dies out, its recruitment
// becomes exactly 0 and the recruitment draws stop.
inline void EmptyingSchedule(clsSimpleModel& model) {
  clsTransientFishing& fishing = *model.TransientFishing();
  fishing.NumYears(6);
  fishing.NumPairs(1);
  fishing.FData(0, 0, 3);
  fishing.FData(1, 0, 800);
  model.AgesAndLengths()->Tc()->Value(0);
}

}  // namespace drivertest
