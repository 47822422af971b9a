#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

class QPainter;
class QWidget;

namespace platform {

namespace orientation {
inline constexpr int Portrait = 1, Landscape = 2;
}  // namespace orientation

// The current printer's orientation: 1 portrait, 2 landscape; other values throw
// std::invalid_argument.
int PrinterOrientation();
void PrinterOrientation(int value);

// The printer dialog, in which the user chooses the current printer; false when cancelled.
bool ShowPrinterDialog();

// The file a print was to go to was refused as a save refuses it: what is no regular file, or a
// link a save would not follow. The text names the file and says why, in a save's words.
class OutputFileRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Prints the window as on the screen, drawn as lines and text, on one page of the current
// printer. A printer that prints to a file writes it as every save does: beside it first, and
// never into what is no regular file or through a link a save would not follow.
// Throws OutputFileRefused when its file is refused before anything is written, else
// std::runtime_error when the printer cannot print or its file cannot be written.
void PrintWindow(QWidget& window);

// What PrintWindow draws: the window scaled to fill the painter's page, as lines and text.
void PaintWindow(QPainter& painter, QWidget& window);

// PrintWindow in landscape; the orientation is put back afterwards, after a failure too.
void PrintWindowLandscape(QWidget& window);

// The current printer writes PDF to this file instead; nullopt: the printer again. In testing
// mode without a file the pages go to "printout.pdf" in the temporary folder.
void PrintToFile(std::optional<std::string> pdfFile);

// Test seam: answers the printer dialog (true for OK) instead of a person. Returns the previous.
using PrinterDialogResponder = std::function<bool()>;
PrinterDialogResponder SetPrinterDialogResponder(PrinterDialogResponder responder);

}  // namespace platform
