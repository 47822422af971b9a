#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "main/clsSimpleModel.h"
#include "main/drivers/DriverServices.h"
#include "results/clsYPRResults.h"

namespace bench {

// The main window reduced to nothing for the benches: no status bar, no progress window, no result
// window. Cancel is an atomic flag another thread may set; what the run showed is kept to check it
// finished.
class QuietServices final : public drivers::DriverServices {
 public:
  class Progress final : public drivers::DriverProgress {
   public:
    explicit Progress(QuietServices& owner) : owner_(owner) {}
    void Max(short) override {}
    void Value(short value) override { owner_.appended = value; }
    bool CancelPressed() override { return owner_.cancel.load(); }
    void Caption(const std::string&) override {}

   private:
    QuietServices& owner_;
  };

  clsSimpleModel& Model() override { return model; }
  void CurrentStatus(const std::string&) override {}
  void ResultOfShowingForm(const std::string&, std::int32_t) override {}
  void TakeRemedyChanges() override {}
  void Enabled(bool) override {}
  void Refresh() override {}
  void SetFocus() override {}
  void ProcessEvents() override {}
  std::unique_ptr<drivers::DriverProgress> NewProgress() override {
    return std::make_unique<Progress>(*this);
  }
  drivers::DriverProgress& OwnProgress() override { return own_; }
  short ShowResults(FCurveResults&) override {
    curveShown = true;
    return 1;
  }
  short ShowResults(clsYPRResults& c) override {
    referencePointSimulations = c.NumSimulations();
    return 1;
  }
  short ShowResults(clsYieldResults&) override { return 1; }
  short ShowResults(clsTransientResults&) override {
    projectionsShown = true;
    return 1;
  }
  void ShowSSBRefPt1(const std::string&, const std::string&, const std::string&,
                     const std::string&) override {
    searchAnswered = true;
  }

  clsSimpleModel model;
  std::atomic<bool> cancel{false};
  // The progress window's last value.
  std::atomic<short> appended{0};
  bool curveShown = false;
  bool projectionsShown = false;
  bool searchAnswered = false;
  long referencePointSimulations = 0;

 private:
  Progress own_{*this};
};

}  // namespace bench
