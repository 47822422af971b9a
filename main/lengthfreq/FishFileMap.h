#pragma once
#include <cstdint>

class FishFile;
struct FishRecord;

// A read-only view of a fish file mapped into memory, for reading its records in random order:
// the shuffle reads every record once at a random place, which a file read block by block would
// pay for with a block per record. The memory is the system's file cache, not the program's.
class FishFileMap {
 public:
  // Writes what the file holds pending first. Error 57 when the file cannot be mapped.
  explicit FishFileMap(FishFile& file);
  ~FishFileMap();
  FishFileMap(const FishFileMap&) = delete;
  FishFileMap& operator=(const FishFileMap&) = delete;

  std::int64_t Records() const { return records_; }
  // Record n; one past the end reads as an empty slot. Error 63 for n below 1.
  void Read(std::int64_t n, FishRecord& fish) const;

 private:
  const unsigned char* bytes_ = nullptr;
  std::int64_t size_ = 0;
  std::int64_t records_ = 0;
};
