#pragma once

namespace platform {

// In testing mode nothing may wait for a person: a box, dialog or file dialog without a responder
// is answered with Cancel (or its default button) and reported on standard error.
void SetTestingMode(bool on);
bool TestingMode();

}  // namespace platform
