/*
 * Holds the error capture installed on each thread and writes captured lines out later. A
 * ScopedErrorCapture installs its capture for the calling thread and puts back the previous one
 * when it ends. CurrentErrorCapture reports which capture, if any, is active. WriteToLog sends the
 * held lines through ErrorLogging in the order they were captured.
 */
#include "errors/ErrorCapture.h"

#include "errors/ErrorLogging.h"

namespace errors {
namespace {
// One pointer per thread, null while no capture is installed there.
thread_local ErrorCapture* tCapture = nullptr;
}  // namespace

void ErrorCapture::WriteToLog() {
  std::vector<CapturedLogLine> lines;
  // The held lines are moved out before any are written, so the capture is already empty while the
  // loop runs.
  lines.swap(lines_);
  for (const CapturedLogLine& line : lines) ErrorLogging::WriteCapturedLine(line);
}

// The thread's current capture is saved before the new one is installed. The destructor restores
// it, so scopes must end in reverse order of creation.
ScopedErrorCapture::ScopedErrorCapture(ErrorCapture& capture) : previous_(tCapture) {
  tCapture = &capture;
}

ScopedErrorCapture::~ScopedErrorCapture() { tCapture = previous_; }

// Only the calling thread's capture is returned; a capture installed on another thread is never
// seen here.
ErrorCapture* CurrentErrorCapture() { return tCapture; }

}  // namespace errors
