#include "parameters/clsRWParameters.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "parameters/FileSyntax.h"
#include "parameters/ParameterFileText.h"
#include "parameters/TextTrim.h"
#include "platform/FileDialog.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOwner = "clsRWParameters";
constexpr const char* kDeliverable = "Quendry.dll";
constexpr const char* kFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt";
// The most rows a block array may have: one less than the largest int, so LastRow()+1 fits.
constexpr long kMaxPairs = 0x7FFFFFFE;
// A count a small file cannot fill is still answered with empty rows, up to this many.
constexpr long kPairsAlwaysAllowed = 65536;
// The largest file read as a parameter file. The largest the program writes is under half a
// megabyte (a full F schedule and the longest texts the boxes take) unless a fishery description
// runs to millions of characters; anything far larger is not one, and reading it whole would hold
// the window and the memory for nothing.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{16} << 20;

std::string RegistryKey(const std::string& fileName) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(fileName), ec);
  return ec ? fileName : absolute.lexically_normal().string();
}

// The lines of a file that could not be written, and why the first of them was not.
struct WriteFailure {
  long count = 0;
  std::string reason;
};

std::map<std::string, WriteFailure>& WriteFailures() {
  static std::map<std::string, WriteFailure> failures;
  return failures;
}

void NoteWriteFailures(const std::string& fileName, long count, const std::string& reason) {
  if (count <= 0 || fileName.empty()) return;
  WriteFailure& failure = WriteFailures()[RegistryKey(fileName)];
  if (failure.count == 0) failure.reason = reason;
  failure.count += count;
}

// The system's text for an error number.
std::string SystemReason(int number) { return std::generic_category().message(number); }

const errors::TrapSite kOpenSite{"FUNCTION", "GetOpenFileName", kOwner, kDeliverable};
const errors::TrapSite kSaveSite{"FUNCTION", "GetSaveFileName", kOwner, kDeliverable};
const errors::TrapSite kWriteSite{"SUB", "WriteParameters", kOwner, kDeliverable};
const errors::TrapSite kReadSite{"FUNCTION", "ReadParameters", kOwner, kDeliverable};

// Whether the name stands for something: a file that is there but cannot be read is not "not
// found"; the read says why it cannot be read.
bool FileExists(const std::string& fileName) {
  std::error_code ec;
  return !fileName.empty() && fs::status(fs::path(fileName), ec).type() != fs::file_type::not_found;
}

clsRWParameters::ReadOnce*& ActiveReadOnce() {
  thread_local clsRWParameters::ReadOnce* active = nullptr;
  return active;
}

// Bytes in megabytes, rounded up to a tenth so that a file just over the limit reads as over it:
// "16.1 MB", "200 MB".
std::string Megabytes(std::uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f",
                std::ceil(static_cast<double>(bytes) * 10.0 / (1 << 20)) / 10.0);
  std::string number = text;
  if (number.size() > 2 && number.compare(number.size() - 2, 2, ".0") == 0)
    number.resize(number.size() - 2);
  return number + " MB";
}

// Why a file read as a parameter file was refused, to follow its name or "It": "" when it was
// read or is not there at all.
std::string RefusalOf(const platform::RegularFileText& read) {
  using Outcome = platform::RegularFileText::Outcome;
  switch (read.outcome) {
    case Outcome::NotRegular:
      return "is " + platform::NotRegularFile(read.kind);
    case Outcome::TooLarge:
      return "is too large to be a parameter file (" + Megabytes(read.size) + "; the limit is " +
             std::to_string(kMaxFileBytes >> 20) + " MB)";
    case Outcome::CannotRead:
      return "cannot be read: " + SystemReason(read.error);
    case Outcome::Read:
    case Outcome::Missing:
      return "";
  }
  return "";
}

}  // namespace

clsRWParameters::ReadOnce::ReadOnce() : outer_(ActiveReadOnce()) { ActiveReadOnce() = this; }

clsRWParameters::ReadOnce::ReadOnce(const std::string& fileName, const std::string& content)
    : ReadOnce() {
  fileName_ = fileName;
  file_ = std::make_shared<const parameterfile::IndexedFile>(content);
}

clsRWParameters::ReadOnce::~ReadOnce() { ActiveReadOnce() = outer_; }

