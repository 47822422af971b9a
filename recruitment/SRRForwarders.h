/*
 * Supplies the clsGenericSRR overrides for a relationship class by forwarding each to Self's own
 * member through the static cast in self(). Every forward goes through Forward, which follows
 * Self::kForwardersTrap. It either lets an exception reach the caller, or logs it under a Place of
 * kind, procedure and Self::kOwner and returns a value-initialised result. Self must provide
 * kType, kOwner, kForwardersTrap and each forwarded member, and Base's constructors are inherited.
 */
#pragma once
#include <string>
#include <type_traits>

#include "errors/RaisedError.h"
#include "recruitment/SRRSupport.h"
#include "recruitment/clsGenericSRR.h"

namespace srr {

// A relationship's answers to clsGenericSRR: each forwards to the relationship's own member of
// the same name. Self names itself in kOwner and says in kForwardersTrap whether the answers log
// their own errors (and give a default result) or let them reach the caller. Base is
// clsGenericSRR or a body shared by several relationships.
template <class Self, class Base = clsGenericSRR>
class SRRForwarders : public Base {
 public:
  // Self names its type in kType; every kind holds R0 and SSB0.
  SRRTypes Type() const override { return Self::kType; }
  // R0 comes first, then SSB0; UncertainValues appends its shape parameter after these.
  SRRValues UnfishedValues() override { return {{"R0", self().R0()}, {"SSB0", self().SSB0()}}; }

 protected:
  using Base::Base;

  void clsGenericSRR_Name(const std::string& name) override {
    Forward("PROPERTY LET", "clsGenericSRR_Name", [&] { self().Name(name); });
  }
  std::string clsGenericSRR_Name() override {
    return Forward("PROPERTY GET", "clsGenericSRR_Name",
                   [&] { return std::string(self().Name()); });
  }
  double clsGenericSRR_R0() override {
    return Forward("PROPERTY GET", "clsGenericSRR_R0", [&] { return CurrentValue(*self().R0()); });
  }
  double clsGenericSRR_SSB0() override {
    return Forward("PROPERTY GET", "clsGenericSRR_SSB0",
                   [&] { return CurrentValue(*self().SSB0()); });
  }
  void clsGenericSRR_ReadParameters(const std::string& FileName) override {
    Forward("SUB", "clsGenericSRR_ReadParameters", [&] { self().ReadParameters(FileName); });
  }
  void clsGenericSRR_WriteParameters(const std::string& FileName) override {
    Forward("SUB", "clsGenericSRR_WriteParameters", [&] { self().WriteParameters(FileName); });
  }
  void clsGenericSRR_Copy(clsGenericSRR& x) override {
    Forward("SUB", "clsGenericSRR_Copy", [&] {
      // Copying works only between relationships of the same class; any other throws error 13,
      // which Forward logs or passes on like any other error.
      Self* same = dynamic_cast<Self*>(&x);
      if (!same) throw RaisedError(13, "Type mismatch");
      self().Copy(*same);
    });
  }
  short clsGenericSRR_Show() override {
    return Forward("FUNCTION", "clsGenericSRR_Show", [&] { return self().Show(); });
  }
  bool clsGenericSRR_AllPropertiesEntered() override {
    return Forward("FUNCTION", "clsGenericSRR_AllpropertiesEntered",
                   [&] { return self().AllPropertiesEntered(); });
  }
  void clsGenericSRR_SetNothingEntered() override {
    Forward("SUB", "clsGenericSRR_SetNothingEntered", [&] { self().SetNothingEntered(); });
  }
  void clsGenericSRR_GenerateNewValues() override {
    Forward("SUB", "clsGenericSRR_GenerateNewValues", [&] { self().GenerateNewValues(); });
  }
  bool clsGenericSRR_UsesRandomness() override {
    return Forward("FUNCTION", "clsGenericSRR_UsesRandomness",
                   [&] { return self().UsesRandomness(); });
  }
  double clsGenericSRR_Recruitment(double SSB) override {
    return Forward("FUNCTION", "clsGenericSRR_Recruitment",
                   [&] { return self().Recruitment(SSB); });
  }
  void clsGenericSRR_Equilibrium(double Rarb, double SSBarb, double& Requil,
                                 double& SSBequil) override {
    Forward("SUB", "clsGenericSRR_Equilibrium",
            [&] { self().Equilibrium(Rarb, SSBarb, Requil, SSBequil); });
  }
  bool clsGenericSRR_FindSetSSB0R0(double Rarb, double SSBarb) override {
    return Forward("FUNCTION", "clsGenericSRR_FindSetSSB0R0",
                   [&] { return self().FindSetSSB0R0(Rarb, SSBarb); });
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }

  template <typename Step>
  static auto Forward(const char* kind, const char* procedure, Step&& step) -> decltype(step()) {
    // Because of if constexpr, a Self that does not trap gets no try block at all.
    if constexpr (!Self::kForwardersTrap) {
      return step();
    } else {
      try {
        return step();
      } catch (...) {
        // Trap receives only the place; nothing is rethrown, so the caller carries on.
        Trap(Place{kind, procedure, Self::kOwner});
        // Example: in a trapping kind, a failing clsGenericSRR_R0 returns 0.0, clsGenericSRR_Show
        // returns 0 and clsGenericSRR_UsesRandomness returns false; void steps just return.
        if constexpr (!std::is_void_v<decltype(step())>) return decltype(step()){};
      }
    }
  }
};

}  // namespace srr
