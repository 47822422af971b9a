/*
 * Tests the daily error log: the text of one line, and the files WriteErrorLog leaves in a
 * temporary drive C under a fixed clock. The line tests call ErrorLogLine directly. The DailyLog
 * fixture sets the date for each test and resets the clock in TearDown. The file tests cover
 * naming by day, whole lines under concurrency, the age limit, ending a line cut short by a full
 * disk, and an unwritable path.
 */
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "errors/ErrorLogging.h"
#include "errors/RaisedError.h"
#include "platform/Clock.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Seams.h"

namespace {

namespace fs = std::filesystem;

// ObjectErrorBase + 1 through + 65534 are written as the offset with "Pelagon Error"; the base
// itself and + 65535 keep the full number with "System Error". A nonnegative number gets a leading
// blank where a minus sign would go, and the fields follow with no separator.
TEST(ErrorLogLine, NumberAndKindFields) {
  struct Case {
    long number;
    std::string start;
  } cases[] = {
      {9, " 9 System Error"},
      {-5, "-5 System Error"},
      {ObjectErrorBase, "-2147221504 System Error"},
      {ObjectErrorBase + 1, " 1 Pelagon Error"},
      {ObjectErrorBase + 65534, " 65534 Pelagon Error"},
      {ObjectErrorBase + 65535, "-2147155969 System Error"},
      {0, " 0 System Error"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorLogging::ErrorLogLine(c.number, "D", "T", "when"), c.start + "DTwhen")
        << c.number;
  }
}

// A line break in a file name, or any other control character, is written visibly: an entry
// stays one line, and a reader sees what the name held. Other text, accents included, as it is.
TEST(ErrorLogLine, ControlCharactersAreWrittenVisiblyOnOneLine) {
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"/tmp/a\nb.txt", "/tmp/a\\nb.txt"},
      {"a\r\nb\tc", "a\\r\\nb\\tc"},
      {std::string("nul\0bel\a esc\x1B del\x7F", 18), "nul\\x00bel\\x07 esc\\x1B del\\x7F"},
      {"next\xC2\x85line, sep\xE2\x80\xA8"
       "ar, para\xE2\x80\xA9",
       "next\\u0085line, sep\\u2028ar, para\\u2029"},
      {"p\xC3\xA9"
       "che \xE2\x80\x94 \\n stays",
       "p\xC3\xA9"
       "che \xE2\x80\x94 \\n stays"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorLogging::ErrorLogLine(75, c.text, " in SUB x\n", "when"),
              " 75 System Error" + c.written + " in SUB x\\nwhen");
  }
}

void SetModified(const fs::path& file, int year, int month, int day) {
  // Noon local time, with tm_isdst -1 so mktime decides daylight saving, keeps the date clear of
  // midnight shifts; access and modification times are both set.
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  utimbuf times{when, when};
  ASSERT_EQ(::utime(file.c_str(), &times), 0);
}

class DailyLog : public ::testing::Test {
 protected:
  // The clock is reset after each test, so later tests see real time.
  void TearDown() override { platform::SetClockForTesting(std::nullopt); }
  void SetToday(int year, int month, int day) {
    platform::SetClockForTesting(platform::LocalDateTime{year, month, day, 9, 30, 0});
  }
  testsupport::DriveC drive_;
};

