#include "recruitment/frmConstantStandard.h"

#include "parameters/DialogSupport.h"
#include "recruitment/clsConstantStandard.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr EntryModeFormTraits kTraits{
    "frmConstantStandard", "Enter parameters for constant SRR", nullptr, nullptr, "gphGraphSSB0",
    "gphGraphR0", 5745, 4665, 11223, "SSB0orR0", "cmdSSB0orR0", true};

}  // namespace

frmConstantStandard::frmConstantStandard(QWidget* parent)
    : frmConstantStandard(kTraits, parent) {}

frmConstantStandard::frmConstantStandard(const EntryModeFormTraits& traits, QWidget* parent)
    : EntryModeForm(traits, parent), gphGraphSSB0(gphSSB0), gphGraphR0(gphR0) {}

short clsConstantStandard::Show() {
  frmConstantStandard form(dialogs::DialogOwner());
  return srrforms::ShowEntryMode(*this, form, kOwner, nullptr, [&] {
    return TakeFromDialog(form.SSB0orR0(), form.ctrR0->Dualval(), form.ctrSSB0->Dualval());
  });
}
