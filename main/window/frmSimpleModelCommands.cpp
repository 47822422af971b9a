/*
 * Holds the bodies of the menu commands: loading and saving the parameter file, cross-checking,
 * clearing every parameter, and opening each component's dialog. Most commands run each step under
 * RunTrapped, so an error is reported and the later steps run, including the one that re-enables
 * the window. Dialog commands go through DialogCommand. It writes an instruction to the status
 * bar, opens the dialog against the model, and turns the dialog's result code into a status line
 * through ResultOfShowingForm. Loading, saving and clearing set or reset the flag for changed
 * parameters that ExitProgram consults.
 */
#include <string>

#include "equilibrium/clsFishery.h"
#include "errors/Pelagon_Error.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/Orvanta.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/window/frmSimpleModel.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "platform/MessageBox.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

namespace {

errors::TrapSite Site(const char* procedure) {
  // All trapped errors here are reported as SUB procedures of frmSimpleModel.
  return {"SUB", procedure, "frmSimpleModel", orvanta::kDeliverable};
}

// A component whose check fails is reported as still needing input.
template <typename Component>
bool Entered(Component& component) {
  bool entered = false;
  // The trap site names FileLoadParameters because only IncompleteFileReport uses this helper.
  errors::RunTrapped(Site("FileLoadParameters"),
                     [&] { entered = component->AllPropertiesEntered(); });
  return entered;
}

std::string Group(const std::string& heading,
                  const std::initializer_list<std::pair<bool, const char*>>& items) {
  // Only items not entered are listed, each tab-indented and ended by "\r". If only Seasons is
  // missing, the result is "Parameters menu: \r\tSeasons...\r". If every item is entered, the
  // result is empty, so the heading is left out.
  std::string lines;
  for (const auto& [entered, text] : items) {
    if (!entered) lines += std::string("\t") + text + "\r";
  }
  return lines.empty() ? lines : heading + "\r" + lines;
}

}  // namespace

void frmSimpleModel::DefaultParameters() {
  Model().SetNothingEntered();
  Model().DefaultLinks();
}

LoadOutcome frmSimpleModel::LoadParameters(const std::string& FileName) {
  std::string name = FileName;
  // ReadParameters gets a local copy, so the caller's string is left as it was.
  return Model().ReadParameters(name);
}

// Lists every component whose properties are not all entered, grouped under the menu where the
// user can enter them.
std::string frmSimpleModel::IncompleteFileReport() {
  clsSimpleModel& model = Model();
  return "The input file was incomplete. The following menu \roptions will need to be entered "
         "manually: \r\r" +
         Group("Parameters menu: ", {{Entered(model.Fishery()), "Fishery description..."},
                                     {Entered(model.VonBertalanffy()), "Von Bertalanffy..."},
                                     {Entered(model.LengthWeight()), "Length-weight..."},
                                     {Entered(model.NaturalMortality()), "Natural mortality..."},
                                     {Entered(model.AgesAndLengths()), "Maturity and capture..."},
                                     {Entered(model.Seasons()), "Seasons..."},
                                     {Entered(model.SRR()), "Stock-recruit relationship..."}}) +
         Group("Options menu: ", {{Entered(model.NumSimulations()), "Number of simulations..."},
                                  {Entered(model.RandSeed()), "Random seed..."}});
}

