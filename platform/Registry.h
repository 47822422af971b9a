#pragma once
#include <optional>
#include <string>

namespace platform {

enum class RegistryRoot { LocalMachine };

// A value of the system registry. Linux has none, so every lookup reports "not found".
std::optional<std::string> RegistryValue(RegistryRoot root, const std::string& keyPath,
                                         const std::string& valueName);

}  // namespace platform
