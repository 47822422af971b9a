#pragma once
#include <string>
#include <vector>

namespace errors {

// One error-log line held back: what WriteErrorLog was given. An empty DateAndTime is stamped
// with the time the line is written.
struct CapturedLogLine {
  long Number = 0;
  std::string Description;
  std::string Title;
  std::string DateAndTime;
};

// The error-log lines of one piece of work done on any thread, held back so that the log can be
// written in the work's own order (simulation by simulation) rather than in the order threads
// happened to finish.
class ErrorCapture {
 public:
  const std::vector<CapturedLogLine>& Lines() const { return lines_; }
  bool Empty() const { return lines_.empty(); }
  void Add(CapturedLogLine line) { lines_.push_back(std::move(line)); }
  // Writes the held lines to the log in the order they were captured and forgets them.
  void WriteToLog();
  // Forgets the held lines unwritten: the work they belong to was thrown away.
  void Discard() { lines_.clear(); }

 private:
  std::vector<CapturedLogLine> lines_;
};

// While alive, every error-log line written on the constructing thread goes into `capture`
// instead of the log. Installs nest: the previous capture of the thread comes back at the end.
class ScopedErrorCapture {
 public:
  explicit ScopedErrorCapture(ErrorCapture& capture);
  ~ScopedErrorCapture();
  ScopedErrorCapture(const ScopedErrorCapture&) = delete;
  ScopedErrorCapture& operator=(const ScopedErrorCapture&) = delete;

 private:
  ErrorCapture* previous_;
};

// The capture installed on the calling thread, or null.
ErrorCapture* CurrentErrorCapture();

}  // namespace errors