void frmSimpleModel::FileLoadParameters() {
  const errors::TrapSite site = Site("FileLoadParameters");
  // The window stays disabled while the file is read, so no other command can run during the load.
  errors::RunTrapped(site, [&] { setEnabled(false); });
  errors::RunTrapped(site, [&] { CurrentStatus("Load parameters from file"); });
  LoadOutcome outcome = LoadOutcome::Cancelled;
  // The empty name makes LoadParameters ask the user for a file.
  errors::RunTrapped(site, [&] { outcome = LoadParameters(""); });
  // A file the model refused was not loaded: everything stays as it was.
  const bool loaded = outcome == LoadOutcome::Loaded && Model().ParameterFileLoaded();
  errors::RunTrapped(site, [&] {
    if (loaded) {
      CurrentStatus("Parameters loaded");
    } else {
      // A refused file was chosen, not cancelled: its box said why.
      CurrentStatus(outcome == LoadOutcome::Refused ? "Parameters not loaded"
                                                    : "Load Parameters cancelled");
    }
  });
  errors::RunTrapped(site, [&] { UpdateCaption(); });
  if (loaded) {
    errors::RunTrapped(site, [&] {
      // A complete file needs no report.
      if (Model().AllPropertiesEntered()) return;
      CurrentStatus("Problems were encountered loading parameter file...");
      platform::MsgBox(IncompleteFileReport(), platform::box::OkOnly + platform::box::Exclamation,
                       "Load parameters");
    });
    // The loaded file may carry either mortality method, so the menu ticks are set again to match
    // it.
    errors::RunTrapped(site, [&] { TickMortalityMethod(); });
  }
  // In its own trap, so the window is re-enabled even when every earlier step failed.
  errors::RunTrapped(site, [&] { setEnabled(true); });
  // A successful load becomes the new unchanged state. A cancelled or refused load keeps the
  // previous flag.
  if (loaded) mblnParametersChanged = false;
}

SaveOutcome frmSimpleModel::FileSaveParameters() {
  try {
    setEnabled(false);
    CurrentStatus("Save parameters...");
    // Saves under the model's current file name.
    std::string name = Model().ParameterFilename();
    const SaveOutcome outcome = Model().WriteParameters(name);
    UpdateCaption();
    // The parameters count as saved only if the model's flag and the returned outcome agree.
    // Otherwise the changed flag stays as it was, so exiting still asks.
    const bool saved = Model().ParameterFileSaved() && outcome == SaveOutcome::Saved;
    CurrentStatus(saved ? "Parameters saved" : "Parameters not saved");
    setEnabled(true);
    if (saved) mblnParametersChanged = false;
    return outcome;
  } catch (...) {
    // The user sees this error: the save stops and the parameters count as not saved.
    TrappedError error = TrappedError::FromCurrentException();
    // The error number, a space, the description and a trailing space.
    const std::string title = std::to_string(error.Number) + " " + error.Description + " ";
    Pelagon_Error().HandleError(error, std::nullopt, title);
    // Re-enabled here because the exception skipped the call in the try block.
    setEnabled(true);
    // ExitProgram keeps the window open on this result.
    return SaveOutcome::Failed;
  }
}

void frmSimpleModel::ParametersCrossCheck() {
  const errors::TrapSite site = Site("ParametersCrossCheck");
  std::int32_t result = 0;
  errors::RunTrapped(site, [&] { CurrentStatus("Checking parameters... "); });
  errors::RunTrapped(site, [&] { result = Model().CrossCheckParameters(true); });
  // Runs before the status line so that a remedy's changes set the flag and refresh the caption
  // and mortality ticks.
  errors::RunTrapped(site, [&] { TakeRemedyChanges(); });
  errors::RunTrapped(site, [&] {
    // Any other result leaves "Checking parameters..." on the status bar.
    if (result == clsSimpleModel::kConsistent) {
      CurrentStatus("Parameters all consistent");
    } else if (result == clsSimpleModel::kCheckCancelled) {
      CurrentStatus("Parameter check cancelled");
    } else if (result == clsSimpleModel::kIgnoredWarnings) {
      CurrentStatus("Warnings ignored");
      platform::MsgBox(
          "Parameter warnings were ignored.\rThe program may produce incorrect results.",
          platform::box::OkOnly + platform::box::Exclamation, "Cross-check parameters");
    }
  });
}

void frmSimpleModel::ParametersClearAll() {
  CurrentStatus("Discard all parameters?");
  const int answer =
      platform::MsgBox("Discard all parameters?\rCurrent values will be lost.",
                       platform::box::OkCancel + platform::box::Exclamation, "Warning");
  if (answer != platform::box::Ok) {
    CurrentStatus("Parameters have not been discarded");
    return;
  }
  Model().SetNoParametersEntered();
  // Clearing the file name removes it from the caption, so a later save does not write to the old
  // file.
  Model().ParameterFilename("");
  UpdateCaption();
  // Marked changed, so exiting asks before losing the cleared state.
  mblnParametersChanged = true;
  CurrentStatus("All parameters have been discarded");
}

