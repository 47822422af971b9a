#pragma once
#include <stdexcept>
#include <string>

// Numbers at or above this base (as object-error base + N) are the program's own errors.
inline constexpr long ObjectErrorBase = -2147221504L;

// The one exception type of the program: a numbered error with its description and the
// procedure or component that raised it.
class RaisedError : public std::runtime_error {
 public:
  RaisedError(long number, const std::string& description, const std::string& source = "");

  long Number() const { return number_; }
  const std::string& Description() const { return description_; }
  const std::string& Source() const { return source_; }

 private:
  long number_;
  std::string description_;
  std::string source_;
};
