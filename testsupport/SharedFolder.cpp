/*
 * Makes a world-writable sticky folder and plants symbolic links in it, owned either by this user
 * or by the fixed other user. Each filesystem call takes an error code, so a failure adds a test
 * failure and the code goes on.
 */
#include "testsupport/SharedFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace testsupport {

namespace fs = std::filesystem;

SharedFolder::SharedFolder(fs::path path) : path_(std::move(path)) {
  std::error_code ec;
  fs::create_directory(path_, ec);
  EXPECT_FALSE(ec) << path_ << ": " << ec.message();
  // `replace` sets exactly 1777, overriding whatever the umask left when create_directory made the
  // folder.
  fs::permissions(path_, fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace, ec);
  EXPECT_FALSE(ec) << path_ << ": " << ec.message();
}

// Handing a file to another user needs root, so only an effective user id of 0 counts.
bool SharedFolder::CanHandOver() { return ::geteuid() == 0; }

std::string SharedFolder::OwnLink(const std::string& name, const std::string& to) const {
  const std::string link = File(name);
  std::error_code ec;
  fs::create_symlink(to, link, ec);
  EXPECT_FALSE(ec) << link << ": " << ec.message();
  return link;
}

std::string SharedFolder::OthersLink(const std::string& name, const std::string& to) const {
  const std::string link = OwnLink(name, to);
  // lchown changes the owner of the link itself, not of the file it points to.
  EXPECT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0)
      << link << ": " << std::strerror(errno);
  return link;
}

}  // namespace testsupport
