#pragma once

namespace orvanta {

// "major.minor" of this build.
const char* Version();

}  // namespace orvanta
