#pragma once
#include <string>

namespace growth {

inline constexpr const char* kDeliverable = "Ombrin.dll";
inline constexpr const char* kHelpFile = "orvanta.hlp";

// Opens help at the dialog's topic; a failure is shown with the given text and the dialog's name.
void ShowDialogHelp(long context, const std::string& failureText, const std::string& form);

}  // namespace growth
