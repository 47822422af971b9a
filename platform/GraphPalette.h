#pragma once
#include <array>
#include <cstdint>

namespace platform {

struct PaletteColor {
  std::uint8_t red, green, blue;
  friend bool operator==(const PaletteColor&, const PaletteColor&) = default;
};

// The 16-colour palette that graph colours are numbers into.
inline constexpr std::array<PaletteColor, 16> kGraphPalette = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue: a drawn curve
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey: a greyed curve
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

namespace graphcolor {
inline constexpr int Blue = 1, Red = 4, LightGrey = 7;
}  // namespace graphcolor

inline constexpr bool IsPaletteIndex(int index) { return index >= 0 && index < 16; }

}  // namespace platform