std::shared_ptr<const parameterfile::IndexedFile> clsRWParameters::ReadIndexed(
    const std::string& name) {
  refusal_.clear();
  ReadOnce* once = ActiveReadOnce();
  for (const ReadOnce* held = once; held != nullptr; held = held->outer_) {
    if (held->file_ && held->fileName_ == name) return held->file_;
  }
  const platform::RegularFileText content = platform::ReadRegularFile(name, kMaxFileBytes);
  refusal_ = RefusalOf(content);
  if (content.outcome != platform::RegularFileText::Outcome::Read) return nullptr;
  auto file = std::make_shared<const parameterfile::IndexedFile>(content.text);
  if (once != nullptr) {
    once->fileName_ = name;
    once->file_ = file;
  }
  return file;
}

std::string clsRWParameters::ShowOpenDialog(bool& cancelled) {
  platform::FileDialogRequest request;
  request.save = false;
  request.filter = kFilter;
  request.filterIndex = 2;
  request.mustExist = true;
  // A new user's first file is the example set beside the program.
  if (platform::LastChosenFolder().empty()) request.initialDir = platform::ExamplesFolder();
  const platform::FileDialogResult chosen = platform::ShowFileDialog(request);
  cancelled = chosen.cancelled;
  return chosen.cancelled ? std::string() : chosen.fileName;
}

std::string clsRWParameters::GetOpenFileName(const Value& strFileParm) {
  std::string result;
  // Unexpected errors here are shown as well as logged.
  errors::RunTrapped(
      kOpenSite,
      [&] {
        bool cancelled = false;
        std::string chosen;
        if (IsEmpty(strFileParm)) {
          chosen = ShowOpenDialog(cancelled);
        } else {
          if (const auto* name = std::get_if<std::string>(&strFileParm)) fileName_ = *name;
          chosen = fileName_;
          if (!FileExists(fileName_)) {
            Pelagon_Error().ShowMessage("File not found");
            chosen = ShowOpenDialog(cancelled);
          }
        }
        if (cancelled) {
          parameterFileLoaded_ = false;
          return;
        }
        fileName_ = chosen;
        parameterFileLoaded_ = true;
        result = fileName_;
      },
      true);
  return result;
}

std::string clsRWParameters::GetSaveFileName(const Value& strFileParm, bool deleteExisting) {
  if (const auto* name = std::get_if<std::string>(&strFileParm)) fileName_ = *name;
  platform::FileDialogResult chosen;
  const bool shown = errors::RunTrapped(kSaveSite, [&] {
    platform::FileDialogRequest request;
    request.save = true;
    request.initialName = fileName_;
    request.filter = kFilter;
    request.filterIndex = 2;
    request.overwritePrompt = true;
    chosen = platform::ShowFileDialog(request);
  });
  if (!shown || chosen.cancelled) {
    parameterFileSaved_ = false;
    return "";
  }
  fileName_ = chosen.fileName;
  if (deleteExisting) {
    errors::RunTrapped(kSaveSite, [&] {
      std::error_code ec;
      const fs::path path(fileName_);
      // Only a file a save may replace is deleted: a folder, a device or a pipe stays as it is,
      // and so does a link a save would not follow.
      if (fs::exists(path, ec) && platform::SaveDestinationOf(fileName_).refusal.empty() &&
          !fs::remove(path, ec)) {
        throw RaisedError(75, "Path/File access error");
      }
    });
  }
  parameterFileSaved_ = true;
  return fileName_;
}

