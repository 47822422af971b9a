#pragma once

namespace orvanta {
// The file name that trapped errors of the executable's code name as their source.
inline constexpr const char* kDeliverable = "Orvanta.exe";
}  // namespace orvanta
