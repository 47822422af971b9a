/*
 * Sets and reads the clipboard text as standard strings.
 */
#pragma once
#include <string>

namespace platform {

void SetClipboardText(const std::string& text);
std::string ClipboardText();

}  // namespace platform
