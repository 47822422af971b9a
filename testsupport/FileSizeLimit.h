#pragma once
#include <sys/resource.h>

#include <csignal>

namespace testsupport {

// While one lives, no file of this process grows past `bytes`: a write that crosses the limit is
// cut short and the next one fails ("File too large"), as on a disk that fills up mid-write. It
// needs no privileges, so it works for any user, root included; the signal the system sends with
// the failure is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    saved_ = {};
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    rlimit limit = saved_;
    limit.rlim_cur = bytes < saved_.rlim_max ? bytes : saved_.rlim_max;
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the limit could not be set; the test should then stop.
  bool Set() const { return set_; }

 private:
  void (*previousHandler_)(int);
  rlimit saved_;
  bool set_ = false;
};

}  // namespace testsupport
