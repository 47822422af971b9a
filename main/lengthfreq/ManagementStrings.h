#pragma once
#include <string>

namespace management {

// The executable's string table for the harvest-control rules: the titles of their error reports
// and the description of the equal-F error. "" for a number the table does not hold.
std::string ResText(long number);

}  // namespace management
