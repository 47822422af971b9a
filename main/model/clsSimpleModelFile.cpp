#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "equilibrium/clsEquilibrium.h"
#include "equilibrium/clsFishery.h"
#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "errors/ErrorCapture.h"
#include "errors/Trap.h"
#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/PairArray.h"
#include "parameters/ParameterFileSave.h"
#include "parameters/Value.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRWParameters.h"
#include "parameters/clsRandSeed.h"
#include "platform/MessageBox.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/clsGenericSRR.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

namespace {

constexpr const char* kPrefix = "Name = ";
constexpr std::size_t kPrefixLength = 7;

// One pair of the model block: its key and the model's component that it names.
template <typename Component>
struct ComponentPair {
  const char* key;
  const std::shared_ptr<Component>& (clsSimpleModel::*component)();
};

template <typename Component>
constexpr ComponentPair<Component> Pair(
    const char* key, const std::shared_ptr<Component>& (clsSimpleModel::*component)()) {
  return {key, component};
}

// The model block's pairs after its name, in file order; the components' own blocks are written
// in the same order. A file is read in the order of its own model block.
constexpr std::tuple kComponents{
    Pair("mobjAgesAndLengths", &clsSimpleModel::AgesAndLengths),
    Pair("mobjSeasons", &clsSimpleModel::Seasons),
    Pair("mobjSRR", &clsSimpleModel::SRR),
    Pair("mobjVonBert", &clsSimpleModel::VonBertalanffy),
    Pair("mobjLengthWeight", &clsSimpleModel::LengthWeight),
    Pair("mobjNaturalMortality", &clsSimpleModel::NaturalMortality),
    Pair("mobjYield", &clsSimpleModel::EqmYield),
    Pair("mobjTransientFishing", &clsSimpleModel::TransientFishing),
    Pair("mobjYieldPerRecruit", &clsSimpleModel::EqmYieldPerRecruit),
    Pair("mobjYPRReferencePoints", &clsSimpleModel::YPRReferencePoints),
    Pair("mobjYieldReferencePoints", &clsSimpleModel::YieldReferencePoints),
    Pair("mobjRandSeed", &clsSimpleModel::RandSeed),
    Pair("mobjNumSimulations", &clsSimpleModel::NumSimulations),
    Pair("mobjFishery", &clsSimpleModel::Fishery)};
constexpr int kComponentPairs = static_cast<int>(std::tuple_size_v<decltype(kComponents)>);

// Calls visit with each pair of the table, in its order.
template <typename Visit>
void ForEachComponent(Visit&& visit) {
  std::apply([&](const auto&... pair) { (visit(pair), ...); }, kComponents);
}

errors::TrapSite Site(const char* procedure) {
  return {"SUB", procedure, "clsSimpleModel", orvanta::kDeliverable};
}

// Writes one component's blocks; a block reported as not written spoils the whole save.
template <typename Component>
void WriteComponent(Component& component, ParameterFileSave& save) {
  const bool written = errors::RunTrapped(Site("WriteParameters"), [&] {
    if constexpr (std::is_same_v<decltype(component.WriteParameters(std::string())), bool>) {
      if (!component.WriteParameters(save.WorkingFileName())) save.Failed();
    } else {
      component.WriteParameters(save.WorkingFileName());
    }
  });
  if (!written) save.Failed();
}

// The text after "Name = "; empty when the value is shorter.
std::string BlockName(const Value& value) {
  const std::string text = ValueToText(value);
  return text.size() > kPrefixLength ? text.substr(kPrefixLength) : std::string();
}

// The stored contents of a new value, in the object that the components share. The name stays:
// it names the block the value reads.
void Renew(const std::shared_ptr<clsDualval>& value, const std::shared_ptr<clsDualval>& fresh) {
  const std::string name = value->Name();
  *value = *fresh;
  value->Name(name);
}

// Every value that a parameter file holds back as in a new model, so that nothing of the file
// loaded before shows where the next file enters nothing: not in a dialog's comparison, not on
// the screen, not in the next save. The objects themselves stay, shared as they were linked; the
// percentage of Linfinity and the length-frequency settings are no file's values.
void RenewFileValues(clsSimpleModel& model) {
  clsVonBertalanffy& growth = *model.VonBertalanffy();
  {
    clsVonBertalanffy fresh;
    Renew(growth.Linfinity(), fresh.Linfinity());
    Renew(growth.K(), fresh.K());
    Renew(growth.T0(), fresh.T0());
    growth.Name(fresh.Name());
  }
  {
    clsLengthWeight fresh;
    clsLengthWeight& weight = *model.LengthWeight();
    Renew(weight.Alpha(), fresh.Alpha());
    Renew(weight.Beta(), fresh.Beta());
    weight.Name(fresh.Name());
  }
  {
    clsAgesAndLengths fresh;
    clsAgesAndLengths& ages = *model.AgesAndLengths();
    Renew(ages.Lm(), fresh.Lm());
    Renew(ages.Tm(), fresh.Tm());
    Renew(ages.Lc(), fresh.Lc());
    Renew(ages.Tc(), fresh.Tc());
    ages.Name(fresh.Name());
  }
  {
    clsNaturalMortality& mortality = *model.NaturalMortality();
    Renew(mortality.FixedNaturalMortality()->FixedM(), clsFixedNaturalMortality().FixedM());
    Renew(mortality.PaulyNaturalMortality()->Temperature(),
          clsPaulyNaturalMortality().Temperature());
    clsNaturalMortality fresh;
    fresh.FixedNaturalMortality(mortality.FixedNaturalMortality());
    fresh.PaulyNaturalMortality(mortality.PaulyNaturalMortality());
    mortality = fresh;
  }
  {
    clsSRR& srr = *model.SRR();
    for (const srr::Kind& kind : srr::Kinds()) {
      const SRRValues values = srr.Relationship(kind.type)->Values();
      const SRRValues fresh = kind.create()->Values();
      for (std::size_t i = 0; i < values.size(); ++i) Renew(values[i].value, fresh[i].value);
    }
    clsSRR fresh;
    fresh.ShareRelationships(srr);
    srr = fresh;
  }
  *model.Seasons() = clsSeasons();
  *model.EqmYield() = clsEquilibrium();
  model.EqmYield()->Name("Yield");
  *model.EqmYieldPerRecruit() = clsEquilibrium();
  model.EqmYieldPerRecruit()->Name("Yield-per-recruit");
  *model.TransientFishing() = clsTransientFishing();
  *model.YPRReferencePoints() = clsYPRReferencePoints();
  *model.YieldReferencePoints() = clsYieldReferencePoints();
  *model.NumSimulations() = clsNumSimulations();
  *model.Fishery() = clsFishery();
  // The seed the random numbers run from is the session's, not the file's.
  model.RandSeed()->Name(clsRandSeed().Name());
}

bool HasModelBlock(const PairArray& pairs) {
  for (int row = 1; row <= pairs.LastRow(); ++row) {
    if (const auto* key = std::get_if<std::string>(&pairs.Key(row)); key && !key->empty()) {
      return true;
    }
  }
  return false;
}

}  // namespace

