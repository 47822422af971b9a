#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SaveFile.h"
#include "testsupport/Seams.h"
#include "testsupport/SharedFolder.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// Links are followed as the system follows them where it keeps its rule for shared folders: a
// link another user put in a folder like /tmp is not, whatever this machine's setting.
TEST(SaveFile, ALinkIsFollowedOnlyWhereTheSystemsRuleForSharedFoldersLetsIt) {
  if (!testsupport::SharedFolder::CanHandOver()) GTEST_SKIP() << "handing a link over needs root";
  testsupport::TempDir dir;
  fs::create_directories(dir.Path() / "home");
  fs::create_directories(dir.Path() / "sub");
  const std::string mine = dir.File("home/results.txt");
  std::ofstream(mine) << "mine";
  const testsupport::SharedFolder shared(dir.Path() / "shared");
  const std::string planted = shared.OthersLink("planted.txt", mine);
  shared.OthersLink("dangling.txt", dir.File("home/new.txt"));
  shared.OthersLink("planted-folder", dir.File("home"));
  shared.OwnLink("own.txt", mine);
  // The folder's owner may put links in it that others follow.
  const testsupport::SharedFolder owned(dir.Path() / "owned");
  ASSERT_EQ(::chown(owned.Path().c_str(), owned.kOtherUser, owned.kOtherUser), 0);
  owned.OthersLink("owners.txt", mine);
  // Without the sticky bit, or closed to others, the rule does not apply.
  const testsupport::SharedFolder open(dir.Path() / "open");
  fs::permissions(open.Path(), fs::perms::all, fs::perm_options::replace);
  open.OthersLink("others.txt", mine);
  const testsupport::SharedFolder sticky(dir.Path() / "sticky");
  fs::permissions(sticky.Path(), fs::perms::owner_all | fs::perms::sticky_bit,
                  fs::perm_options::replace);
  sticky.OthersLink("others.txt", mine);
  fs::create_symlink(planted, dir.File("to-planted.txt"));
  fs::create_symlink("../home/results.txt", dir.File("sub/up.txt"));
  fs::create_symlink("loop-b", dir.File("loop-a"));
  fs::create_symlink("loop-a", dir.File("loop-b"));

  const std::string notFollowed =
      "It leads through a link that another user put in the shared "
      "folder " +
      shared.Path().string() + ": such a link is not followed.";
  const struct {
    std::string name;
    std::string file;     // where the save goes when it may
    std::string refusal;  // or why it may not
  } cases[] = {
      {planted, "", notFollowed},
      {shared.File("dangling.txt"), "", notFollowed},
      {shared.File("planted-folder/results.txt"), "", notFollowed},
      {dir.File("to-planted.txt"), "", notFollowed},
      {shared.File("own.txt"), mine, ""},
      {owned.File("owners.txt"), mine, ""},
      {open.File("others.txt"), mine, ""},
      {sticky.File("others.txt"), mine, ""},
      {dir.File("sub/up.txt"), mine, ""},
      {dir.File("sub/../home/./results.txt"), mine, ""},
      {dir.File("home/none.txt"), dir.File("home/none.txt"), ""},
      {dir.File("loop-a"), "", "Its links cannot be followed: Too many levels of symbolic links."},
      {dir.File("home"), dir.File("home"), "It is not a regular file but a folder."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SaveDestination destination = SaveDestinationOf(c.name);
    EXPECT_EQ(destination.refusal, c.refusal);
    if (!c.file.empty()) {
      EXPECT_EQ(destination.file, c.file);
    }
  }
}

// Every name the system takes can be saved: a working file's name is cut to the system's limit,
// where a character starts, and stays beside the target.
TEST(SaveFile, TheWorkingFileOfTheLongestNameFitsBesideIt) {
  testsupport::TempDir dir;
  const long longest = ::pathconf(dir.Path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 10);
  const std::string ascii(static_cast<std::size_t>(longest), 'p');
  std::string accented;
  while (accented.size() + 2 <= static_cast<std::size_t>(longest)) accented += "\xC3\xA9";  // é
  for (const std::string& name : {ascii, accented, ascii.substr(0, 240)}) {
    SCOPED_TRACE(name.size());
    const std::string target = (dir.Path() / name).string();
    for (int attempt : {0, 1, 12}) {
      const fs::path working = HiddenWorkingName(target, ".saving", attempt);
      EXPECT_EQ(working.parent_path(), dir.Path());
      const std::string hidden = working.filename().string();
      EXPECT_LE(hidden.size(), static_cast<std::size_t>(longest));
      const std::string ending = ".saving" + (attempt > 0 ? std::to_string(attempt) : "");
      ASSERT_GT(hidden.size(), ending.size() + 1);
      EXPECT_EQ(hidden.substr(hidden.size() - ending.size()), ending);
      // "." and the start of the name, cut where a character starts.
      const std::string kept = hidden.substr(1, hidden.size() - 1 - ending.size());
      EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
      if (kept.size() < name.size()) {
        EXPECT_NE(name[kept.size()] & 0xC0, 0x80);
      }
      if (name.size() + ending.size() < static_cast<std::size_t>(longest)) {
        EXPECT_EQ(kept, name);
      }
    }
    const WorkingFile made = CreateWorkingFile(target, ".writing");
    ASSERT_GE(made.descriptor, 0) << std::generic_category().message(made.error);
    ::close(made.descriptor);
    const WorkingFile second = CreateWorkingFile(target, ".writing");
    ASSERT_GE(second.descriptor, 0);
    ::close(second.descriptor);
    EXPECT_NE(second.name, made.name);
    EXPECT_EQ(ReplaceWithWorkingFile(made.name, target), "");
    EXPECT_TRUE(fs::is_regular_file(target));
    fs::remove(second.name);
    fs::remove(target);
  }
}

}  // namespace
