/*
 * Lays out the older Beverton-Holt d dialog as two checked number boxes and runs it modally for
 * clsBevHoltd. Only values already entered are filled in, and 0 is returned unless OK was pressed.
 */
#include "recruitment/frmBevHoltdInput.h"

#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "platform/Modal.h"
#include "recruitment/clsBevHoltd.h"

frmBevHoltdInput::frmBevHoltdInput(QWidget* parent)
    : LegacyInputForm(
          "frmBevHoltdInput", "Beverton & Holt 'd' stock-recruit relationship", false,
          {{"txtBevHoltd", "Density dependence (d):", [](double d) { return d >= 0 && d < 1; },
            "'d' must be a real number such that 0 <= d < 1"},
           {"txtR0", "Number of recruits in the absence of fishing (R0):",
            [](double r0) { return r0 > 0; }, "'R0' must be a real number greater than 0"}},
          parent),
      txtBevHoltd(Box(0)),
      txtR0(Box(1)) {}

short clsBevHoltd::Show() {
  frmBevHoltdInput form(dialogs::DialogOwner());
  // A box starts empty unless its value was entered before, so a first visit shows no defaults.
  if (dEntered_) numberbox::ShowNumber(form.txtBevHoltd, d_);
  if (r0Entered_) numberbox::ShowNumber(form.txtR0, r0_);
  platform::RunModal(form);
  if (!form.mblnOK) return 0;
  return TakeFromDialog(*numberbox::NumberIn(form.txtBevHoltd), *numberbox::NumberIn(form.txtR0));
}
