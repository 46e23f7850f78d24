// Rounding extended values to double, with overflow detected explicitly
// rather than by a hardware trap.
#pragma once

#include "rtl/NumberText.h"

namespace rtl {

// Whether |value| rounds (to nearest) to a finite double.
bool FitsDouble(Extended value);

// value rounded to double (to nearest, ties to even).
// Throws EOverflow "Floating point overflow" when the result is not finite.
double ToDouble(Extended value);

}  // namespace rtl
