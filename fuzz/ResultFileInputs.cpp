/*
 * Decodes a result-file input's four header bytes into its collection, files and grid.
 */
#include "fuzz/ResultFileInputs.h"

namespace resultinput {

Grid GridOf(const fuzzsupport::Header& header) {
  Grid grid;
  grid.collection = header.Byte(0) % 3;
  const int files = header.Byte(0) / 3 % 3;
  grid.absolute = files != 1;
  grid.relative = files != 0;
  grid.simulations = 1 + header.Byte(1) % 12;
  grid.levels = grid.collection == 2 ? header.Byte(2) % 40 : 1 + header.Byte(2) % 40;
  grid.interval = header.Byte(3) % 21;
  // Byte 61 gives interval 19 and F 0.2.
  grid.f = header.Byte(3) / 21 * 0.1;
  return grid;
}

}  // namespace resultinput
