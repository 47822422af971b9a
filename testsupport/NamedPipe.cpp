#include "testsupport/NamedPipe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace testsupport {

NamedPipe::NamedPipe(std::string path) : path_(std::move(path)) {
  if (::mkfifo(path_.c_str(), 0600) != 0) {
    ADD_FAILURE() << "cannot make the named pipe " << path_ << ": " << std::strerror(errno);
    return;
  }
  watcher_ = std::thread([this] { Watch(); });
}

NamedPipe::~NamedPipe() {
  done_ = true;
  if (watcher_.joinable()) watcher_.join();
}

void NamedPipe::Watch() {
  while (!done_) {
    // Without O_NONBLOCK this would wait for a reader; with it, it fails while there is none.
    const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) {
      opened_ = true;
      ::close(writer);
    }
    // A writer waiting for a reader goes on once this opens. What it writes is taken until it
    // closes its end (the read ends), so that it never writes into a pipe without a reader.
    const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader >= 0) {
      char drained[4096];
      for (;;) {
        const ssize_t got = ::read(reader, drained, sizeof drained);
        if (got < 0 && errno == EINTR) continue;
        // Without a writer the read ends at once; with one it has data or would wait for some.
        if (got == 0 || (got < 0 && errno != EAGAIN)) break;
        opened_ = true;
        if (got < 0) {
          if (done_) break;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }
      ::close(reader);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace testsupport
