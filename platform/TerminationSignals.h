#pragma once
#include <functional>

namespace platform {

// Turns SIGTERM and SIGHUP (a logout, a kill from outside) into a call on the window thread, so
// that the program leaves by its usual exit path and its temporary folder goes with it. Needs the
// application object; a later call replaces the action.
void OnTerminationSignal(std::function<void()> action);

}  // namespace platform
