/*
 * Maps the harvest-control message numbers to their fixed texts. Any other number gives an empty
 * string, including gaps such as 6513 and 6514.
 */
#include "main/lengthfreq/ManagementStrings.h"

namespace management {

std::string ResText(long number) {
  switch (number) {
    // 6515 to 6522 come in pairs, one rule each, with the F-above-target text on the odd number.
    case 6511:
      return "Working out the yearly rise in F";
    case 6512:
      return "Working out the yearly cut in F";
    case 6515:
      return "Knife-edge rule, F above target";
    case 6516:
      return "Knife-edge rule, F below target";
    case 6517:
      return "Fixed yearly change, F above target";
    case 6518:
      return "Fixed yearly change, F below target";
    case 6519:
      return "Rapid then slower change, F above target";
    case 6520:
      return "Rapid then slower change, F below target";
    case 6521:
      return "Target over years, F above target";
    case 6522:
      return "Target over years, F below target";
    case 6528:
      return "The approach starts at the target F itself, so there is nothing to approach";
    default:
      return "";
  }
}

}  // namespace management
