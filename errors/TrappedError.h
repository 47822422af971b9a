#pragma once
#include <functional>
#include <string>

// The record a trap handler passes to the error service, which clears it.
struct TrappedError {
  long Number = 0;
  std::string Source;
  std::string Description;
  std::string HelpFile;
  long HelpContext = 0;

  void Clear() { *this = TrappedError{}; }

  // The exception being handled, as a numbered error. Call only inside a catch block.
  static TrappedError FromCurrentException();
};

// Test seam: called inside the catch block of every exception a trap turns into a numbered error,
// before it is turned, so that a fuzz run can tell a stray exception from the program's own.
// Returns the previous observer; an empty one observes nothing.
using TrapObserver = std::function<void()>;
TrapObserver SetTrapObserver(TrapObserver observer);
