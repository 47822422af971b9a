/*
 * Window members that are never called: a menu handler that forwards to OptionsRegenerateLengths,
 * a setter of the von Bertalanffy K, empty procedures with their forwarders, and a formatter that
 * right-aligns a number in a fixed width.
 */
#include <cstdio>
#include <string>

#include "growth/clsVonBertalanffy.h"
#include "main/window/frmSimpleModel.h"
#include "parameters/clsDualval.h"

// Procedures of the window that no menu item or other code reaches.

void frmSimpleModel::mnuOptionsRegenerateLengths_Click() { OptionsRegenerateLengths(); }

// Sets the mean of K and turns off its uncertainty, so only the fixed value 100 is used.
void frmSimpleModel::SetKTo100() {
  Model().VonBertalanffy()->K()->Mean(100);
  Model().VonBertalanffy()->K()->UseUncertain(false);
}

void frmSimpleModel::CallSetKTo100() { SetKTo100(); }

void frmSimpleModel::DoNothing() {}

void frmSimpleModel::CallDoNothing() { DoNothing(); }

void frmSimpleModel::DoNothingEither() {}

// Decimals are the characters after the first '.' of format. For 3.14159 with format "0.00" and
// width 6 this gives "  3.14"; 12345.678 with "0.0" and width 5 gives "12345.7", which is too
// long, so "#####" is returned.
std::string frmSimpleModel::PaddedNumber(double value, const std::string& format, int width) {
  if (value < 0) return "Error";
  if (width <= 0) return "";
  const std::string::size_type point = format.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  const std::string text = buffer;
  if (static_cast<int>(text.size()) > width)
    return std::string(static_cast<std::size_t>(width), '#');
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}
