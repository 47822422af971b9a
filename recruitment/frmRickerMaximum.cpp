/*
 * Entry-mode dialog for Ricker with a maximum: SSB0 or R0 plus the Maximum shape value, previewed
 * by two curves. clsRickerMaximum::Show copies the stored Maximum in first, then reads the mode
 * and the three values back.
 */
#include "recruitment/frmRickerMaximum.h"

#include <cmath>

#include "parameters/DialogSupport.h"
#include "recruitment/clsRickerMaximum.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr EntryModeFormTraits kTraits{
    .form = "frmRickerMaximum",
    .caption = "Enter parameters for Ricker SRR (with maximum)",
    .shapeBox = "ctrMaximum",
    .shapeCheck = "IsMaximumValid",
    .ssb0Graph = "gphRickerMaximumSSB0",
    .r0Graph = "gphRickerMaximumR0",
    .widthTwips = 5775,
    .heightTwips = 5640,
    .helpContext = 11240,
    .modeLet = "SSB0orR0Type",
    .switchProcedure = "cmdSSB0orR0_Click",
    .checksTrap = true,
};

}  // namespace

frmRickerMaximum::frmRickerMaximum(QWidget* parent)
    : EntryModeForm(kTraits, parent),
      ctrMaximum(ctrShape),
      gphRickerMaximumSSB0(gphSSB0),
      gphRickerMaximumR0(gphR0) {}

double frmRickerMaximum::SSB0Value(double x, double ssb0, double maximum) const {
  // Relative to recruitment at SSB0: x = ssb0 gives 1·e^0 = 1, and the curve peaks where x/ssb0
  // equals maximum.
  return (x / ssb0) * std::exp((1 - x / ssb0) / maximum);
}

double frmRickerMaximum::R0Value(double x, double r0, double maximum) const {
  // Here x is stock as a share of SSB0, so x = 1 gives r0 and the peak sits at x = maximum.
  return r0 * x * std::exp((1 - x) / maximum);
}

short clsRickerMaximum::Show() {
  frmRickerMaximum form(dialogs::DialogOwner());
  return srrforms::ShowEntryMode(
      *this, form, kOwner, [&] { form.ctrMaximum->CopyFrom(*Maximum()); },
      [&] {
        return TakeFromDialog(form.SSB0orR0(), form.ctrMaximum->Dualval(), form.ctrR0->Dualval(),
                              form.ctrSSB0->Dualval());
      });
}
