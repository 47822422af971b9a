#pragma once
#include <string>

// The unit word of a graph's left title, put into the unit of the largest value shown, and the
// power of ten that the plotted values are multiplied by.
namespace lefttitle {

// Tonnes with recruitment in millions (the yield windows), or kilograms per recruit.
enum class Units { TonnesAndMillions, Kilograms };

struct Scaled {
  std::string title;
  int scale = 0;  // -6, -3, 0, 3 or 6
};

// Values from 0.1 to below 1000 keep the title and a scale of 0, as does a title without a unit
// word of its kind.
Scaled ModifyLeftTitle(Units units, const std::string& title, double maxUpper);

}  // namespace lefttitle