LoadOutcome clsSimpleModel::ReadParameters(std::string& FileName) {
  clsRWParameters reader;
  std::string chosen;
  errors::RunTrapped(Site("ReadParameters"), [&] {
    chosen = FileName.empty() ? reader.GetOpenFileName() : reader.GetOpenFileName(FileName);
  });
  const std::string previousFilename = parameterFilename_;
  parameterFileLoaded_ = reader.ParameterFileLoaded();
  parameterFilename_ = reader.FileName();
  // A cancelled dialog reads nothing, also when a name was proposed.
  if (chosen.empty() || reader.FileName().empty()) return LoadOutcome::Cancelled;

  // Every component reads its blocks from the file as it was read and indexed once here.
  const clsRWParameters::ReadOnce readOnce;
  PairArray pairs;
  errors::RunTrapped(Site("ReadParameters"), [&] {
    pairs = reader.ReadParameters(name_, static_cast<long>(kComponentPairs));
  });
  if (!reader.Refusal().empty() || !HasModelBlock(pairs)) {
    parameterFileLoaded_ = false;
    parameterFilename_ = previousFilename;
    const std::string what = reader.Refusal().empty()
                                 ? "This file is not a parameter file:\r" + reader.FileName()
                                 : "The parameters cannot be loaded from:\r" + reader.FileName() +
                                       "\r\rIt " + reader.Refusal() + ".";
    platform::MsgBox(what + "\r\rThe parameters were not changed.", platform::box::Exclamation,
                     "Load parameters");
    return LoadOutcome::Refused;
  }

  errors::RunTrapped(Site("ReadParameters"), [&] { RenewFileValues(*this); });
  errors::RunTrapped(Site("ReadParameters"), [&] { SetNothingEntered(); });
  const std::string file = reader.FileName();
  // The two F ranges of an older file may name one block; the later range then reads the second.
  std::optional<std::string> firstRangeBlock;
  bool rangesShareName = false;
  const auto readRange = [&](clsEquilibrium& range, const std::string& block) {
    range.Name(block);
    int occurrence = 1;
    if (firstRangeBlock && *firstRangeBlock == block) {
      occurrence = 2;
      rangesShareName = true;
    } else if (!firstRangeBlock) {
      firstRangeBlock = block;
    }
    range.ReadParameters(file, occurrence);
  };

  for (int row = 1; row <= pairs.LastRow(); ++row) {
    errors::RunTrapped(Site("ReadParameters"), [&] {
      const auto* key = std::get_if<std::string>(&pairs.Key(row));
      if (key == nullptr) return;
      const std::string block = BlockName(pairs.Val(row));
      // Only the component that the key names is reached.
      ForEachComponent([&](const auto& pair) {
        if (*key != pair.key) return;
        auto& component = *(this->*pair.component)();
        if constexpr (std::is_same_v<std::decay_t<decltype(component)>, clsEquilibrium>) {
          readRange(component, block);
        } else {
          component.Name(block);
          component.ReadParameters(file);
        }
      });
    });
  }
  // The next save writes the two ranges as distinct blocks.
  if (rangesShareName) {
    EqmYield()->Name("Yield");
    EqmYieldPerRecruit()->Name("Yield-per-recruit");
  }
  return LoadOutcome::Loaded;
}

