/*
 * The older Ricker dialog: R0 and BMaxR in two checked boxes, shown modally for clsRicker. Values
 * are filled in only where they were entered and are passed back after OK.
 */
#include "recruitment/frmRickerInput.h"

#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "platform/Modal.h"
#include "recruitment/clsRicker.h"

frmRickerInput::frmRickerInput(QWidget* parent)
    : LegacyInputForm(
          "frmRickerInput", "Ricker stock recruit relationship", true,
          {{"txtR0", "Recruits in the absence of fishing:", [](double r0) { return r0 > 0; },
            "R0 must be a number greater than zero"},
           {"txtBMaxR", "Maximum recruitment:", [](double b) { return b > 0 && b <= 1; },
            "BMaxR must be a number such that: \r0 < BMaxR <= 1"}},
          parent),
      txtR0(Box(0)),
      txtBMaxR(Box(1)) {}

short clsRicker::Show() {
  frmRickerInput form(dialogs::DialogOwner());
  if (r0Entered_) numberbox::ShowNumber(form.txtR0, r0_);
  if (bMaxREntered_) numberbox::ShowNumber(form.txtBMaxR, bMaxR_);
  platform::RunModal(form);
  // Cancel returns 0 before TakeFromDialog, so nothing is read from the boxes.
  if (!form.mblnOK) return 0;
  return TakeFromDialog(*numberbox::NumberIn(form.txtR0), *numberbox::NumberIn(form.txtBMaxR));
}
