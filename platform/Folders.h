#pragma once
#include <optional>
#include <string>

namespace platform {

// The folder that stands for the root of drive C: the error log and the length-frequency work
// files live there. Created when missing.
std::string DriveCRoot();
// A private folder of the running process for temporary result files, removed at exit.
std::string TempFolder();

// Test seam: another folder for DriveCRoot, or the default again with nullopt.
void SetDriveCRootForTesting(std::optional<std::string> folder);

}  // namespace platform
