#include "recruitment/frmRickerMaximum.h"

#include <cmath>

#include "parameters/DialogSupport.h"
#include "recruitment/clsRickerMaximum.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr EntryModeFormTraits kTraits{
    "frmRickerMaximum", "Enter parameters for Ricker SRR (with maximum)", "ctrMaximum",
    "IsMaximumValid", "gphRickerMaximumSSB0", "gphRickerMaximumR0", 5775, 5640, 11240,
    "SSB0orR0Type", "cmdSSB0orR0_Click", true};

}  // namespace

frmRickerMaximum::frmRickerMaximum(QWidget* parent)
    : EntryModeForm(kTraits, parent),
      ctrMaximum(ctrShape),
      gphRickerMaximumSSB0(gphSSB0),
      gphRickerMaximumR0(gphR0) {}

double frmRickerMaximum::SSB0Value(double x, double ssb0, double maximum) const {
  return (x / ssb0) * std::exp((1 - x / ssb0) / maximum);
}

double frmRickerMaximum::R0Value(double x, double r0, double maximum) const {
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
