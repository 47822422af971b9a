#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The folder that stands for the root of drive C: the error log and the length-frequency work
// files live there. Created when missing.
std::string DriveCRoot();

// The system's temporary folder, under which TempFolder lies: $TMPDIR, else /tmp.
std::string SystemTempFolder();
// A private folder of the running process for temporary files: made by this process with mode
// 0700 under SystemTempFolder, and looked at again at every call. When it is gone, or what has
// its name is no longer that folder (a link, a folder of another user or open to others), a new
// one is made and the old name is left alone. Throws std::system_error when none can be made.
std::string TempFolder();
// TempFolder, opened: a descriptor of the very folder it names, checked on what was opened as
// TempFolder checks the name, and that name. The caller closes the descriptor. Throws
// std::system_error when no private folder can be made or opened.
struct OpenedFolder {
  int descriptor = -1;
  std::string path;
};
OpenedFolder OpenTempFolder();
// Removes the private folders this process made, those that are still its own, without
// following a link; runs at exit. A later TempFolder makes a new one.
void RemoveTempFolders() noexcept;

// Removes the private folders that ended runs of the program left behind (killed, or ended by a
// crash), in the system's temporary folder or `under`; returns how many went.
int RemoveStaleTempFolders(const std::optional<std::string>& under = std::nullopt);

// Test seam: another folder for DriveCRoot, or the default again with nullopt.
void SetDriveCRootForTesting(std::optional<std::string> folder);
// Test seam: called while an ended run's folder is being removed, with the folder's name and the
// step reached: Looked, after the name was read and before it was opened; Opened, after it was
// opened and before anything in it was removed. Nullptr: none.
enum class StaleRemovalStep { Looked, Opened };
void SetStaleRemovalHookForTesting(
    std::function<void(const std::string& name, StaleRemovalStep step)> hook);

}  // namespace platform
