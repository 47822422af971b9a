#include "recruitment/frmRickerStandard.h"

#include "parameters/DialogSupport.h"

namespace {

constexpr StandardFormTraits kTraits{"frmRickerStandard", "Enter parameters for Ricker SRR (standard)", "gphRickerStandard", "SSB (tons)", 5505, 5460, 11237, true};

}  // namespace

frmRickerStandard::frmRickerStandard(QWidget* parent) : StandardForm(kTraits, parent), gphRickerStandard(gphPreview) {}

double frmRickerStandard::Recruitment(double S, double alpha, double beta) {
  return preview_.Recruitment(S, alpha, beta);
}

short clsRickerStandard::Show() {
  frmRickerStandard form(dialogs::DialogOwner());
  return srrforms::ShowStandard(*this, form, kOwner);
}
