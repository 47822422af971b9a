#include "main/window/frmInconsistencies.h"

// As the program does at start, every cross-check of these tests shows the cross-check window
// unless a test installs a stand-in.
namespace {
const bool kCrossCheckWindowInstalled =
    (SetCrossCheckDialogFactory(NewInconsistenciesDialog), true);
}  // namespace
