/*
 * Writes comma-separated files field by field into a working file and replaces the target only on
 * Commit. The field functions turn one text or number into a field ending in a comma. The
 * constructor resolves the destination and opens the working file; Put appends. Commit flushes,
 * closes, checks the destination again and renames. Every failure goes through Stop, which
 * discards the working file and raises error 75.
 */
#include "parameters/CsvFile.h"

#include <unistd.h>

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
#include "platform/SaveFile.h"

namespace fs = std::filesystem;

namespace csv {

// A quote inside is doubled, so a"b becomes "a""b",.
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
  // Infinity and NaN give the empty field.
  if (!std::isfinite(value)) return ",";
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
  // A buffer too short raises error 6 rather than writing a cut-off field.
  if (result.ec != std::errc()) throw RaisedError(6, "Overflow");
  return std::string(buffer.data(), result.ptr) + ",";
}

}  // namespace

std::string NumberField(double value) { return FiniteField(value); }

// 0.1 + 0.2 is 0.30000000000000004, which prints as 0.3 at 15 significant digits.
std::string RealField(double value) { return FiniteField(value, std::chars_format::general, 15); }

std::string WholeField(long long value) { return std::to_string(value) + ","; }

namespace {

std::string Reason(int number) { return std::generic_category().message(number); }

}  // namespace

CsvFile::CsvFile(std::string target) : target_(std::move(target)) {
  const platform::SaveDestination destination = platform::SaveDestinationOf(target_);
  destination_ = destination.file;
  if (!destination.refusal.empty()) Refuse(destination.refusal);
  const platform::WorkingFile working = platform::CreateWorkingFile(destination_, ".writing");
  if (working.descriptor < 0) Fail(platform::WorkingFileFailure(working));
  working_ = working.name;
  file_ = ::fdopen(working.descriptor, "wb");
  // fdopen failed, so nothing owns the descriptor yet, and it is closed here. An errno of 0 is
  // reported as EIO.
  if (file_ == nullptr) {
    const int error = errno != 0 ? errno : EIO;
    ::close(working.descriptor);
    Fail(Reason(error));
  }
}

CsvFile::~CsvFile() { Discard(); }

void CsvFile::Put(const std::string& field) {
  if (file_ == nullptr) Fail("the file is closed");
  // Cleared so that a short write that sets no errno is reported as EIO rather than as a stale
  // error.
  errno = 0;
  if (std::fwrite(field.data(), 1, field.size(), file_) != field.size()) {
    Fail(Reason(errno != 0 ? errno : EIO));
  }
}

void CsvFile::Commit() {
  if (file_ == nullptr) Fail("the file is closed");
  errno = 0;
  const bool flushed = std::fflush(file_) == 0;
  // Saved before fclose, which can change errno.
  const int flushError = errno;
  const bool closed = std::fclose(file_) == 0;
  // Cleared before any Fail, so that Discard does not close the stream a second time.
  file_ = nullptr;
  if (!flushed || !closed) Fail(Reason(flushError != 0 ? flushError : EIO));
  // What took the name while the file was written is refused in the same words.
  if (const std::string refusal = platform::SaveRefusal(destination_); !refusal.empty()) {
    Refuse(refusal);
  }
  const std::string reason = ReplaceWithWorkingFile(working_, destination_);
  if (!reason.empty()) Fail(reason);
  // From here on, Discard no longer removes the working file's name.
  committed_ = true;
}

void CsvFile::Fail(const std::string& reason) {
  Stop("The file " + target_ + " could not be written: " + reason);
}

void CsvFile::Refuse(const std::string& refusal) {
  Stop("The file " + target_ + " could not be written. " + refusal);
}

void CsvFile::Stop(const std::string& description) {
  Discard();
  throw RaisedError(75, description);
}

void CsvFile::Discard() noexcept {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  // noexcept because the destructor runs it; a failed removal is ignored.
  if (!committed_ && !working_.empty()) {
    std::error_code ignored;
    fs::remove(working_, ignored);
  }
  // Cleared so that a second Discard, as the destructor's after Stop, does nothing more.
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
  // Reads the exception being handled, so this must run inside a catch block.
  const TrappedError error = TrappedError::FromCurrentException();
  errors::ReportRaised(site, error.Number, error.Description);
  platform::MsgBox(error.Description, platform::box::OkOnly + platform::box::Exclamation, title);
}

}  // namespace csv
