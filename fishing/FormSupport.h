#pragma once
#include <optional>
#include <string>

class QLineEdit;
class QWidget;

namespace fishing {

// A text box's number by the platform's test; none for an empty box or other text.
std::optional<double> BoxNumber(const QLineEdit* box);
// A box's whole number (halves to even); none when it holds no number or one beyond 32 bits.
std::optional<long> BoxWholeNumber(const QLineEdit* box);
std::string BoxText(const QLineEdit* box);
// A text box named for tests, which selects its whole text when it gets the focus.
QLineEdit* TextBox(QWidget* parent, const char* name, int left, int top, int width, int height);
// A label placed in twips.
void Caption(QWidget* parent, const char* name, const char* text, int left, int top, int width,
             int height);
// Number text as the dialogs show it: 15 significant digits, no trailing zeros.
std::string NumberText(double value);

}  // namespace fishing
