#pragma once
#include <cstdio>
#include <string>

namespace platform {

// A folder inside the process's private temporary folder (TempFolder), held open from when it was
// made or found. Its files are made and removed through that hold, never by name: however long it
// is held, a link or another folder given its name, or the private folder's, is never followed,
// and what the program can no longer reach as its own is left alone.
class HeldTempFolder {
 public:
  // Makes the folder `name` (mode 0700) when missing. Throws std::system_error when it cannot be
  // made or opened, or the name is taken by anything but a folder ("File exists").
  explicit HeldTempFolder(const std::string& name);
  ~HeldTempFolder();
  HeldTempFolder(const HeldTempFolder&) = delete;
  HeldTempFolder& operator=(const HeldTempFolder&) = delete;

  // Where the folder was when it was taken hold of: for messages, not for opening.
  const std::string& Path() const { return path_; }
  // The file `file` in it made anew (an old one of that name goes first), open for reading and
  // writing, private to this user; null with errno set when it cannot be made.
  std::FILE* Create(const std::string& file) const;
  // Removes the file `file` from it; nothing when it is not there.
  void Remove(const std::string& file) const noexcept;
  // Removes the folder when it is empty and its name, in the folder it now lies in, still stands
  // for it.
  void RemoveWhenEmpty() const noexcept;

 private:
  std::string name_;
  std::string path_;
  int self_ = -1;
};

}  // namespace platform
