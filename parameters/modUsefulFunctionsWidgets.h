#pragma once
#include <string>

class QWidget;

namespace modUsefulFunctions {

// The input-error box titled "Input entry error"; afterwards the focus is in the text box and its
// whole text is selected, so that typing replaces it.
void RudeMessage(QWidget* textBox, const std::string& message);
// The message, followed by how to type a number when the box holds one that reads two ways.
std::string WithNumberHint(QWidget* textBox, const std::string& message);
// Selects the whole text of a text box without moving the focus.
void HighlightText(QWidget* textBox);
// Makes the text box select its whole text whenever it gets the focus (by keyboard or mouse);
// out of focus, a text box shows the start of its text.
void HighlightOnFocus(QWidget* textBox);

// A dialog's Help button: opens the help file at the dialog's topic; when that fails the user is
// told with `failureText` in a box titled "<form> (<deliverable>)" with the given button code.
// Never throws.
void ShowDialogHelp(const std::string& helpFile, long context, const std::string& failureText,
                    const std::string& form, const std::string& deliverable,
                    long buttons = 0) noexcept;

}  // namespace modUsefulFunctions
