#pragma once
#include <string>

// platform::ReplaceWithWorkingFile, which also logs a rename that could not be made lasting.
std::string ReplaceWithWorkingFile(const std::string& working, const std::string& target);

// Saves a whole parameter file without risking the old one: every block goes to a working file
// beside the target (the file a link leads to, where a save may follow it), which replaces it only
// when every block was written. Destroying an object not committed removes the working file and
// leaves the target.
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
