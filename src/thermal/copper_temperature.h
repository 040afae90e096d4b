// Copper's resistance, or its I^2 R loss at a fixed current, at a temperature:
// R(T) = R20 * (1 + 0.00393 * (T - 20)), T in degrees C, 0.00393 per kelvin
// being copper's (IACS) temperature coefficient at 20 degrees C. Any unit of
// resistance or loss in, the same unit out. The awkward case: the straight
// line goes through 0 at T = 20 - 1/0.00393 (about -234 degrees C) and below
// 0 beneath it, where it describes no copper.
#pragma once

namespace ballast {

inline constexpr double kCopperTemperatureCoefficient = 0.00393;  // per kelvin, at 20 degrees C

inline double copperAt(double atTwentyC, double celsius) {
    return atTwentyC * (1 + kCopperTemperatureCoefficient * (celsius - 20));
}

}  // namespace ballast
