/*
 * The older constant-recruitment dialog: one R0 box, shown modally for clsConstant with the stored
 * R0 filled in when it was entered, and read back only after OK.
 */
#include "recruitment/frmConstantInput.h"

#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "platform/Modal.h"
#include "recruitment/clsConstant.h"

frmConstantInput::frmConstantInput(QWidget* parent)
    : LegacyInputForm("frmConstantInput", "Constant stock-recruit relationship", false,
                      {{"txtR0", "Number of recruits in the absence of fishing (R0):",
                        [](double r0) { return r0 >= 0; }, "'R0' must be a real number >= 0"}},
                      parent),
      txtR0(Box(0)) {}

short clsConstant::Show() {
  frmConstantInput form(dialogs::DialogOwner());
  if (r0Entered_) numberbox::ShowNumber(form.txtR0, r0_);
  platform::RunModal(form);
  if (!form.mblnOK) return 0;
  return TakeFromDialog(*numberbox::NumberIn(form.txtR0));
}
