/*
 * Tests the fixed-size binary record file for fish and its helpers. Records encode to 68
 * little-endian bytes and decode back. FishFile reads and writes them by 1-based record number or
 * at the position after the last access, reads skipped slots as zeros and ignores a partial tail.
 * Records written and read in any order across blocks held in memory one at a time stay correct.
 * SampleRecord maps a year and a fish to a record number, PathOf places work files in a private
 * temporary folder, and the fixture deletes its file before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "results/FishFile.h"
#include "results/FishRecord.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

// Fields that depend on id make each record distinct, so a record read from the wrong slot fails
// the comparison.
FishRecord Fish(std::int32_t id) {
  FishRecord fish;
  fish.ID = id;
  fish.Age = 1.0;
  fish.Length = 20.5 + id;
  fish.Weight = 0.125 * id;
  fish.Linfinity = 80;
  fish.K = 0.3;
  fish.t0 = -0.25;
  fish.Alpha = 1e-5;
  fish.Beta = 3;
  return fish;
}

// Comparing the encoded bytes makes every field count without naming each one.
bool Same(const FishRecord& a, const FishRecord& b) {
  unsigned char x[fishrecord::kLength], y[fishrecord::kLength];
  fishrecord::Encode(a, x);
  fishrecord::Encode(b, y);
  return std::string(x, x + sizeof x) == std::string(y, y + sizeof y);
}

// Every file of a test starts absent and is gone at its end.
class FishFileTest : public ::testing::Test {
 protected:
  static constexpr const char* kName = "FishFileTest.tmp";
  void SetUp() override { FishFile::Delete(kName); }
  void TearDown() override { FishFile::Delete(kName); }
  std::string Bytes() const { return testsupport::ReadAll(FishFile::PathOf(kName)); }
};

TEST(FishRecordTest, PacksTheFieldsLittleEndianInto68Bytes) {
  FishRecord fish;
  fish.ID = 0x01020304;
  fish.Age = 1.0;    // 3FF0000000000000
  fish.Beta = -2.0;  // C000000000000000
  unsigned char bytes[fishrecord::kLength];
  fishrecord::Encode(fish, bytes);
  // ID takes four bytes, followed by eight doubles of eight bytes each: Age first, six zero
  // fields, then Beta. That makes 4 + 64 = 68 bytes.
  const std::string expected = std::string("\x04\x03\x02\x01", 4) +
                               std::string("\0\0\0\0\0\0\xF0\x3F", 8) + std::string(48, '\0') +
                               std::string("\0\0\0\0\0\0\0\xC0", 8);
  EXPECT_EQ(std::string(bytes, bytes + sizeof bytes), expected);
  EXPECT_TRUE(Same(fishrecord::Decode(bytes), fish));
  fish.ID = -7;
  fishrecord::Encode(fish, bytes);
  EXPECT_EQ(fishrecord::Decode(bytes).ID, -7);
}

TEST_F(FishFileTest, RecordsRoundTripAndFollowEachOtherEvery68Bytes) {
  {
    FishFile file(kName);
    EXPECT_EQ(file.Position(), 0);
    file.WriteNext(Fish(1));
    file.WriteNext(Fish(2));
    file.WriteNext(Fish(3));
    // Position counts records, not bytes.
    EXPECT_EQ(file.Position(), 3);
    file.Close();
  }
  const std::string bytes = Bytes();
  ASSERT_EQ(bytes.size(), 3u * 68u);
  unsigned char second[fishrecord::kLength];
  fishrecord::Encode(Fish(2), second);
  // The second record starts at byte 68.
  EXPECT_EQ(bytes.substr(68, 68), std::string(second, second + 68));

  FishFile again(kName);
  EXPECT_EQ(again.Records(), 3);
  FishRecord fish;
  for (std::int32_t n = 1; n <= 3; ++n) {
    ASSERT_TRUE(again.Read(n, fish));
    EXPECT_TRUE(Same(fish, Fish(n))) << n;
  }
  // The next write follows the record last read.
  again.Read(1, fish);
  again.WriteNext(Fish(9));
  again.Read(2, fish);
  EXPECT_EQ(fish.ID, 9);
}

TEST_F(FishFileTest, SkippedAndMissingRecordsAreEmptySlots) {
  FishFile file(kName);
  file.Write(1, Fish(1));
  file.Write(3, Fish(3));
  // Flush lets the bytes on disk be checked while the file is still open.
  file.Flush();
  EXPECT_EQ(Bytes().substr(68, 68), std::string(68, '\0'));
  FishRecord fish = Fish(5);
  // Inside the file an empty slot reads as success with an all-empty record. Past the end, Read
  // fails but still clears the record.
  EXPECT_TRUE(file.Read(2, fish));
  EXPECT_TRUE(Same(fish, FishRecord{}));
  fish = Fish(5);
  EXPECT_FALSE(file.Read(4, fish));
  EXPECT_TRUE(Same(fish, FishRecord{}));
  // Record 0 is refused with error 63 for reading and writing alike.
  EXPECT_EQ(testsupport::RaisedBy([&] { file.Read(0, fish); }).number, 63);
  EXPECT_EQ(testsupport::RaisedBy([&] { file.Write(0, fish); }).number, 63);
}

TEST_F(FishFileTest, AShortFileEndsAtItsLastWholeRecord) {
  {
    std::ofstream out(FishFile::PathOf(kName), std::ios::binary);
    unsigned char bytes[fishrecord::kLength];
    fishrecord::Encode(Fish(4), bytes);
    out.write(reinterpret_cast<const char*>(bytes), 68);
    // That is 68 + 30 bytes: one whole record and the start of another.
    out.write(reinterpret_cast<const char*>(bytes), 30);
  }
  FishFile file(kName);
  EXPECT_EQ(file.Records(), 1);
  FishRecord fish;
  EXPECT_TRUE(file.Read(1, fish));
  EXPECT_EQ(fish.ID, 4);
  EXPECT_FALSE(file.Read(2, fish));
  EXPECT_EQ(fish.ID, 0);
}

// Thousands of records span several blocks held in memory one at a time; writes far ahead, reads
// behind and a reopened file all see the same records.
TEST_F(FishFileTest, RecordsAcrossBlocksSurviveAnyOrderOfAccess) {
  constexpr std::int32_t kCount = 5000;
  {
    FishFile file(kName);
    // The last record is written first, which reaches the far block before the rest. Odd numbers
    // then go up and even numbers down, with a read of 1500 in between.
    file.Write(kCount, Fish(kCount));
    for (std::int32_t n = 1; n < kCount; n += 2) file.Write(n, Fish(n));
    for (std::int32_t n = kCount - 2; n >= 2; n -= 2) file.Write(n, Fish(n));
    FishRecord fish;
    ASSERT_TRUE(file.Read(1500, fish));
    EXPECT_EQ(fish.ID, 1500);
    file.Close();
  }
  // Every slot was written, so the file is exactly 5000 records long.
  EXPECT_EQ(Bytes().size(), 68u * kCount);
  FishFile file(kName);
  FishRecord fish;
  // The reopened file is read backwards from the end, an order opposite to most of the writes.
  for (std::int32_t n = kCount; n >= 1; --n) {
    ASSERT_TRUE(file.Read(n, fish));
    ASSERT_TRUE(Same(fish, Fish(n))) << n;
  }
}

TEST_F(FishFileTest, DeleteRemovesTheFileByName) {
  {
    FishFile file(kName);
    file.WriteNext(Fish(1));
  }
  EXPECT_EQ(Bytes().size(), 68u);
  FishFile::Delete(kName);
  EXPECT_FALSE(std::ifstream(FishFile::PathOf(kName)).good());
  FishFile::Delete(kName);  // nothing to delete is no error
}

TEST(SampleRecordTest, EachYearHoldsItsOwnBlockOfRecords) {
  // The record number is year × fish per year + fish, so year 3, fish 1 of 400 gives 1201.
  EXPECT_EQ(fishfiles::SampleRecord(0, 400, 1), 1);
  EXPECT_EQ(fishfiles::SampleRecord(0, 400, 400), 400);
  EXPECT_EQ(fishfiles::SampleRecord(3, 400, 1), 1201);
  EXPECT_EQ(fishfiles::SampleRecord(3, 400, 400), 1600);
  EXPECT_EQ(fishfiles::SampleRecord(10, 400, 400), 4400);  // NumYears 10: 4400 records
}

TEST(FishFilePlaceTest, WorkFilesLiveInThePrivateTemporaryFolder) {
  const std::string path = FishFile::PathOf(fishfiles::kStockFile);
  EXPECT_NE(path.find("orvanta-"), std::string::npos) << path;
  // "/LFStock.tmp" is twelve characters long, so the path ends in the stock file's name.
  EXPECT_EQ(path.substr(path.size() - 12), "/LFStock.tmp");
}

}  // namespace
