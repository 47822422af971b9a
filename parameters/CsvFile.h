#pragma once
#include <cstdio>
#include <string>

namespace errors {
struct TrapSite;
}

// The program's one writer of comma-separated files, in the form R and spreadsheets read and
// users' scripts rely on: texts in double quotes (a quote inside doubled), numbers in the C locale
// in the shortest text that reads back to the same double, an empty field for a value that is not
// finite (R reads NA), a comma after every field including the last, and CRLF line ends.
namespace csv {

std::string TextField(const std::string& text);
std::string NumberField(double value);
// A real the program worked out by steps (an F level summed level by level) rather than a result:
// up to 15 significant digits, so that 0.1 + 0.2 is written 0.3 and a script finds F 0.3.
std::string RealField(double value);
std::string WholeField(long long value);

// Writes to a working file beside the target, so that the chosen file is replaced only by the
// final rename: a failed or abandoned file leaves the user's old file as it was. Replaces the file
// as a parameter file save does: a link's file, with its permissions, synced before the rename.
// Every failure raises error 75 with a description naming the file and the reason. What is no
// regular file (a folder, a device, a named pipe) is never replaced nor written into, and a link
// only followed where the system's rule for shared folders lets a save follow it.
class CsvFile {
 public:
  explicit CsvFile(std::string target);
  ~CsvFile();
  CsvFile(const CsvFile&) = delete;
  CsvFile& operator=(const CsvFile&) = delete;

  void Text(const std::string& text) { Put(TextField(text)); }
  void Number(double value) { Put(NumberField(value)); }
  void Real(double value) { Put(RealField(value)); }
  void Whole(long long value) { Put(WholeField(value)); }
  void EndLine() { Put("\r\n"); }
  // Closes the working file and renames it to the target.
  void Commit();

  const std::string& Target() const { return target_; }

 private:
  void Put(const std::string& field);
  [[noreturn]] void Fail(const std::string& reason);
  [[noreturn]] void Stop(const std::string& description);
  [[noreturn]] void Refuse(const std::string& refusal);
  void Discard() noexcept;

  std::string target_;
  std::string destination_;  // the file a link leads to
  std::string working_;
  std::FILE* file_ = nullptr;
  bool committed_ = false;
};

// The save dialog for comma-separated files: asks before replacing an existing file but never
// deletes it. "" when the user cancels.
std::string ChooseFile();

// Logs the failure being handled (in a catch block) under `site` and shows it with the
// exclamation icon and OK.
void ShowFailure(const std::string& title, const errors::TrapSite& site);

}  // namespace csv
