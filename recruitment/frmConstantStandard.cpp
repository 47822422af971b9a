/*
 * Entry-mode dialog for constant recruitment with no shape box, so only SSB0 or R0 is entered.
 * clsConstantStandard::Show passes no load step and reads back the mode and both values.
 */
#include "recruitment/frmConstantStandard.h"

#include "parameters/DialogSupport.h"
#include "recruitment/clsConstantStandard.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr EntryModeFormTraits kTraits{
    .form = "frmConstantStandard",
    .caption = "Enter parameters for constant SRR",
    .shapeBox = nullptr,
    .shapeCheck = nullptr,
    .ssb0Graph = "gphGraphSSB0",
    .r0Graph = "gphGraphR0",
    .widthTwips = 5745,
    .heightTwips = 4665,
    .helpContext = 11223,
    .modeLet = "SSB0orR0",
    .switchProcedure = "cmdSSB0orR0",
    .checksTrap = true,
};

}  // namespace

// Delegates to the protected constructor, which frmConstant also calls with its own traits.
frmConstantStandard::frmConstantStandard(QWidget* parent) : frmConstantStandard(kTraits, parent) {}

frmConstantStandard::frmConstantStandard(const EntryModeFormTraits& traits, QWidget* parent)
    : EntryModeForm(traits, parent), gphGraphSSB0(gphSSB0), gphGraphR0(gphR0) {}

short clsConstantStandard::Show() {
  frmConstantStandard form(dialogs::DialogOwner());
  // nullptr, because there is no shape value to copy into the dialog.
  return srrforms::ShowEntryMode(*this, form, kOwner, nullptr, [&] {
    return TakeFromDialog(form.SSB0orR0(), form.ctrR0->Dualval(), form.ctrSSB0->Dualval());
  });
}
