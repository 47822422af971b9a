/*
 * Sets up the entry-mode dialog for Beverton-Holt with steepness: SSB0 or R0 plus the steepness h,
 * previewed by the two curves below. clsBevHoltSteepness::Show gives srrforms::ShowEntryMode one
 * step that copies the stored steepness into the box and one that passes the mode and the three
 * values back.
 */
#include "recruitment/frmBevHoltSteepness.h"

#include "parameters/DialogSupport.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr EntryModeFormTraits kTraits{
    .form = "frmBevHoltSteepness",
    .caption = "Enter parameters for Beverton-Holt SRR (with steepness)",
    .shapeBox = "ctrSteepness",
    .shapeCheck = "IsSteepnessValid",
    .ssb0Graph = "gphBevertonHoltSteepnessSSB0",
    .r0Graph = "gphBevertonHoltSteepnessR0",
    .widthTwips = 5775,
    .heightTwips = 5640,
    .helpContext = 11231,
    .modeLet = "SSB0orR0",
    .switchProcedure = "cmdSSB0orR0_Click",
    .checksTrap = false,
};

}  // namespace

frmBevHoltSteepness::frmBevHoltSteepness(QWidget* parent)
    : EntryModeForm(kTraits, parent),
      ctrSteepness(ctrShape),
      gphBevertonHoltSteepnessSSB0(gphSSB0),
      gphBevertonHoltSteepnessR0(gphR0) {}

double frmBevHoltSteepness::SSB0Value(double x, double ssb0, double h) const {
  // Recruitment as a share of R0 at stock x. At x = ssb0/5 the denominator is 0.8·ssb0 and the
  // result is h. At x = ssb0 it is 4h·ssb0 over 4h·ssb0, which is 1.
  return 4 * h * x / ((1 - h) * ssb0 - (1 - 5 * h) * x);
}

double frmBevHoltSteepness::R0Value(double x, double r0, double h) const {
  // The same curve in recruits, with x as a share of SSB0: x = 1 gives r0 and x = 0.2 gives h·r0.
  return 4 * h * r0 * x / ((1 - h) + (5 * h - 1) * x);
}

short clsBevHoltSteepness::Show() {
  frmBevHoltSteepness form(dialogs::DialogOwner());
  return srrforms::ShowEntryMode(
      *this, form, kOwner, [&] { form.ctrSteepness->CopyFrom(*Steepness()); },
      [&] {
        return TakeFromDialog(form.SSB0orR0(), form.ctrSteepness->Dualval(), form.ctrR0->Dualval(),
                              form.ctrSSB0->Dualval());
      });
}
