#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The open temporary result files of the process, known by 16-bit file numbers (1 to 255), and
// the record arithmetic of their format: 8-byte little-endian reals, records numbered from 1.
namespace resultfiles {

// 64-bit: the equilibrium settings allow 100,000 F levels, so a run of 20,000 simulations of five
// quantities makes 10^10 records.
using RecordNumber = std::int64_t;

inline constexpr int kRecordLength = 8;

// Simulation s, quantity v of Q, F level i (1 to NumFLevels).
RecordNumber FCurveRecord(long s, int Q, int v, long NumFLevels, long i);
// Simulation s, quantity v of five, year y (0 to NumYears).
RecordNumber ProjectionRecord(long s, int v, long NumYears, long y);
// Byte offset of record n.
std::int64_t RecordOffset(RecordNumber n);

// Takes the lowest free file number for an open file; error 67 "Too many files" when none is free.
// The path is kept for messages about the file.
short TakeFileNumber(std::FILE* file, const std::string& path = {});
// The path given with the file of that number; "" for a free number.
std::string PathOf(short fileNumber);
// Closes the file of that number and frees the number; nothing for a free number.
void CloseFileNumber(short fileNumber);
// The open file of that number; error 52 "Bad file name or number" when none.
std::FILE* OpenFile(short fileNumber);

// Record n of the open file of that number, as a result window reads it. Error 52 for a number
// without a file, 63 "Bad record number" below 1, 62 "Input past end of file" beyond its end.
double ReadRecord(short fileNumber, RecordNumber n);
// Records first to first + count - 1 into values[0] to values[count - 1], in one read of the file,
// with the errors of ReadRecord; nothing is read or checked for a count of 0. The file's
// position is left where it was.
void ReadRecords(short fileNumber, RecordNumber first, std::size_t count, double* values);

// The eight bytes of one record, and back.
void EncodeRecord(double value, unsigned char (&bytes)[kRecordLength]);
double DecodeRecord(const unsigned char (&bytes)[kRecordLength]);

}  // namespace resultfiles
