/*
 * Reads fixed-length fish records by number, either from a file or from bytes held wholly in
 * memory. A file is read in blocks of kBlockRecords through one buffer. Read maps record n to a
 * block and an offset, and Load fetches a block only when it differs from the one already held.
 */
#include "results/SampleFile.h"

#include <sys/stat.h>

#include <algorithm>

#include "errors/RaisedError.h"
#include "results/FishRecord.h"

namespace {

// Records read from the disk at a time (68 KB).
constexpr SampleFile::RecordNumber kBlockRecords = 1024;

}  // namespace

SampleFile::SampleFile(const std::string& path) {
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return;
  struct stat status {};
  // A folder opens on some systems but holds no records.
  if (fstat(fileno(file_), &status) != 0 || !S_ISREG(status.st_mode)) {
    std::fclose(file_);
    file_ = nullptr;
    return;
  }
  exists_ = true;
  // Only whole records are counted: a file holding two records and part of a third gives 2.
  records_ = static_cast<RecordNumber>(status.st_size) / fishrecord::kLength;
  // Unbuffered, because reads go straight into buffer_, which already holds a whole block.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  buffer_.resize(static_cast<std::size_t>(kBlockRecords * fishrecord::kLength));
}

SampleFile::SampleFile(std::vector<unsigned char> bytes)
    : exists_(true),
      inMemory_(true),
      records_(static_cast<RecordNumber>(bytes.size()) / fishrecord::kLength),
      buffer_(std::move(bytes)) {}

SampleFile::~SampleFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool SampleFile::Read(RecordNumber n, FishRecord& fish) {
  if (n < 1 || n > records_) {
    fish = FishRecord{};
    return false;
  }
  std::size_t at = 0;
  if (inMemory_) {
    at = static_cast<std::size_t>((n - 1) * fishrecord::kLength);
  } else {
    Load((n - 1) / kBlockRecords);
    // Record n lies in block (n-1)/1024 at slot (n-1)%1024, so record 1025 is block 1, slot 0.
    at = static_cast<std::size_t>(((n - 1) % kBlockRecords) * fishrecord::kLength);
  }
  fish = fishrecord::Decode(&buffer_[at]);
  return true;
}

void SampleFile::Load(RecordNumber block) {
  if (block == block_) return;
  const RecordNumber first = block * kBlockRecords;
  // The last block may be short: with 1500 records, block 1 holds 476.
  const RecordNumber count = std::min(records_ - first, kBlockRecords);
  const auto bytes = static_cast<std::size_t>(count * fishrecord::kLength);
  // Cleared first, so a failed read leaves no block marked as held and the next Read tries again.
  block_ = -1;
  if (fseeko(file_, static_cast<off_t>(first * fishrecord::kLength), SEEK_SET) != 0 ||
      std::fread(buffer_.data(), 1, bytes, file_) != bytes) {
    throw RaisedError(57, "Device I/O error");
  }
  block_ = block;
}
