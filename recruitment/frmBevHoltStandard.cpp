/*
 * Fills the shared StandardForm with the Beverton-Holt settings and shows it for
 * clsBevHoltStandard through srrforms::ShowStandard; the preview curve comes from a private
 * clsBevHoltStandard, so it uses the stored relationship's own formula.
 */
#include "recruitment/frmBevHoltStandard.h"

#include "parameters/DialogSupport.h"

namespace {

constexpr StandardFormTraits kTraits{
    .form = "frmBevHoltStandard",
    .caption = "Enter parameters for Beverton-Holt SRR (standard)",
    .graphName = "gphBevertonHoltStandard",
    .bottomTitle = "SSB (tonnes)",
    .widthTwips = 5550,
    .heightTwips = 5475,
    .helpContext = 11227,
    .buttonsTrap = false,
};

}  // namespace

frmBevHoltStandard::frmBevHoltStandard(QWidget* parent)
    : StandardForm(kTraits, parent), gphBevertonHoltStandard(gphPreview) {}

double frmBevHoltStandard::Recruitment(double S, double alpha, double beta) {
  return preview_.Recruitment(S, alpha, beta);
}

short clsBevHoltStandard::Show() {
  frmBevHoltStandard form(dialogs::DialogOwner());
  return srrforms::ShowStandard(*this, form, kOwner);
}
