/*
 * Opens the help file at a dialog's topic, naming this deliverable if help fails.
 */
#include "growth/FormSupport.h"

#include "parameters/modUsefulFunctionsWidgets.h"

namespace growth {

void ShowDialogHelp(long context, const std::string& failureText, const std::string& form) {
  modUsefulFunctions::ShowDialogHelp(kHelpFile, context, failureText, form, kDeliverable);
}

}  // namespace growth
