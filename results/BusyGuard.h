#pragma once
#include <QPointer>
#include <QWidget>
#include <vector>

// Holds a window's commands off while a long step (a table build, an export) processes pending
// window events: no step starts inside another, and none changes what the running one reads.
// The controls it disabled are enabled again at the end; those already disabled stay so.
class BusyGuard {
 public:
  BusyGuard(bool& busy, const std::vector<QWidget*>& controls);
  ~BusyGuard();
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& busy_;
  std::vector<QPointer<QWidget>> disabled_;
};
