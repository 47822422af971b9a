#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class GraphControl;
}

namespace fishing {

// A text box's number by the platform's test; none for an empty box or other text.
std::optional<double> BoxNumber(const QLineEdit* box);
// A box's whole number (halves to even); none when it holds no number or one beyond 32 bits.
std::optional<long> BoxWholeNumber(const QLineEdit* box);
std::string BoxText(const QLineEdit* box);
// A text box named for tests, which selects its whole text when it gets the focus.
QLineEdit* TextBox(QWidget* parent, const char* name, int left, int top, int width, int height);
// The width of a text box that shows whole the widest number the dialogs write (15 significant
// digits with sign and exponent), and never less than `least` pixels.
int NumberBoxWidth(const QWidget& box, int least);
// A button of the dialogs' size (1095 x 375 twips) at `left` pixels and `top` twips.
QPushButton* ColumnButton(QWidget* parent, const char* name, const char* caption, int left,
                          int top);
// A label placed in twips.
void Caption(QWidget* parent, const char* name, const char* text, int left, int top, int width,
             int height);
// Number text as the dialogs show it: 15 significant digits, no trailing zeros.
std::string NumberText(double value);
// The number a text begins with, read by the user's format; none when it begins with none.
std::optional<double> LeadingNumber(const std::string& text);

// The checks of the schedule dialogs' initial F (0 to 100) and number of years (1 to 2000): a
// refused box is pointed out to the user. Errors are logged for `form`.
bool IsStartFBoxValid(QLineEdit* box, const char* form);
bool IsNumYearsBoxValid(QLineEdit* box, const char* form);

// A schedule dialog's OK (accepts with mblnOK set once `valid` passes) and Apply (draws once
// `valid` passes); an error in either is reported and the dialog stays open.
void ConnectOkAndApply(QDialog* dialog, const char* form, QPushButton* ok, QPushButton* apply,
                       bool* mblnOK, std::function<bool()> valid, std::function<void()> draw);

// What both year-and-F schedule dialogs hold beside their boxes and table: the framed graph of F
// in each year and the column of buttons.
struct YearFDialogParts {
  QGroupBox* fraGraph = nullptr;
  platform::GraphControl* gphFishingMortality = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdApply = nullptr;
  QPushButton* cmdHelp = nullptr;
};
// The graph's frame `top` twips down, placed `twipWidth` twips wide and then spanning the
// dialog's `width` pixels; the graph stays hidden until there is something to draw.
void AddYearFGraph(QDialog* dialog, YearFDialogParts& parts, int top, int twipWidth, int width);
// OK (the default), Cancel, Apply and Help at `left` pixels, `tops` twips down.
void AddButtonColumn(QDialog* dialog, YearFDialogParts& parts, int left,
                     const std::array<int, 4>& tops);

}  // namespace fishing
