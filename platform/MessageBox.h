#pragma once
#include <functional>
#include <string>

namespace platform {

// Button, icon and default-button codes of the message box, added together as the caller likes.
namespace box {
inline constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                     RetryCancel = 5;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
inline constexpr int HelpButton = 16384;
// What the box returns: the button pressed.
inline constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace box

struct MessageBoxRequest {
  std::string prompt;  // a carriage return alone breaks a line
  int buttons = 0;
  std::string title;
  std::string helpFile;  // with HelpButton: the file the Help button opens
  long context = 0;
};

// Shows a modal message box and returns the code of the button pressed.
int MsgBox(const MessageBoxRequest& request);
int MsgBox(const std::string& prompt, int buttons = box::OkOnly, const std::string& title = "");

// The code a box returns when it is dismissed without a choice: its default button.
int DefaultButtonResult(int buttons);

// Test seam: the responder answers every box instead of a person. Returns the previous one.
using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;
MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder);

}  // namespace platform
