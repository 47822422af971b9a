#pragma once
#include <string>

namespace drivers {

class DriverProgress;

// The main window's own progress as a search made of several runs drives it: the search opens it
// once, every stage moves it one step on, and only the search's end fills the bar. It remembers
// what it set, so a step needs nothing back from the window.
class ProgressSteps {
 public:
  explicit ProgressSteps(DriverProgress& progress) : progress_(progress) {}

  void Caption(const std::string& text);
  void Max(short value);
  // 0 opens the window; Max, or any value after Cancel was seen, closes it.
  void Value(short value);
  short Max() const { return max_; }
  short Value() const { return value_; }
  // One step on; a step that would fill the bar raises its maximum first. Beyond 32,767 steps:
  // error 6 "Overflow".
  void Increment();
  bool CancelPressed();
  // Fills the bar when the window is still open, which closes it.
  void Close();
  bool Open() const { return open_; }

 private:
  DriverProgress& progress_;
  short max_ = 0;
  short value_ = 0;
  bool open_ = false;
  bool cancelSeen_ = false;
};

}  // namespace drivers
