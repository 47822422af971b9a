#pragma once
#include <cstddef>

#include "fuzz/FuzzSupport.h"

// The input of both result-file targets: a header that picks a collection and its grid, then the
// content of every temporary file the collection opened.
//   byte 0: collection (mod 3: per recruit v F, yield v F, year by year) and files (div 3, mod 3:
//           absolute, relative, both); byte 1: simulations (1 to 12); byte 2: F levels (1 to
//           40) or years (0 to 39); byte 3: the interval picked (mod 21) and the F values.
namespace resultinput {

inline constexpr std::size_t kHeader = 4;

struct Grid {
  int collection = 0;
  bool absolute = true;
  bool relative = true;
  long simulations = 1;
  long levels = 1;
  int interval = 0;
  double f = 0;
};

Grid GridOf(const fuzzsupport::Header& header);

}  // namespace resultinput
