#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "errors/RaisedError.h"
#include "parameters/CsvFile.h"
#include "platform/DiskSync.h"
#include "testsupport/NamedPipe.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"
#include "testsupport/SharedFolder.h"

namespace {

TEST(CsvFile, FieldsAreWhatRAndSpreadsheetsRead) {
  EXPECT_EQ(csv::TextField("Yield"), "\"Yield\",");
  EXPECT_EQ(csv::TextField("say \"hi\""), "\"say \"\"hi\"\"\",");
  EXPECT_EQ(csv::TextField(""), "\"\",");
  const struct {
    double value;
    const char* field;
  } numbers[] = {{1, "1,"},
                 {120.5, "120.5,"},
                 {0.1, "0.1,"},
                 {0.30000000000000004, "0.30000000000000004,"},
                 {-2.5e-7, "-2.5e-07,"},
                 {1e22, "1e+22,"},
                 {std::numeric_limits<double>::quiet_NaN(), ","},
                 {std::numeric_limits<double>::infinity(), ","}};
  for (const auto& n : numbers) {
    EXPECT_EQ(csv::NumberField(n.value), n.field);
    if (std::isfinite(n.value)) {
      const std::string text(n.field, std::strlen(n.field) - 1);
      EXPECT_EQ(std::stod(text), n.value) << text;  // reads back to the same double
    }
  }
  EXPECT_EQ(csv::WholeField(12), "12,");

  // Reals the program summed up: 15 significant digits, as a person would write them.
  const struct {
    double value;
    const char* field;
  } reals[] = {{0.1 + 0.2, "0.3,"},
               {0.7999999999999999, "0.8,"},
               {123456.789012345678, "123456.789012346,"},
               {-2.5e-7, "-2.5e-07,"},
               {2, "2,"},
               {std::numeric_limits<double>::infinity(), ","}};
  for (const auto& r : reals) EXPECT_EQ(csv::RealField(r.value), r.field);
}

TEST(CsvFile, ReplacesTheTargetOnlyWhenCommitted) {
  testsupport::TempDir dir;
  const std::string path = dir.File("out.csv");
  std::ofstream(path) << "old";
  {
    csv::CsvFile file(path);
    file.Text("new");
    file.EndLine();
    EXPECT_EQ(testsupport::ReadAll(path), "old");
  }  // abandoned: the old file stays and no working file is left
  EXPECT_EQ(testsupport::ReadAll(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  csv::CsvFile file(path);
  file.Text("new");
  file.Number(2);
  file.EndLine();
  file.Commit();
  EXPECT_EQ(testsupport::ReadAll(path), "\"new\",2,\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(CsvFile, FailuresNameTheFileAndTheReason) {
  testsupport::TempDir dir;
  const std::string missing = dir.File("no folder/out.csv");
  try {
    csv::CsvFile file(missing);
    ADD_FAILURE() << "no error";
  } catch (const RaisedError& error) {
    EXPECT_EQ(error.Number(), 75);
    EXPECT_EQ(error.Description(),
              "The file " + missing + " could not be written: No such file or directory");
  }
}

// A name that stands for no regular file, itself or through links, is refused before a working
// file is made, and also when it comes to stand for one only before the rename: whatever stands
// there stays as it was, and nothing is written into it.
TEST(CsvFile, WhatIsNoRegularFileIsNeverReplacedNorWrittenInto) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const testsupport::NamedPipe pipe(dir.File("pipe.csv"));
  fs::create_symlink("pipe.csv", dir.File("link.csv"));
  fs::create_directory(dir.File("folder.csv"));
  const std::string late = dir.File("late.csv");
  const struct {
    std::string name;
    const char* kind;
  } cases[] = {
      {pipe.Path(), "a named pipe"},
      {dir.File("link.csv"), "a named pipe"},
      {dir.File("folder.csv"), "a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto raised = testsupport::RaisedBy([&] { csv::CsvFile file(c.name); });
    EXPECT_EQ(raised.number, 75);
    EXPECT_EQ(raised.text, "The file " + c.name + " could not be written. It is not a regular " +
                               "file but " + c.kind + ".");
  }
  const auto raised = testsupport::RaisedBy([&] {
    csv::CsvFile file(late);
    file.Text("x");
    const testsupport::NamedPipe taken(late);
    file.Commit();
  });
  EXPECT_EQ(raised.text, "The file " + late + " could not be written. It is not a regular file " +
                             "but a named pipe.");
  EXPECT_TRUE(fs::is_fifo(pipe.Path()));
  EXPECT_TRUE(fs::is_symlink(dir.File("link.csv")));
  EXPECT_TRUE(fs::is_empty(dir.File("folder.csv")));
  EXPECT_FALSE(pipe.Opened());
  // Only the names the test made: no working file is left.
  EXPECT_TRUE(fs::is_fifo(late));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 4);
}

// An export replaces the file a link leads to, as private as it was and synced before the rename;
// the links stay.
TEST(CsvFile, AnExportKeepsTheLinksAndPermissionsOfTheUsersFile) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  fs::create_directory(dir.Path() / "real");
  const std::string real = dir.File("real/out.csv");
  std::ofstream(real) << "old";
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  fs::create_symlink("real/out.csv", dir.File("link.csv"));
  fs::create_symlink(dir.File("link.csv"), dir.File("link-to-link.csv"));
  for (const char* name : {"link.csv", "link-to-link.csv"}) {
    SCOPED_TRACE(name);
    const std::string before = testsupport::ReadAll(real);
    std::vector<std::pair<std::string, std::string>> synced;  // path, the real file's text then
    platform::SetSyncObserverForTesting(
        [&](const std::string& path) { synced.emplace_back(path, testsupport::ReadAll(real)); });
    {
      csv::CsvFile file(dir.File(name));
      file.Text(name);
      file.EndLine();
      file.Commit();
    }
    platform::SetSyncObserverForTesting(nullptr);
    EXPECT_TRUE(fs::is_symlink(dir.File(name)));
    EXPECT_EQ(testsupport::ReadAll(real), std::string("\"").append(name).append("\",\r\n"));
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "real"), {}), 1);
    // The working file went to the disk while the old text still stood, then the folder.
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_EQ(fs::path(synced[0].first).parent_path(), dir.Path() / "real");
    EXPECT_EQ(synced[0].second, before);
    EXPECT_EQ(fs::path(synced[1].first), dir.Path() / "real");
  }
}

