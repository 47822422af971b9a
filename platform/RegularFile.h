#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The whole of a file that a user named, or why it was not read.
struct RegularFileText {
  enum class Outcome { Read, Missing, CannotRead, NotRegular, TooLarge };
  Outcome outcome = Outcome::Missing;
  std::string text;        // the file's bytes when Read
  int error = 0;           // CannotRead: the system's error number
  const char* kind = "";   // NotRegular: what it is instead ("a folder", "a named pipe", ...)
  std::uint64_t size = 0;  // TooLarge: its size, or as much of it as was seen
};

// Reads the whole of the regular file at `path` when it holds at most `maxBytes` bytes. Anything
// else is refused before a byte of it is read: a folder, a named pipe, a device or a socket, and a
// larger file. Nothing here can wait on a pipe or a device, and the checks are made again on the
// file actually opened, so a name given another file in between is refused as well. Missing is a
// name that stands for nothing (a link to nothing included); a name that stands for something that
// cannot be opened or read (no permission, a loop of links, a failing disk) is CannotRead.
RegularFileText ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

// What stands at `path`, links followed, when it is something other than a regular file: "a
// folder", "a named pipe", "a device", "a socket"; null for a regular file or when nothing can be
// seen there.
const char* NotRegularKind(const std::string& path);

// The words that tell a user why such a name was refused: "not a regular file but a device".
std::string NotRegularFile(const char* kind);

}  // namespace platform