TEST_F(DailyLog, OneFileADayNamedByDayAndMonth) {
  SetToday(2026, 5, 3);
  ErrorLogging::WriteErrorLog(1, "a", "t");
  ErrorLogging::WriteErrorLog(2, "b", "t");
  // The name uses day then month: 3 May gives 0305.
  const fs::path today = drive_.Path() / "ORVANTAERROR0305.TXT";
  ASSERT_TRUE(fs::exists(today));
  std::ifstream in(today, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Each entry ends in CR LF, so two entries give two line ends, and the second starts right after
  // the first.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_NE(text.find("\r\n 2 System"), std::string::npos);

  SetToday(2026, 5, 4);
  ErrorLogging::WriteErrorLog(3, "c", "t");
  // The next day's entry goes to a new file, 0405.
  EXPECT_TRUE(fs::exists(drive_.Path() / "ORVANTAERROR0405.TXT"));
}

TEST_F(DailyLog, LinesFromSeveralThreadsStayWhole) {
  SetToday(2026, 5, 3);
  constexpr int kThreads = 6;
  constexpr int kLines = 60;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([t] {
      // Long lines give a torn write every chance to show.
      const std::string description(3000, static_cast<char>('a' + t));
      for (int i = 0; i < kLines; ++i) ErrorLogging::WriteErrorLog(t, description, "T");
    });
  }
  for (std::thread& writer : writers) writer.join();
  std::ifstream in(drive_.Path() / "ORVANTAERROR0305.TXT", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Every line is one writer's text followed by the same clock reading.
  std::vector<std::string> texts;
  for (int t = 0; t < kThreads; ++t) {
    texts.push_back(
        ErrorLogging::ErrorLogLine(t, std::string(3000, static_cast<char>('a' + t)), "T", ""));
  }
  const std::string all = text.str();
  std::set<std::string> lineKinds;
  int lines = 0;
  for (std::size_t start = 0; start < all.size(); ++lines) {
    const std::size_t end = all.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    lineKinds.insert(all.substr(start, end - start));
    start = end + 2;
  }
  std::set<std::string> whole;
  const std::string clock = lineKinds.begin()->substr(texts[0].size());
  for (const std::string& t : texts) whole.insert(t + clock);
  // The distinct lines are exactly the six whole lines with one clock reading, so no line was torn
  // or merged; the count confirms all 360 arrived.
  EXPECT_EQ(lineKinds, whole);
  EXPECT_EQ(lines, kThreads * kLines);
}

TEST_F(DailyLog, LogsMoreThanSevenDaysOldAreRemoved) {
  // On 10 March the file dated 3 March is seven days old and stays, while the one from 2 March is
  // eight days old and goes. The shorter-named file stays although it is older.
  SetToday(2026, 3, 10);
  const fs::path sevenDays = drive_.Path() / "ORVANTAERROR0303.TXT";
  const fs::path eightDays = drive_.Path() / "ORVANTAERROR0203.TXT";
  const fs::path otherFile = drive_.Path() / "ORVANTAERROR02.TXT";
  for (const auto& file : {sevenDays, eightDays, otherFile}) std::ofstream(file) << "old\r\n";
  SetModified(sevenDays, 2026, 3, 3);
  SetModified(eightDays, 2026, 3, 2);
  SetModified(otherFile, 2026, 1, 1);
  ErrorLogging::WriteErrorLog(1, "a", "t");
  EXPECT_TRUE(fs::exists(sevenDays));
  EXPECT_FALSE(fs::exists(eightDays));
  EXPECT_TRUE(fs::exists(otherFile));
}

// A full disk may cut an entry short; the next one, once there is room, still starts a line.
TEST_F(DailyLog, AnEntryCutShortByAFullDiskIsEndedBeforeTheNextOne) {
  SetToday(2026, 5, 3);
  const fs::path log = drive_.Path() / "ORVANTAERROR0305.TXT";
  ErrorLogging::WriteErrorLog(1, "first", " T");
  const auto whole = fs::file_size(log);
  {
    // Growth is capped 10 bytes past the current size, so the second entry is cut short.
    testsupport::FileSizeLimit full(whole + 10);
    ASSERT_TRUE(full.Set());
    ErrorLogging::WriteErrorLog(2, "second, which the disk has room for only in part", " T");
  }
  // Confirms the cut really happened, or the test proves nothing.
  ASSERT_EQ(fs::file_size(log), whole + 10) << "the entry was not cut as the test means";
  ErrorLogging::WriteErrorLog(3, "third", " T");

  std::ifstream in(log, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 3u) << text;
  EXPECT_EQ(lines[0].rfind(" 1 System Errorfirst T", 0), 0u);
  // The cut entry keeps its 10 bytes, " 2 System ", and is ended with CR LF before the third
  // entry.
  EXPECT_EQ(lines[1], " 2 System ");
  EXPECT_EQ(lines[2].rfind(" 3 System Errorthird T", 0), 0u);
  // The file still ends with CR LF after the last entry.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(DailyLog, AnUnwritableLogLosesTheLineQuietly) {
  SetToday(2026, 5, 3);
  // A folder in the file's place makes the write fail; WriteErrorLog must still return without
  // throwing.
  fs::create_directory(drive_.Path() / "ORVANTAERROR0305.TXT");  // a folder where the file goes
  EXPECT_NO_THROW(ErrorLogging::WriteErrorLog(1, "a", "t"));
}

}  // namespace
