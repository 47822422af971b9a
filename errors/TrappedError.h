#pragma once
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
