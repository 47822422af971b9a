#include "results/ResultFiles.h"

#include <array>
#include <bit>
#include <cstring>

#include "errors/RaisedError.h"

namespace resultfiles {
namespace {

constexpr short kMaxFileNumber = 255;

std::array<std::FILE*, kMaxFileNumber + 1>& Files() {
  static std::array<std::FILE*, kMaxFileNumber + 1> files{};
  return files;
}

std::array<std::string, kMaxFileNumber + 1>& Paths() {
  static std::array<std::string, kMaxFileNumber + 1> paths;
  return paths;
}

}  // namespace

RecordNumber FCurveRecord(long s, int Q, int v, long NumFLevels, long i) {
  return ((RecordNumber{s} - 1) * Q + (v - 1)) * RecordNumber{NumFLevels} + i;
}

RecordNumber ProjectionRecord(long s, int v, long NumYears, long y) {
  return ((RecordNumber{s} - 1) * 5 + (v - 1)) * (RecordNumber{NumYears} + 1) + y + 1;
}

std::int64_t RecordOffset(RecordNumber n) { return kRecordLength * (n - 1); }

short TakeFileNumber(std::FILE* file, const std::string& path) {
  for (short number = 1; number <= kMaxFileNumber; ++number) {
    if (Files()[static_cast<std::size_t>(number)] == nullptr) {
      Files()[static_cast<std::size_t>(number)] = file;
      Paths()[static_cast<std::size_t>(number)] = path;
      return number;
    }
  }
  throw RaisedError(67, "Too many files");
}

void CloseFileNumber(short fileNumber) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) return;
  std::FILE*& file = Files()[static_cast<std::size_t>(fileNumber)];
  if (file != nullptr) std::fclose(file);
  file = nullptr;
  Paths()[static_cast<std::size_t>(fileNumber)].clear();
}

std::string PathOf(short fileNumber) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) return {};
  return Paths()[static_cast<std::size_t>(fileNumber)];
}

std::FILE* OpenFile(short fileNumber) {
  std::FILE* file = fileNumber >= 1 && fileNumber <= kMaxFileNumber
                        ? Files()[static_cast<std::size_t>(fileNumber)]
                        : nullptr;
  if (file == nullptr) throw RaisedError(52, "Bad file name or number");
  return file;
}

double ReadRecord(short fileNumber, RecordNumber n) {
  std::FILE* file = OpenFile(fileNumber);
  if (n < 1) throw RaisedError(63, "Bad record number");
  unsigned char bytes[kRecordLength];
  // The writer may still hold records in its buffer.
  std::fflush(file);
  if (fseeko(file, static_cast<off_t>(RecordOffset(n)), SEEK_SET) != 0 ||
      std::fread(bytes, 1, kRecordLength, file) != kRecordLength) {
    std::clearerr(file);
    throw RaisedError(62, "Input past end of file");
  }
  return DecodeRecord(bytes);
}

void EncodeRecord(double value, unsigned char (&bytes)[kRecordLength]) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int k = 0; k < kRecordLength; ++k) bytes[k] = static_cast<unsigned char>(bits >> (8 * k));
}

double DecodeRecord(const unsigned char (&bytes)[kRecordLength]) {
  std::uint64_t bits = 0;
  for (int k = 0; k < kRecordLength; ++k) bits |= std::uint64_t{bytes[k]} << (8 * k);
  return std::bit_cast<double>(bits);
}

}  // namespace resultfiles
