/*
 * Holds the mortality deliverable's error texts and the helpers that raise them and show dialog
 * help.
 */
#include "mortality/MortalitySupport.h"

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/MessageBox.h"

namespace mortality {

// Unknown numbers map to an empty text, so RaiseOwn still raises them, only with no message.
std::string Text(long number) {
  switch (number) {
    case 2002:
      return "A fatal error has occurred. Please contact Pelagon Support.";
    case 2253:
      return "K is a number such that ";
    case 2254:
      return " <= K <= ";
    case 2262:
      return "An invalid mortality type has been selected";
    case 2265:
      return "K must be a number";
    case 2266:
      return "The property value for K has not been entered.";
    case 2271:
      return "No mortality type has been selected";
    case 2272:
      return "Not a valid interface for this object";
    default:
      return "";
  }
}

void RaiseOwn(long number, const std::string& source) {
  // The raised number is offset by ObjectErrorBase; for example, 2272 is raised as ObjectErrorBase
  // + 2272.
  throw RaisedError(ObjectErrorBase + number, Text(number), source);
}

void ShowDialogHelp(long context, const std::string& form) {
  // The failure message carries the context number, and the box title names the form's Help
  // handler.
  modUsefulFunctions::ShowDialogHelp(
      kHelpFile, context, "Error displaying help (context " + std::to_string(context) + ")",
      "cmdHelp_Click of " + form, kDeliverable, platform::box::OkCancel);
}

}  // namespace mortality
