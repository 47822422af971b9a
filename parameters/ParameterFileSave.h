#pragma once
#include <string>

// The name of a hidden working file beside `target`: ".<name><suffix>", then with 1, 2, ... for
// later attempts. Beside the target, so that the final rename stays within one file system.
std::string HiddenWorkingName(const std::string& target, const char* suffix, int attempt);

// The file that saving to `name` replaces: the end of a chain of symbolic links, so that the links
// stay and the file they lead to gets the new text; `name` itself when it is no link.
std::string SaveTarget(const std::string& name);

// Why a save must leave what stands at `target` (the end of its links) as it is, as the user reads
// it: "It is not a regular file but a device." (a folder, a named pipe, a device or a socket); ""
// when it may replace it, a regular file or nothing at all. The one rule of every save and export.
std::string SaveRefusal(const std::string& target);

// Puts a finished working file in the place of `target` as the user set that file up: with the old
// file's permissions, its data on the disk before the rename, and the rename made lasting. The
// reason when the target could not be replaced (it is then as it was), as SaveRefusal's when it
// is no file to replace; "" on success.
std::string ReplaceWithWorkingFile(const std::string& working, const std::string& target);

// Saves a whole parameter file without risking the old one: every block goes to a working file
// beside the target (the file a link leads to), which replaces it only when every block was
// written. Destroying an object not committed removes the working file and leaves the target.
class ParameterFileSave {
 public:
  // `name` is the file the user chose; a link there leads to the file to replace.
  explicit ParameterFileSave(std::string name);
  ~ParameterFileSave();
  ParameterFileSave(const ParameterFileSave&) = delete;
  ParameterFileSave& operator=(const ParameterFileSave&) = delete;

  // False when no working file could be created; then nothing should be written.
  bool Ready() const { return !working_.empty(); }
  const std::string& Target() const { return target_; }
  // The file name to hand to every block writer.
  const std::string& WorkingFileName() const { return working_; }
  // Notes a block that its writer reported as not written.
  void Failed() { failed_ = true; }
  // Replaces the target with the working file when every block was written. False otherwise (the
  // target is untouched and the reason logged).
  bool Commit();
  // Why the save failed, for the user: the system's reason where it gave one (the first block's
  // that could not be written), else what went wrong. Empty while nothing has failed.
  const std::string& Reason() const { return reason_; }

 private:
  std::string name_;
  std::string target_;
  std::string working_;
  std::string reason_;
  bool failed_ = false;
  bool committed_ = false;
};
