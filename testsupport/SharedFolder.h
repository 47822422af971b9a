#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

// A folder made as /tmp is: every user may write into it, and it has the sticky bit. Links put
// in it can be handed to another user, which needs root: a test that needs such a link skips
// without it.
class SharedFolder {
 public:
  // Makes the folder `path` (mode 1777); the test fails when it cannot.
  explicit SharedFolder(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Whether links can be handed to another user here.
  static bool CanHandOver();
  // A link `name` in the folder to `to`, this user's; its path.
  std::string OwnLink(const std::string& name, const std::string& to) const;
  // The same link handed to another user (`OtherUser`), as one another user planted; its path.
  std::string OthersLink(const std::string& name, const std::string& to) const;
  // The user the links are handed to: nobody.
  static constexpr unsigned kOtherUser = 65534;

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
