#include "recruitment/frmBevHoltStandard.h"

#include "parameters/DialogSupport.h"

namespace {

constexpr StandardFormTraits kTraits{"frmBevHoltStandard", "Enter parameters for Beverton-Holt SRR (standard)", "gphBevertonHoltStandard", "SSB (tonnes)", 5550, 5475, 11227, false};

}  // namespace

frmBevHoltStandard::frmBevHoltStandard(QWidget* parent) : StandardForm(kTraits, parent), gphBevertonHoltStandard(gphPreview) {}

double frmBevHoltStandard::Recruitment(double S, double alpha, double beta) {
  return preview_.Recruitment(S, alpha, beta);
}

short clsBevHoltStandard::Show() {
  frmBevHoltStandard form(dialogs::DialogOwner());
  return srrforms::ShowStandard(*this, form, kOwner);
}
