#pragma once
#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

// A named pipe for a test of a reader or a writer that must never open one. A thread of its own
// watches it: whenever something has the pipe open for reading, the thread opens it for writing and
// closes it again, so that a reader waiting for a writer goes on (it reads an empty file) and the
// test ends instead of hanging; it opens it for reading too, so that a writer waiting for a reader
// goes on as well. Opened() then tells that the pipe was opened.
class NamedPipe {
 public:
  // Makes the pipe at `path`; the test fails when it cannot.
  explicit NamedPipe(std::string path);
  ~NamedPipe();
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  const std::string& Path() const { return path_; }
  bool Opened() const { return opened_; }

 private:
  void Watch();

  std::string path_;
  std::atomic<bool> opened_{false};
  std::atomic<bool> done_{false};
  std::thread watcher_;
};

}  // namespace testsupport