// A link another user put in a shared folder is not followed by an export, nor is a loop; the
// longest name the system takes exports as any other.
TEST(CsvFile, AnExportFollowsALinkOnlyWhereTheSystemWouldAndTakesTheLongestName) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  fs::create_symlink("loop-b.csv", dir.File("loop-a.csv"));
  fs::create_symlink("loop-a.csv", dir.File("loop-b.csv"));
  std::vector<std::pair<std::string, std::string>> cases = {
      {dir.File("loop-a.csv"), "Its links cannot be followed: Too many levels of symbolic links."}};
  const std::string mine = dir.File("mine.csv");
  std::ofstream(mine) << "old";
  const testsupport::SharedFolder shared(dir.Path() / "shared");
  if (testsupport::SharedFolder::CanHandOver()) {
    const std::string why = "It leads through a link that another user put in the shared folder " +
                            shared.Path().string() + ": such a link is not followed.";
    cases.emplace_back(shared.OthersLink("out.csv", mine), why);
    cases.emplace_back(shared.OthersLink("new.csv", dir.File("new.csv")), why);
  }
  for (const auto& [name, why] : cases) {
    SCOPED_TRACE(name);
    const std::string chosen = name;
    const auto raised = testsupport::RaisedBy([&chosen] { csv::CsvFile file(chosen); });
    EXPECT_EQ(raised.number, 75);
    EXPECT_EQ(raised.text, "The file " + name + " could not be written. " + why);
    EXPECT_TRUE(fs::is_symlink(name));
  }
  EXPECT_EQ(testsupport::ReadAll(mine), "old");
  EXPECT_FALSE(fs::exists(dir.File("new.csv")));

  const std::string longest(static_cast<std::size_t>(::pathconf(dir.Path().c_str(), _PC_NAME_MAX)),
                            'x');
  {
    csv::CsvFile file(dir.File(longest));
    file.Whole(1);
    file.Commit();
  }
  EXPECT_EQ(testsupport::ReadAll(dir.File(longest)), "1,");
  // Mine, the two loop links, the shared folder and the export: no working file is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 5);
}

TEST(CsvFile, TheSaveDialogNeverDeletesTheChosenFile) {
  testsupport::TempDir dir;
  testsupport::FileDialogs files;
  const std::string path = dir.File("kept.csv");
  std::ofstream(path) << "old";
  files.Choose(path);
  files.Cancel();
  EXPECT_EQ(csv::ChooseFile(), path);
  EXPECT_EQ(csv::ChooseFile(), "");
  EXPECT_EQ(testsupport::ReadAll(path), "old");
  ASSERT_EQ(files.Shown().size(), 2u);
  EXPECT_TRUE(files.Shown()[0].overwritePrompt);
  EXPECT_EQ(files.Shown()[0].filterIndex, 2);
  EXPECT_EQ(files.Shown()[0].filter,
            "All Files (*.*)|*.*|Comma Delimited (*.csv)|*.csv|Data Files (*.dat)|*.dat");
}

}  // namespace
