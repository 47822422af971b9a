#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "errors/Trap.h"

namespace platform {
class HeldTempFolder;
}

// One temporary result file of a collection: opened at the first append, in the collection's own
// folder inside the process's private temporary folder, and closed and deleted by the clean-up.
class TempResultFile {
 public:
  // The arrays of one simulation, in the quantity order of the file; element k of an array is the
  // value of level k (the F-curve arrays leave slot 0 unused).
  using Quantities = std::vector<const std::vector<double>*>;

  // `subfolder` names the collection's folder inside the private temporary folder.
  TempResultFile(std::string name, std::string subfolder);
  ~TempResultFile();
  TempResultFile(const TempResultFile&) = delete;
  TempResultFile& operator=(const TempResultFile&) = delete;

  const std::string& Name() const { return name_; }
  // Where the file is; before it is opened, where it would be opened now.
  std::string Path() const;
  const std::string& Subfolder() const { return subfolder_; }
  // The folder the file was opened in; "" before.
  const std::string& Folder() const { return folder_; }
  // 0 until the file is open.
  short FileNumber() const { return fileNumber_; }
  bool Opened() const { return opened_; }

  // Takes levels first to last of every quantity as the next records. A missing element is
  // logged under `site` and written as 0, so later records keep their numbers. The records are
  // held and written in blocks; Flush writes the rest. A file that cannot be opened or written is
  // shown to the user and raised to the caller, which must stop the run; later appends raise the
  // same error without showing it again. The message gives the system's reason and where the
  // temporary files are kept; a full disk is error 61, any other failure error 75.
  void Append(const Quantities& quantities, long first, long last, const errors::TrapSite& site);
  // Writes the records still held, failing as an append does. Nothing to write, nothing done.
  void Flush(const errors::TrapSite& site);

  // Closes the file and deletes it, through the folder held since the file was opened: never
  // from what took that folder's name meanwhile.
  void CleanUp() noexcept;
  // Removes the file's folder when nothing is left in it, as CleanUp removes the file, and lets
  // go of the folder.
  void RemoveFolder() noexcept;

  // Test seam: every write of held records fails with this system error (errno); 0 ends it.
  static void FailWritesForTesting(int error);

 private:
  void Open(const errors::TrapSite& site);
  [[noreturn]] void Stop(long number, const std::string& description, const errors::TrapSite& site);

  std::string name_;
  std::string subfolder_;
  std::string folder_;
  std::unique_ptr<platform::HeldTempFolder> heldFolder_;
  short fileNumber_ = 0;
  bool opened_ = false;
  bool failed_ = false;
  long failedNumber_ = 0;
  std::string failedDescription_;
  long long recordsWritten_ = 0;
  // Encoded records not yet written, in record order after those on the disk.
  std::vector<unsigned char> held_;
};