void frmSimpleModel::DialogCommand(const std::string& instruction, const std::string& description,
                                   short (*openDialog)(clsSimpleModel&), const char* trappedIn) {
  // The Options commands log an error of a step and go on with the next; the others let it pass.
  const auto step = [trappedIn](const auto& statement) {
    // Without a trap name, an exception leaves DialogCommand and reaches the trap that OnClick set
    // around the menu command.
    if (trappedIn == nullptr) {
      statement();
    } else {
      errors::RunTrapped(Site(trappedIn), statement);
    }
  };
  // Starts at 0, so a trapped failure to open the dialog is reported as "cancelled".
  short code = 0;
  step([&] { CurrentStatus(instruction); });
  step([&] { code = openDialog(Model()); });
  step([&] { ResultOfShowingForm(description, code); });
}

void frmSimpleModel::ParametersVonBert() {
  DialogCommand("Enter Von Bertalanffy parameters", "Von Bertalanffy parameters",
                [](clsSimpleModel& model) { return model.VonBertalanffy()->Show(); });
}

void frmSimpleModel::ParametersLengthWeight() {
  DialogCommand("Enter length-weight parameters", "Length-weight parameters",
                [](clsSimpleModel& model) { return model.LengthWeight()->Show(); });
}

void frmSimpleModel::ParametersNaturalMortalityFixed() {
  CurrentStatus("Enter fixed natural mortality rate");
  const short code = Model().ShowNaturalMortality(mrtMTFixed);
  ResultOfShowingForm("Fixed natural mortality", code);
  // Code 0 is a cancel, which leaves the check on the method ticked before.
  if (code != 0) TickMortality(false);
}

void frmSimpleModel::ParametersNaturalMortalityPauly() {
  CurrentStatus("Enter parameters for Pauly's equation for the natural mortality rate");
  const short code = Model().ShowNaturalMortality(mrtMTPauly);
  ResultOfShowingForm("Pauly's equation parameters", code);
  // Any code other than 0 moves the tick to Pauly, as ParametersNaturalMortalityFixed does for the
  // fixed rate.
  if (code != 0) TickMortality(true);
}

void frmSimpleModel::ParametersMaturityAndCapture() {
  DialogCommand("Enter ages (or lengths) at maturity and first capture",
                "Ages (or lengths) at maturity and first capture",
                [](clsSimpleModel& model) { return model.ShowAgesAndLengths(); });
}

void frmSimpleModel::ParametersSeasons() {
  DialogCommand("Enter fishing and spawning seasons", "Fishing and spawning seasons",
                [](clsSimpleModel& model) { return model.Seasons()->Show(); });
}

void frmSimpleModel::ParametersSRR() {
  DialogCommand("Enter stock recruitment parameters", "Stock recruitment parameters",
                [](clsSimpleModel& model) { return model.SRR()->Show(); });
}

void frmSimpleModel::ParametersFisheryDescription() {
  DialogCommand("Enter species and description of fishery", "Species and description of fishery",
                [](clsSimpleModel& model) { return model.Fishery()->Show(); });
  // The species is part of the caption, so the title is refreshed whatever the dialog returned.
  UpdateCaption();
}

void frmSimpleModel::OptionsNumSimulations() {
  // The three Options commands pass a trap name, so each of their steps is trapped separately.
  DialogCommand(
      "Enter number of simulations", "Number of simulations",
      [](clsSimpleModel& model) { return model.NumSimulations()->Show(); },
      "OptionsNumSimulations");
}

void frmSimpleModel::OptionsRandseed() {
  DialogCommand(
      "Enter method of generating random numbers", "Random seed",
      [](clsSimpleModel& model) { return model.RandSeed()->Show(); }, "OptionsRandseed");
}

void frmSimpleModel::OptionsRegenerateLengths() {
  DialogCommand(
      "Enter percentage of Linfinity", "Percentage of Linfinity",
      [](clsSimpleModel& model) { return model.PercentLinfinity()->Show(); },
      "OptionsRegenerateLengths");
}