SaveOutcome clsSimpleModel::WriteParameters(std::string& FileName) {
  clsRWParameters writer;
  errors::RunTrapped(Site("WriteParameters"), [&] {
    // The old file stays until the new one is complete.
    if (FileName.empty()) {
      writer.GetSaveFileName(Value(), false);
    } else {
      writer.GetSaveFileName(FileName, false);
    }
  });
  parameterFileSaved_ = writer.ParameterFileSaved();
  parameterFilename_ = writer.FileName();
  if (!parameterFileSaved_) return SaveOutcome::Cancelled;

  // One failed save is one line in the error log: its blocks mostly fail for one reason (a full
  // disk fails every one of them), and the first error is the one that says what went wrong.
  errors::ErrorCapture held;
  bool saved = false;
  std::string reason;
  {
    const errors::ScopedErrorCapture capture(held);
    ParameterFileSave save(writer.FileName());
    if (save.Ready()) {
      const bool blockWritten = errors::RunTrapped(Site("WriteParameters"), [&] {
        PairArray block(1 + kComponentPairs);
        block.Set(1, std::string("Name"), name_);
        int row = 2;
        ForEachComponent([&](const auto& pair) {
          block.Set(row++, std::string(pair.key),
                    Value(kPrefix + (this->*pair.component)()->Name()));
        });
        clsRWParameters blockWriter;
        if (!blockWriter.WriteParameters(block, save.WorkingFileName())) save.Failed();
      });
      if (!blockWritten) save.Failed();
      ForEachComponent([&](const auto& pair) { WriteComponent(*(this->*pair.component)(), save); });
    }
    saved = save.Ready() && save.Commit();
    reason = save.Reason();
  }
  if (saved) {
    held.WriteToLog();
    return SaveOutcome::Saved;
  }
  if (!held.Empty()) {
    // The first error says what went wrong, but it names the hidden working file or the end of a
    // link: the log names the file the user chose, with the reason the user is told.
    errors::ReportRaised(
        Site("WriteParameters"), held.Lines().front().Number,
        "The parameters could not be saved to " + writer.FileName() + ": " + reason);
  }

  parameterFileSaved_ = false;
  platform::MsgBox("The parameters could not be saved to:\r" + writer.FileName() + "\r\r" + reason +
                       "\r\rAny earlier file of that name was left as it was.",
                   platform::box::Exclamation, "Save parameters");
  return SaveOutcome::Failed;
}
