#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "platform/Folders.h"
#include "platform/HeldTempFolder.h"
#include "testsupport/Seams.h"

namespace {

namespace fs = std::filesystem;

bool Private(const fs::path& folder) {
  struct stat info {};
  return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

// Removes what a case left where a private folder was; a link goes, never what it points to.
void Clear(const fs::path& taken) {
  std::error_code ignored;
  fs::remove_all(taken, ignored);
}

// The private folder goes, or something else takes its name between two runs: the next use
// makes a new private folder and writes nothing into what took the name.
TEST(TempFolder, IsMadeAnewWhenGoneOrWhenItsNameIsTaken) {
  testsupport::TempDir elsewhere;
  std::ofstream(elsewhere.File("kept.txt")) << "x";
  const struct {
    const char* what;
    std::function<void(const fs::path& folder)> take;
  } cases[] = {
      {"removed", [](const fs::path& folder) { fs::remove_all(folder); }},
      {"replaced by a link to another folder",
       [&](const fs::path& folder) {
         fs::remove_all(folder);
         fs::create_directory_symlink(elsewhere.Path(), folder);
       }},
      // The very folder, moved: a link is never followed, whatever it points to.
      {"moved and replaced by a link to it",
       [](const fs::path& folder) {
         fs::rename(folder, folder.string() + "-moved");
         fs::create_directory_symlink(folder.string() + "-moved", folder);
       }},
      {"opened to others", [](const fs::path& folder) { fs::permissions(folder, fs::perms::all); }},
      {"replaced by a folder open to others",
       [](const fs::path& folder) {
         fs::remove_all(folder);
         fs::create_directory(folder);
         fs::permissions(folder, fs::perms::all);
       }},
      // Private and of this user, but not the folder this process made. The old one goes only
      // after the new one stands, so that the new one cannot be given the old one's inode.
      {"replaced by another private folder",
       [](const fs::path& folder) {
         fs::rename(folder, folder.string() + "-moved");
         fs::create_directory(folder);
         fs::permissions(folder, fs::perms::owner_all);
         fs::remove_all(folder.string() + "-moved");
       }},
      {"replaced by a file",
       [](const fs::path& folder) {
         fs::remove_all(folder);
         std::ofstream(folder) << "x";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path old = platform::TempFolder();
    ASSERT_TRUE(Private(old));
    c.take(old);
    const fs::path now = platform::TempFolder();
    EXPECT_NE(now, old);
    EXPECT_TRUE(Private(now));
    EXPECT_EQ(now.parent_path(), fs::path(platform::SystemTempFolder()));
    EXPECT_EQ(now.filename().string().rfind("orvanta-" + std::to_string(::getpid()) + "-", 0), 0u);
    const platform::HeldTempFolder held("results-probe");
    const fs::path sub = held.Path();
    EXPECT_EQ(sub.parent_path(), now);
    EXPECT_TRUE(Private(sub));
    std::ofstream(sub / "tmpProbe.tmp") << "x";
    EXPECT_EQ(platform::TempFolder(), now) << "a folder still private is kept";
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), {}), 1);
    fs::remove_all(sub);
    if (!fs::is_symlink(old) && fs::exists(old)) fs::permissions(old, fs::perms::owner_all);
    Clear(old);
    Clear(old.string() + "-moved");
  }
}

TEST(TempFolder, SubfoldersAreKeptAndAnythingElseInTheirPlaceRefused) {
  const fs::path folder = platform::HeldTempFolder("results-again").Path();
  std::ofstream(folder / "tmpKept.tmp") << "x";
  EXPECT_EQ(platform::HeldTempFolder("results-again").Path(), folder.string());
  EXPECT_TRUE(fs::exists(folder / "tmpKept.tmp"));
  fs::remove_all(folder);

  testsupport::TempDir elsewhere;
  const fs::path file = fs::path(platform::TempFolder()) / "results-file";
  const fs::path link = fs::path(platform::TempFolder()) / "results-link";
  std::ofstream(file) << "in the way";
  fs::create_directory_symlink(elsewhere.Path(), link);
  for (const fs::path& taken : {file, link}) {
    try {
      platform::HeldTempFolder held(taken.filename().string());
      ADD_FAILURE() << taken << " was taken for a folder";
    } catch (const std::system_error& error) {
      EXPECT_EQ(error.code().value(), EEXIST);
      EXPECT_EQ(std::string(error.what()),
                "Cannot make the temporary folder " + taken.string() + ": File exists");
    }
  }
  fs::remove(file);
  fs::remove(link);
}

// Files are made and removed through the held folder: after the private folder was moved and a
// link put in its place, the files and the folder go from where they really are, and nothing in
// the link's target is touched, however alike its names.
TEST(TempFolder, AHeldFolderNeverWorksThroughWhatTookItsName) {
  testsupport::TempDir elsewhere;
  fs::create_directory(elsewhere.Path() / "results-held");
  std::ofstream(elsewhere.File("results-held/tmpHeld.tmp")) << "not ours";
  const fs::path own = platform::TempFolder();
  {
    const platform::HeldTempFolder held("results-held");
    std::FILE* file = held.Create("tmpHeld.tmp");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    fs::rename(own, own.string() + "-moved");
    fs::create_directory_symlink(elsewhere.Path(), own);
    held.Remove("tmpHeld.tmp");
    held.RemoveWhenEmpty();
  }
  EXPECT_EQ(testsupport::ReadAll(elsewhere.File("results-held/tmpHeld.tmp")), "not ours");
  EXPECT_FALSE(fs::exists(own.string() + "-moved/results-held"));
  fs::remove(own);
  Clear(own.string() + "-moved");
}

// At exit the process removes its own folders only: a link that took the name of one stays, and
// so does everything the link points to; so does a folder of this user that took a name.
TEST(TempFolder, RemovingTheFoldersLeavesWhatTookTheirNames) {
  testsupport::TempDir elsewhere;
  std::ofstream(elsewhere.File("kept.txt")) << "x";
  const fs::path linked = platform::TempFolder();
  fs::remove_all(linked);
  fs::create_directory_symlink(elsewhere.Path(), linked);
  // The new folder stands before the old one goes, so that it cannot be given the old one's inode.
  const fs::path replaced = platform::TempFolder();
  fs::rename(replaced, replaced.string() + "-moved");
  fs::create_directory(replaced);
  fs::permissions(replaced, fs::perms::owner_all);
  std::ofstream(replaced / "kept.txt") << "x";
  fs::remove_all(replaced.string() + "-moved");
  const fs::path own = platform::TempFolder();
  fs::create_directories(own / "results-1");
  std::ofstream(own / "results-1" / "tmpTrYr.tmp") << "x";
  fs::create_directory_symlink(elsewhere.Path(), own / "results-1" / "link");

  platform::RemoveTempFolders();
  EXPECT_FALSE(fs::exists(own));
  EXPECT_TRUE(fs::is_symlink(linked));
  EXPECT_TRUE(fs::exists(elsewhere.File("kept.txt")));
  EXPECT_TRUE(fs::exists(replaced / "kept.txt"));
  fs::remove(linked);
  fs::remove_all(replaced);
  EXPECT_TRUE(Private(platform::TempFolder()));
}

TEST(TempFolder, WithoutAUsableSystemFolderNoneIsMadeAndTheErrorSaysWhere) {
  testsupport::TempDir dir;
  const fs::path missing = dir.Path() / "missing";
  const char* saved = std::getenv("TMPDIR");
  const std::string previous = saved != nullptr ? saved : "";
  const fs::path made = platform::TempFolder();
  ::setenv("TMPDIR", missing.c_str(), 1);
  fs::remove_all(made);
  try {
    platform::TempFolder();
    ADD_FAILURE() << "a folder was made under a missing one";
  } catch (const std::system_error& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot make a private temporary folder under " +
                                             missing.string() + ": No such file or directory");
  }
  if (saved != nullptr) {
    ::setenv("TMPDIR", previous.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_TRUE(Private(platform::TempFolder()));
}

}  // namespace
