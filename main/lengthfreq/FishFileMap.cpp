/*
 * Maps a fish file's records read-only into memory, so Read can decode any record by position
 * without seeking. The constructor flushes pending writes and sizes the map from the record count;
 * the destructor unmaps it.
 */
#include "main/lengthfreq/FishFileMap.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "errors/RaisedError.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"

FishFileMap::FishFileMap(FishFile& file) {
  file.Flush();
  records_ = file.Records();
  size_ = records_ * fishrecord::kLength;
  // An empty file is not mapped. bytes_ stays null, and Read then treats every n of 1 or more as
  // past the end.
  if (size_ == 0) return;
  const int descriptor = ::open(FishFile::PathOf(file.Name()).c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw RaisedError(57, "Device I/O error");
  void* mapped =
      ::mmap(nullptr, static_cast<std::size_t>(size_), PROT_READ, MAP_SHARED, descriptor, 0);
  ::close(descriptor);
  if (mapped == MAP_FAILED) throw RaisedError(57, "Device I/O error");
  bytes_ = static_cast<const unsigned char*>(mapped);
}

FishFileMap::~FishFileMap() {
  if (bytes_ != nullptr)
    ::munmap(const_cast<unsigned char*>(bytes_), static_cast<std::size_t>(size_));
}

void FishFileMap::Read(std::int64_t n, FishRecord& fish) const {
  if (n < 1) throw RaisedError(63, "Bad record number");
  if (n > records_) {
    fish = FishRecord{};
    return;
  }
  // Records have a fixed length and are numbered from 1, so record n starts (n - 1) * kLength
  // bytes in.
  fish = fishrecord::Decode(bytes_ + (n - 1) * fishrecord::kLength);
}
