#pragma once
#include <cstdint>
#include <string>

class clsSimpleModel;

// What the cross-check dialog shows for each of its warnings 3 to 38: the list name (also the key
// that leads from a list item back to its warning), the explanation and the remedy captions. The
// one copy of these texts; a carriage return alone breaks a line.
namespace crosscheck {

struct Warning {
  int number;
  const char* listName;
  // The whole explanation, or for warnings 4, 5 and 38 the part before the model's values.
  const char* explanation;
  const char* firstRemedy;
  const char* secondRemedy;  // "" when the warning has one remedy
};

// Warning 3 to 38; error 9 "Subscript out of range" otherwise.
const Warning& WarningOf(int number);
// The lowest warning number whose list name is `listName`; 0 when none is.
int NumberOf(const std::string& listName);

// The explanation with the model's current values in it.
std::string Explanation(int number, clsSimpleModel& model);
// Warnings 4 and 5: the percentage of Linfinity and the mean lengths, in the user's number format.
std::string LengthExplanation(int number, short percent, double length, double linfinity);
// Warning 38: its closing sentence depends on the type of stock-recruitment relationship.
std::string EquilibriumExplanation(std::int32_t srrType);

// A missing growth, length-weight, mortality, maturity, season or stock-recruitment component, or
// a natural mortality of 0 or less (or none at all), leaves every calculation without its values:
// such a warning is always heeded.
bool CannotBeIgnored(int number, clsSimpleModel& model);
// Why a warning that cannot be ignored keeps its box ticked, naming what to enter and the button
// that enters it; "" for a warning that can be ignored.
std::string NotIgnorableMessage(int number);

}  // namespace crosscheck
