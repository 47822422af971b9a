/*
 * Returns the build's version string, taken from the ORVANTA_VERSION macro.
 */
#include "main/window/CoreVersion.h"

namespace orvanta {

const char* Version() { return ORVANTA_VERSION; }

}  // namespace orvanta
