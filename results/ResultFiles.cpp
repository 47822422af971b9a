/*
 * Keeps a process-wide table of open result files, known by numbers 1 to 255 with the path of
 * each, and reads fixed 8-byte records from them. TakeFileNumber hands out the lowest free number,
 * CloseFileNumber closes the file and frees its number, and OpenFile and ReadRecords look a number
 * up. Bad numbers, bad record numbers and short reads raise numbered errors. RecordOffset turns
 * the record numbers from FCurveRecord and ProjectionRecord into byte offsets. Reads go through
 * pread, so the stream position is left alone, and records are decoded byte by byte only on hosts
 * that are not little-endian.
 */
#include "results/ResultFiles.h"

#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>

#include "errors/RaisedError.h"

namespace resultfiles {
namespace {

// Slot 0 is never handed out; the arrays are one longer so that a file number indexes them
// directly.
constexpr short kMaxFileNumber = 255;

std::array<std::FILE*, kMaxFileNumber + 1>& Files() {
  // Value-initialised, so every slot starts as null, meaning free.
  static std::array<std::FILE*, kMaxFileNumber + 1> files{};
  return files;
}

std::array<std::string, kMaxFileNumber + 1>& Paths() {
  static std::array<std::string, kMaxFileNumber + 1> paths;
  return paths;
}

}  // namespace

RecordNumber FCurveRecord(long s, int Q, int v, long NumFLevels, long i) {
  // For example, s = 2, Q = 3, v = 1, NumFLevels = 10 and i = 4 give ((1 * 3) + 0) * 10 + 4 = 34.
  return ((RecordNumber{s} - 1) * Q + (v - 1)) * RecordNumber{NumFLevels} + i;
}

RecordNumber ProjectionRecord(long s, int v, long NumYears, long y) {
  // Each quantity takes NumYears + 1 records, for years 0 to NumYears, and the + 1 makes year 0 of
  // simulation 1, quantity 1 record 1.
  return ((RecordNumber{s} - 1) * 5 + (v - 1)) * (RecordNumber{NumYears} + 1) + y + 1;
}

// Records start at 1, so record 1 is at byte 0 and record 3 at byte 16.
std::int64_t RecordOffset(RecordNumber n) { return kRecordLength * (n - 1); }

short TakeFileNumber(std::FILE* file, const std::string& path) {
  for (short number = 1; number <= kMaxFileNumber; ++number) {
    if (Files()[static_cast<std::size_t>(number)] == nullptr) {
      Files()[static_cast<std::size_t>(number)] = file;
      Paths()[static_cast<std::size_t>(number)] = path;
      return number;
    }
  }
  // Reached only when all 255 numbers hold a file.
  throw RaisedError(67, "Too many files");
}

void CloseFileNumber(short fileNumber) {
  // Numbers out of range are ignored, as are free ones below.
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
  double value = 0;
  ReadRecords(fileNumber, n, 1, &value);
  return value;
}

void ReadRecords(short fileNumber, RecordNumber first, std::size_t count, double* values) {
  if (count == 0) return;
  std::FILE* file = OpenFile(fileNumber);
  if (first < 1) throw RaisedError(63, "Bad record number");
  // The writer may still hold records in its buffer.
  std::fflush(file);
  const int descriptor = fileno(file);
  auto* bytes = reinterpret_cast<unsigned char*>(values);
  const std::size_t length = count * kRecordLength;
  auto offset = static_cast<off_t>(RecordOffset(first));
  for (std::size_t done = 0; done < length;) {
    // pread reads at an explicit offset without moving the stream position; the loop goes on until
    // partial reads add up to the full length.
    const ssize_t got = ::pread(descriptor, bytes + done, length - done, offset);
    // A read interrupted by a signal is retried at the same offset.
    if (got < 0 && errno == EINTR) continue;
    // A return of 0 means the end of the file came before all the bytes requested.
    if (got <= 0) throw RaisedError(62, "Input past end of file");
    done += static_cast<std::size_t>(got);
    offset += got;
  }
  // On little-endian hosts the bytes read are already the doubles; otherwise each record is copied
  // out first, because decoding writes over its own bytes.
  if constexpr (std::endian::native != std::endian::little) {
    for (std::size_t k = 0; k < count; ++k) {
      unsigned char record[kRecordLength];
      std::memcpy(record, bytes + k * kRecordLength, kRecordLength);
      values[k] = DecodeRecord(record);
    }
  }
}

void EncodeRecord(double value, unsigned char (&bytes)[kRecordLength]) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // Least significant byte first, matching the little-endian file format whatever the host's byte
  // order.
  for (int k = 0; k < kRecordLength; ++k) bytes[k] = static_cast<unsigned char>(bits >> (8 * k));
}

double DecodeRecord(const unsigned char (&bytes)[kRecordLength]) {
  std::uint64_t bits = 0;
  for (int k = 0; k < kRecordLength; ++k) bits |= std::uint64_t{bytes[k]} << (8 * k);
  return std::bit_cast<double>(bits);
}

}  // namespace resultfiles
