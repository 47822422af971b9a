#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct FishRecord;

// The names of the length-frequency work files.
namespace fishfiles {
inline constexpr const char* kStockFile = "LFStock.tmp";
inline constexpr const char* kSampleFile = "LFSample.tmp";
inline constexpr const char* kWorkFile = "LFTemp.tmp";
inline constexpr const char* kShuffleFile = "LFRandom.tmp";

// The sample file holds SampleSize records a year from year 0: the n-th fish sampled in Year.
inline std::int64_t SampleRecord(std::int64_t Year, std::int64_t SampleSize, std::int64_t n) {
  return Year * SampleSize + n;
}
}  // namespace fishfiles

// A random-access file of fish records, numbered from 1, with no header. It lives in the
// program's private temporary folder under its name. Records go through a block of the file held
// in memory, so reading or writing one record costs no system call.
class FishFile {
 public:
  using RecordNumber = std::int64_t;

  // Where a file of that name lives.
  static std::string PathOf(const std::string& name);
  // Deletes the file of that name; nothing when there is none.
  static void Delete(const std::string& name) noexcept;

  // Opens the file for reading and writing, creating it when missing; error 75 when it cannot.
  explicit FishFile(const std::string& name);
  // Writes what is pending and closes the file; a failure here is lost, so call Close first.
  ~FishFile();
  FishFile(const FishFile&) = delete;
  FishFile& operator=(const FishFile&) = delete;

  const std::string& Name() const { return name_; }
  // The number of whole records in the file.
  RecordNumber Records() const { return records_; }
  // The record last read or written; 0 in a file just opened.
  RecordNumber Position() const { return position_; }

  // Reads record n. A record past the end reads as an empty slot (all zero) and gives false.
  // Error 63 for n below 1, 57 when the file cannot be read.
  bool Read(RecordNumber n, FishRecord& fish);
  // Writes record n; records skipped past the end become empty slots. Error 63 for n below 1.
  void Write(RecordNumber n, const FishRecord& fish);
  // Writes the record after the one last read or written.
  void WriteNext(const FishRecord& fish) { Write(position_ + 1, fish); }

  // Writes pending records to the disk: error 61 when the disk takes them not.
  void Flush();
  // Flushes and closes; later calls do nothing and records can no longer be reached.
  void Close();

 private:
  void Load(RecordNumber block);
  std::FILE* Open() const;

  std::string name_;
  std::FILE* file_ = nullptr;
  RecordNumber records_ = 0;      // whole records, including those not yet on the disk
  RecordNumber diskRecords_ = 0;  // whole records on the disk
  RecordNumber position_ = 0;
  RecordNumber block_ = -1;  // the block in memory
  bool dirty_ = false;
  std::vector<unsigned char> buffer_;
};
