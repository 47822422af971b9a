#pragma once
#include <functional>
#include <string>

namespace platform {

enum class HelpCommand { Context = 1, Contents = 3 };

struct HelpRequest {
  std::string helpFile;  // as the program names it, e.g. "orvanta.hlp"
  HelpCommand command = HelpCommand::Contents;
  long context = 0;
};

// Opens the help window at the topic; false when it could not be shown.
bool ShowHelp(const HelpRequest& request);
bool ShowHelpContext(const std::string& helpFile, long context);
bool ShowHelpContents(const std::string& helpFile);

// The folder with the help pages: <folder>/<help file without extension>/<context>.html, and
// index.html for the contents.
std::string HelpFolder();

// The help window itself, whatever responder or testing mode is set: tests read the installed
// pages through it exactly as a user sees them.
void OpenHelpWindow(const HelpRequest& request);

// From the first call on, F1 in any window with a Help button (a button named "cmdHelp") presses
// that button, so that the key opens the same page; nothing happens where that button is hidden or
// disabled. Every modal window calls it; the main window's F1 is its own menu shortcut.
void UseF1ForHelpButtons();

// Test seam: the responder receives every request instead of the help window.
using HelpResponder = std::function<bool(const HelpRequest&)>;
HelpResponder SetHelpResponder(HelpResponder responder);

}  // namespace platform
