#pragma once
#include <optional>
#include <string>

namespace platform {

// The folder that stands for the root of drive C: the error log and the length-frequency work
// files live there. Created when missing.
std::string DriveCRoot();
// A private folder of the running process for temporary result files, removed at exit.
std::string TempFolder();

// Removes the private folders that ended runs of the program left behind (killed, or ended by a
// crash), in the system's temporary folder or `under`; returns how many went.
int RemoveStaleTempFolders(const std::optional<std::string>& under = std::nullopt);

// Test seam: another folder for DriveCRoot, or the default again with nullopt.
void SetDriveCRootForTesting(std::optional<std::string> folder);

}  // namespace platform
