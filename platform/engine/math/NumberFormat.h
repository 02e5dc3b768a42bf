#pragma once

#include <string>

namespace engine {

// Fixed-point text of a number as the engine's runtime writes it with format "F<decimals>" in the
// invariant culture: the value is first taken to 7 significant digits (15 for double), then
// rounded half away from zero. A result that rounds to zero has no minus sign; non-finite
// values read "NaN", "Infinity" and "-Infinity".
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);

}  // namespace engine
