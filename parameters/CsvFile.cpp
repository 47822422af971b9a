#include "parameters/CsvFile.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "parameters/ParameterFileSave.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

namespace fs = std::filesystem;

namespace csv {

std::string TextField(const std::string& text) {
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\",";
}

namespace {

// Without a precision the shortest text that reads back as the same double.
template <typename... Format>
std::string FiniteField(double value, Format... format) {
  if (!std::isfinite(value)) return ",";
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
  if (result.ec != std::errc()) throw RaisedError(6, "Overflow");
  return std::string(buffer.data(), result.ptr) + ",";
}

}  // namespace

std::string NumberField(double value) { return FiniteField(value); }

std::string RealField(double value) { return FiniteField(value, std::chars_format::general, 15); }

std::string WholeField(long long value) { return std::to_string(value) + ","; }

namespace {

std::string Reason(int number) { return std::generic_category().message(number); }

}  // namespace

CsvFile::CsvFile(std::string target)
    : target_(std::move(target)), destination_(SaveTarget(target_)) {
  RefuseWhatIsNoRegularFile();
  for (int attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
    const fs::path candidate = HiddenWorkingName(destination_, ".writing", attempt);
    errno = 0;
    file_ = std::fopen(candidate.c_str(), "wbx");
    if (file_ != nullptr) {
      working_ = candidate.string();
    } else if (errno != EEXIST) {
      Fail(Reason(errno));
    }
  }
  if (file_ == nullptr) Fail("no working file could be made beside it");
}

CsvFile::~CsvFile() { Discard(); }

void CsvFile::Put(const std::string& field) {
  if (file_ == nullptr) Fail("the file is closed");
  errno = 0;
  if (std::fwrite(field.data(), 1, field.size(), file_) != field.size()) {
    Fail(Reason(errno != 0 ? errno : EIO));
  }
}

void CsvFile::Commit() {
  if (file_ == nullptr) Fail("the file is closed");
  errno = 0;
  const bool flushed = std::fflush(file_) == 0;
  const int flushError = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!flushed || !closed) Fail(Reason(flushError != 0 ? flushError : EIO));
  // What took the name while the file was written is refused in the same words.
  RefuseWhatIsNoRegularFile();
  const std::string reason = ReplaceWithWorkingFile(working_, destination_);
  if (!reason.empty()) Fail(reason);
  committed_ = true;
}

void CsvFile::Fail(const std::string& reason) {
  Stop("The file " + target_ + " could not be written: " + reason);
}

void CsvFile::RefuseWhatIsNoRegularFile() {
  if (const std::string refusal = SaveRefusal(destination_); !refusal.empty()) {
    Stop("The file " + target_ + " could not be written. " + refusal);
  }
}

void CsvFile::Stop(const std::string& description) {
  Discard();
  throw RaisedError(75, description);
}

void CsvFile::Discard() noexcept {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!committed_ && !working_.empty()) {
    std::error_code ignored;
    fs::remove(working_, ignored);
  }
  working_.clear();
}

std::string ChooseFile() {
  platform::FileDialogRequest request;
  request.save = true;
  request.filter = "All Files (*.*)|*.*|Comma Delimited (*.csv)|*.csv|Data Files (*.dat)|*.dat";
  request.filterIndex = 2;
  request.overwritePrompt = true;
  const platform::FileDialogResult chosen = platform::ShowFileDialog(request);
  return chosen.cancelled ? std::string() : chosen.fileName;
}

void ShowFailure(const std::string& title, const errors::TrapSite& site) {
  const TrappedError error = TrappedError::FromCurrentException();
  errors::ReportRaised(site, error.Number, error.Description);
  platform::MsgBox(error.Description, platform::box::OkOnly + platform::box::Exclamation, title);
}

}  // namespace csv
