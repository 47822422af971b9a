/*
 * Stores fish records in a named file in the temporary folder, keeping one block of 1024 records
 * in memory. Read and Write work out which block a record is in and call Load, which writes the
 * old block back through Flush before it reads the new one. A record past the end reads as zeros,
 * and writing past the end grows the file. records_ counts records including pending ones, and
 * diskRecords_ counts only those on the disk. Close must run before destruction for a write
 * failure to be reported.
 */
#include "results/FishFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "errors/RaisedError.h"
#include "platform/Folders.h"
#include "results/FishRecord.h"

namespace fs = std::filesystem;

namespace {

// Records in a block of the file held in memory (68 KB).
constexpr FishFile::RecordNumber kBlockRecords = 1024;
// 1024 records of 68 bytes each make 69632 bytes, which is the size of buffer_.
constexpr std::int64_t kBlockBytes = kBlockRecords * fishrecord::kLength;

[[noreturn]] void BadRecordNumber() { throw RaisedError(63, "Bad record number"); }

}  // namespace

std::string FishFile::PathOf(const std::string& name) {
  return (fs::path(platform::TempFolder()) / name).string();
}

void FishFile::Delete(const std::string& name) noexcept {
  try {
    std::error_code ignored;
    fs::remove(PathOf(name), ignored);
  } catch (...) {
    // A file that cannot be deleted is replaced when it is next opened.
  }
}

// The buffer is allocated at its full size once, and Load and Write index into it without checking
// its size.
FishFile::FishFile(const std::string& name) : name_(name), buffer_(kBlockBytes) {
  file_ = Open();
  if (file_ == nullptr) throw RaisedError(75, "Path/File access error");
  // Our own block is the buffer; a stream buffer would only copy it again.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  std::error_code failed;
  const auto size = fs::file_size(PathOf(name_), failed);
  // A failed size query counts as an empty file, and a trailing partial record is dropped by the
  // integer division: 700 bytes hold 10 records.
  diskRecords_ = failed ? 0 : static_cast<RecordNumber>(size / fishrecord::kLength);
  records_ = diskRecords_;
}

std::FILE* FishFile::Open() const {
  const std::string path = PathOf(name_);
  // Opening with r+b keeps an existing file's records, and w+b creates a new file only when that
  // open fails.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) file = std::fopen(path.c_str(), "w+b");
  return file;
}

FishFile::~FishFile() {
  try {
    Close();
  } catch (...) {
    // If Flush threw inside Close, file_ is still set, so the stream is closed here instead.
    if (file_ != nullptr) std::fclose(file_);
  }
}

bool FishFile::Read(RecordNumber n, FishRecord& fish) {
  if (n < 1) BadRecordNumber();
  position_ = n;
  // A record past the end is not loaded, so reading it never moves the block held in memory.
  if (n > records_) {
    fish = FishRecord{};
    return false;
  }
  // Record 1025 is in block (1024)/1024 = 1, at byte (1024 % 1024) * 68 = 0 of the buffer.
  Load((n - 1) / kBlockRecords);
  fish = fishrecord::Decode(
      &buffer_[static_cast<std::size_t>(((n - 1) % kBlockRecords) * fishrecord::kLength)]);
  return true;
}

void FishFile::Write(RecordNumber n, const FishRecord& fish) {
  if (n < 1) BadRecordNumber();
  Load((n - 1) / kBlockRecords);
  fishrecord::Encode(
      fish, &buffer_[static_cast<std::size_t>(((n - 1) % kBlockRecords) * fishrecord::kLength)]);
  dirty_ = true;
  // Writing record 2000 into a file of 1500 records raises the count to 2000, and records 1501 to
  // 1999 read back as zeros.
  records_ = std::max(records_, n);
  position_ = n;
}

void FishFile::Load(RecordNumber block) {
  if (file_ == nullptr) throw RaisedError(52, "Bad file name or number");
  if (block == block_) return;
  // The pending records of the old block must go to the disk before the buffer is cleared and
  // reused.
  Flush();
  std::fill(buffer_.begin(), buffer_.end(), 0);
  block_ = block;
  const RecordNumber first = block * kBlockRecords;
  // For example, with 1500 records on disk, block 1 starts at 1024 and reads 476 records, and the
  // rest of the buffer stays zero.
  const RecordNumber onDisk = std::clamp<RecordNumber>(diskRecords_ - first, 0, kBlockRecords);
  if (onDisk == 0) return;
  const auto bytes = static_cast<std::size_t>(onDisk * fishrecord::kLength);
  if (fseeko(file_, static_cast<off_t>(first * fishrecord::kLength), SEEK_SET) != 0 ||
      std::fread(buffer_.data(), 1, bytes, file_) != bytes) {
    // Resetting block_ makes the next Load read the block again, instead of trusting the zeroed
    // buffer.
    block_ = -1;
    throw RaisedError(57, "Device I/O error");
  }
}

void FishFile::Flush() {
  if (!dirty_ || file_ == nullptr) return;
  const RecordNumber first = block_ * kBlockRecords;
  // Only records up to records_ are written: in block 1 of a 1500-record file, that is 476
  // records, not the whole block.
  const RecordNumber count = std::min(records_ - first, kBlockRecords);
  const auto bytes = static_cast<std::size_t>(count * fishrecord::kLength);
  // Seeking past the end lets the system fill any gap with zero bytes: empty slots.
  if (fseeko(file_, static_cast<off_t>(first * fishrecord::kLength), SEEK_SET) != 0 ||
      std::fwrite(buffer_.data(), 1, bytes, file_) != bytes || std::fflush(file_) != 0) {
    throw RaisedError(61, "Disk full");
  }
  dirty_ = false;
  diskRecords_ = std::max(diskRecords_, first + count);
}

void FishFile::Close() {
  if (file_ == nullptr) return;
  Flush();
  std::fclose(file_);
  file_ = nullptr;
  // Resetting block_ makes any later Load read from the disk, not reuse the buffer.
  block_ = -1;
}
