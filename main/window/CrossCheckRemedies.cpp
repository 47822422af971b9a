/*
 * Turns a cross-check caption into a Remedy through RemedyOf and opens the matching parameter
 * dialog on the model. OpensADialog lets callers check first whether a caption has a dialog.
 * ShowRemedy opens the dialog and passes back its answer.
 */
#include "main/window/CrossCheckRemedies.h"

#include "equilibrium/clsFishery.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/CrossCheckCatalogue.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

namespace crosscheck {
namespace {

// The parameter dialog's answer: 0 cancelled, 2 altered, 3 not changed; -1 when none opened.
short Show(Remedy remedy, clsSimpleModel& model) {
  // Each remedy opens one model component's own dialog. Mortality is the only case that passes an
  // argument, 0.
  switch (remedy) {
    case Remedy::Mortality:
      return model.ShowNaturalMortality(0);
    case Remedy::Growth:
      return model.VonBertalanffy()->Show();
    case Remedy::AgesLengths:
      return model.ShowAgesAndLengths();
    case Remedy::LengthWeight:
      return model.LengthWeight()->Show();
    case Remedy::Seasons:
      return model.Seasons()->Show();
    case Remedy::Recruitment:
      return model.SRR()->Show();
    case Remedy::Simulations:
      return model.NumSimulations()->Show();
    case Remedy::Seed:
      return model.RandSeed()->Show();
    case Remedy::Percent:
      return model.PercentLinfinity()->Show();
    case Remedy::Fishery:
      return model.Fishery()->Show();
    case Remedy::None:
      break;
  }
  // This is reached for Remedy::None and for any value not listed above, so -1 tells callers that
  // no dialog was opened.
  return -1;
}

}  // namespace

bool OpensADialog(const std::string& caption) { return RemedyOf(caption) != Remedy::None; }

short ShowRemedy(const std::string& caption, clsSimpleModel& model) {
  // RemedyOf is called again on every call. A caption with no remedy gives -1 here, the value that
  // OpensADialog reports as false.
  return Show(RemedyOf(caption), model);
}

}  // namespace crosscheck
