#pragma once
#include <cstddef>
#include <functional>

class QDialog;
class QWidget;

namespace platform {

// Runs a dialog modally and returns its result (QDialog::Accepted or Rejected). Every modal dialog
// of the program goes through here so that tests can drive it. A dialog narrower than its caption
// is widened first, so that the title bar shows the caption whole.
int RunModal(QDialog& dialog);

// The width a window needs to show its caption whole in a title bar: the text in a bold title
// font, with room for the window's icon and buttons.
int CaptionWidth(const QWidget& window);
// Makes the window at least CaptionWidth wide; a window of fixed size keeps its height.
void FitCaption(QWidget& window);

// Test seam: responders, first in first out, each fills one dialog and presses its buttons. The
// dialog is shown (not blocking) while its responder runs.
using ModalResponder = std::function<void(QDialog&)>;
void PushModalResponder(ModalResponder responder);
std::size_t PendingModalResponders();
void ClearModalResponders();

}  // namespace platform
