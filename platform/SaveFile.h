#pragma once
#include <string>

// The one way every writer puts a file the user named in place: the new text goes to a working
// file beside the target, which replaces it by a rename. What is no regular file is never
// replaced, and a link is followed only where the system's rule for links in shared folders lets
// it be followed.
namespace platform {

// Where a save to a name the user chose goes.
struct SaveDestination {
  // The name with its links followed, so that the links stay and the file they lead to gets the
  // new text; the name itself when it holds no link.
  std::string file;
  // Why nothing may be saved there, as a sentence the user reads on a line of its own: a link
  // that is not followed, a loop of links, or what is no regular file ("It is not a regular file
  // but a device."). Empty when the save may go ahead.
  std::string refusal;
};

// Follows the links in `name` one by one. A link that lies in a folder that every user may write
// into and that has the sticky bit (such as /tmp), and that belongs neither to this user nor to
// the folder's owner, is never followed, whatever the machine's own setting: another user could
// have put it there to have the save replace a file of ours.
SaveDestination SaveDestinationOf(const std::string& name);

// Why a save must leave what stands at `file` (links followed) as it is: "It is not a regular
// file but a folder." (a folder, a named pipe, a device or a socket); "" for a regular file or
// nothing at all.
std::string SaveRefusal(const std::string& file);

// The name of a hidden working file beside `target`: ".<name><suffix>", then with 1, 2, ... for
// later attempts. Beside the target, so that the final rename stays within one file system. A
// name near the system's limit is shortened so that the working file's name fits as well.
std::string HiddenWorkingName(const std::string& target, const char* suffix, int attempt);

// Puts a finished working file in the place of `target` (the file of a SaveDestination) as the
// user set that file up: with the old file's permissions, its data on the disk before the rename,
// and the rename made lasting. The reason when the target could not be replaced (it is then as it
// was), SaveRefusal's when it is no file to replace; "" on success. `folderSynced`, when given,
// says whether the rename itself reached the disk.
std::string ReplaceWithWorkingFile(const std::string& working, const std::string& target,
                                   bool* folderSynced = nullptr);

// A new, empty working file beside `target`, made by this call (never a file or a link that was
// there) and open for writing; the caller closes the descriptor. On failure the descriptor is -1
// and `error` the system's reason; EEXIST when every name tried was taken.
struct WorkingFile {
  std::string name;
  int descriptor = -1;
  int error = 0;
};
WorkingFile CreateWorkingFile(const std::string& target, const char* suffix);
// Why that working file could not be made, for a message: the system's reason, or "no working
// file could be made beside it".
std::string WorkingFileFailure(const WorkingFile& working);

}  // namespace platform
