#pragma once
#include <array>
#include <memory>
#include <string>

#include "errors/RaisedError.h"
#include "results/clsSimulationParameters.h"
#include "results/clsTargets.h"

// What the two reference-point collections share: the choices of DoReferencePoints, the states
// of the chosen reference points (N of class State), the unexploited state, the parameter record
// and the targets record. Refusals raise error 100 to the caller; nothing is computed here.
template <typename State, typename ZeroState, int N>
class ReferencePointResults {
 public:
  // Created on the first read.
  std::shared_ptr<clsTargets> mobjTargets() {
    if (!targets_) targets_ = std::make_shared<clsTargets>();
    return targets_;
  }
  void mobjTargets(std::shared_ptr<clsTargets> targets) { targets_ = std::move(targets); }
  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  // Sizes every chosen state and the parameter record; error 100 before DoReferencePoints.
  void NumSimulations(long count) {
    if (!chosen_) {
      throw RaisedError(
          100, "You must call DoReferencePoints before\ryou enter the number of simulations");
    }
    numSimulations_ = count;
    numSimulationsEntered_ = true;
    for (int k = 0; k < N; ++k) {
      if (doStates_[k]) Held(states_[k])->NumSimulations(count);
    }
    if (doAbsenceFishing_) Held(absenceFishing_)->NumSimulations(count);
    if (doParameters_) Held(parameters_)->NumSimulations(count);
  }
  long NumSimulations() const { return numSimulations_; }

  std::shared_ptr<ZeroState> AbsenceFishing() { return Checked(absenceFishing_); }
  void AbsenceFishing(std::shared_ptr<ZeroState> state) { Replace(absenceFishing_, state); }
  std::shared_ptr<clsSimulationParameters> Parameters() { return Checked(parameters_); }
  void Parameters(std::shared_ptr<clsSimulationParameters> record) { Replace(parameters_, record); }

  // Clears the choices; the count, the states and the records stay.
  void SetNothingEntered() {
    doStates_.fill(false);
    doAbsenceFishing_ = false;
    doParameters_ = false;
    chosen_ = false;
  }

 protected:
  explicit ReferencePointResults(std::string name) : name_(std::move(name)) { SetNothingEntered(); }

  void Choose(const std::array<bool, N>& states, bool DoAbsenceFishing, bool DoParameters) {
    doStates_ = states;
    doAbsenceFishing_ = DoAbsenceFishing;
    doParameters_ = DoParameters;
    chosen_ = true;
  }
  std::shared_ptr<State> StateAt(int k) { return Checked(states_[k]); }
  void StateAt(int k, std::shared_ptr<State> state) { Replace(states_[k], state); }

  bool NumSimulationsEntered() const { return numSimulationsEntered_; }
  // What Show gives the window: the chosen objects, created empty where there are none.
  std::shared_ptr<State> ChosenState(int k) { return doStates_[k] ? Held(states_[k]) : nullptr; }
  std::shared_ptr<ZeroState> ChosenAbsenceFishing() {
    return doAbsenceFishing_ ? Held(absenceFishing_) : nullptr;
  }
  std::shared_ptr<clsSimulationParameters> ChosenParameters() {
    return doParameters_ ? Held(parameters_) : nullptr;
  }

 private:
  template <typename T>
  static const std::shared_ptr<T>& Held(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<T>();
    return slot;
  }
  void RequireNumSimulations() const {
    if (!numSimulationsEntered_) {
      throw RaisedError(100, "Number of simulations has not been entered yet.");
    }
  }
  template <typename T>
  std::shared_ptr<T> Checked(std::shared_ptr<T>& slot) {
    RequireNumSimulations();
    return Held(slot);
  }
  template <typename T>
  void Replace(std::shared_ptr<T>& slot, std::shared_ptr<T> value) {
    RequireNumSimulations();
    slot = std::move(value);
  }

  std::shared_ptr<clsTargets> targets_;
  std::string name_;
  long numSimulations_ = 0;
  std::array<std::shared_ptr<State>, N> states_{};
  std::shared_ptr<ZeroState> absenceFishing_;
  std::shared_ptr<clsSimulationParameters> parameters_;
  std::array<bool, N> doStates_{};
  bool doAbsenceFishing_ = false;
  bool doParameters_ = false;
  bool chosen_ = false;
  bool numSimulationsEntered_ = false;
};
