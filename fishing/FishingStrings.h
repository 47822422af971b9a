#pragma once
#include <optional>
#include <string>

namespace fishing {

// Tolvane's string table: the text of a number, none when the table holds no such number.
std::optional<std::string> ResString(long number);
// The table's text, "" for a number it does not hold.
std::string ResText(long number);
// Raises object-error base + number with the table's text.
[[noreturn]] void RaiseOwn(long number, const std::string& source = "");
// The allowed range of a fishing mortality rate, as every refusal of one states it.
std::string FRangeMessage();

}  // namespace fishing
