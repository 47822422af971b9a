#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The whole of a file that a user named, or why it was not read.
struct RegularFileText {
  enum class Outcome { Read, CannotOpen, NotRegular, TooLarge };
  Outcome outcome = Outcome::CannotOpen;
  std::string text;        // the file's bytes when Read
  const char* kind = "";   // NotRegular: what it is instead ("a folder", "a named pipe", ...)
  std::uint64_t size = 0;  // TooLarge: its size, or as much of it as was seen
};

// Reads the whole of the regular file at `path` when it holds at most `maxBytes` bytes. Anything
// else is refused before a byte of it is read: a folder, a named pipe, a device or a socket, and a
// larger file. Nothing here can wait on a pipe or a device, and the checks are made again on the
// file actually opened, so a name given another file in between is refused as well.
RegularFileText ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

}  // namespace platform
