#include "results/ResultWindows.h"

#include "errors/RaisedError.h"

namespace resultwindows {

Openers& Windows() {
  static Openers openers;
  return openers;
}

void RaiseNoWindow() { throw RaisedError(91, "Object variable not set"); }

}  // namespace resultwindows