bool clsRWParameters::WriteParameters(const PairArray& varData, const Value& strFileName) {
  if (const auto* name = std::get_if<std::string>(&strFileName)) fileName_ = *name;
  const std::string requested = fileName_;
  const int rows = varData.LastRow();

  std::FILE* out = nullptr;
  std::string notOpened;
  const auto open = [&] {
    if (fileName_.empty()) {
      notOpened = SystemReason(ENOENT);
    } else if (const std::string refusal = platform::SaveDestinationOf(fileName_).refusal;
               !refusal.empty()) {
      // A folder, a device or a pipe is never written into, nor waited on; nor is a file
      // reached through a link that a save would not follow.
      notOpened = refusal;
    } else {
      errno = 0;
      out = std::fopen(fileName_.c_str(), "ab");
      if (out == nullptr) notOpened = SystemReason(errno != 0 ? errno : EIO);
    }
  };
  open();
  const std::string firstNotOpened = notOpened;
  if (out == nullptr) {
    // A missing folder or a bad path: ask where the block should go instead.
    fileName_ = GetSaveFileName();
    if (!fileName_.empty()) open();
  }

  long failures = 0;
  std::string reason;
  // Logs a line that could not be written, as this procedure's handler does, and keeps the reason
  // of the first: the one a failed save tells the user.
  const auto failed = [&](long number, const std::string& description, const std::string& why) {
    errors::ReportRaised(kWriteSite, number, description);
    if (failures++ == 0) reason = why;
  };
  // The system's reason in the description too, so that the log says why.
  const auto notWritten = [&](int number) {
    const std::string why = SystemReason(number != 0 ? number : EIO);
    failed(75, "The file " + fileName_ + " could not be written: " + why, why);
  };
  for (int row = 1; row <= rows; ++row) {
    if (out == nullptr) {
      failed(52, "Bad file name or number", notOpened);
      continue;
    }
    std::string line;
    try {
      line = parameterfile::FormatPair(varData(row, 1), varData(row, 2));
    } catch (...) {
      const TrappedError error = TrappedError::FromCurrentException();
      failed(error.Number, error.Description, error.Description);
      continue;
    }
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) notWritten(errno);
  }
  if (out != nullptr) {
    // The lines are buffered: a full disk usually shows only when they go out here.
    errno = 0;
    const bool flushed = std::fflush(out) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(out) == 0;
    if (!flushed || !closed) notWritten(flushed ? errno : flushError);
  }
  NoteWriteFailures(fileName_, failures, reason);
  // A block that went to another file than the one asked for is missing from that file.
  if (fileName_ != requested) NoteWriteFailures(requested, std::max(rows, 1), firstNotOpened);
  return failures == 0;
}

PairArray clsRWParameters::ReadParameters(const std::string& strObjectName,
                                          const Value& iParmsExpected, const Value& varFileName,
                                          int occurrence) {
  long pairs = 0;
  errors::RunTrapped(kReadSite, [&] { pairs = ValueToLong(iParmsExpected); });
  pairs = std::max<long>(pairs, 0);
  if (const auto* name = std::get_if<std::string>(&varFileName)) fileName_ = *name;

  std::shared_ptr<const parameterfile::IndexedFile> file = ReadIndexed(fileName_);
  if (!file && refusal_.empty()) {
    Pelagon_Error().ShowMessage("File not found");
    const std::string chosen = GetOpenFileName();
    if (chosen.empty()) return PairArray();
    fileName_ = chosen;
    file = ReadIndexed(fileName_);
  }
  if (!file && !refusal_.empty()) {
    // Nothing of a refused file is read, and no other file is asked for: the caller says why.
    errors::ReportRaised(kReadSite, 75, "Path/File access error: " + fileName_ + " " + refusal_);
    return PairArray();
  }
  if (!file) {
    errors::ReportRaised(kReadSite, 75, "Path/File access error");
    return PairArray(static_cast<int>(std::min<long>(pairs, kMaxPairs)));
  }
  // Each pair takes at least two characters of the file, so a larger count can never be filled;
  // refusing it keeps the array's size within reach of memory and of an int.
  const long fillable = std::max<long>(kPairsAlwaysAllowed, static_cast<long>(file->FileSize()));
  if (pairs > std::min(fillable, kMaxPairs)) {
    errors::ReportRaised(kReadSite, 6,
                         "Overflow: " + std::to_string(pairs) + " pairs expected in " + fileName_);
    return PairArray();
  }
  PairArray result(static_cast<int>(pairs));

  const std::optional<std::size_t> start =
      file->FindBlock(texttrim::Trimmed(strObjectName), occurrence);
  if (!start) {
    // Not an error of the file as such, but the trace that explains a component left empty.
    errors::ReportRaised(kReadSite, 100,
                         "Block \"" + strObjectName + "\" not found in " + fileName_);
    return result;
  }
  std::size_t position = *start;
  for (int row = 1; row <= result.LastRow(); ++row) {
    for (int column = 1; column <= 2; ++column) {
      errors::RunTrapped(kReadSite, [&] {
        std::optional<Value> item = file->Item(position++);
        if (!item) throw RaisedError(62, "Input past end of file");
        result(row, column) = std::move(*item);
      });
    }
  }
  return result;
}

long clsRWParameters::WriteFailureCount(const std::string& fileName) {
  const auto found = WriteFailures().find(RegistryKey(fileName));
  return found == WriteFailures().end() ? 0 : found->second.count;
}

std::string clsRWParameters::WriteFailureReason(const std::string& fileName) {
  const auto found = WriteFailures().find(RegistryKey(fileName));
  return found == WriteFailures().end() ? std::string() : found->second.reason;
}

void clsRWParameters::ForgetWriteFailures(const std::string& fileName) {
  WriteFailures().erase(RegistryKey(fileName));
}
