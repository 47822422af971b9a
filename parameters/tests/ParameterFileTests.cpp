/*
 * Tests clsRWParameters, which appends blocks of key/value pairs to a text file as comma-separated
 * lines and reads a block back by name or occurrence. It also tests PairArray, which holds the
 * pairs, and ParameterFileSave, which writes a whole file into a working file and on Commit
 * renames it over the real file. Each test gets its own temporary folder and a fresh reader.
 * Message boxes and file dialogs are recorded, and dialogs are answered with Choose or Cancel.
 * Reads are checked against hand-written files, odd line endings, truncation, garbage, links,
 * pipes and unreadable files; saves against refused texts, non-finite numbers, links, permissions
 * and sync order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "errors/ErrorLogging.h"
#include "errors/RaisedError.h"
#include "parameters/PairArray.h"
#include "parameters/ParameterFileSave.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "platform/DiskSync.h"
#include "platform/FileDialog.h"
#include "testsupport/NamedPipe.h"
#include "testsupport/Seams.h"

namespace {

namespace fs = std::filesystem;

// Writes the bytes unchanged and replaces any old content, so that the test decides the line
// endings exactly.
void WriteAll(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

// Rows are numbered from 1, the first row the writer and reader use.
PairArray Pairs(std::initializer_list<std::pair<Value, Value>> rows) {
  PairArray pairs(static_cast<int>(rows.size()));
  int row = 1;
  for (const auto& [key, value] : rows) pairs.Set(row++, key, value);
  return pairs;
}

Value Text(const char* text) { return Value(std::string(text)); }

// Each test gets its own temporary folder, a fresh clsRWParameters, and recorders for message
// boxes and file dialogs.
class ParameterFile : public ::testing::Test {
 protected:
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }
  std::string File(const std::string& name = "parms.txt") const { return dir_.File(name); }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::FileDialogs dialogs_;
  testsupport::TempDir dir_;
  clsRWParameters rw_;
};

// Row 0 and column 0 are never written: output starts at row 1 and uses only columns 1 and 2.
// Texts are quoted, truth values appear as #TRUE# or #FALSE#, an empty value leaves nothing after
// the comma, and a fully empty row is a lone comma.
TEST_F(ParameterFile, WritesRowsFromOneWithEachKindOfValueInItsOwnForm) {
  PairArray pairs(7);
  pairs.Set(0, Text("Row zero"), Text("ignored"));
  pairs(1, 0) = Text("column zero is ignored too");
  pairs.Set(1, Text("Name"), Text("clsRandSeed"));
  pairs.Set(2, Text("UseFixedSeed"), true);
  pairs.Set(3, Text("Off"), false);
  pairs.Set(4, Text("Empty"), Value());
  pairs.Set(5, Text("Whole"), -12L);
  pairs.Set(6, Text("Real"), 0.25);
  // Row 7 stays empty in both cells.
  ASSERT_TRUE(rw_.WriteParameters(pairs, File()));
  EXPECT_EQ(testsupport::ReadAll(File()),
            "\"Name\",\"clsRandSeed\"\r\n"
            "\"UseFixedSeed\",#TRUE#\r\n"
            "\"Off\",#FALSE#\r\n"
            "\"Empty\",\r\n"
            "\"Whole\",-12\r\n"
            "\"Real\",0.25\r\n"
            ",\r\n");
  // A successful write remembers the file name for later calls that give none.
  EXPECT_EQ(rw_.FileName(), File());
}

// Each write appends its block after the ones already in the file.
TEST_F(ParameterFile, AppendsBlocksOneAfterAnother) {
  ASSERT_TRUE(rw_.WriteParameters(Pairs({{Text("Name"), Text("A")}}), File()));
  ASSERT_TRUE(rw_.WriteParameters(Pairs({{Text("Name"), Text("B")}})));  // FileName remembered
  EXPECT_EQ(testsupport::ReadAll(File()), "\"Name\",\"A\"\r\n\"Name\",\"B\"\r\n");
}

// Each real number must read back as the identical double. Where a form is given, the writer must
// use it: 4.0 is written as 4, and 1.5e-7 as 1.5E-07, with a two-digit exponent.
TEST_F(ParameterFile, RealsReadBackToTheSameDouble) {
  struct Case {
    double value;
    const char* written;  // nullptr: any form
  } cases[] = {
      {0.1, "0.1"},
      {1.0 / 3, nullptr},
      {1e20, "1E+20"},
      {1.5e-7, "1.5E-07"},
      {-2.5e15, "-2.5E+15"},
      {0.30000000000000004, nullptr},
      {123456.789, "123456.789"},
      {DBL_MAX, nullptr},
      {DBL_MIN, nullptr},
      {5e-324, nullptr},
      {-0.000123, "-0.000123"},
      {4.0, "4"},
  };
  for (const Case& c : cases) {
    // The file is removed first because writes append. The number is then found after the fixed
    // Name line and the key.
    const std::string file = File("real.txt");
    fs::remove(file);
    ASSERT_TRUE(
        rw_.WriteParameters(Pairs({{Text("Name"), Text("R")}, {Text("x"), c.value}}), file));
    const std::string line =
        testsupport::ReadAll(file).substr(std::string("\"Name\",\"R\"\r\n\"x\",").size());
    if (c.written != nullptr) {
      EXPECT_EQ(line, std::string(c.written) + "\r\n");
    }
    // Block R is read back with one pair, so the number is in row 1, column 2.
    const PairArray read = rw_.ReadParameters("R", 1L, file);
    EXPECT_EQ(ValueToDouble(read(1, 2)), c.value) << line;
  }
}

// A single-precision seed is written with the digits of the float itself. The read file names
// block S by a text alone, so the block's first pair is x and the seed, which reads back as the
// same float.
TEST_F(ParameterFile, SingleSeedsAreWrittenInTheirShortForm) {
  ASSERT_TRUE(rw_.WriteParameters(Pairs({{Text("Seed"), SingleValue(45678.12f)}}), File()));
  EXPECT_EQ(testsupport::ReadAll(File()), "\"Seed\",45678.12\r\n");
  WriteAll(File(), "\"S\",\"x\",45678.12\r\n");
  EXPECT_EQ(ValueToSingle(rw_.ReadParameters("S", 1L, File())(1, 2)), 45678.12f);
}

// The file holds a byte order mark, blanks around fields, an exponent, a fraction with no leading
// zero, an empty value, a quoted comma and a truth value. Each is parsed into its typed value, and
// -1 becomes a whole number.
TEST_F(ParameterFile, ReadsAFileWrittenByAnotherProgram) {
  WriteAll(File(),
           "\xEF\xBB\xBF\"Name\",\"Other\"\r\n\"x\",1\r\n"
           "\"Name\",  \"clsDualval\"  \r\n"
           "\"UseUncertain\",#TRUE#\r\n"
           "\"Mean\",1.5E+20\r\n"
           "\"DistributionType\",-1\r\n"
           "\"CV\",.5\r\n"
           "\"Range\",\r\n"
           "\"LowerLimit\",\"No value saved\"\r\n"
           "\"Species\",\"Cod, Atlantic\"\r\n"
           "  \"Dimmed\" , #FALSE#\r\n");
  // The name asked for has blanks around it and still finds the block whose quoted name has blanks
  // too.
  const PairArray pairs = rw_.ReadParameters(" clsDualval ", 8L, File());
  ASSERT_EQ(pairs.LastRow(), 8);
  const Value expected[8][2] = {
      {Text("UseUncertain"), true},
      {Text("Mean"), 1.5e20},
      {Text("DistributionType"), -1L},
      {Text("CV"), 0.5},
      {Text("Range"), Value()},
      {Text("LowerLimit"), Text("No value saved")},
      {Text("Species"), Text("Cod, Atlantic")},
      {Text("Dimmed"), false},
  };
  for (int row = 1; row <= 8; ++row) {
    EXPECT_EQ(pairs(row, 1), expected[row - 1][0]) << row;
    EXPECT_EQ(pairs(row, 2), expected[row - 1][1]) << row;
  }
  EXPECT_TRUE(boxes_.Shown().empty());
}

// A text held in memory under a file's name is read in place of the file, also by the reads of a
// load that holds its own ReadOnce.
TEST_F(ParameterFile, ATextHeldInMemoryIsReadInPlaceOfItsFile) {
  WriteAll(File(), "\"Name\",\"A\"\r\n\"x\",1\r\n");
  {
    // This ReadOnce holds a text under the file's name for as long as it lives. The plain ReadOnce
    // that follows is a load's own and must not hide the held text.
    const clsRWParameters::ReadOnce memory(File(), "\"Name\",\"A\"\r\n\"x\",2\r\n");
    const clsRWParameters::ReadOnce load;
    EXPECT_EQ(rw_.ReadParameters("A", 1L, File())(1, 2), Value(2L));
    // A new reader object sees the held text as well.
    EXPECT_EQ(clsRWParameters().ReadParameters("A", 1L, File())(1, 2), Value(2L));
  }
  // Once both have gone out of scope, the file on the disk is read again.
  EXPECT_EQ(rw_.ReadParameters("A", 1L, File())(1, 2), Value(1L));
}

// Line ends of LF alone or CR alone split lines as CR LF does.
TEST_F(ParameterFile, LinesEndingInLineFeedsOrCarriageReturnsReadAlike) {
  for (const char* end : {"\n", "\r"}) {
    WriteAll(File(), std::string("\"Name\",\"A\"") + end + "\"a\",1" + end + "\"b\",\"t\"" + end);
    const PairArray pairs = rw_.ReadParameters("A", 2L, File());
    EXPECT_EQ(pairs(1, 2), Value(1L));
    EXPECT_EQ(pairs(2, 1), Text("b"));
    EXPECT_EQ(pairs(2, 2), Text("t"));
  }
}

// Blanks around a block name are ignored on both sides, but letter case is not, so growth does not
// find Growth.
TEST_F(ParameterFile, BlockNamesMatchWithoutBlanksButWithLetterCase) {
  WriteAll(File(), "\"Name\",\" Growth \"\r\n\"K\",0.3\r\n");
  EXPECT_EQ(rw_.ReadParameters("Growth", 1L, File())(1, 2), Value(0.3));
  EXPECT_EQ(rw_.ReadParameters("  Growth", 1L, File())(1, 2), Value(0.3));
  const PairArray other = rw_.ReadParameters("growth", 1L, File());
  EXPECT_TRUE(IsEmpty(other(1, 1)));
  EXPECT_TRUE(IsEmpty(other(1, 2)));
}

// An unquoted Name field still names a block after trimming. A number or truth value in that place
// names none, so asking for 12 or #TRUE# finds nothing.
TEST_F(ParameterFile, UnquotedNamesFindTheirBlockButNumbersAndTruthValuesNameNone) {
  WriteAll(File(),
           "Name, Growth \r\n\"K\",0.3\r\nName,12\r\n\"v\",1\r\nName,#TRUE#\r\n\"w\",2\r\n");
  EXPECT_EQ(rw_.ReadParameters("Growth", 1L, File())(1, 2), Value(0.3));
  for (const char* name : {"12", "#TRUE#"}) {
    EXPECT_TRUE(IsEmpty(rw_.ReadParameters(name, 1L, File())(1, 1))) << name;
  }
}

// With two blocks of one name, the default occurrence is the first.
TEST_F(ParameterFile, FirstOfTwoBlocksOfOneNameIsRead) {
  WriteAll(File(), "\"Name\",\"A\"\r\n\"v\",1\r\n\"Name\",\"A\"\r\n\"v\",2\r\n");
  EXPECT_EQ(rw_.ReadParameters("A", 1L, File())(1, 2), Value(1L));
}

TEST_F(ParameterFile, EachBlockOfOneNameIsReadByItsOccurrenceAndThereIsNoneBeyond) {
  // Named by name lines, and by a text alone where the file has no name line for it; the blocks
  // of the two names take turns, and each is asked for out of the file's order.
  WriteAll(File(),
           "\"Name\",\"A\"\r\n\"v\",1\r\n\"B\",\"w\",11\r\n\"Name\",\"A\"\r\n\"v\",2\r\n"
           "\"Name\",\"A\"\r\n\"v\",3\r\n\"B\",\"w\",12\r\n\"B\",\"w\",13\r\n"
           "\"Name\",\"A\"\r\n\"v\",4\r\n");
  // The expected value is first + occurrence - 1: A's third block holds 3, and B's second holds
  // 12.
  const struct {
    const char* name;
    long first;  // the value of its first block; each later block's is one more
    std::vector<int> asked;
    int none;  // the first occurrence beyond the last
  } names[] = {{"A", 1, {3, 1, 4, 2}, 5}, {"B", 11, {3, 1, 2}, 4}};
  for (const auto& n : names) {
    for (int occurrence : n.asked) {
      EXPECT_EQ(rw_.ReadParameters(n.name, 1L, File(), occurrence)(1, 2),
                Value(n.first + occurrence - 1))
          << n.name << " " << occurrence;
    }
    // Occurrence 0 and the occurrence one past the last both give empty pairs.
    for (int occurrence : {0, n.none}) {
      const PairArray none = rw_.ReadParameters(n.name, 1L, File(), occurrence);
      EXPECT_TRUE(IsEmpty(none(1, 1)) && IsEmpty(none(1, 2))) << n.name << " " << occurrence;
    }
  }
}

// The reader takes as many pairs as asked without stopping at the next Name line, so A's third
// pair is B's name pair.
TEST_F(ParameterFile, MorePairsThanTheBlockHoldsRunIntoTheNextBlock) {
  WriteAll(File(), "\"Name\",\"A\"\r\n\"a\",1\r\n\"b\",2\r\n\"Name\",\"B\"\r\n\"c\",3\r\n");
  const PairArray pairs = rw_.ReadParameters("A", 3L, File());
  EXPECT_EQ(pairs(3, 1), Text("Name"));
  EXPECT_EQ(pairs(3, 2), Text("B"));
}

// K is found as the Name pair's value and not as the earlier Species value; otherwise the first
// pair read would be x and 1 rather than Mean.
TEST_F(ParameterFile, TheNamePairOfABlockWinsOverTheSameTextElsewhere) {
  // The text "K" stands earlier as another block's value; the block named K comes later.
  WriteAll(File(),
           "\"Name\",\"Fishery\"\r\n\"Species\",\"K\"\r\n\"x\",1\r\n"
           "\"Name\",\"K\"\r\n\"Mean\",0.3\r\n");
  const PairArray pairs = rw_.ReadParameters("K", 1L, File());
  EXPECT_EQ(pairs(1, 1), Text("Mean"));
  EXPECT_EQ(pairs(1, 2), Value(0.3));
}

// No Name pair names Stock, so the block starts at the first field holding the text Stock, the key
// of Stock,5, and that pair is read first.
TEST_F(ParameterFile, WithoutANamePairTheFirstTextOfTheNameStartsTheBlock) {
  WriteAll(File(), "\"Header\",\"Stock\"\r\n\"Stock\",5\r\n\"Age\",3\r\n");
  const PairArray pairs = rw_.ReadParameters("Stock", 2L, File());
  EXPECT_EQ(pairs(1, 1), Text("Stock"));
  EXPECT_EQ(pairs(1, 2), Value(5L));
  EXPECT_EQ(pairs(2, 1), Text("Age"));
}

// An empty file and a file without block A both give the asked number of empty rows. The missing
// block is logged, not shown in a box.
TEST_F(ParameterFile, EmptyFileOrMissingBlockGivesEmptyPairs) {
  for (const char* content : {"", "\"Name\",\"Other\"\r\n\"x\",1\r\n"}) {
    WriteAll(File(), content);
    const PairArray pairs = rw_.ReadParameters("A", 2L, File());
    ASSERT_EQ(pairs.LastRow(), 2);
    for (int row = 1; row <= 2; ++row) {
      EXPECT_TRUE(IsEmpty(pairs(row, 1)));
      EXPECT_TRUE(IsEmpty(pairs(row, 2)));
    }
  }
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_NE(Log().find("Block \"A\" not found"), std::string::npos);
}

// The file ends just after b's comma. The pairs read so far stay, the rest are empty, and error 62
// is logged.
TEST_F(ParameterFile, TruncatedBlockLeavesTheMissingCellsEmptyAndLogsThem) {
  WriteAll(File(), "\"Name\",\"A\"\r\n\"a\",1\r\n\"b\",");
  const PairArray pairs = rw_.ReadParameters("A", 3L, File());
  EXPECT_EQ(pairs(1, 2), Value(1L));
  EXPECT_EQ(pairs(2, 1), Text("b"));
  EXPECT_TRUE(IsEmpty(pairs(2, 2)));
  EXPECT_TRUE(IsEmpty(pairs(3, 1)));
  EXPECT_NE(Log().find("62 Input past end of file in FUNCTION ReadParameters of clsRWParameters "
                       "(Quendry.dll)"),
            std::string::npos);
}

// The rest of a text whose closing quote the file lacks is no value, not the text cut short.
TEST_F(ParameterFile, AFileCutInsideAQuotedTextEndsBeforeIt) {
  // In each case the text that has no closing quote reads as empty, whether it stands as key or as
  // value. A block name left unclosed in the last file finds no block.
  const struct {
    const char* content;
    Value key;
  } cases[] = {
      {"\"Name\",\"A\"\r\n\"a\",1\r\n\"b\",\"Tra", Text("b")},
      {"\"Name\",\"A\"\r\n\"a\",1\r\n\"b", Value()},
      {"\"Name\",\"A\"\r\n\"a\",1\r\n\"b\",\"", Text("b")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    WriteAll(File(), c.content);
    const PairArray pairs = rw_.ReadParameters("A", 2L, File());
    EXPECT_EQ(pairs(1, 2), Value(1L));
    EXPECT_EQ(pairs(2, 1), c.key);
    EXPECT_TRUE(IsEmpty(pairs(2, 2)));
  }
  EXPECT_NE(Log().find("62 Input past end of file"), std::string::npos);
  WriteAll(File(), "\"Name\",\"A\"\r\n\"a\",1\r\n\"Name\",\"B");
  EXPECT_TRUE(IsEmpty(rw_.ReadParameters("B", 1L, File())(1, 1)));
}

// A load reads its file once: a change on the disk meanwhile is not seen, another file is read
// for itself, and once the load is over the file is read afresh.
TEST_F(ParameterFile, WhileAReadOnceLivesEachFileIsReadOnce) {
  WriteAll(File(), "\"Name\",\"A\"\r\n\"a\",1\r\n\"Name\",\"B\"\r\n\"b\",2\r\n");
  WriteAll(File("other.txt"), "\"Name\",\"A\"\r\n\"a\",3\r\n");
  {
    // While once lives, the first read of a file is kept and used again, so emptying the file on
    // the disk does not change the read of B.
    const clsRWParameters::ReadOnce once;
    EXPECT_EQ(rw_.ReadParameters("A", 1L, File())(1, 2), Value(1L));
    WriteAll(File(), "");
    EXPECT_EQ(rw_.ReadParameters("B", 1L, File())(1, 2), Value(2L));
    EXPECT_EQ(rw_.ReadParameters("A", 1L, File("other.txt"))(1, 2), Value(3L));
  }
  // Once once has ended, the emptied file gives nothing for B.
  EXPECT_TRUE(IsEmpty(rw_.ReadParameters("B", 1L, File())(1, 2)));
}

// Arbitrary bytes after an unclosed quote must still give the asked number of rows, and a block
// that is absent is logged as not found.
TEST_F(ParameterFile, GarbageNeverCrashesTheReader) {
  std::string garbage = "\"Name\",\"A\"\r\n\"unterminated,";
  for (int i = 0; i < 2000; ++i) garbage += static_cast<char>((i * 7919) % 256);
  garbage += "\"\",,\r\r\n#TRUE,1e,--5,.,\"";
  WriteAll(File(), garbage);
  EXPECT_EQ(rw_.ReadParameters("A", 40L, File()).LastRow(), 40);
  const PairArray absent = rw_.ReadParameters("clsSimpleModel", 14L, File());
  EXPECT_TRUE(IsEmpty(absent(14, 2)));
  EXPECT_NE(Log().find("Block \"clsSimpleModel\" not found"), std::string::npos);
}

// A text in a single-byte Windows encoding is converted into its UTF-8 bytes as it is read.
TEST_F(ParameterFile, WindowsTextsAreReadAsUtf8) {
  WriteAll(File(), "\"Name\",\"A\"\r\n\"Species\",\"Mer\xE9 \x80\"\r\n");
  EXPECT_EQ(rw_.ReadParameters("A", 1L, File())(1, 2), Text("Mer\xC3\xA9 \xE2\x82\xAC"));
}

// A missing file shows "File not found" and then an open dialog. The chosen file is read instead
// and becomes FileName; a cancelled dialog gives no rows and marks no file as loaded.
TEST_F(ParameterFile, MissingFileAsksForAnotherOrEndsWithoutAnArray) {
  const std::string other = File("other.txt");
  WriteAll(other, "\"Name\",\"A\"\r\n\"a\",7\r\n");
  dialogs_.Choose(other);
  const PairArray pairs = rw_.ReadParameters("A", 1L, File("missing.txt"));
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt, "File not found\r");
  EXPECT_EQ(pairs(1, 2), Value(7L));
  EXPECT_EQ(rw_.FileName(), other);
  EXPECT_TRUE(rw_.ParameterFileLoaded());

  dialogs_.Cancel();
  const PairArray none = rw_.ReadParameters("A", 1L, File("missing.txt"));
  EXPECT_FALSE(none.HasRows());
  EXPECT_FALSE(rw_.ParameterFileLoaded());
}

// A refused file, given by name or chosen after "File not found", gives no pairs and asks for no
// other file; the reader's caller tells the user why, the log keeps it.
TEST_F(ParameterFile, WhatIsNoRegularFileIsReadNeverAndTheReasonKept) {
  // The pipe is refused without ever being opened, and neither a box nor a dialog is shown.
  const testsupport::NamedPipe pipe(File("pipe.txt"));
  const PairArray none = rw_.ReadParameters("A", 1L, pipe.Path());
  EXPECT_FALSE(none.HasRows());
  EXPECT_EQ(rw_.Refusal(), "is not a regular file but a named pipe");
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_NE(Log().find("75 Path/File access error: " + pipe.Path() +
                       " is not a regular file but a named pipe in FUNCTION ReadParameters"),
            std::string::npos);
  EXPECT_FALSE(pipe.Opened());

  // A folder chosen after "File not found" is refused in the same way, with no second dialog.
  fs::create_directory(File("folder"));
  dialogs_.Choose(File("folder"));
  EXPECT_FALSE(rw_.ReadParameters("A", 1L, File("missing.txt")).HasRows());
  EXPECT_EQ(rw_.Refusal(), "is not a regular file but a folder");
  EXPECT_EQ(boxes_.Count(), 1u);  // "File not found" only
  EXPECT_EQ(dialogs_.Shown().size(), 1u);

  // A later successful read clears Refusal.
  WriteAll(File(), "\"Name\",\"A\"\r\n\"a\",7\r\n");
  EXPECT_EQ(rw_.ReadParameters("A", 1L, File())(1, 2), Value(7L));
  EXPECT_EQ(rw_.Refusal(), "");
}

// A file that is there but cannot be opened or read is no missing file: no "File not found", no
// dialog for another; the reason is the system's, and the log has it once.
TEST_F(ParameterFile, AFileThatCannotBeReadIsNotTakenForAMissingOne) {
  // Two links that lead to each other cannot be resolved, and /proc/self/mem exists but fails to
  // read with EIO.
  fs::create_symlink("loop-b.txt", File("loop-a.txt"));
  fs::create_symlink("loop-a.txt", File("loop-b.txt"));
  struct Case {
    std::string file;
    std::string why;
  };
  std::vector<Case> cases = {
      {File("loop-a.txt"), "cannot be read: " + std::generic_category().message(ELOOP)},
      {"/proc/self/mem", "cannot be read: " + std::generic_category().message(EIO)},
  };
  // A file of another user, where the one running the tests is not root.
  const std::string locked = File("locked.txt");
  WriteAll(locked, "\"Name\",\"A\"\r\n\"a\",7\r\n");
  // Root can read regardless of permissions, so this case is added only when access() confirms the
  // file is unreadable.
  fs::permissions(locked, fs::perms::none);
  if (::access(locked.c_str(), R_OK) != 0) {
    cases.push_back({locked, "cannot be read: " + std::generic_category().message(EACCES)});
  }
  // Each case must add exactly one log line, so the line count grows by one per file.
  std::ptrdiff_t lines = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // An existing name is returned as given, with no dialog, even when the file cannot be read.
    EXPECT_EQ(rw_.GetOpenFileName(Text(c.file.c_str())), c.file);
    EXPECT_FALSE(rw_.ReadParameters("A", 1L, c.file).HasRows());
    EXPECT_EQ(rw_.Refusal(), c.why);
    EXPECT_EQ(rw_.FileName(), c.file);
    EXPECT_TRUE(boxes_.Shown().empty());
    EXPECT_TRUE(dialogs_.Shown().empty());
    const std::string line = "75 Path/File access error: " + c.file + " " + c.why;
    const std::string log = Log();
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), ++lines) << log;
  }
}

// The open dialog must require an existing file and start on its second filter, text files.
TEST_F(ParameterFile, OpenDialogPicksAnExistingTextFile) {
  WriteAll(File(), "");
  dialogs_.Choose(File());
  EXPECT_EQ(rw_.GetOpenFileName(), File());
  EXPECT_TRUE(rw_.ParameterFileLoaded());
  const platform::FileDialogRequest& request = dialogs_.Shown().at(0);
  EXPECT_FALSE(request.save);
  EXPECT_TRUE(request.mustExist);
  EXPECT_EQ(request.filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt");
  EXPECT_EQ(request.filterIndex, 2);
  EXPECT_TRUE(request.title.empty());
  EXPECT_TRUE(request.initialName.empty());

  // An existing file given by name needs no dialog.
  EXPECT_EQ(rw_.GetOpenFileName(Text(File().c_str())), File());
  EXPECT_EQ(dialogs_.Shown().size(), 1u);
}

// A new user's first open dialog starts among the examples beside the program; a later one
// where the last file was chosen, saved or opened; a program without examples leaves the choice
// to the dialog.
TEST_F(ParameterFile, TheFirstOpenDialogStartsAmongTheExamples) {
  const fs::path program = dir_.Path() / "program";
  fs::create_directories(program / "examples");
  fs::create_directories(dir_.Path() / "mine");
  const std::string mine = File("mine/parms.txt");
  WriteAll(mine, "");
  // A program folder with an examples folder gives the first dialog's starting folder. The second
  // dialog starts where the first choice was made.
  platform::SetProgramFolderForTesting(program.string());
  dialogs_.Choose(mine);
  rw_.GetOpenFileName();
  dialogs_.Choose(mine);
  rw_.GetOpenFileName();
  // With the chosen folder forgotten and no examples beside the program, initialDir stays empty;
  // the program folder is then cleared so that later tests are not affected.
  platform::ForgetChosenFolderForTesting();
  platform::SetProgramFolderForTesting(dir_.Path().string());
  dialogs_.Cancel();
  rw_.GetOpenFileName();
  platform::SetProgramFolderForTesting("");
  ASSERT_EQ(dialogs_.Shown().size(), 3u);
  EXPECT_EQ(dialogs_.Shown()[0].initialDir, (program / "examples").string());
  EXPECT_EQ(dialogs_.Shown()[1].initialDir, (dir_.Path() / "mine").string());
  EXPECT_EQ(dialogs_.Shown()[2].initialDir, "");
}

// Cancelling returns an empty name, while FileName keeps the name given and nothing counts as
// loaded.
TEST_F(ParameterFile, CancellingTheOpenDialogKeepsTheGivenName) {
  dialogs_.Cancel();
  EXPECT_EQ(rw_.GetOpenFileName(Text("/no/such/file.txt")), "");
  EXPECT_EQ(boxes_.Last().prompt, "File not found\r");
  EXPECT_FALSE(rw_.ParameterFileLoaded());
  EXPECT_EQ(rw_.FileName(), "/no/such/file.txt");
}

// The save dialog proposes the current FileName and asks before overwriting. The chosen file is
// deleted so that the appending writes that follow start a new file.
TEST_F(ParameterFile, SavingDeletesAnExistingFileFirst) {
  WriteAll(File(), "\"Name\",\"Old\"\r\n");
  rw_.FileName(File("proposed.txt"));
  dialogs_.Choose(File());
  EXPECT_EQ(rw_.GetSaveFileName(), File());
  EXPECT_TRUE(rw_.ParameterFileSaved());
  EXPECT_FALSE(fs::exists(File()));
  const platform::FileDialogRequest& request = dialogs_.Shown().at(0);
  EXPECT_TRUE(request.save);
  EXPECT_TRUE(request.overwritePrompt);
  EXPECT_EQ(request.initialName, File("proposed.txt"));
  EXPECT_EQ(request.filterIndex, 2);

  // Passing false as the second argument keeps the existing file.
  WriteAll(File(), "kept");
  dialogs_.Choose(File());
  EXPECT_EQ(rw_.GetSaveFileName(Value(), false), File());
  EXPECT_EQ(testsupport::ReadAll(File()), "kept");
}

// A cancelled save dialog returns an empty name and keeps the preset name as FileName.
TEST_F(ParameterFile, CancellingTheSaveDialogKeepsThePreset) {
  dialogs_.Cancel();
  EXPECT_EQ(rw_.GetSaveFileName(Text("preset.txt")), "");
  EXPECT_FALSE(rw_.ParameterFileSaved());
  EXPECT_EQ(rw_.FileName(), "preset.txt");

  // A dialog that fails is logged and treated as cancelled.
  const platform::FileDialogResponder previous = platform::SetFileDialogResponder(
      [](const platform::FileDialogRequest&) -> platform::FileDialogResult {
        throw RaisedError(5, "Invalid procedure call or argument");
      });
  EXPECT_EQ(rw_.GetSaveFileName(), "");
  platform::SetFileDialogResponder(previous);
  EXPECT_FALSE(rw_.ParameterFileSaved());
  EXPECT_NE(Log().find("in FUNCTION GetSaveFileName of clsRWParameters (Quendry.dll)"),
            std::string::npos);
}

// A write into a missing folder opens a save dialog that proposes the asked path. The write goes
// to the chosen file, and a failure is still counted for the asked path.
TEST_F(ParameterFile, WritingIntoAMissingFolderAsksWhereToSave) {
  const std::string missing = dir_.File("no-folder/parms.txt");
  dialogs_.Choose(File());
  EXPECT_TRUE(rw_.WriteParameters(Pairs({{Text("Name"), Text("A")}}), Text(missing.c_str())));
  EXPECT_EQ(dialogs_.Shown().at(0).initialName, missing);
  EXPECT_EQ(testsupport::ReadAll(File()), "\"Name\",\"A\"\r\n");
  EXPECT_EQ(rw_.FileName(), File());
  // The block is not where the caller asked for it.
  EXPECT_GT(clsRWParameters::WriteFailureCount(missing), 0);

  // Cancelling that dialog makes the write fail, leaves FileName empty and logs error 52.
  dialogs_.Cancel();
  EXPECT_FALSE(
      rw_.WriteParameters(Pairs({{Text("a"), 1L}, {Text("b"), 2L}}), Text(missing.c_str())));
  EXPECT_EQ(rw_.FileName(), "");  // the cancelled dialog's answer
  EXPECT_NE(Log().find("52 Bad file name or number in SUB WriteParameters of clsRWParameters"),
            std::string::npos);
}

// The row whose text holds a double quote is skipped while the rows around it are written. The
// write returns false, and the failure count for the file rises by one.
TEST_F(ParameterFile, ATextWithADoubleQuoteIsRefusedAndReported) {
  const long before = clsRWParameters::WriteFailureCount(File());
  EXPECT_FALSE(rw_.WriteParameters(
      Pairs({{Text("Name"), Text("A")}, {Text("Species"), Text("say \"hi\"")}, {Text("b"), 2L}}),
      File()));
  EXPECT_EQ(testsupport::ReadAll(File()), "\"Name\",\"A\"\r\n\"b\",2\r\n");
  EXPECT_EQ(clsRWParameters::WriteFailureCount(File()), before + 1);
  EXPECT_NE(Log().find("A text that contains a double quote cannot be saved"), std::string::npos);
}

// The working file lies in the same folder as the target. The target keeps its old content until
// Commit renames the working file over it, leaving one file in the folder.
TEST_F(ParameterFile, WholeFileSaveReplacesTheOldFileOnlyWhenEveryBlockWasWritten) {
  WriteAll(File(), "old");
  {
    ParameterFileSave save(File());
    ASSERT_TRUE(save.Ready());
    EXPECT_EQ(fs::path(save.WorkingFileName()).parent_path(), dir_.Path());
    clsRWParameters writer;
    ASSERT_TRUE(writer.WriteParameters(Pairs({{Text("Name"), Text("A")}}), save.WorkingFileName()));
    EXPECT_EQ(testsupport::ReadAll(File()), "old");
    EXPECT_TRUE(save.Commit());
  }
  EXPECT_EQ(testsupport::ReadAll(File()), "\"Name\",\"A\"\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);

  {
    // A refused row during the save makes Commit fail. The old file stays, and no working file is
    // left behind.
    ParameterFileSave save(File());
    clsRWParameters writer;
    writer.WriteParameters(Pairs({{Text("Name"), Text("B")}}), save.WorkingFileName());
    writer.WriteParameters(Pairs({{Text("Bad"), Text("\"")}}), save.WorkingFileName());
    EXPECT_FALSE(save.Commit());
  }
  EXPECT_EQ(testsupport::ReadAll(File()), "\"Name\",\"A\"\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);

  {
    // Failed marks the save as failed even though nothing was written.
    ParameterFileSave save(File());
    save.Failed();  // a component reported a block it could not write
    EXPECT_FALSE(save.Commit());
  }
  {
    // A save destroyed without Commit leaves the old file and removes its working file.
    ParameterFileSave abandoned(File());
    ASSERT_TRUE(abandoned.Ready());
  }
  EXPECT_EQ(testsupport::ReadAll(File()), "\"Name\",\"A\"\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);

  // A save into a missing folder is never ready and cannot commit.
  ParameterFileSave nowhere(dir_.File("no-folder/parms.txt"));
  EXPECT_FALSE(nowhere.Ready());
  EXPECT_FALSE(nowhere.Commit());
}

// A failed save tells why its own first line could not be written, also where an earlier save
// to the same name failed otherwise.
TEST_F(ParameterFile, AFailedSaveGivesTheReasonOfItsOwnFirstFailure) {
  // The first case fails on the quoted text before it reaches the infinite Mean; the second fails
  // only on the infinite Mean. Each save's Reason must be its own first failure.
  const struct {
    PairArray pairs;
    std::string reason;
  } cases[] = {
      {Pairs({{Text("Species"), Text("say \"hi\"")}, {Text("Mean"), HUGE_VAL}}),
       "A text that contains a double quote cannot be saved: say \"hi\""},
      {Pairs({{Text("Mean"), HUGE_VAL}}), "Overflow: a number that is not finite cannot be saved"},
  };
  for (const auto& c : cases) {
    ParameterFileSave save(File());
    ASSERT_TRUE(save.Ready());
    EXPECT_FALSE(clsRWParameters().WriteParameters(c.pairs, save.WorkingFileName()));
    EXPECT_FALSE(save.Commit());
    EXPECT_EQ(save.Reason(), c.reason);
  }
}

// Saving replaces the file a link leads to, as private as it was, and the link stays.
TEST_F(ParameterFile, SavingKeepsTheLinksAndPermissionsOfTheUsersFile) {
  fs::create_directory(dir_.Path() / "real");
  const std::string real = File("real/parms.txt");
  WriteAll(real, "old");
  // Permissions are cut to owner read and write, so that the test can see they are kept on the new
  // file.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  fs::create_symlink("real/parms.txt", File("link.txt"));
  fs::create_symlink(File("link.txt"), File("link-to-link.txt"));
  for (const char* name : {"link.txt", "link-to-link.txt"}) {
    SCOPED_TRACE(name);
    {
      ParameterFileSave save(File(name));
      ASSERT_TRUE(save.Ready());
      // The working file goes into the folder of the file the link chain ends at, so the rename
      // replaces that file and leaves the links in place.
      EXPECT_EQ(fs::path(save.WorkingFileName()).parent_path(), dir_.Path() / "real");
      clsRWParameters().WriteParameters(Pairs({{Text("Name"), Text(name)}}),
                                        save.WorkingFileName());
      EXPECT_TRUE(save.Commit());
    }
    EXPECT_TRUE(fs::is_symlink(File(name)));
    EXPECT_EQ(testsupport::ReadAll(real), "\"Name\",\"" + std::string(name) + "\"\r\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Only the real file remains in its folder after each save.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path() / "real"), fs::directory_iterator()),
              1);
  }
  // A link to a file not made yet gets that file.
  fs::create_symlink("real/new.txt", File("ahead.txt"));
  {
    ParameterFileSave save(File("ahead.txt"));
    clsRWParameters().WriteParameters(Pairs({{Text("Name"), Text("N")}}), save.WorkingFileName());
    EXPECT_TRUE(save.Commit());
  }
  EXPECT_TRUE(fs::is_symlink(File("ahead.txt")));
  EXPECT_EQ(testsupport::ReadAll(File("real/new.txt")), "\"Name\",\"N\"\r\n");
}

// A name that stands for no regular file, itself or through a link, gets no working file beside
// it and is never replaced; one that comes to stand for one just before the rename stays too.
TEST_F(ParameterFile, SavingNeverReplacesWhatIsNoRegularFile) {
  const testsupport::NamedPipe pipe(File("pipe.txt"));
  fs::create_symlink("pipe.txt", File("link.txt"));
  fs::create_directory(File("folder.txt"));
  for (const char* name : {"pipe.txt", "link.txt", "folder.txt"}) {
    SCOPED_TRACE(name);
    ParameterFileSave save(File(name));
    EXPECT_FALSE(save.Ready());
    EXPECT_FALSE(save.Commit());
    // Each name is refused before any working file is made, and Reason says what the name stands
    // for.
    EXPECT_EQ(save.Reason(), std::string("It is not a regular file but ") +
                                 (name[0] == 'f' ? "a folder." : "a named pipe."));
  }
  {
    ParameterFileSave save(File("late.txt"));
    ASSERT_TRUE(save.Ready());
    clsRWParameters().WriteParameters(Pairs({{Text("Name"), Text("A")}}), save.WorkingFileName());
    // A pipe made at the name after the save became ready makes Commit refuse, and the pipe is
    // never opened.
    const testsupport::NamedPipe taken(File("late.txt"));
    EXPECT_FALSE(save.Commit());
    EXPECT_EQ(save.Reason(), "It is not a regular file but a named pipe.");
    EXPECT_TRUE(fs::is_fifo(File("late.txt")));
    EXPECT_FALSE(taken.Opened());
  }
  EXPECT_TRUE(fs::is_fifo(pipe.Path()));
  EXPECT_TRUE(fs::is_symlink(File("link.txt")));
  EXPECT_TRUE(fs::is_empty(File("folder.txt")));
  EXPECT_FALSE(pipe.Opened());
  // Only the names the test made: no working file is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 4);
}

// Every name the system takes saves, the longest too: the working file's name is cut to fit.
TEST_F(ParameterFile, TheLongestNameTheSystemTakesSaves) {
  // The longest file name length the folder allows. Two lengths near it are tried, so the working
  // file's name must be cut to fit.
  const auto longest = static_cast<std::size_t>(::pathconf(dir_.Path().c_str(), _PC_NAME_MAX));
  for (std::size_t length : {longest - 7, longest}) {
    const std::string name = File(std::string(length, 'p'));
    WriteAll(name, "old");
    {
      ParameterFileSave save(name);
      ASSERT_TRUE(save.Ready()) << save.Reason();
      clsRWParameters().WriteParameters(Pairs({{Text("Name"), Text("A")}}), save.WorkingFileName());
      EXPECT_TRUE(save.Commit()) << save.Reason();
    }
    EXPECT_EQ(testsupport::ReadAll(name), "\"Name\",\"A\"\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
    fs::remove(name);
  }
}

// The new text is on the disk before it replaces the old one, and the replacement is made lasting.
TEST_F(ParameterFile, SavingSyncsTheNewFileBeforeTheRenameAndTheFolderAfterIt) {
  WriteAll(File(), "old");
  std::vector<std::pair<std::string, std::string>> synced;  // path, the target's text then
  // Records each synced path together with the target's content at that moment. The working file
  // must be synced while the target still holds the old text, and the folder after the rename,
  // once the new text is in place.
  platform::SetSyncObserverForTesting(
      [&](const std::string& path) { synced.emplace_back(path, testsupport::ReadAll(File())); });
  std::string working;
  {
    ParameterFileSave save(File());
    working = save.WorkingFileName();
    clsRWParameters().WriteParameters(Pairs({{Text("Name"), Text("A")}}), working);
    EXPECT_TRUE(save.Commit());
  }
  platform::SetSyncObserverForTesting(nullptr);
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[0], std::make_pair(working, std::string("old")));
  EXPECT_EQ(fs::path(synced[1].first), dir_.Path());
  EXPECT_EQ(synced[1].second, "\"Name\",\"A\"\r\n");
}

// Indexes beyond LastRow or past column 2 throw std::out_of_range, and an empty PairArray has no
// rows and no key 1.
TEST(PairArrayTest, CellsOutsideTheArrayAreSubscriptErrors) {
  PairArray pairs(2);
  EXPECT_EQ(pairs.LastRow(), 2);
  EXPECT_THROW(pairs(3, 1), std::out_of_range);
  EXPECT_THROW(pairs(1, 3), std::out_of_range);
  EXPECT_FALSE(PairArray().HasRows());
  EXPECT_THROW(PairArray().Key(1), std::out_of_range);
}

}  // namespace

namespace {

TEST_F(ParameterFile, ANonFiniteNumberIsNotWrittenAndTheWriteFails) {
  // NaN and both infinities are each skipped like a refused text: the rows around them are written
  // and the write returns false.
  for (double notFinite : {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL}) {
    const std::string file = File("nonfinite.txt");
    fs::remove(file);
    EXPECT_FALSE(rw_.WriteParameters(
        Pairs({{Text("Name"), Text("A")}, {Text("Mean"), notFinite}, {Text("CV"), 0.5}}), file));
    EXPECT_EQ(testsupport::ReadAll(file), "\"Name\",\"A\"\r\n\"CV\",0.5\r\n");
  }
  EXPECT_NE(Log().find("not finite cannot be saved in SUB WriteParameters of clsRWParameters"),
            std::string::npos)
      << Log();
}

// A count no file could fill is refused before any array is made for it.
TEST_F(ParameterFile, APairCountTooLargeForTheReaderIsRefused) {
  WriteAll(File(), "\"Name\",\"A\"\r\n\"x\",1\r\n");
  // Both counts are refused with no rows, the larger logged as overflow 6. A normal read of the
  // same file still succeeds afterwards.
  for (long count : {2147483647L, 65537L}) {
    const PairArray pairs = rw_.ReadParameters("A", count, File());
    EXPECT_FALSE(pairs.HasRows()) << count;
  }
  EXPECT_NE(Log().find("6 Overflow: 2147483647 pairs expected"), std::string::npos) << Log();
  EXPECT_EQ(rw_.ReadParameters("A", 1L, File())(1, 2), Value(1L));
}

}  // namespace
