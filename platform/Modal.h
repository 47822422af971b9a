#pragma once
#include <cstddef>
#include <functional>

class QDialog;

namespace platform {

// Runs a dialog modally and returns its result (QDialog::Accepted or Rejected). Every modal dialog
// of the program goes through here so that tests can drive it.
int RunModal(QDialog& dialog);

// Test seam: responders, first in first out, each fills one dialog and presses its buttons. The
// dialog is shown (not blocking) while its responder runs.
using ModalResponder = std::function<void(QDialog&)>;
void PushModalResponder(ModalResponder responder);
std::size_t PendingModalResponders();
void ClearModalResponders();

}  // namespace platform
