/*
 * Holds the fishing texts by number and raises the module's own errors with them, each number
 * moved up by the object-error base.
 */
#include "fishing/FishingStrings.h"

#include "errors/RaisedError.h"

namespace fishing {

std::optional<std::string> ResString(long number) {
  switch (number) {
    case 101:
      return "Constant fishing mortality";
    case 2002:
      return "A fatal error has occurred. Please contact Pelagon Support.";
    case 2271:
    case 2306:
      return "No fishing mortality type has been selected";
    case 2272:
    case 2308:
      return "Not a valid interface for this object with its present fishing mortality type";
    // 2301 and 2302 are pieces that FRangeMessage joins into "F must be a number such that 0 <= F
    // <= 100".
    case 2301:
      return "F must be a number such that ";
    case 2302:
      return " <= F <= ";
    case 2303:
      return "F must be a number";
    case 2304:
      return "The fishing mortality F has not been entered.";
    case 2305:
      return "An invalid fishing mortality type has been selected";
    case 2307:
      return "A fishing mortality type was not selected";
    default:
      return std::nullopt;
  }
}

std::string ResText(long number) { return ResString(number).value_or(""); }

// A number missing from the table raises with an empty text.
void RaiseOwn(long number, const std::string& source) {
  throw RaisedError(ObjectErrorBase + number, ResText(number), source);
}

std::string FRangeMessage() { return ResText(2301) + "0" + ResText(2302) + "100"; }

}  // namespace fishing
