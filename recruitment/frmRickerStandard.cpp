/*
 * Fills StandardForm with the Ricker settings and shows it for clsRickerStandard; the preview uses
 * a private clsRickerStandard, so it follows the stored relationship's formula.
 */
#include "recruitment/frmRickerStandard.h"

#include "parameters/DialogSupport.h"

namespace {

constexpr StandardFormTraits kTraits{
    .form = "frmRickerStandard",
    .caption = "Enter parameters for Ricker SRR (standard)",
    .graphName = "gphRickerStandard",
    .bottomTitle = "SSB (tons)",
    .widthTwips = 5505,
    .heightTwips = 5460,
    .helpContext = 11237,
    .buttonsTrap = true,
};

}  // namespace

frmRickerStandard::frmRickerStandard(QWidget* parent)
    : StandardForm(kTraits, parent), gphRickerStandard(gphPreview) {}

double frmRickerStandard::Recruitment(double S, double alpha, double beta) {
  return preview_.Recruitment(S, alpha, beta);
}

short clsRickerStandard::Show() {
  frmRickerStandard form(dialogs::DialogOwner());
  return srrforms::ShowStandard(*this, form, kOwner);
}
