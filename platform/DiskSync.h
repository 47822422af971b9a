#pragma once
#include <functional>
#include <string>

// Writing a file's data and a folder's entries through to the disk, so that a file put in place
// by a rename is whole, and still there, after a power cut.
namespace platform {

// False when the file could not be opened or the system reports that the data did not reach
// the disk.
bool SyncFile(const std::string& path);
// The same for the entries of a folder (a rename into it).
bool SyncFolder(const std::string& folder);

// Test seam: called with each path just before it is synced; nothing with an empty function.
void SetSyncObserverForTesting(std::function<void(const std::string& path)> observer);

}  // namespace platform
