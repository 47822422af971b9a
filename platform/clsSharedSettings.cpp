/*
 * Every instance reads and writes one static store, and each accessor holds its mutex, so the
 * values may be read and set from any thread.
 */
#include "platform/clsSharedSettings.h"

#include <mutex>

namespace {
struct Shared {
  std::mutex lock;
  std::string captionSuffix;
  bool spreadAsSD = false;
};

// A function-local static, built on first use, so no instance depends on the order in which
// globals are made.
Shared& Store() {
  static Shared shared;
  return shared;
}
}  // namespace

std::string clsSharedSettings::CaptionSuffix() const {
  std::lock_guard<std::mutex> guard(Store().lock);
  return Store().captionSuffix;
}

void clsSharedSettings::CaptionSuffix(const std::string& suffix) {
  std::lock_guard<std::mutex> guard(Store().lock);
  Store().captionSuffix = suffix;
}

bool clsSharedSettings::SpreadAsSD() const {
  std::lock_guard<std::mutex> guard(Store().lock);
  return Store().spreadAsSD;
}

void clsSharedSettings::SpreadAsSD(bool on) {
  std::lock_guard<std::mutex> guard(Store().lock);
  Store().spreadAsSD = on;
}
