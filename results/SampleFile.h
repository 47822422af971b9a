#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct FishRecord;

// The sample file of a length-frequency run, opened for reading only: showing results must never
// create or change it. A file that is missing or shorter than the run reads as empty slots, and so
// does a last record cut short. The same reader serves bytes held in memory.
class SampleFile {
 public:
  using RecordNumber = std::int64_t;

  // Opens the file at `path`; a file that cannot be opened reads as empty (see Exists).
  explicit SampleFile(const std::string& path);
  // Records held in `bytes`, as the file would hold them.
  explicit SampleFile(std::vector<unsigned char> bytes);
  ~SampleFile();
  SampleFile(const SampleFile&) = delete;
  SampleFile& operator=(const SampleFile&) = delete;

  bool Exists() const { return exists_; }
  // The number of whole records.
  RecordNumber Records() const { return records_; }

  // Record n (from 1); one past the end, or n below 1, reads as an empty slot and gives false.
  // Error 57 when the file cannot be read.
  bool Read(RecordNumber n, FishRecord& fish);

 private:
  void Load(RecordNumber block);

  std::FILE* file_ = nullptr;
  bool exists_ = false;
  bool inMemory_ = false;
  RecordNumber records_ = 0;
  RecordNumber block_ = -1;  // the block held in buffer_ when reading a file
  std::vector<unsigned char> buffer_;
};
