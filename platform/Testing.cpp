/*
 * Testing mode starts from the ORVANTA_TESTING variable, read once on first use: on when it is
 * set, non-empty and not "0"; SetTestingMode overrides it.
 */
#include "platform/Testing.h"

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {
bool& Flag() {
  static bool on = [] {
    const char* env = std::getenv("ORVANTA_TESTING");
    return env != nullptr && std::strcmp(env, "0") != 0 && *env != '\0';
  }();
  return on;
}
}  // namespace

void SetTestingMode(bool on) { Flag() = on; }
bool TestingMode() { return Flag(); }

}  // namespace platform
