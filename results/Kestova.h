#pragma once

namespace kestova {

// The deliverable's file name in trapped-error texts.
inline constexpr const char* kDeliverable = "Kestova.dll";

}  // namespace kestova
