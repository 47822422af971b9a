#pragma once
#include "results/FCurveWindow.h"

// The year-by-year projection window's captions, quantities, table headings and export names, in
// the form the interval windows read them.
namespace transient {

const fcurve::FCurveWindow& TransientWindow();

}  // namespace transient
